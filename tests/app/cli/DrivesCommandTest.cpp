// `lumikat-cli drives` on this machine: the line format, whatever volumes there are.
#include "support/CliRunner.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Checks the shape of each output line and not its values, since the volumes differ from machine
// to machine. Empty output passes too, as the loop then has nothing to look at.
TEST(CliDrives, OneTabSeparatedLinePerVolume)
{
    const CliResult result = RunCli({u"drives"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    EXPECT_TRUE(result.out.isEmpty() || result.out.endsWith(u'\n'));
    const QRegularExpression hex(u"^0x[0-9A-F]{8}$"_s);
    for (const QString& line : result.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        EXPECT_TRUE(fields[0].endsWith(u'/')) << line.toStdString();
        EXPECT_TRUE(hex.match(fields[2]).hasMatch()) << line.toStdString();
        bool decimalOk = false;
        bool hexOk = false;
        // Both fields carry the same number, so 31 has to stand beside 0x0000001F. A failed toUInt
        // returns 0, and two unreadable fields would compare equal; the two flags rule that out.
        EXPECT_EQ(fields[1].toUInt(&decimalOk), fields[2].mid(2).toUInt(&hexOk, 16)) << line.toStdString();
        EXPECT_TRUE(decimalOk && hexOk) << line.toStdString();
    }
}

TEST(CliDrives, TakesNoArguments)
{
    const CliResult result = RunCli({u"drives"_s, u"/"_s});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.contains(u"lumikat-cli drives"_s)) << result.err.toStdString();
}
