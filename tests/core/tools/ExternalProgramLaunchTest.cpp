// How an external program is started: its parameters, its folder, a missing file.
#include "core/tools/ExternalProgramLaunch.h"

#include "core/tools/ExternalProgram.h"
#include "support/WriteScript.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how an ExternalProgram becomes a process. ExternalProgramLaunch::For turns its texts into
// program, argument list and working folder, which the first test compares without starting
// anything. The second calls Start and goes through its three results, then lets a real script
// write down the folder and arguments it received. That script runs on its own, so the test has to
// wait for its output with WaitForFile.
ExternalProgram MakeProgramm(const QString& file, const QString& parameter, const QString& folder = QString())
{
    ExternalProgram programm;
    programm.m_Dateiname = file;
    programm.m_Parameter = parameter;
    programm.m_Arbeitsverzeichnis = folder;
    return programm;
}

QByteArray WaitForFile(const QString& path)
{
    // Looks every 20 ms for up to ten seconds. The script writes its text first and the line break
    // with a second command, so a file without the final break is still unfinished and is read
    // again. Running out of time gives an empty array.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.exists() && file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (content.endsWith('\n'))
                return content;
        }
        QThread::msleep(20);
    }
    return {};
}

} // namespace

TEST(ExternalProgramLaunch, ParametersSplitLikeACommandLineNeverThroughAShell)
{
    struct Case
    {
        QString parameter;
        QStringList arguments;
    };
    // Blanks separate and quotes hold together; nothing else has a meaning. In the last case the
    // shell's characters arrive as ten plain arguments, so nothing is substituted, piped or
    // redirected.
    const Case cases[] = {
        {QString(), {}},
        {u"--fullscreen"_s, {u"--fullscreen"_s}},
        {u"-a  -b"_s, {u"-a"_s, u"-b"_s}},
        {u"\"/home/anna/Meine Filme/a.mp4\" --x"_s, {u"/home/anna/Meine Filme/a.mp4"_s, u"--x"_s}},
        {u"$(rm -rf ~) ; echo `id` | cat > x"_s,
         {u"$(rm"_s, u"-rf"_s, u"~)"_s, u";"_s, u"echo"_s, u"`id`"_s, u"|"_s, u"cat"_s, u">"_s, u"x"_s}},
    };
    for (const Case& c : cases) {
        const ExternalProgramLaunch launch =
            ExternalProgramLaunch::For(MakeProgramm(u"/opt/Mein Programm/p"_s, c.parameter), u"/home/anna"_s);
        EXPECT_EQ(launch.m_Program, u"/opt/Mein Programm/p"_s) << "one argument, blanks and all";
        EXPECT_EQ(launch.m_Arguments, c.arguments) << c.parameter.toStdString();
        EXPECT_EQ(launch.m_WorkingDirectory, u"/home/anna"_s);
    }
    // The program's own folder wins; the second argument of For is used when that folder is empty,
    // as in the loop above.
    EXPECT_EQ(ExternalProgramLaunch::For(MakeProgramm(u"/p"_s, {}, u"/srv"_s), u"/home"_s).m_WorkingDirectory,
              u"/srv"_s);
}

TEST(ExternalProgramLaunch, StartsInItsFolderOrTellsWhyNot)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"mein programm"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = dir.filePath(u"marker datei.txt"_s);
    // Writes the working folder and then the arguments, each followed by a bar, into the file
    // named by the first argument.
    WriteScript(folder + u"/marker.sh"_s, "printf '%s|' \"$PWD\" \"$@\" > \"$1\"; echo >> \"$1\"\n");
    QFile plain(folder + u"/nicht ausführbar"_s);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const ExternalProgram missing = MakeProgramm(folder + u"/weg.sh"_s, u"\"%1\""_s.arg(marker));
    EXPECT_EQ(ExternalProgramLaunch::For(missing, dir.path()).Start(),
              ExternalProgramLaunch::Result::Missing);
    EXPECT_EQ(ExternalProgramLaunch::For(MakeProgramm(folder, {}), dir.path()).Start(),
              ExternalProgramLaunch::Result::Missing)
        << "a folder is no program";
    // The file exists but was created without execute permission, so it gets past the check for a
    // missing file and fails at the start itself.
    EXPECT_EQ(ExternalProgramLaunch::For(MakeProgramm(plain.fileName(), {}), dir.path()).Start(),
              ExternalProgramLaunch::Result::Failed);
    EXPECT_FALSE(QFile::exists(marker));

    const ExternalProgram script =
        MakeProgramm(folder + u"/marker.sh"_s, u"\"%1\" zwei"_s.arg(marker), folder);
    qint64 pid = 0;
    ASSERT_EQ(ExternalProgramLaunch::For(script, dir.path()).Start(&pid),
              ExternalProgramLaunch::Result::Started);
    EXPECT_GT(pid, 0);
    // Three pieces are expected: the folder, the marker's path still in one piece despite its
    // blank, and "zwei".
    EXPECT_EQ(WaitForFile(marker), (folder + u'|' + marker + u"|zwei|\n"_s).toUtf8());
}
