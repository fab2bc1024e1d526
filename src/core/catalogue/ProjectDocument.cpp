/*
 * Keeps a project's state in step with its file. Both ways of opening first empty everything
 * through Reset, then fill the master list and set path, stamp, read-only state and lock. A save
 * runs from OnSaveDocument, which settles the lock, to SaveLocked, which writes and then updates
 * path, stamp and clean state once the write has succeeded. ChangedOnDisk compares that stamp with
 * the file as it is now.
 */
#include "core/catalogue/ProjectDocument.h"

#include "core/catalogue/ProjectFile.h"
#include "core/catalogue/ProjectLoader.h"

#include <QDir>
#include <QFileInfo>
#include <thread>

using namespace Qt::StringLiterals;

ProjectDocument::ProjectDocument(DriveReader readDrives, PaneBroadcaster* broadcaster)
    : m_ReadDrives(std::move(readDrives)), m_Broadcaster(broadcaster)
{}

const DriveInfoList& ProjectDocument::DriveList()
{
    // An empty list counts as not built yet, so a reader that found no drives is asked again on
    // the next call.
    if (m_DriveList.isEmpty())
        RebuildDriveList();
    return m_DriveList;
}

void ProjectDocument::RebuildDriveList()
{
    m_DriveList = m_ReadDrives ? m_ReadDrives() : DriveInfoList();
}

void ProjectDocument::Reset()
{
    // The displayed list does not own its entries, so it is emptied before the master list deletes
    // them; the other way round it would hold dangling pointers.
    m_History.Clear(true);
    m_DisplayedList.RemoveAll();
    if (m_MasterList.GetSize() >= kDeletedAside) {
        // Nothing points into the entries any more; a thread of its own deletes them, which for a
        // million entries would hold the caller for the better part of a second.
        auto old = std::make_unique<EntryList>(true);
        // After the swap the member holds the new empty list, so the RemoveAll below has nothing
        // left to delete.
        old->Swap(m_MasterList);
        std::thread([old = std::move(old)]() mutable { old.reset(); }).detach();
    }
    m_MasterList.RemoveAll();
    m_PathName.clear();
    m_Modified = false;
    m_ReadOnly = false;
    m_Lock.reset();
    m_Stamp = {};
}

void ProjectDocument::OnNewDocument()
{
    Reset();
}

bool ProjectDocument::OnOpenDocument(const QString& path, QString& error)
{
    return OnOpenDocument(path, error, nullptr, false);
}

bool ProjectDocument::OnOpenDocument(const QString& path, QString& error, std::unique_ptr<ProjectLock> lock,
                                     bool readOnly)
{
    Reset();
    // Stamped before reading: a change while it is read shows as a change before the next save.
    const ProjectFileStamp stamp = ProjectFileStamp::Of(path);
    if (!ProjectFile::Load(path, m_MasterList, error))
        return false;
    m_PathName = path;
    m_Stamp = stamp;
    m_ReadOnly = readOnly;
    // Without KeepLocks the lock goes out of scope with this call.
    if (m_KeepsLocks)
        m_Lock = std::move(lock);
    return true;
}

void ProjectDocument::TakeOpened(LoadedProject& loaded, std::unique_ptr<ProjectLock> lock, bool readOnly)
{
    Q_ASSERT(loaded.Succeeded());
    Reset();
    m_MasterList.Swap(*loaded.m_Entries);
    m_PathName = loaded.m_Path;
    m_Stamp = loaded.m_Stamp;
    m_ReadOnly = readOnly;
    if (m_KeepsLocks)
        m_Lock = std::move(lock);
}

void ProjectDocument::KeepLock(std::unique_ptr<ProjectLock> lock)
{
    // A lock made for another path, or one that comes when a lock is already kept, is dropped on
    // return.
    if (m_KeepsLocks && !m_Lock && lock && lock->FilePath() == ProjectLock::LockPath(m_PathName))
        m_Lock = std::move(lock);
}

bool ProjectDocument::HoldsLockOf(const QString& path) const
{
    return m_Lock && m_Lock->FilePath() == ProjectLock::LockPath(path);
}

bool ProjectDocument::OnSaveDocument(const QString& path, QString& error)
{
    const auto refuse = [&](const QString& reason) {
        error = u"Die Datei „%1“ kann nicht gespeichert werden.\n%2"_s.arg(QDir::toNativeSeparators(path),
                                                                           reason);
        return false;
    };
    if (HoldsLockOf(path))
        return SaveLocked(path, error);
    // Lock paths are compared rather than the names themselves, so two names with the same lock
    // path count as the same project.
    if (m_ReadOnly && ProjectLock::LockPath(path) == ProjectLock::LockPath(m_PathName))
        return refuse(u"Das Projekt ist nur zum Lesen geöffnet. Bitte mit »Speichern unter …« in einer "
                      u"anderen Datei speichern."_s);
    auto lock = std::make_unique<ProjectLock>(path);
    const ProjectLock::Result result = lock->Lock();
    // With the other results the save goes on, even if no lock was taken.
    if (result == ProjectLock::Result::InUse || result == ProjectLock::Result::Unusable)
        return refuse(lock->Message(result));
    if (!SaveLocked(path, error))
        return false;
    // Saved under a new name: that file is the project now, and the old one is let go.
    m_ReadOnly = false;
    // Replaced after the write, so a failed save leaves the old project's lock in place.
    if (m_KeepsLocks)
        m_Lock = result == ProjectLock::Result::Taken ? std::move(lock) : nullptr;
    return true;
}

bool ProjectDocument::SaveLocked(const QString& path, QString& error)
{
    // Has to precede the write, or edits still pending in the panes would be missing from the
    // file.
    Broadcast(PaneMessage::DlgToListe);
    const bool saved = m_Writer ? m_Writer(path, m_MasterList, this, error)
                                : ProjectFile::Save(path, m_MasterList, this, error);
    if (!saved)
        return false;
    m_PathName = path;
    m_Modified = false;
    m_History.SetClean();
    // Stamped again after the write, otherwise ChangedOnDisk would take this save for a foreign
    // change.
    m_Stamp = ProjectFileStamp::Of(path);
    return true;
}

bool ProjectDocument::ChangedOnDisk(const QString& path) const
{
    if (path != m_PathName || m_Stamp.IsEmpty())
        return false;
    const ProjectFileStamp now = ProjectFileStamp::Of(path);
    return !now.IsEmpty() && now != m_Stamp;
}

QString ProjectDocument::GetTitle() const
{
    QString title = m_PathName.isEmpty() ? u"Lumikat"_s : QFileInfo(m_PathName).fileName();
    if (m_ReadOnly)
        title += u" [Nur lesen]"_s;
    // A changed read-only project in a file named Urlaub gives "Urlaub [Nur lesen] (*)".
    return m_Modified ? title + u" (*)"_s : title;
}

void ProjectDocument::Broadcast(PaneMessage message, CatalogueEntry* entry, void* request)
{
    if (!m_Broadcaster)
        return;
    PaneMessageArgs args{entry, request};
    m_Broadcaster->BroadcastToPanes(message, args);
}
