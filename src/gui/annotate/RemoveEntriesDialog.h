#pragma once

#include "gui/kit/DialogBase.h"

#include <functional>
#include <QString>

class PictureLabel;
class StringTable;
class QCheckBox;
class QLabel;
class QPushButton;

// The dialog "Einträge aus der Liste entfernen / Originaldateien löschen": asks whether the marked
// rows are to be removed and, with the box ticked, whether their files are to be deleted too. Deleting
// files is confirmed once more before the dialog closes.
class RemoveEntriesDialog : public DialogBase
{
    Q_OBJECT

public:
    // `question` is shown above the check box; `strings` supplies the second question.
    RemoveEntriesDialog(const QString& question, const StringTable& strings, QWidget* parent = nullptr);

    // Whether the files are to be deleted too; set only when the dialog closed with "OK".
    bool DeleteFiles() const { return m_DeleteFiles; }

    // Asks whether the files are really to be deleted; true for "Ja". A message box with "Nein"
    // preselected unless replaced.
    std::function<bool(QWidget* parent, const QString& text)> m_AskDeleteFiles;

public Q_SLOTS:
    void accept() override;

private:
    void CreateControls(const QString& question);
    void CreateLayout();

    const StringTable& m_Strings;
    bool m_DeleteFiles = false;

    PictureLabel* m_Bild = nullptr;
    QLabel* m_Question = nullptr;
    QCheckBox* m_AlsoFiles = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
