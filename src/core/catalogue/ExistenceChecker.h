#pragma once

#include <atomic>
#include <memory>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <vector>

class CatalogueEntry;
class DriveProvider;
class QThread;

// A share of the answers of an existence test: which entries' files were found. The entries are keys
// only; the thread that tested never looks into them.
struct ExistenceResults
{
    quint64 m_Job = 0;
    std::vector<const CatalogueEntry*> m_Entries;
    std::vector<char> m_Exists;
};
Q_DECLARE_METATYPE(ExistenceResults)

// Tests on a thread of its own whether the files of many entries exist. Start copies each entry's
// folder (resolved on the caller's thread, where entries live) and file name; the thread tests the
// copies and hands the answers back in shares through Checked, in the order of the entries, on the
// thread the checker lives on. A new Start or Cancel ends the test before; shares of an ended test
// that still arrive carry its job number, which no longer is Job().
class ExistenceChecker : public QObject
{
    Q_OBJECT

public:
    explicit ExistenceChecker(QObject* parent = nullptr);
    ~ExistenceChecker() override;

    // What the thread tests of one entry: its resolved folder and its file name, copied.
    struct PathCopy
    {
        const CatalogueEntry* m_Entry;
        QString m_Folder;
        QString m_Name;
    };
    using PathCopies = std::vector<PathCopy>;
    // Appends the copies of `entries` to `paths`; resolving a folder may re-base it onto its
    // drive, which changes the entry: the caller's thread does it.
    static void CopyPaths(const QList<CatalogueEntry*>& entries, DriveProvider* drives, PathCopies& paths);

    void Start(const QList<CatalogueEntry*>& entries, DriveProvider* drives);
    void Start(PathCopies paths);
    void Cancel();
    bool IsRunning() const { return m_Running; }
    quint64 Job() const { return m_Job; }

Q_SIGNALS:
    void Checked(const ExistenceResults& results);
    // The test of `job` went through every entry (not sent for a cancelled one).
    void Finished(quint64 job);

private:
    void StopThread();

    quint64 m_Job = 0;
    bool m_Running = false;
    std::shared_ptr<std::atomic_bool> m_Cancel;
    std::unique_ptr<QThread> m_Thread;
};
