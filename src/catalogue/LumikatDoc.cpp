/*
 * Holds the state of one catalogue document and takes it through new, open and save. Opening
 * empties that state before loading; saving takes a lock on the file and sends the panes a message
 * before the master list is written. The drive list is read on first use and is not cleared with
 * the document.
 */
#include "catalogue/LumikatDoc.h"

#include "catalogue/ProjectFile.h"
#include "catalogue/ProjectLock.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

CLumikatDoc::CLumikatDoc(DriveReader readDrives, CPaneBroadcaster* broadcaster)
    : m_ReadDrives(std::move(readDrives)), m_Broadcaster(broadcaster)
{}

const CArrayDriveInfo& CLumikatDoc::DriveList()
{
    // An empty list counts as not yet read, so a reader that finds no drives is asked again on the
    // next call.
    if (m_DriveList.isEmpty())
        RebuildDriveList();
    return m_DriveList;
}

void CLumikatDoc::RebuildDriveList()
{
    m_DriveList = m_ReadDrives ? m_ReadDrives() : CArrayDriveInfo();
}

void CLumikatDoc::Reset()
{
    m_DisplayedList.RemoveAll();
    m_MasterList.RemoveAll();
    m_PathName.clear();
    m_Modified = false;
}

void CLumikatDoc::OnNewDocument()
{
    Reset();
}

bool CLumikatDoc::OnOpenDocument(const QString& path, QString& error)
{
    // When Load fails, the previous document is already gone and the path stays empty.
    Reset();
    if (!ProjectFile::Load(path, m_MasterList, error))
        return false;
    m_PathName = path;
    return true;
}

bool CLumikatDoc::OnSaveDocument(const QString& path, QString& error)
{
    CProjectLock lock(path);
    // Only InUse stops the save; other lock results go on to write. The lock object lives until
    // the return, so it spans the whole of SaveLocked.
    if (lock.Lock() == CProjectLock::Result::InUse) {
        error = u"Die Datei „%1“ kann nicht gespeichert werden.\n%2"_s.arg(QDir::toNativeSeparators(path),
                                                                           lock.InUseMessage());
        return false;
    }
    return SaveLocked(path, error);
}

bool CLumikatDoc::SaveLocked(const QString& path, QString& error)
{
    // Sent ahead of the write, so that changes made to the master list during this call still
    // reach the file.
    Broadcast(PaneMessage::DlgToListe);
    if (!ProjectFile::Save(path, m_MasterList, this, error))
        return false;
    m_PathName = path;
    m_Modified = false;
    return true;
}

QString CLumikatDoc::GetTitle() const
{
    const QString title = m_PathName.isEmpty() ? u"Lumikat"_s : QFileInfo(m_PathName).fileName();
    return m_Modified ? title + u" (*)"_s : title;
}

void CLumikatDoc::Broadcast(PaneMessage message, CListData* entry, void* request)
{
    if (!m_Broadcaster)
        return;
    PaneMessageArgs args{entry, request};
    m_Broadcaster->BroadcastToPanes(message, args);
}
