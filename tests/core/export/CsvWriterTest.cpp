// The CSV lines: enclosing, separators, the header line, the row limit and the file's encoding, read
// back by Python's csv module.
#include "support/CsvReader.h"

#include "core/export/CsvWriter.h"
#include "core/export/TableSource.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Feeds small in-memory tables to the CSV writer and compares the outcome with literal lines, with
// the text built in memory, or with what Python reads back from the exported file. SampleTable
// supplies both the cells and the rows expected back, NumberedTable makes cells that name their
// own row and column, and Options packs a writer's settings into one call. The writer is used
// through Text and Example for strings, WriteLines for an open device and Export for a path, and
// Text serves as the reference for the other outputs. Tests that touch the disk use a temporary
// directory of their own.
class SampleTable : public TableSource
{
public:
    SampleTable(QStringList headers, QList<QStringList> rows)
        : m_Headers(std::move(headers)), m_Rows(std::move(rows))
    {}

    int ColumnCount() const override { return int(m_Headers.size()); }
    QString Header(int column) const override { return m_Headers.at(column); }
    qsizetype RowCount() const override { return m_Rows.size(); }
    // at() demands a valid index, so each row has to hold at least as many cells as there are
    // headers.
    QString CellText(qsizetype row, int column) const override { return m_Rows.at(row).at(column); }

    // A reader returns the header line as an ordinary first row, so a round trip with the header
    // switched on can be compared with this list in one go.
    QList<QStringList> HeaderAndRows() const { return QList<QStringList>{m_Headers} + m_Rows; }

    QStringList m_Headers;
    QList<QStringList> m_Rows;
};

// `count` rows "r0c0;r0c1", "r1c0;r1c1", ... under the headers "A" and "B".
SampleTable NumberedTable(int count)
{
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows.append({u"r%1c0"_s.arg(i), u"r%1c1"_s.arg(i)});
    return SampleTable({u"A"_s, u"B"_s}, rows);
}

// std::nullopt stands for "write no such character", which no QChar value could express. The
// header line is written unless a test turns it off.
CsvOptions Options(std::optional<QChar> enclose, std::optional<QChar> separator, bool header = true)
{
    CsvOptions options;
    options.m_Enclose = enclose;
    options.m_Separator = separator;
    options.m_MitUeberschrift = header;
    return options;
}

// Everything a reader must survive when the cells are enclosed.
const SampleTable kTrickyTable({u"Dateiname"_s, u"Höhe \"cm\""_s, u"Nr #"_s},
                               {
                                   {u"Grüße aus Köln.mp4"_s, u"a;b,c|d\te"_s, u"Nr #5"_s},
                                   {u"Er sagte \"Hallo\""_s, u"'einfach'"_s, u"Zeile 1\r\nZeile 2"_s},
                                   {QString(), u"ß – € 😀"_s, u"\"\"\"\""_s},
                               });

} // namespace

TEST(CsvWriter, EnclosedCellsReadBackUnchanged)
{
    // Each pair is enclosing character first, then separator. Both also occur inside the cells of
    // kTrickyTable, for example '#' in "Nr #5" and '|' in "a;b,c|d\te", so a character that was
    // not doubled or a cell that was not enclosed would come back changed.
    const std::pair<QChar, QChar> cases[] = {
        {u'"', u';'}, {u'"', u','}, {u'"', u'\t'}, {u'#', u'|'}, {u'\'', u';'}, {u'"', u' '},
    };
    QTemporaryDir dir;
    for (const auto& [enclose, separator] : cases) {
        SCOPED_TRACE(QString(u"enclose "_s + enclose + u" separator "_s + separator).toStdString());
        // The path is the same for each pair, so from the second pair on the export also has to
        // replace the file of the pair before.
        const QString path = dir.filePath(u"liste.csv"_s);
        QString error;
        ASSERT_TRUE(CsvWriter(Options(enclose, separator)).Export(kTrickyTable, path, error))
            << error.toStdString();
        const auto rows = ReadCsvWithPython(path, separator, enclose, error);
        // The rows are dereferenced below, so a failed read has to end the test here.
        ASSERT_TRUE(rows) << error.toStdString();
        EXPECT_EQ(*rows, kTrickyTable.HeaderAndRows());
    }
}

TEST(CsvWriter, UnenclosedCellsReadBackWithoutQuoting)
{
    // Without an enclosing character quotes stay single; cells must then hold no separator.
    const SampleTable table({u"Titel"_s, u"Größe"_s},
                            {{u"Er sagte \"Hallo\""_s, u"#1"_s}, {u"Bär"_s, u"'x'"_s}});
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.csv"_s);
    QString error;
    ASSERT_TRUE(CsvWriter(Options(std::nullopt, u';')).Export(table, path, error));
    // The reader is told the same separator and the same lack of an enclosing character as the
    // writer, otherwise it could take the quotes in the cells for enclosing ones.
    const auto rows = ReadCsvWithPython(path, u';', std::nullopt, error);
    ASSERT_TRUE(rows) << error.toStdString();
    EXPECT_EQ(*rows, table.HeaderAndRows());
}

