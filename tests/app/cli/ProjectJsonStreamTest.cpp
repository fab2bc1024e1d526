// The streamed dump writes exactly the bytes of the whole-document JSON text, in process and through
// lumikat-cli.
#include "app/cli/ProjectJson.h"
#include "support/CliRunner.h"
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Texts that exercise the escaping and the UTF-8 forms of the JSON writer.
QStringList AwkwardTexts()
{
    QString controls = u"Steuerzeichen:"_s;
    for (char16_t c : {u'\0', u'\x01', u'\x1f', u'\x7f', u'\b', u'\f', u'\t'})
        controls += QChar(c);
    const QString loneSurrogates = QChar(0xD800) + u" allein "_s + QChar(0xDC00) + QChar(0xDFFF);
    const QString cutPair = u"abgeschnitten 🍦"_s.chopped(1);
    return {
        u"Grüße aus Köln – „Dom“ ÄÖÜß €"_s,
        u"Er sagte \"Hallo\" und ging"_s,
        u"E:\\Filme\\Urlaub\\"_s,
        u"Zeile 1\nZeile 2\r\nZeile 3\r"_s,
        controls,
        u"Eis 🍦 und 日本語 / Schrägstrich"_s,
        loneSurrogates,
        cutPair,
        QString(),
        u"    eingerückt\n    {\n        \"key\": [\n        ]\n    }"_s,
        u"\u2028\u2029\u00a0\ufeff"_s,
    };
}

std::unique_ptr<CatalogueEntry> MakeAwkwardEntry(int seed)
{
    const QStringList texts = AwkwardTexts();
    const auto text = [&](int k) {
        return texts.at((seed + k) % texts.size());
    };
    auto entry = MakeFullEntry(seed);
    entry->m_Verzeichnis = text(0);
    entry->m_Dateiname = text(1);
    entry->m_Typ = text(2);
    entry->m_Beschreibung = text(3);
    entry->m_Personen = text(4);
    entry->m_Orte = text(5);
    entry->m_Media.Edit().m_FileName = text(6);
    entry->m_Media.Edit().m_VideoCodecSettings = text(7);
    entry->m_Szenen[0].m_Beschreibung = text(8);
    entry->m_Kameradaten.EditRecords()[0].m_Gruppe = text(9);
    entry->m_Kameradaten.EditRecords()[0].m_Namen[1] = text(10);
    entry->m_Geodaten.EditRecords()[2].m_Werte[0] = text(11);
    return entry;
}

// No media properties, and every list empty: null members and empty nested arrays.
std::unique_ptr<CatalogueEntry> MakeBareEntry(int seed)
{
    auto entry = MakeFullEntry(seed);
    entry->m_Media.Clear();
    entry->m_Szenen.clear();
    entry->m_Kameradaten.SetRecords({});
    entry->m_Geodaten.SetRecords({});
    entry->m_Thumbnail.clear();
    if (seed % 2)
        entry->m_Dateiname.clear(); // a DVD folder
    entry->m_Datum = OleDate{};
    return entry;
}

// Numbers at the edges of the writer's forms: non-finite, tiny, huge, negative zero, the largest serial.
std::unique_ptr<CatalogueEntry> MakeNumberEntry(int seed)
{
    static const double rates[] = {std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -0.0,
                                   0.1,
                                   1e300,
                                   5e-324,
                                   25.0,
                                   23.976023976023978};
    auto entry = MakeFullEntry(seed);
    entry->m_Media.Edit().m_FrameRate = rates[seed % std::size(rates)];
    entry->m_Media.Edit().m_FileSize = std::numeric_limits<qint64>::max() - seed;
    entry->m_Media.Edit().m_Width = std::numeric_limits<qint32>::min();
    entry->m_VolumeSerial = 0xFFFFFFFFu - quint32(seed);
    entry->m_Datum = OleDate{-657434.0 + seed * 1e-7, OleDate::valid};
    return entry;
}

struct ProjectCase
{
    const char* name;
    std::function<std::unique_ptr<CatalogueEntry>(int)> make;
    int count;
};

const ProjectCase kCases[] = {
    {"empty project", MakeFullEntry, 0},
    {"one entry with every member set", MakeFullEntry, 1},
    {"awkward texts", MakeAwkwardEntry, 12},
    {"entries without media properties", MakeBareEntry, 3},
    {"numbers at the edges", MakeNumberEntry, 8},
    // Several times the output chunk, so that entries straddle the chunk boundaries.
    {"many entries", MakeFullEntry, 600},
};

