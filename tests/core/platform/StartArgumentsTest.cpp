// The projects the program is started with: the first for this window, one program per further one.
#include "core/platform/StartArguments.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One call of the start callback, kept so that its program and arguments can be compared after all
// starts are done.
struct StartCall
{
    QString program;
    QStringList arguments;
};

} // namespace

TEST(StartArguments, FirstProjectHereTheOthersElsewhere)
{
    // The first entry is the program's own name and is not a project, so a lone name gives an
    // empty project. In the last case the same path is given twice and is still listed as a
    // further project: duplicates are not merged.
    const struct
    {
        QStringList arguments;
        QString project;
        QStringList further;
    } cases[] = {
        {{u"lumikat"_s}, QString(), {}},
        {{u"lumikat"_s, u"/filme/urlaub.pkat"_s}, u"/filme/urlaub.pkat"_s, {}},
        {{u"lumikat"_s, u"/a.pkat"_s, u"/Filme mit Leerzeichen/b.pkat"_s, u"/Ä/c.pkat"_s},
         u"/a.pkat"_s,
         {u"/Filme mit Leerzeichen/b.pkat"_s, u"/Ä/c.pkat"_s}},
        {{u"lumikat"_s, u"/a.pkat"_s, u"/a.pkat"_s}, u"/a.pkat"_s, {u"/a.pkat"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const StartArguments start(c.arguments);
        EXPECT_EQ(start.Project(), c.project);
        EXPECT_EQ(start.FurtherProjects(), c.further);
    }
}

TEST(StartArguments, OneProgramPerFurtherProjectWithItsAbsolutePath)
{
    // The last two paths are not absolute. They are resolved against the current folder, so
    // "-e.pkat" reaches the new program with a leading slash and cannot be taken for an option.
    const StartArguments start(
        {u"lumikat"_s, u"/a.pkat"_s, u"/b c.pkat"_s, u"relativ/d.pkat"_s, u"-e.pkat"_s});
    QList<StartCall> calls;
    // The callback stands in for the real start: its return value says whether the program
    // started, and the paths it refused come back as the result.
    const QStringList failed = start.StartFurtherWindows(
        u"/usr/bin/lumikat"_s, [&calls](const QString& program, const QStringList& arguments) {
            calls.append({program, arguments});
            return true;
        });
    EXPECT_TRUE(failed.isEmpty());
    const QStringList expected[] = {
        {u"/b c.pkat"_s},
        {QDir::current().absoluteFilePath(u"relativ/d.pkat"_s)},
        {QDir::current().absoluteFilePath(u"-e.pkat"_s)},
    };
    // An assertion and not an expectation, because the loop below indexes the expected array by
    // the number of calls.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (qsizetype i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls.at(i).program, u"/usr/bin/lumikat"_s);
        EXPECT_EQ(calls.at(i).arguments, expected[i]);
    }
}

TEST(StartArguments, NoFurtherProgramForASingleProject)
{
    int calls = 0;
    const auto count = [&calls](const QString&, const QStringList&) {
        // The comma operator counts the call and then returns true, so a start would be reported
        // as successful.
        return ++calls, true;
    };
    StartArguments({u"lumikat"_s}).StartFurtherWindows(u"lumikat"_s, count);
    StartArguments({u"lumikat"_s, u"/a.pkat"_s}).StartFurtherWindows(u"lumikat"_s, count);
    EXPECT_EQ(calls, 0);
}

TEST(StartArguments, AFailedStartIsReportedAndTheRestStillStart)
{
    const StartArguments start({u"lumikat"_s, u"/a.pkat"_s, u"/b.pkat"_s, u"/c.pkat"_s, u"/d.pkat"_s});
    QStringList started;
    const QStringList failed =
        start.StartFurtherWindows(u"lumikat"_s, [&started](const QString&, const QStringList& arguments) {
            // Refuses the third of four projects, so one start before it and one after it show
            // that the loop goes on past a failure.
            if (arguments.first() == u"/c.pkat"_s)
                return false;
            started.append(arguments.first());
            return true;
        });
    EXPECT_EQ(failed, QStringList{u"/c.pkat"_s});
    EXPECT_EQ(started, (QStringList{u"/b.pkat"_s, u"/d.pkat"_s}));
}

// A real program, started detached: "touch" makes the file each one is given, so the file shows that
// its program ran with exactly that path.
TEST(StartArguments, StartsRealProgramsDetached)
{
    // The search gives an empty string when the tool is not on the path, and then the test stops
    // here.
    const QString touch = QStandardPaths::findExecutable(u"touch"_s);
    ASSERT_FALSE(touch.isEmpty());
    QTemporaryDir dir;
    const QStringList further = {dir.filePath(u"b mit Leerzeichen.pkat"_s), dir.filePath(u"-ä.pkat"_s)};
    const StartArguments start(QStringList{u"lumikat"_s, dir.filePath(u"a.pkat"_s)} + further);
    EXPECT_TRUE(start.StartFurtherWindows(touch).isEmpty());

    // Detached programs cannot be waited for; their files show when they have run.
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    const auto allThere = [&further] {
        return std::all_of(further.begin(), further.end(),
                           [](const QString& p) { return QFileInfo::exists(p); });
    };
    // Running out of time does not fail by itself; the expectations after the loop do, and they
    // name the path that is still absent.
    while (!allThere() && !deadline.hasExpired())
        QThread::msleep(20);
    for (const QString& path : further)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"a.pkat"_s))) << "the first project stays with this window";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "nothing else was made";
}

TEST(StartArguments, AProgramThatCannotStartIsReported)
{
    QTemporaryDir dir;
    const StartArguments start({u"lumikat"_s, u"/a.pkat"_s, u"/b.pkat"_s});
    // The folder is new and empty, so the program cannot exist. Here the default starter's own
    // failure is reported, not that of a callback.
    EXPECT_EQ(start.StartFurtherWindows(dir.filePath(u"gibt-es-nicht"_s)), QStringList{u"/b.pkat"_s});
}
