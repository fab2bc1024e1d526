// lumikat-cli's changing commands hold the project's lock from loading to saving: two changes at once
// lose nothing, and a command that cannot get the lock in time changes nothing.
#include "support/CliRunner.h"

#include "core/catalogue/ProjectLock.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Drives the real command-line program in child processes on a project in a temporary folder while
// something else competes for the project's lock. LockFolder supplies the paths, one shared config
// folder and two ways to run a command: one waits for the result, the other returns at once so
// that two commands can overlap. The first test holds the lock in the test process and compares
// the project's bytes; the second lets two adds race and derives the expected entry count from
// their exit codes.
struct LockFolder
{
    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }
    QString Project() const { return Path(u"projekt.pkat"_s); }
    CliResult Run(const QStringList& args) const { return RunCli(args, Path(u"config"_s)); }
    qsizetype EntryCount() const
    {
        const CliResult list = Run({u"list"_s, Project()});
        EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
        // Relies on list ending the line of each entry with a line feed, so two entries give 2 and
        // an empty output gives 0.
        return list.out.count(u'\n');
    }
    // Starts a command without waiting for it.
    std::unique_ptr<QProcess> Start(const QStringList& args) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, Path(u"config"_s));
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(LUMIKAT_CLI), args);
        // The caller owns the process and must keep the pointer until the command has finished,
        // since destroying a running QProcess kills it.
        return process;
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST(CliLock, ChangingCommandsWaitForTheHolderThenChangeNothing)
{
    LockFolder f;
    Touch(f.Path(u"Filme/a.mp4"_s));
    ASSERT_EQ(f.Run({u"add"_s, f.Project(), f.Path(u"Filme"_s)}).exitCode, 0);
    ASSERT_TRUE(QFile::link(f.Project(), f.Path(u"verweis.pkat"_s)));
    const QByteArray before = ReadAll(f.Project());

    ProjectLock held(f.Project());
    // The lock has to be taken here; otherwise the commands below would be free to change the
    // project and the comparison would mean nothing.
    ASSERT_EQ(held.Lock(0), ProjectLock::Result::Taken);
    const QStringList changing[] = {
        {u"add"_s, f.Project(), f.Path(u"Filme"_s)},
        {u"refresh"_s, f.Project()},
        {u"metadata"_s, f.Project(), u"--geo"_s},
        {u"resave"_s, f.Project(), f.Project()},
        // Another name of the same file meets the same lock.
        {u"add"_s, f.Path(u"verweis.pkat"_s), f.Path(u"Filme"_s)},
    };
    for (const QStringList& args : changing) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliResult result = f.Run(args);
        EXPECT_EQ(result.exitCode, 5);
        // The message names the project as the caller typed it, so the last case expects the path
        // of the link and not that of its target.
        EXPECT_TRUE(result.err.startsWith(u"Das Projekt „"_s + args.at(1) +
                                          u"“ wird gerade von einem anderen Programm geändert"_s))
            << result.err.toStdString();
        // The lock was taken inside the test process, so the holder named in the message is the
        // test itself.
        EXPECT_TRUE(result.err.contains(u"Prozess %1)"_s.arg(QCoreApplication::applicationPid())))
            << result.err.toStdString();
        EXPECT_EQ(result.out, QString());
        EXPECT_EQ(ReadAll(f.Project()), before);
    }
    // Reading needs no lock.
    EXPECT_EQ(f.EntryCount(), 1);

    held.Unlock();
    Touch(f.Path(u"Filme/b.mp4"_s));
    const CliResult result = f.Run({u"add"_s, f.Project(), f.Path(u"Filme"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(f.EntryCount(), 2) << "b.mp4 added, a.mp4 was there";
    EXPECT_FALSE(QFile::exists(f.Project() + u".lock"_s)) << "the lock goes with the command";
}

// Two adds at once: each either adds all of its files or, when the other held the lock too long,
// none; no entry is lost between two saves.
TEST(CliLock, ParallelAddsLoseNoEntry)
{
    LockFolder f;
    Touch(f.Path(u"start.mp4"_s));
    ASSERT_EQ(f.Run({u"add"_s, f.Project(), f.Path(u"start.mp4"_s)}).exitCode, 0);
    constexpr int kFiles = 1'000;
    for (const QString& side : {u"A"_s, u"B"_s}) {
        for (int i = 0; i < kFiles; ++i)
            Touch(f.Path(u"%1/clip%2.mp4"_s.arg(side).arg(i)));
    }
    const auto first = f.Start({u"add"_s, f.Project(), f.Path(u"A"_s)});
    const auto second = f.Start({u"add"_s, f.Project(), f.Path(u"B"_s)});
    // Starts with the entry for start.mp4. If both adds succeed the project ends with 1 + 1000 +
    // 1000 = 2001 entries, if one gives up with 1001.
    qsizetype expected = 1;
    for (QProcess* process : {first.get(), second.get()}) {
        ASSERT_TRUE(process->waitForFinished(120'000));
        const QString err = QString::fromUtf8(process->readAllStandardError());
        // QProcess gives a meaningful exit code only after a normal exit, so this comes before the
        // code is looked at.
        ASSERT_EQ(process->exitStatus(), QProcess::NormalExit);
        if (process->exitCode() == 0) {
            EXPECT_EQ(process->readAllStandardOutput(), QByteArray("1000 Einträge hinzugefügt.\n"));
            expected += kFiles;
        } else {
            EXPECT_EQ(process->exitCode(), 5) << err.toStdString();
            EXPECT_TRUE(err.contains(u"wird gerade von einem anderen Programm geändert"_s))
                << err.toStdString();
        }
    }
    EXPECT_GT(expected, 1) << "at least one of them got the lock";
    EXPECT_EQ(f.EntryCount(), expected);
}