TEST(CsvWriter, LineForms)
{
    struct Case
    {
        const char* name;
        CsvOptions options;
        QStringList cells;
        // The complete expected line with its line end. A cell holding a single quote becomes four
        // quotes when enclosed: one opens, two stand for the doubled character and one closes.
        QString line;
    };
    const Case cases[] = {
        {"own enclosing character doubled", Options(u'#', u';'), {u"Nr #5"_s}, u"#Nr ##5#\r\n"_s},
        {"inner quotes doubled", Options(u'"', u';'), {u"a\"b"_s, u"\""_s}, u"\"a\"\"b\";\"\"\"\"\r\n"_s},
        {"no enclosing, quotes stay single",
         Options(std::nullopt, u';'),
         {u"a\"b"_s, u"c"_s},
         u"a\"b;c\r\n"_s},
        {"typed separator", Options(u'"', u'|'), {u"a"_s, u"b"_s, u"c"_s}, u"\"a\"|\"b\"|\"c\"\r\n"_s},
        {"tabulator", Options(std::nullopt, u'\t'), {u"a"_s, u"b"_s}, u"a\tb\r\n"_s},
        {"no separator", Options(u'"', std::nullopt), {u"a"_s, u"b"_s}, u"\"a\"\"b\"\r\n"_s},
        {"nothing at all", Options(std::nullopt, std::nullopt), {u"a"_s, u"b"_s}, u"ab\r\n"_s},
        {"empty cells", Options(u'"', u';'), {QString(), QString()}, u"\"\";\"\"\r\n"_s},
    };
    for (const Case& c : cases) {
        // The cells serve as headers and as the only row. The header line must therefore follow
        // the same rules as a data line, and the expected text is the same line twice.
        const SampleTable table(c.cells, {c.cells});
        EXPECT_EQ(CsvWriter(c.options).Text(table), c.line + c.line) << c.name;
    }
}

TEST(CsvWriter, OptionTexts)
{
    // Blanks around the enclosing character are dropped and the first remaining character counts,
    // so "  #  " gives '#' and blanks alone give no character.
    EXPECT_EQ(CsvOptions::EncloseFromText(u"ab"), QChar(u'a'));
    EXPECT_EQ(CsvOptions::EncloseFromText(u"  #  "), QChar(u'#'));
    EXPECT_EQ(CsvOptions::EncloseFromText(u"   "), std::nullopt);
    EXPECT_EQ(CsvOptions::EncloseFromText(u""), std::nullopt);

    // The named choices give the character they describe: "Semikolon (;)" yields ';' and not 'S'.
    // Other text counts by its first character, so "Tab", which is not the full "Tabulator",
    // yields 'T'.
    EXPECT_EQ(CsvOptions::SeparatorFromText(u"Semikolon (;)"), QChar(u';'));
    EXPECT_EQ(CsvOptions::SeparatorFromText(u"Tabulator"), QChar(u'\t'));
    EXPECT_EQ(CsvOptions::SeparatorFromText(u"Komma (,)"), QChar(u','));
    EXPECT_EQ(CsvOptions::SeparatorFromText(u"|"), QChar(u'|'));
    EXPECT_EQ(CsvOptions::SeparatorFromText(u"Tab"), QChar(u'T'));
    EXPECT_EQ(CsvOptions::SeparatorFromText(u""), std::nullopt);

    // Default options are what the tests with CsvOptions() build on; the encoding test, for one,
    // expects the file to start with a quote.
    const CsvOptions initial;
    EXPECT_EQ(initial.m_Enclose, QChar(u'"'));
    EXPECT_EQ(initial.m_Separator, QChar(u';'));
    EXPECT_TRUE(initial.m_MitUeberschrift);
}

TEST(CsvWriter, HeaderLineAndRowLimit)
{
    // Splitting leaves an empty piece behind the last line end. Skipping it makes the size of the
    // list the number of lines.
    const auto lines = [](const QString& text) {
        return text.split(u"\r\n"_s, Qt::SkipEmptyParts);
    };
    const CsvWriter withHeader(Options(std::nullopt, u';'));
    const CsvWriter withoutHeader(Options(std::nullopt, u';', false));

    EXPECT_EQ(lines(withHeader.Example(NumberedTable(2))),
              (QStringList{u"A;B"_s, u"r0c0;r0c1"_s, u"r1c0;r1c1"_s}));
    // Example stops after five rows and does not count the header: ten rows give six lines with it
    // and five without, and both end with row 4.
    const QStringList tenWithHeader = lines(withHeader.Example(NumberedTable(10)));
    ASSERT_EQ(tenWithHeader.size(), 6);
    EXPECT_EQ(tenWithHeader.first(), u"A;B"_s);
    EXPECT_EQ(tenWithHeader.last(), u"r4c0;r4c1"_s);
    const QStringList tenWithoutHeader = lines(withoutHeader.Example(NumberedTable(10)));
    ASSERT_EQ(tenWithoutHeader.size(), 5);
    EXPECT_EQ(tenWithoutHeader.first(), u"r0c0;r0c1"_s);
    EXPECT_EQ(tenWithoutHeader.last(), u"r4c0;r4c1"_s);

    EXPECT_EQ(lines(withHeader.Text(NumberedTable(10))).size(), 11) << "no limit: every row";
    // A limit of 0 means no rows, not "no limit"; the header line is still written. Leaving the
    // argument out writes all rows.
    EXPECT_EQ(withHeader.Text(NumberedTable(10), 0), u"A;B\r\n"_s);
    // Without header and rows the text is empty, not a lone line end.
    EXPECT_EQ(withoutHeader.Example(NumberedTable(0)), QString());
    EXPECT_EQ(withHeader.Example(NumberedTable(0)), u"A;B\r\n"_s);
}

