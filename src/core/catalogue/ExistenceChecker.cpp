/*
 * Runs one existence test at a time on a worker thread and emits the answers in batches. Start
 * ends any earlier test through Cancel, which also advances the job number, and then gives the new
 * worker its own cancel flag and its own copy of the paths. The worker uses the checker only to
 * emit signals, so m_Job and m_Running stay with the owner's thread and need no lock.
 */
#include "core/catalogue/ExistenceChecker.h"

#include "core/catalogue/CatalogueEntry.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace {

// A share goes out after this many files or this long, whichever comes first: the rows turn red
// while the test runs, and the window gets few enough calls.
constexpr size_t kShareSize = 20000;
constexpr qint64 kShareMs = 100;

} // namespace

ExistenceChecker::ExistenceChecker(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ExistenceResults>();
}

ExistenceChecker::~ExistenceChecker()
{
    Cancel();
}

// Sets the flag before waiting, or the wait would last for the whole list. The worker looks at the
// flag between files, so the caller blocks for at most the check in progress. The thread object
// goes last because a QThread must not be destroyed while it runs.
void ExistenceChecker::StopThread()
{
    if (m_Cancel)
        *m_Cancel = true;
    if (m_Thread)
        m_Thread->wait();
    m_Thread.reset();
}

void ExistenceChecker::Cancel()
{
    StopThread();
    m_Running = false;
    ++m_Job;
}

void ExistenceChecker::CopyPaths(const QList<CatalogueEntry*>& entries, DriveProvider* drives,
                                 PathCopies& paths)
{
    paths.reserve(paths.size() + size_t(entries.size()));
    for (CatalogueEntry* entry : entries)
        paths.push_back({entry, entry->GetResolvedFolder(drives), entry->m_Dateiname});
}

void ExistenceChecker::Start(const QList<CatalogueEntry*>& entries, DriveProvider* drives)
{
    PathCopies paths;
    CopyPaths(entries, drives, paths);
    Start(std::move(paths));
}

void ExistenceChecker::Start(PathCopies paths)
{
    Cancel();
    const quint64 job = m_Job;
    auto work = std::make_shared<PathCopies>(std::move(paths));
    m_Cancel = std::make_shared<std::atomic_bool>(false);
    m_Running = true;
    m_Thread.reset(QThread::create([this, job, work, cancel = m_Cancel] {
        ExistenceResults share;
        share.m_Job = job;
        QElapsedTimer sinceShare;
        sinceShare.start();
        const auto send = [&] {
            if (share.m_Entries.empty())
                return;
            Q_EMIT Checked(share);
            share.m_Entries.clear();
            share.m_Exists.clear();
            sinceShare.restart();
        };
        for (const PathCopy& path : *work) {
            if (cancel->load(std::memory_order_relaxed))
                return;
            share.m_Entries.push_back(path.m_Entry);
            share.m_Exists.push_back(QFileInfo::exists(path.m_Folder + path.m_Name) ? 1 : 0);
            if (share.m_Entries.size() >= kShareSize || sinceShare.elapsed() >= kShareMs)
                send();
        }
        // Sends the remainder before Finished, so the last answers come first; an empty list
        // produces only Finished.
        send();
        Q_EMIT Finished(job);
    }));
    m_Thread->setObjectName(QStringLiteral("ExistenceChecker"));
    // A finish still queued from an ended test must not clear m_Running of its successor, hence
    // the job comparison.
    connect(m_Thread.get(), &QThread::finished, this, [this, job] {
        if (job == m_Job)
            m_Running = false;
    });
    // At the normal priority: an idle one would wait for ever behind a busy machine's other work.
    m_Thread->start();
}
