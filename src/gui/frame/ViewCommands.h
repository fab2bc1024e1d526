#pragma once

#include "gui/frame/CommandContext.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QSize>

class ClipboardCommands;
class MountTable;
class FileTypeTable;
class MediaReader;
class PaneMessageRelay;
class QMenu;
class VlcLibrary;

// The list's commands and the rules of every command that depends on the list: marking, removing,
// showing only marked rows, the existence test, refreshing properties, camera and geo data,
// revealing a file, copying a cell and the drives; the clipboard commands and what is dropped onto
// the list through ClipboardCommands. Commands whose windows come later get their enable rules here
// already.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    // What the list's commands need beyond the context.
    struct Services
    {
        // The file types of dropped and pasted paths.
        FileTypeTable& m_FileTypes;
        // The announcements the map window follows.
        PaneMessageRelay& m_Relay;
        // Null without the media-information library.
        MediaReader* m_MediaReader = nullptr;
        // Null without the player library.
        VlcLibrary* m_Player = nullptr;
        // The cell size of the thumbnail grid.
        std::function<QSize()> m_ThumbnailCell;
    };

    ViewCommands(const CommandContext& context, const Services& services);

    // The list's context menu.
    QMenu* ContextMenu() const { return m_ContextMenu; }
    // Refreshes the marked rows: properties when `media`, the date from each file when `date`; a
    // step of the history when `asStep` (a refresh of rows just added is part of their addition).
    void Refresh(bool media, bool date, bool asStep = true);
    void RefreshMetadata(int mode);
    // After files were dropped or pasted: the new (marked) rows are refreshed.
    void AfterPaste();
    // The dialog "Suchen"; true when it searched.
    bool RunSearchDialog();
    // What chose the rows shown last: "Suche" or "Nur markierte Zeilen".
    const QString& ShownBy() const { return m_ShownBy; }

    // The mounted file systems as the dialog "Laufwerksinformationen" reads them; tests replace it.
    std::function<std::unique_ptr<MountTable>()> m_MountTable;

Q_SIGNALS:
    // A project file was dropped or pasted onto the list: it is to be opened instead.
    void ProjectDropped(const QString& path);

private:
    void BindMarking();
    void BindListOperations();
    void BindRulesOfLaterWindows();
    void BuildContextMenu();
    void Search();
    // Command 820: the thumbnails of the marked rows, in a window of their own.
    void MakeThumbnails();
    // Runs a dialog that changes the marked entries in place, then shows the changes.
    // `stepOne` and `stepMany` ("%1" the count) name the step of the changed entries.
    template <typename Dialog> void EditMarkedEntries(const QString& stepOne, const QString& stepMany);
    void AskAndRefresh();
    void RemoveMarked();
    void FocusList();
    // Whether "Alle wieder anzeigen" has anything to show; entries are hidden or shown only
    // together with a change of the rows, so the answer is kept until the rows change.
    bool HasHiddenEntries();

    const CommandContext m_Ctx;
    const Services m_Services;
    QMenu* m_ContextMenu = nullptr;
    ClipboardCommands* m_Clipboard = nullptr;
    quint64 m_HiddenGeneration = ~quint64(0);
    bool m_HasHidden = false;
    QString m_ShownBy = QStringLiteral("Suche");
};
