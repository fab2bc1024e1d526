/*
 * Spawns a program and finds out when it ends, by a process descriptor or, failing that, by a
 * timer. Both lead to CollectIfEnded, as does the destructor, and that is the one place that reaps
 * the child. A positive m_Pid means that a child was started and its exit is not collected yet;
 * the other methods go by it.
 */
#include "core/tools/ChildProcess.h"

#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kPollMs = 500;

// A spawn that starts the child in its own session with every signal at its default and none
// blocked, its standard channels on /dev/null.
struct SpawnSetup
{
    SpawnSetup(const QByteArray& workingFolder)
    {
        posix_spawn_file_actions_init(&m_Actions);
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&m_Actions, fd, "/dev/null",
                                             fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        // The change of folder happens in the child before the program is executed, so this
        // process keeps its folder and a relative program path is resolved against the new one.
        if (!workingFolder.isEmpty())
            posix_spawn_file_actions_addchdir_np(&m_Actions, workingFolder.constData());
        posix_spawnattr_init(&m_Attributes);
        sigset_t all;
        sigfillset(&all);
        sigset_t none;
        sigemptyset(&none);
        // Ignored signals and the signal mask survive an exec, so without these two attributes the
        // program would inherit this process's settings.
        posix_spawnattr_setsigdefault(&m_Attributes, &all);
        posix_spawnattr_setsigmask(&m_Attributes, &none);
        // The signal attributes set above take effect only when their flags are named here.
        posix_spawnattr_setflags(&m_Attributes,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_Actions);
        posix_spawnattr_destroy(&m_Attributes);
    }

    posix_spawn_file_actions_t m_Actions;
    posix_spawnattr_t m_Attributes;
};

} // namespace

ChildProcess::~ChildProcess()
{
    // The child may have ended without the event loop having reported it yet; collecting it here
    // avoids leaving a zombie, and Ended can be emitted from here.
    CollectIfEnded();
    if (m_PidFd >= 0)
        ::close(m_PidFd);
}

bool ChildProcess::Start(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (m_Pid > 0)
        return false;
    const QByteArray path = QFile::encodeName(program);
    // The path also serves as argv[0]. The byte arrays own the texts that argv points to, so they
    // must stay unchanged until the spawn call returns.
    std::vector<QByteArray> encoded{path};
    for (const QString& argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    SpawnSetup setup(QFile::encodeName(workingFolder));
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno, so anything but zero is a
    // failure.
    if (posix_spawn(&pid, path.constData(), &setup.m_Actions, &setup.m_Attributes, argv.data(), environ) != 0)
        return false;
    m_Pid = pid;
    Watch();
    return true;
}

void ChildProcess::Watch()
{
    // The child is not collected yet, so the descriptor surely names it.
    m_PidFd = int(::syscall(SYS_pidfd_open, m_Pid, 0));
    // A process descriptor becomes readable when its process ends, so the notifier needs no
    // polling.
    if (m_PidFd >= 0) {
        m_Notifier = new QSocketNotifier(m_PidFd, QSocketNotifier::Read, this);
        connect(m_Notifier, &QSocketNotifier::activated, this, &ChildProcess::CollectIfEnded);
        return;
    }
    m_Poll.setInterval(kPollMs);
    connect(&m_Poll, &QTimer::timeout, this, &ChildProcess::CollectIfEnded);
    m_Poll.start();
}

bool ChildProcess::IsRunning() const
{
    if (m_Pid <= 0)
        return false;
    // WNOWAIT only looks: the exit stays to be collected, the id stays ours.
    siginfo_t info{};
    // With WNOHANG, waitid also succeeds when the child has not ended and then leaves si_pid at
    // zero; a nonzero id means it has ended. A failing call counts as not running.
    return ::waitid(P_PID, id_t(m_Pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

void ChildProcess::CollectIfEnded()
{
    if (m_Pid <= 0 || IsRunning())
        return;
    siginfo_t info{};
    ::waitid(P_PID, id_t(m_Pid), &info, WEXITED | WNOHANG);
    // The id is cleared before the signal, so a slot connected to Ended already sees the process
    // as gone.
    m_Pid = -1;
    // The descriptor stays readable after the end, so an enabled notifier would keep firing.
    if (m_Notifier)
        m_Notifier->setEnabled(false);
    m_Poll.stop();
    Q_EMIT Ended();
}