TEST(CsvWriter, HeaderTextsAreCutAt256Characters)
{
    // The limit counts characters, not UTF-8 bytes: 'ü' takes two bytes there, so a byte limit of
    // 256 would already cut after 128 of them.
    const QString longText(300, u'ü');
    const SampleTable table({longText, u"B"_s}, {{longText, u"x"_s}});
    const QStringList lines = CsvWriter(Options(std::nullopt, u';')).Text(table).split(u"\r\n"_s);
    EXPECT_EQ(lines[0], longText.left(256) + u";B"_s);
    EXPECT_EQ(lines[1], longText + u";x"_s) << "cells are written whole";
}

TEST(CsvWriter, FileIsUtf16LittleEndianWithoutByteOrderMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.csv"_s);
    QString error;
    // The braces matter: with parentheses this line would declare a function instead of creating a
    // writer.
    const CsvWriter writer{CsvOptions()};
    ASSERT_TRUE(writer.Export(kTrickyTable, path, error));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The length is passed because QByteArray would otherwise stop at the first NUL. Each ASCII
    // character is its own byte followed by a zero byte, so a byte order mark would push the quote
    // away from the start.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\"\0D\0a\0", 6))) << "the first character is the header's";
    EXPECT_TRUE(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
    EXPECT_TRUE(bytes.contains(QByteArray("\xFC\0", 2))) << "ü as one little-endian unit";
    // Starts as true so that the check below fails if the reader does not set it.
    bool hadBom = true;
    EXPECT_EQ(ReadUtf16Le(path, &hadBom), writer.Text(kTrickyTable));
    EXPECT_FALSE(hadBom);
    // QString counts UTF-16 units, so two bytes per unit must fit exactly, also for the emoji,
    // which takes two units and four bytes.
    EXPECT_EQ(bytes.size(), 2 * writer.Text(kTrickyTable).size());
}

TEST(CsvWriter, LargeTablesAreWrittenWhole)
{
    // Far more than one chunk, so the pieces must join without a gap or a repeat.
    const SampleTable table = NumberedTable(30'000);
    const CsvWriter writer{CsvOptions()};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writer.WriteLines(table, buffer));
    const QString text = writer.Text(table);
    // fromUtf16 below reads text.size() units from the buffer, so the size must be right before it
    // is called.
    ASSERT_EQ(buffer.data().size(), 2 * text.size());
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data().constData()), text.size()),
              text);

    QBuffer limited;
    limited.open(QIODevice::WriteOnly);
    // The limit counts rows without the header here too. Comparing the length is enough, as the
    // content was compared above.
    ASSERT_TRUE(writer.WriteLines(table, limited, 3));
    EXPECT_EQ(limited.data().size(), 2 * writer.Text(table, 3).size());
}

TEST(CsvWriter, FailuresLeaveTheDiskAsItWas)
{
    QTemporaryDir dir;
    const CsvWriter writer{CsvOptions()};
    QString error;
    EXPECT_FALSE(writer.Export(kTrickyTable, QString(), error));
    EXPECT_EQ(error, u"Dateiname ist leer"_s);

    // A regular file where a folder should be: no file can be created there, not even by root.
    const QString notAFolder = dir.filePath(u"datei"_s);
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Cleared so that the next comparison cannot meet the message of the first failure.
    error.clear();
    EXPECT_FALSE(writer.Export(kTrickyTable, notAFolder + u"/liste.csv"_s, error));
    EXPECT_EQ(error, u"Datei kann nicht angelegt werden.\nNot a directory"_s) << "with the system's reason";

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(writer.WriteLines(kTrickyTable, readOnly)) << "a device that takes nothing";
    // Only the blocking file is left, so neither attempt has left a partly written file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"datei"_s});
}

TEST(CsvWriter, ExistingFileIsReplacedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.csv"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is far longer than the new one, which has 24 characters or 48 bytes. Any
    // remainder behind the new end would show in the comparison.
    old.write(QByteArray(100'000, 'x'));
    old.close();
    QString error;
    const CsvWriter writer(Options(u'"', u';'));
    ASSERT_TRUE(writer.Export(NumberedTable(1), path, error));
    EXPECT_EQ(ReadUtf16Le(path), writer.Text(NumberedTable(1)));
}
