// The lock beside a project: one holder at a time, left-over locks taken over, the window's save
// waiting for another program's change.
#include "support/DocFixture.h"

#include "core/catalogue/ProjectLock.h"
#include "support/TestFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The id of a process that has ended.
qint64 EndedProcessId()
{
    QProcess process;
    process.start(u"true"_s, {});
    EXPECT_TRUE(process.waitForStarted());
    // The id has to be fetched before the process finishes, since QProcess reports 0 when none is
    // running.
    const qint64 pid = process.processId();
    // Waiting also collects the ended child, which would otherwise keep its id as a zombie.
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}

} // namespace

TEST(ProjectLock, OneHolderAtATimeForEveryNameOfTheProject)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(u"p.pkat"_s);
    WriteAll(project, "x");
    ASSERT_TRUE(QFile::link(project, dir.filePath(u"verweis.pkat"_s)));
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(u"ordner"_s)));
    // A link to the project leads to the lock beside its target, so both names share one lock. In
    // the next check the project does not exist yet and only its folder is a link, which is
    // resolved as well.
    EXPECT_EQ(ProjectLock::LockPath(dir.filePath(u"verweis.pkat"_s)), project + u".lock"_s);
    EXPECT_EQ(ProjectLock::LockPath(dir.filePath(u"ordner/neu.pkat"_s)), dir.filePath(u"neu.pkat.lock"_s));

    ProjectLock first(project);
    ASSERT_EQ(first.Lock(0), ProjectLock::Result::Taken);
    EXPECT_TRUE(QFile::exists(project + u".lock"_s));
    ProjectLock second(dir.filePath(u"verweis.pkat"_s));
    EXPECT_EQ(second.Lock(0), ProjectLock::Result::InUse);
    // The message shows the path as the caller gave it, here the link, although the lock lies
    // beside the target.
    EXPECT_TRUE(second.InUseMessage().startsWith(u"Das Projekt „"_s + dir.filePath(u"verweis.pkat"_s) +
                                                 u"“ wird gerade von einem anderen Programm geändert ("_s))
        << second.InUseMessage().toStdString();
    // Both locks belong to this test process, so the holder's id is its own. Sharing a process
    // does not let the second one in.
    EXPECT_TRUE(second.InUseMessage().contains(u"Prozess %1)"_s.arg(QCoreApplication::applicationPid())));
    EXPECT_TRUE(QFile::exists(project + u".lock"_s)) << "a live holder's lock is never removed";

    first.Unlock();
    EXPECT_FALSE(QFile::exists(project + u".lock"_s));
    // The object that was refused before can take the lock once the file is gone.
    EXPECT_EQ(second.Lock(0), ProjectLock::Result::Taken);
}

TEST(ProjectLock, LocksLeftByEndedProgramsAreTakenOver)
{
    // A lock file has three lines: process id, program name and machine name. The second case
    // names this machine, where the id can be checked for a running process.
    const struct
    {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"ended before it wrote a word", ""},
        {"a program that has ended", QByteArray::number(EndedProcessId()) + "\nlumikat-cli\n" +
                                         QSysInfo::machineHostName().toUtf8() + '\n'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString project = dir.filePath(u"p.pkat"_s);
        WriteAll(project + u".lock"_s, c.content);
        ProjectLock lock(project);
        EXPECT_EQ(lock.Lock(0), ProjectLock::Result::Taken);
    }
}

// A lock written on another machine sharing the disk cannot be checked for a live holder: it is kept
// and its machine named.
TEST(ProjectLock, ALockOfAnotherMachineIsKeptAndNamed)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(u"p.pkat"_s);
    // The process has ended here too, as in the test above; the foreign machine name alone makes
    // the lock stay.
    WriteAll(project + u".lock"_s, QByteArray::number(EndedProcessId()) + "\nLumikat\nlaptop-im-keller\n");
    ProjectLock lock(project);
    EXPECT_EQ(lock.Lock(0), ProjectLock::Result::InUse);
    // The text is compared only up to the process id, which differs from run to run.
    EXPECT_TRUE(lock.HolderText().startsWith(u" (Lumikat auf „laptop-im-keller“, Prozess "_s))
        << lock.HolderText().toStdString();
    EXPECT_TRUE(QFile::exists(project + u".lock"_s));
}

TEST(ProjectLock, NoLockFileWhereNothingCanBeWritten)
{
    QTemporaryDir dir;
    // The folder of the project is missing, which gives a result of its own and not InUse.
    EXPECT_EQ(ProjectLock(dir.filePath(u"fehlt/p.pkat"_s)).Lock(0), ProjectLock::Result::NotPossible);
}