// One entry of every kind the dump meets: full members, every awkward text in every text member,
// empty lists and a DVD folder, numbers at the edges, and records whose lists differ in length.
void FillEveryKind(EntryList& entries)
{
    entries.Add(MakeFullEntry(0));
    entries.Add(MakeAwkwardEntry(0));
    entries.Add(MakeAwkwardEntry(5));
    entries.Add(MakeBareEntry(0));
    entries.Add(MakeBareEntry(1));
    for (int seed = 0; seed < 8; ++seed)
        entries.Add(MakeNumberEntry(seed));
    auto uneven = MakeFullEntry(9);
    uneven->m_Kameradaten.EditRecords().append(
        {QString(), {u"nur Name"_s, u"zweiter Name"_s}, {u"ein Wert"_s}});
    uneven->m_Geodaten.EditRecords().append({u"Gruppe"_s, {}, {u"Wert ohne Namen"_s, QString()}});
    uneven->m_Geodaten.EditRecords().append(MetadataRecord());
    entries.Add(std::move(uneven));
}

void Fill(const ProjectCase& projectCase, EntryList& entries)
{
    for (int i = 0; i < projectCase.count; ++i)
        entries.Add(projectCase.make(i));
}

QByteArray WholeDocument(const EntryList& entries)
{
    return QJsonDocument(ProjectToJson(entries)).toJson(QJsonDocument::Indented);
}

QByteArray Streamed(const EntryList& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteProjectJson(entries, buffer));
    return buffer.data();
}

// A device that takes `capacity` bytes and then fails, like a full disk.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 capacity) : m_Capacity(capacity) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        if (size > m_Capacity)
            return -1;
        m_Capacity -= size;
        return size;
    }

private:
    qint64 m_Capacity;
};

} // namespace

TEST(ProjectJsonStream, WritesTheBytesOfTheWholeDocument)
{
    for (const ProjectCase& projectCase : kCases) {
        SCOPED_TRACE(projectCase.name);
        EntryList entries(true);
        Fill(projectCase, entries);
        const QByteArray expected = WholeDocument(entries);
        const QByteArray actual = Streamed(entries);
        EXPECT_EQ(actual.size(), expected.size());
        EXPECT_TRUE(actual == expected)
            << "first difference at byte "
            << std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
                   actual.begin();
    }
}

TEST(ProjectJsonStream, ReportsADeviceThatFails)
{
    EntryList entries(true);
    Fill(kCases[std::size(kCases) - 1], entries);
    const qint64 capacities[] = {0, 1000, WholeDocument(entries).size() - 1};
    for (const qint64 capacity : capacities) {
        SCOPED_TRACE(capacity);
        FullDevice device(capacity);
        EXPECT_FALSE(WriteProjectJson(entries, device));
    }
}

TEST(ProjectJsonStream, CliDumpPrintsTheWholeDocument)
{
    QTemporaryDir dir;
    for (const ProjectCase& projectCase : kCases) {
        SCOPED_TRACE(projectCase.name);
        EntryList entries(true);
        Fill(projectCase, entries);
        const QString path = dir.filePath(u"projekt.pkat"_s);
        QString error;
        ASSERT_TRUE(ProjectFile::Save(path, entries, nullptr, error)) << error.toStdString();
        // The oracle reads the project back as the program does.
        EntryList loaded(true);
        ASSERT_TRUE(ProjectFile::Load(path, loaded, error)) << error.toStdString();

        const CliResult result = RunCli({u"dump"_s, path});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.toUtf8() == WholeDocument(loaded));
    }
}

// The expected text was written by the dump before metadata blocks were decoded on demand; scripts
// rely on its keys, nesting and layout.
TEST(ProjectJsonStream, CliDumpEqualsTheCommittedText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"projekt.pkat"_s);
    EntryList entries(true);
    FillEveryKind(entries);
    QString error;
    ASSERT_TRUE(ProjectFile::Save(path, entries, nullptr, error)) << error.toStdString();
    QFile expectedFile(QStringLiteral(LUMIKAT_TEST_DATA "/dump-expected.json"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QByteArray expected = expectedFile.readAll();

    const CliResult result = RunCli({u"dump"_s, path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray actual = result.out.toUtf8();
    EXPECT_TRUE(actual == expected)
        << "first difference at byte "
        << std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
               actual.begin();
}
