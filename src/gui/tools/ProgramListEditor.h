#pragma once

#include "core/tools/ExternalProgram.h"

#include <functional>
#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The editable list of the program management: one line per program, showing its path and keeping
// the rest of its record with the line. Buttons (and the keys Einfg and Entf) add, delete and move
// lines; "Durchsuchen ..." and the browse button at the end of the line being edited choose the
// line's program file. A double click on the free area adds a line too.
class ProgramListEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramListEditor(QWidget* parent = nullptr);

    void SetProgramme(const QList<ExternalProgram>& programme);
    // The lines with a path, in their order; each line's text is its program's file name.
    QList<ExternalProgram> Programme() const;
    int Count() const;
    int CurrentRow() const;
    void SetCurrentRow(int row);
    // The current line's record (its file name is the line's text); empty without a current line.
    ExternalProgram Current() const;
    void SetCurrent(const ExternalProgram& programm);

    // Adds a line and starts editing it; false, with LimitReached, at the most lines.
    bool AddLine();
    void RemoveCurrent();
    void MoveCurrent(int step);
    void BrowseCurrent();

    QListWidget* List() const { return m_List; }

    // Asks for a program file, starting from `current`; empty when the user cancelled.
    std::function<QString(QWidget* parent, const QString& current)> m_ChooseProgram;

Q_SIGNALS:
    void CurrentChanged();
    void LimitReached();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* MakeButton(const QString& text, const QString& toolTip);
    void OnItemChanged(QListWidgetItem* item);
    void UpdateButtons();

    QListWidget* m_List = nullptr;
    QPushButton* m_Neu = nullptr;
    QPushButton* m_Loeschen = nullptr;
    QPushButton* m_Hoch = nullptr;
    QPushButton* m_Runter = nullptr;
    QPushButton* m_Durchsuchen = nullptr;
};