// The window saves under the same lock: while a command holds it, the save waits a little, then
// fails with the reason and leaves the file and the unsaved state as they were.
TEST(ProjectLock, WindowSaveWaitsForTheHolder)
{
    QTemporaryDir dir;
    // The %1 is part of the file name. A message that replaced placeholders after the path was put
    // in would garble it.
    const QString project = dir.filePath(u"%1 p.pkat"_s);
    DocFixture f;
    f.AddNamedEntries(2);
    QString error;
    ASSERT_TRUE(f.m_Doc.OnSaveDocument(project, error)) << error.toStdString();
    // A finished save leaves no lock behind that would keep the next holder out.
    EXPECT_FALSE(QFile::exists(project + u".lock"_s));
    const QByteArray saved = ReadAll(project);

    // With a third entry the document differs from the file, so a save that went through despite
    // the lock would show in the bytes.
    f.AddNamedEntries(1);
    f.m_Doc.SetModifiedFlag();
    ProjectLock held(project);
    ASSERT_EQ(held.Lock(0), ProjectLock::Result::Taken);
    EXPECT_FALSE(f.m_Doc.OnSaveDocument(project, error));
    // The document's own line comes first and the lock's message follows on a new line; both must
    // contain the path with its %1 unchanged.
    EXPECT_TRUE(error.startsWith(u"Die Datei „"_s + project +
                                 u"“ kann nicht gespeichert werden.\nDas Projekt „"_s + project +
                                 u"“ wird gerade von einem anderen Programm geändert"_s))
        << error.toStdString();
    EXPECT_EQ(ReadAll(project), saved);
    EXPECT_TRUE(f.m_Doc.IsModified());

    held.Unlock();
    // The same call succeeds after the release, writes the third entry and clears the modified
    // flag.
    ASSERT_TRUE(f.m_Doc.OnSaveDocument(project, error)) << error.toStdString();
    EXPECT_NE(ReadAll(project), saved);
    EXPECT_FALSE(f.m_Doc.IsModified());
}

// Something planted in the lock file's place is named and refused at once: a FIFO would block the
// read of the holder's name for ever, a link to /dev/zero would be read without end.
TEST(ProjectLock, AnythingButARegularLockFileIsRefusedAtOnce)
{
    struct Case
    {
        const char* what;
        // Puts the object at the lock path given and returns whether that worked.
        std::function<bool(const QString&)> plant;
        QString kind;
    };
    const Case cases[] = {
        {"a FIFO",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         u"eine benannte Pipe (FIFO)"_s},
        {"a link to /dev/zero", [](const QString& path) { return QFile::link(u"/dev/zero"_s, path); },
         u"eine symbolische Verknüpfung"_s},
        {"a link to a file",
         [](const QString& path) {
             // The target is a regular file with readable content, so the refusal has to come from
             // the link itself and not from what it leads to.
             WriteAll(path + u"-ziel"_s, "1\n");
             return QFile::link(path + u"-ziel"_s, path);
         },
         u"eine symbolische Verknüpfung"_s},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }, u"ein Verzeichnis"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString project = dir.filePath(u"p.pkat"_s);
        DocFixture f;
        f.AddNamedEntries(1);
        QString error;
        // This save comes before the planting because it needs the lock's place free; it supplies
        // the bytes compared at the end.
        ASSERT_TRUE(f.m_Doc.OnSaveDocument(project, error)) << error.toStdString();
        const QByteArray saved = ReadAll(project);
        ASSERT_TRUE(c.plant(project + u".lock"_s));

        ProjectLock lock(project);
        EXPECT_EQ(lock.Lock(0), ProjectLock::Result::Unusable);
        // Passing both texts to one arg call fills each %1 with the project path and %2 with the
        // kind, and leaves any placeholder inside the path alone.
        EXPECT_EQ(lock.UnusableMessage(),
                  u"Das Projekt „%1“ kann nicht gesperrt werden: „%1.lock“ ist keine "
                  u"gewöhnliche Datei, sondern %2. Bitte die Sperrdatei entfernen."_s.arg(project, c.kind));
        // Without another entry, a save that went through could write the same bytes and stay
        // unnoticed.
        f.AddNamedEntries(1);
        EXPECT_FALSE(f.m_Doc.OnSaveDocument(project, error));
        EXPECT_TRUE(error.endsWith(lock.UnusableMessage())) << error.toStdString();
        EXPECT_EQ(ReadAll(project), saved);
    }
}
