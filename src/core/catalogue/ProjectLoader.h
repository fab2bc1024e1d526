#pragma once

#include "core/catalogue/ProjectFileStamp.h"

#include <atomic>
#include <functional>
#include <memory>
#include <QMetaType>
#include <QObject>
#include <QString>

class EntryList;
class QThread;

// A project read beside the window's thread: the entries (an owning list nobody else knows yet), the
// stamp of the file taken before reading, and why it failed, if it did.
struct LoadedProject
{
    QString m_Path;
    std::shared_ptr<EntryList> m_Entries;
    ProjectFileStamp m_Stamp;
    QString m_Error;
    bool m_Cancelled = false;

    bool Succeeded() const { return m_Entries && !m_Cancelled && m_Error.isEmpty(); }
};
Q_DECLARE_METATYPE(LoadedProject)

// Reads a project file on a thread of its own. It gets the path and hands back the finished entry
// list by value through Finished, on the thread the loader lives on; in between it reports the share
// read. Cancelling stops the read at the next few hundred entries and finishes with m_Cancelled.
// One load at a time; a loader that goes away cancels its load and waits for the thread.
class ProjectLoader : public QObject
{
    Q_OBJECT

public:
    explicit ProjectLoader(QObject* parent = nullptr);
    ~ProjectLoader() override;

    void Start(const QString& path);
    void Cancel() { m_Cancel = true; }
    bool IsRunning() const;

    // The work of the thread, also for callers that read on a thread of their own.
    static LoadedProject Load(const QString& path, const std::atomic_bool* cancel,
                              const std::function<void(int)>& percent);
    // What the thread runs instead of Load (tests hold the reading with it).
    using Reader = std::function<LoadedProject(const QString& path, const std::atomic_bool* cancel,
                                               const std::function<void(int)>& percent)>;
    void SetReader(Reader reader) { m_Reader = std::move(reader); }

Q_SIGNALS:
    void Progressed(int percent);
    void Finished(const LoadedProject& project);

private:
    void Wait();

    std::atomic_bool m_Cancel{false};
    Reader m_Reader = &ProjectLoader::Load;
    std::unique_ptr<QThread> m_Thread;
};
