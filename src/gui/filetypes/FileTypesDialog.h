#pragma once

#include "core/catalogue/FileTypeTable.h"
#include "gui/kit/DialogBase.h"

#include <array>
#include <QList>
#include <QPersistentModelIndex>
#include <QRect>

class FileTypesModel;
class BannerLabel;
class Profile;
class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QTableView;

// The dialog "Datentypen": edits a copy of the file-type table in a list. "OK" makes the copy the
// current table and saves it to the profile; so does opening, when rows of the default table were
// missing and had to be appended.
class FileTypesDialog : public DialogBase
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 300;
    static constexpr int kMinimumHeight = 460;

    // Where the controls stand in a client area of a given size.
    struct Layout
    {
        QRect m_Titel;
        QRect m_List;
        std::array<QRect, 4> m_SideButtons; // "Neu", "Löschen", "Auf", "Ab"
        QRect m_Ok;
        QRect m_Standard;
        QRect m_Abbrechen;
    };
    static Layout ComputeLayout(const QSize& client, const QSize& button);

    static QString HelpText();

    FileTypesDialog(FileTypeTable& current, Profile& profile, QWidget* parent = nullptr);

    // Whether the current table was replaced (and saved), so that the file-type menu must be rebuilt.
    bool TableChanged() const { return m_TableChanged; }

public Q_SLOTS:
    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateList();
    void CreateButtons();
    QSize InitialSize() const;
    void Apply();
    void CommitPendingEdit();
    bool IsEditing() const;

    QList<qsizetype> SelectedRows() const;
    void SelectRows(const QList<qsizetype>& rows);
    void OnNeu();
    void OnLoeschen();
    void OnAuf();
    void OnAb();
    void OnStandard();
    void OnCellClicked(const QModelIndex& index);
    void EditCell(const QModelIndex& index);
    bool HandleListKey(QKeyEvent* event);
    void NotePress(QMouseEvent* event);

    FileTypeTable& m_Current;
    Profile& m_Profile;
    FileTypeTable m_Table; // the working copy the list shows
    bool m_TableChanged = false;

    BannerLabel* m_Titel = nullptr;
    QTableView* m_List = nullptr;
    FileTypesModel* m_Model = nullptr;
    std::array<QPushButton*, 4> m_SideButtons{};
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Standard = nullptr;
    QPushButton* m_Abbrechen = nullptr;
    QSize m_ButtonSize;

    // The cell a left click began on, and whether its row was selected before the click.
    QPersistentModelIndex m_PressedIndex;
    bool m_PressedRowWasSelected = false;
};
