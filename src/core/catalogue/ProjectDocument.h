#pragma once

#include "core/catalogue/EntryList.h"
#include "core/catalogue/PaneMessage.h"
#include "core/platform/DriveInfo.h"

#include <functional>
#include <QString>

// One project: the master list that owns every entry, the displayed list the catalogue shows, the
// mounted drives, and whether anything changed since the last save.
class ProjectDocument : public DriveProvider
{
public:
    using DriveReader = std::function<DriveInfoList()>;

    // `readDrives` lists the mounted volumes; `broadcaster` may be null (no panes).
    ProjectDocument(DriveReader readDrives, PaneBroadcaster* broadcaster);

    EntryList& MasterList() { return m_MasterList; }
    EntryList& DisplayedList() { return m_DisplayedList; }

    // The drive list, built first when it is empty.
    const DriveInfoList& DriveList() override;
    void RebuildDriveList();

    // Empties both lists; the master list deletes its entries.
    void OnNewDocument();
    // Reads a project into the emptied lists; on failure the project stays empty and `error` says why.
    bool OnOpenDocument(const QString& path, QString& error);
    // Asks the panes for pending edits, then writes the project under its lock (see ProjectLock);
    // the old file survives a failure. Another program holding the lock longer than a few seconds
    // makes the save fail.
    bool OnSaveDocument(const QString& path, QString& error);
    // The same for a caller that holds the project's lock already (lumikat-cli holds it from
    // loading to saving); a second lock object on the same file would wait for the first.
    bool SaveLocked(const QString& path, QString& error);

    void SetModifiedFlag(bool modified = true) { m_Modified = modified; }
    bool IsModified() const { return m_Modified; }
    const QString& GetPathName() const { return m_PathName; }
    // The file name, or "Lumikat" for a new project, with " (*)" while there are unsaved changes.
    QString GetTitle() const;

    void Broadcast(PaneMessage message, CatalogueEntry* entry = nullptr, void* request = nullptr);

private:
    void Reset();

    EntryList m_DisplayedList{false};
    EntryList m_MasterList{true};
    DriveInfoList m_DriveList;
    DriveReader m_ReadDrives;
    PaneBroadcaster* m_Broadcaster;
    QString m_PathName;
    bool m_Modified = false;
};
