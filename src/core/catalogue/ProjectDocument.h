#pragma once

#include "core/catalogue/EntryList.h"
#include "core/catalogue/PaneMessage.h"
#include "core/catalogue/ProjectFileStamp.h"
#include "core/catalogue/ProjectLock.h"
#include "core/platform/DriveInfo.h"
#include "core/undo/UndoStack.h"

#include <functional>
#include <memory>
#include <QString>

struct LoadedProject;

// One project: the master list that owns every entry, the displayed list the catalogue shows, the
// mounted drives, and whether anything changed since the last save. The window keeps the project's
// lock while the project is open (KeepLocks); without it, as in lumikat-cli, only a save takes it.
class ProjectDocument : public DriveProvider
{
public:
    using DriveReader = std::function<DriveInfoList()>;

    // `readDrives` lists the mounted volumes; `broadcaster` may be null (no panes).
    ProjectDocument(DriveReader readDrives, PaneBroadcaster* broadcaster);

    EntryList& MasterList() { return m_MasterList; }
    EntryList& DisplayedList() { return m_DisplayedList; }
    // The changes since the project was opened or made, for undo and redo.
    UndoStack& History() { return m_History; }
    const UndoStack& History() const { return m_History; }

    // The drive list, built first when it is empty.
    const DriveInfoList& DriveList() override;
    void RebuildDriveList();

    // From now on the lock of an opened or saved project is kept until the project is closed.
    void KeepLocks() { m_KeepsLocks = true; }

    // Empties both lists; the master list deletes its entries. Lets go of a kept lock.
    void OnNewDocument();
    // Reads a project into the emptied lists; on failure the project stays empty and `error` says why.
    // `lock` is the project's lock taken by the caller, kept with KeepLocks; without it the project
    // is opened read-only (`readOnly`) or, where no lock can be made at all, as it is.
    bool OnOpenDocument(const QString& path, QString& error);
    bool OnOpenDocument(const QString& path, QString& error, std::unique_ptr<ProjectLock> lock,
                        bool readOnly);
    // The same for a project read elsewhere (ProjectLoader) that succeeded: its entries become the
    // master list in one step, the project before goes.
    void TakeOpened(LoadedProject& loaded, std::unique_ptr<ProjectLock> lock, bool readOnly);
    // Asks the panes for pending edits, then writes the project under its lock (see ProjectLock);
    // the old file survives a failure. Another program holding the lock longer than a few seconds
    // makes the save fail, and so does saving a read-only project under its own name.
    bool OnSaveDocument(const QString& path, QString& error);
    // The same for a caller that holds the project's lock already (lumikat-cli holds it from
    // loading to saving); a second lock object on the same file would wait for the first.
    bool SaveLocked(const QString& path, QString& error);

    // Writes the entries to the file; the window puts a save with a progress window here. Without
    // one, ProjectFile::Save.
    using ProjectWriter = std::function<bool(const QString& path, const EntryList& entries,
                                             DriveProvider* drives, QString& error)>;
    void SetProjectWriter(ProjectWriter writer) { m_Writer = std::move(writer); }

    // Whether the kept lock is the one of `path`.
    bool HoldsLockOf(const QString& path) const;
    void ReleaseLock() { m_Lock.reset(); }
    // Gives back a lock let go with ReleaseLock, when opening the project again did not happen.
    void KeepLock(std::unique_ptr<ProjectLock> lock);
    // Opened while another program had it: saving under its name is refused, "Speichern unter" works.
    bool IsReadOnly() const { return m_ReadOnly; }
    // Whether the file at `path`, the project's own, was written by something else since this
    // document loaded or saved it. A file that is gone counts as unchanged: saving loses nothing.
    bool ChangedOnDisk(const QString& path) const;

    void SetModifiedFlag(bool modified = true) { m_Modified = modified; }
    bool IsModified() const { return m_Modified; }
    const QString& GetPathName() const { return m_PathName; }
    // The file name, or "Lumikat" for a new project, marked " [Nur lesen]" for a read-only project
    // and with " (*)" while there are unsaved changes.
    QString GetTitle() const;

    void Broadcast(PaneMessage message, CatalogueEntry* entry = nullptr, void* request = nullptr);

    // From this many entries on, those of a project closed are deleted beside the caller's thread.
    static constexpr qsizetype kDeletedAside = 100000;

private:
    void Reset();

    EntryList m_DisplayedList{false};
    EntryList m_MasterList{true};
    UndoStack m_History;
    DriveInfoList m_DriveList;
    DriveReader m_ReadDrives;
    PaneBroadcaster* m_Broadcaster;
    QString m_PathName;
    bool m_Modified = false;
    bool m_KeepsLocks = false;
    bool m_ReadOnly = false;
    std::unique_ptr<ProjectLock> m_Lock;
    ProjectFileStamp m_Stamp;
    ProjectWriter m_Writer;
};
