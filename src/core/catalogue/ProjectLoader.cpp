#include "core/catalogue/ProjectLoader.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <QThread>

ProjectLoader::ProjectLoader(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<LoadedProject>();
}

ProjectLoader::~ProjectLoader()
{
    Cancel();
    Wait();
}

void ProjectLoader::Wait()
{
    if (m_Thread)
        m_Thread->wait();
    m_Thread.reset();
}

bool ProjectLoader::IsRunning() const
{
    return m_Thread && m_Thread->isRunning();
}

void ProjectLoader::Start(const QString& path)
{
    Wait();
    m_Cancel = false;
    // The thread sees only its copy of the path and the list it makes; both signals reach the
    // receivers on the loader's thread as queued calls.
    m_Thread.reset(QThread::create([this, path, reader = m_Reader] {
        LoadedProject project = reader(path, &m_Cancel, [this](int percent) { Q_EMIT Progressed(percent); });
        Q_EMIT Finished(project);
    }));
    m_Thread->setObjectName(QStringLiteral("ProjectLoader"));
    m_Thread->start();
}

LoadedProject ProjectLoader::Load(const QString& path, const std::atomic_bool* cancel,
                                  const std::function<void(int)>& percent)
{
    LoadedProject project;
    project.m_Path = path;
    // Stamped before reading: a change while it is read shows as a change before the next save.
    project.m_Stamp = ProjectFileStamp::Of(path);
    auto entries = std::make_shared<EntryList>(true);
    const ProjectFile::Progress progress{percent, cancel};
    if (ProjectFile::Load(path, *entries, project.m_Error, &progress))
        project.m_Entries = std::move(entries);
    else
        project.m_Cancelled = project.m_Error.isEmpty();
    return project;
}
