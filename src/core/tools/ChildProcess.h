#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <sys/types.h>

class QSocketNotifier;

// A program started as a child of this process (in a session of its own, so that it outlives this
// process) and watched until it ends. Until its exit is collected, which happens only here, the
// kernel gives its process id to nobody else: "this id is our child and it still runs" cannot be
// fooled by another process that got the same id later.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    explicit ChildProcess(QObject* parent = nullptr) : QObject(parent) {}
    // A child still running is left running; one that has ended is collected.
    ~ChildProcess() override;

    // Starts `program` (a path, not looked up) with `arguments` in `workingFolder`, its standard
    // channels on /dev/null. Returns false when it cannot be started.
    bool Start(const QString& program, const QStringList& arguments, const QString& workingFolder);
    qint64 ProcessId() const { return m_Pid; }
    // True while the child runs; false before the start and once it has ended (collected or not).
    bool IsRunning() const;

Q_SIGNALS:
    // The child has ended and its exit is collected; its id may belong to another process from now.
    void Ended();

private:
    void Watch();
    void CollectIfEnded();

    pid_t m_Pid = -1;
    int m_PidFd = -1;
    QSocketNotifier* m_Notifier = nullptr;
    QTimer m_Poll; // where the system has no process descriptors
};
