// The start record handed to the update program, byte for byte.
#include "core/tools/UpdateStartRecord.h"

#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Field = UpdateStartRecord::Field;

// Checks the fixed-size record that hands the restart data to the update program. A record's texts
// go through ToBytes, and the result is compared with offsets, sizes and bytes written out in the
// test, so a moved field shows even if ReadText moved with it. Further tests cover texts too long
// for their field, and the two helpers that prepare the version and the command line for the
// record.
UpdateStartRecord SampleRecord()
{
    UpdateStartRecord record;
    record.m_CommandLine = u"\"/opt/lumikat/lumikat\" /home/anna/Filme.lmk"_s;
    record.m_Version = u"0,1,0,0"_s;
    record.m_Folder = u"/tmp/lumikat-update-Ab12Cd/"_s;
    record.m_Executable = u"/opt/lumikat/lumikat"_s;
    return record;
}

// The bytes a field must hold: the text in UTF-16 little-endian, then zeros to the field's end.
QByteArray Expected(const QString& text, int size)
{
    // The loop does not check the size: the text must fit, at two bytes per unit, with room for
    // the terminator.
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + 2 * i);
    return bytes;
}

} // namespace

TEST(UpdateStartRecord, FieldsLieWhereTheUpdateProgramReadsThem)
{
    struct Case
    {
        const char* name;
        int offset;
        int size;
        QString text;
    };
    const UpdateStartRecord record = SampleRecord();
    // Title, program name and file name are not set by SampleRecord; these are the texts a record
    // brings along itself.
    const Case cases[] = {
        {"header", 0, 4, QString()},
        {"title", 4, 200, u"Software - Update"_s},
        {"command line", 204, 520, record.m_CommandLine},
        {"version", 724, 200, record.m_Version},
        {"program name", 924, 200, u"lumikat"_s},
        {"file name", 1124, 200, u"lumikat"_s},
        {"folder", 1324, 520, record.m_Folder},
        {"executable", 1844, 520, record.m_Executable},
    };
    const QByteArray bytes = record.ToBytes();
    // The sum of the sizes: 4 + 4 × 200 + 3 × 520 = 2364.
    ASSERT_EQ(bytes.size(), 2364);
    int covered = 0;
    for (const Case& c : cases) {
        // Each field must start where the one before ended, for example 4 + 200 = 204. This checks
        // the table as well as the record.
        EXPECT_EQ(c.offset, covered) << c.name << ": the fields follow each other without gaps";
        EXPECT_EQ(bytes.mid(c.offset, c.size).toHex(), Expected(c.text, c.size).toHex()) << c.name;
        covered = c.offset + c.size;
    }
    EXPECT_EQ(covered, UpdateStartRecord::kSize);
    EXPECT_EQ(UpdateStartRecord::ReadText(bytes, UpdateStartRecord::kFolder), record.m_Folder);
}

TEST(UpdateStartRecord, LongTextsAreCutToKeepTheirTerminator)
{
    struct Case
    {
        const char* name;
        QString text;
        QString expected;
    };
    // A field of 520 bytes holds 260 units, one of them the terminator, so 259 of these 401
    // remain.
    const QString longPath = u"/"_s + QString(400, u'ä');
    // 259 units fit; the 259th would be the first half of a pair, so the pair goes as a whole.
    const QString pairAtEnd = QString(258, u'a') + u"😀"_s;
    const Case cases[] = {
        {"fits exactly", QString(259, u'x'), QString(259, u'x')},
        {"one too long", QString(260, u'x'), QString(259, u'x')},
        {"much too long", longPath, longPath.left(259)},
        {"pair across the end", pairAtEnd, QString(258, u'a')},
        {"pair before the end", QString(257, u'a') + u"😀"_s, QString(257, u'a') + u"😀"_s},
    };
    for (const Case& c : cases) {
        UpdateStartRecord record;
        record.m_Executable = c.text;
        const QByteArray bytes = record.ToBytes();
        ASSERT_EQ(bytes.size(), UpdateStartRecord::kSize) << c.name;
        // A cut in the middle of a pair would leave half a character. So 258 letters and a pair
        // shrink to 258 units, while 257 letters and a pair fill the 259 exactly.
        EXPECT_EQ(UpdateStartRecord::ReadText(bytes, UpdateStartRecord::kExecutable), c.expected) << c.name;
        // The last two bytes of the field are always a terminator.
        EXPECT_EQ(bytes.mid(UpdateStartRecord::kSize - 2), QByteArray(2, '\0')) << c.name;
    }
}

TEST(UpdateStartRecord, VersionAndRestartCommandLine)
{
    // Short versions are filled up with zeros to four parts. An empty version, a fifth part or a
    // part that is no number gives an empty text.
    const std::pair<QString, QString> versions[] = {
        {u"0.1.0"_s, u"0,1,0,0"_s}, {u"2.10.3.7"_s, u"2,10,3,7"_s}, {u"3"_s, u"3,0,0,0"_s},
        {QString(), QString()},     {u"1.2.3.4.5"_s, QString()},    {u"1.x"_s, QString()},
    };
    for (const auto& [version, expected] : versions)
        EXPECT_EQ(UpdateStartRecord::FileVersion(version), expected) << version.toStdString();

    // The line splits back into the program and the same arguments.
    const QStringList arguments{u"/home/anna/Meine Filme.lmk"_s, u"--ein\"zitat"_s, u"schlicht"_s};
    const QString line = UpdateStartRecord::RestartCommandLine(u"/opt/lumi kat/lumikat"_s, arguments);
    EXPECT_TRUE(line.startsWith(u"\"/opt/lumi kat/lumikat\" "_s)) << line.toStdString();
    EXPECT_EQ(QProcess::splitCommand(line), QStringList{u"/opt/lumi kat/lumikat"_s} + arguments);
    // The blank after the program stays even without arguments.
    EXPECT_EQ(UpdateStartRecord::RestartCommandLine(u"/usr/bin/lumikat"_s, {}), u"\"/usr/bin/lumikat\" "_s);
}
