#include "core/catalogue/ProjectDocument.h"

#include "core/catalogue/ProjectFile.h"
#include "core/catalogue/ProjectLock.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

ProjectDocument::ProjectDocument(DriveReader readDrives, PaneBroadcaster* broadcaster)
    : m_ReadDrives(std::move(readDrives)), m_Broadcaster(broadcaster)
{}

const DriveInfoList& ProjectDocument::DriveList()
{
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
    m_DisplayedList.RemoveAll();
    m_MasterList.RemoveAll();
    m_PathName.clear();
    m_Modified = false;
}

void ProjectDocument::OnNewDocument()
{
    Reset();
}

bool ProjectDocument::OnOpenDocument(const QString& path, QString& error)
{
    Reset();
    if (!ProjectFile::Load(path, m_MasterList, error))
        return false;
    m_PathName = path;
    return true;
}

bool ProjectDocument::OnSaveDocument(const QString& path, QString& error)
{
    ProjectLock lock(path);
    if (const ProjectLock::Result result = lock.Lock();
        result == ProjectLock::Result::InUse || result == ProjectLock::Result::Unusable) {
        error = u"Die Datei „%1“ kann nicht gespeichert werden.\n%2"_s.arg(QDir::toNativeSeparators(path),
                                                                           lock.Message(result));
        return false;
    }
    return SaveLocked(path, error);
}

bool ProjectDocument::SaveLocked(const QString& path, QString& error)
{
    Broadcast(PaneMessage::DlgToListe);
    if (!ProjectFile::Save(path, m_MasterList, this, error))
        return false;
    m_PathName = path;
    m_Modified = false;
    return true;
}

QString ProjectDocument::GetTitle() const
{
    const QString title = m_PathName.isEmpty() ? u"Lumikat"_s : QFileInfo(m_PathName).fileName();
    return m_Modified ? title + u" (*)"_s : title;
}

void ProjectDocument::Broadcast(PaneMessage message, CatalogueEntry* entry, void* request)
{
    if (!m_Broadcaster)
        return;
    PaneMessageArgs args{entry, request};
    m_Broadcaster->BroadcastToPanes(message, args);
}
