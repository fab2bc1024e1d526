#pragma once

#include <functional>
#include <memory>
#include <QObject>

class ClipboardCommands;
class CommandTable;
class MountTable;
class CatalogueView;
class MainFrame;
class MediaReader;
class QMenu;

// The list's commands and the rules of every command that depends on the list: marking, removing,
// showing only marked rows, the existence test, refreshing properties, camera and geo data,
// revealing a file, copying a cell and the drives; the clipboard commands and what is dropped onto
// the list through ClipboardCommands. Commands whose windows come later get their enable rules here
// already.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    ViewCommands(MainFrame& frame, MediaReader* mediaReader);

    // The list's context menu.
    QMenu* ContextMenu() const { return m_ContextMenu; }
    // Refreshes the marked rows: properties when `media`, the date from each file when `date`.
    void Refresh(bool media, bool date);
    void RefreshMetadata(int mode);
    // After files were dropped or pasted: the new (marked) rows are refreshed.
    void AfterPaste();
    // The dialog "Suchen"; true when it searched.
    bool RunSearchDialog();

    // The mounted file systems as the dialog "Laufwerksinformationen" reads them; tests replace it.
    std::function<std::unique_ptr<MountTable>()> m_MountTable;

private:
    void BindMarking();
    void BindListOperations();
    void BindRulesOfLaterWindows();
    void BuildContextMenu();
    void Search();
    // Command 820: the thumbnails of the marked rows, in a window of their own.
    void MakeThumbnails();
    // Runs a dialog that changes the marked entries in place, then shows the changes.
    template <typename Dialog> void EditMarkedEntries();
    void AskAndRefresh();
    void RemoveMarked();
    void FocusList();
    // Whether "Alle wieder anzeigen" has anything to show; entries are hidden or shown only
    // together with a change of the rows, so the answer is kept until the rows change.
    bool HasHiddenEntries();

    MainFrame& m_Frame;
    CatalogueView& m_View;
    CommandTable& m_Commands;
    MediaReader* m_MediaReader;
    QMenu* m_ContextMenu = nullptr;
    ClipboardCommands* m_Clipboard = nullptr;
    quint64 m_HiddenGeneration = ~quint64(0);
    bool m_HasHidden = false;
};
