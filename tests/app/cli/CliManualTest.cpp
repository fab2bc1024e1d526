// The manual page of lumikat-cli: written from the command table that --help prints, so that every
// call --help shows is on the page, as roff that prints it literally.
#include "support/CliRunner.h"

#include "app/cli/CliManual.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The calls --help prints, without the leading "lumikat-cli ".
QStringList HelpSynopses()
{
    const CliResult help = RunCli({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    QStringList synopses;
    for (const QString& line : help.out.split(u'\n')) {
        // The prefix is two spaces of indent plus the twelve characters of "lumikat-cli ", hence
        // mid(14): "  lumikat-cli dump X" leaves "dump X". Other lines of the help text are
        // skipped.
        if (line.startsWith(u"  lumikat-cli "_s))
            synopses.append(line.mid(14));
    }
    return synopses;
}

} // namespace

TEST(CliManual, RoffPrintsTextsLiterally)
{
    // Hyphens become \- and backslashes \e wherever they stand. A dot or apostrophe matters to
    // roff only at the start of a line, where it would begin a request, so only there does the
    // text get \& in front: ".gpx" changes, "a.b 'c'" does not. The backslashes are doubled once
    // more here for C++.
    const struct
    {
        QString text;
        QString roff;
    } cases[] = {
        {u"lumikat-cli --help"_s, u"lumikat\\-cli \\-\\-help"_s},
        {u"[--enclose \"\\\"\"]"_s, u"[\\-\\-enclose \"\\e\"\"]"_s},
        {u"\\t, \\r oder \\n"_s, u"\\et, \\er oder \\en"_s},
        {u".gpx"_s, u"\\&.gpx"_s},
        {u"'x'"_s, u"\\&'x'"_s},
        {u"a.b 'c'"_s, u"a.b 'c'"_s},
        {u"„Größe“"_s, u"„Größe“"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cli::RoffText(c.text), c.roff) << c.text.toStdString();
}

TEST(CliManual, EveryCallOfHelpIsOnBothPages)
{
    const QStringList synopses = HelpSynopses();
    // Without a lower bound, a change in the layout of --help could leave the list empty, and the
    // loop below would pass without checking a call.
    ASSERT_GE(synopses.size(), 11);
    for (const QString& language : {u"de"_s, u"en"_s}) {
        SCOPED_TRACE(language.toStdString());
        const CliResult man = RunCli({u"--man"_s, language});
        ASSERT_EQ(man.exitCode, 0) << man.err.toStdString();
        EXPECT_TRUE(man.err.isEmpty()) << man.err.toStdString();
        EXPECT_TRUE(man.out.startsWith(u".\\\" -*- coding: UTF-8 -*-\n"_s));
        EXPECT_TRUE(man.out.contains(u"\n.TH LUMIKAT\\-CLI 1 "_s));
        const QStringList lines = man.out.split(u'\n');
        for (const QString& synopsis : synopses) {
            // The text is escaped before the font changes go around it; the other way round, the
            // backslashes of \fB and \fR would be escaped too and printed.
            const QString bold = u"\\fB"_s + Cli::RoffText(u"lumikat-cli "_s + synopsis) + u"\\fR"_s;
            // Once in the synopsis, once as the heading of its description.
            EXPECT_EQ(lines.count(bold), 2) << bold.toStdString();
            const qsizetype heading = lines.lastIndexOf(bold);
            ASSERT_LT(heading + 1, lines.size());
            EXPECT_FALSE(lines.at(heading + 1).startsWith(u'.'))
                << "no description after " << bold.toStdString();
        }
        // Each exit code has its own tagged paragraph, so a new code needs an entry on both pages
        // and a higher bound here.
        for (int code = 0; code <= 5; ++code)
            EXPECT_TRUE(man.out.contains(u".TP\n\\fB%1\\fR\n"_s.arg(code))) << "exit code " << code;
    }
}

TEST(CliManual, PagesAreGermanAndEnglish)
{
    const struct
    {
        QString language;
        QString heading;
    } cases[] = {
        {u"de"_s, u".SH \"BEZEICHNUNG\""_s},
        {u"en"_s, u".SH \"NAME\""_s},
    };
    for (const auto& c : cases) {
        const CliResult man = RunCli({u"--man"_s, c.language});
        EXPECT_TRUE(man.out.contains(c.heading)) << c.language.toStdString();
    }
    EXPECT_EQ(RunCli({u"--man"_s}).out, RunCli({u"--man"_s, u"de"_s}).out) << "German unless asked otherwise";
}

TEST(CliManual, WrongCallsOfMan)
{
    // An unknown language and a surplus argument are both usage errors. Standard output stays
    // empty, so a page redirected into a file never contains the message.
    const QStringList calls[] = {{u"--man"_s, u"fr"_s}, {u"--man"_s, u"de"_s, u"en"_s}};
    for (const QStringList& args : calls) {
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_FALSE(result.err.isEmpty());
    }
}

// A command added to the table without a description stops the page, and so the build.
TEST(CliManual, ACommandWithoutDescriptionIsRefused)
{
    QString error;
    // One undescribed command is enough to refuse the whole page, although "dump" has its
    // description; the error names the command at fault.
    const QList<Cli::CommandSynopsis> commands = {{u"dump"_s, u"dump PROJEKT.pkat"_s},
                                                  {u"neu"_s, u"neu PROJEKT.pkat"_s}};
    EXPECT_TRUE(Cli::ManualPage(u"de"_s, commands, error).isEmpty());
    EXPECT_TRUE(error.contains(u"„neu“"_s)) << error.toStdString();

    // Removes the message of the refused call, so that the last check speaks only about the second
    // one.
    error.clear();
    EXPECT_FALSE(Cli::ManualPage(u"en"_s, {commands.first()}, error).isEmpty());
    EXPECT_TRUE(error.isEmpty());
}
