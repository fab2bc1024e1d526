#pragma once

#include <QLockFile>
#include <QString>

// The lock file beside a project ("NAME.pkat.lock") that lets one program at a time change the
// project. lumikat-cli's changing commands hold it from before loading until after saving, so that
// two runs cannot both start from the same file and the later save drop what the earlier one added;
// the window holds it from opening a project until it closes it. A lock left behind by a program
// that has ended on this machine is taken over; one of another machine is kept and named.
class ProjectLock
{
public:
    enum class Result
    {
        Taken,
        InUse,       // another program holds it and did not let go in time
        NotPossible, // the lock file cannot be made (read-only folder, full disk): saving fails on its own
        Unusable,    // something other than a regular file lies in its place (a FIFO, a link, a folder)
    };

    // How long Lock waits for another holder to finish.
    static constexpr int kWaitMs = 3000;

    explicit ProjectLock(const QString& projectPath);

    Result Lock(int waitMs = kWaitMs);
    void Unlock() { m_File.unlock(); }
    bool IsLocked() const { return m_File.isLocked(); }
    QString FilePath() const { return m_File.fileName(); }

    // The lock file of a project: beside the file a symbolic link leads to, so that every name of one
    // project shares one lock.
    static QString LockPath(const QString& projectPath);
    // Why Lock gave InUse, naming the holder where the lock file tells it.
    QString InUseMessage() const;
    // " (lumikat, Prozess 4711)", " (lumikat auf „laptop“, Prozess 4711)" or nothing when the lock
    // file does not tell.
    QString HolderText() const;
    // Why Lock gave Unusable, naming the lock file.
    QString UnusableMessage() const;
    // The message for a result other than Taken and NotPossible.
    QString Message(Result result) const
    {
        return result == Result::Unusable ? UnusableMessage() : InUseMessage();
    }

private:
    Result TryLock(int waitMs);

    QString m_ProjectPath;
    QLockFile m_File;
};
