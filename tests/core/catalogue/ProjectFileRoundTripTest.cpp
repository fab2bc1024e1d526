// Projects written and read back keep every stored member and the same bytes.
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Writes projects built in memory, reads them back and compares the result entry by entry and byte
// by byte. The first tests work on byte arrays, the later ones on real files in a temporary folder
// through Save and Load of ProjectFile. Together they require that loading and saving without a
// change alters nothing, and that a failed save leaves an earlier project readable.
TEST(ProjectFileRoundTrip, FullEntriesKeepEveryMember)
{
    EntryList entries(true);
    for (int i = 0; i < 5; ++i)
        entries.Add(MakeFullEntry(i));
    auto dvd = std::make_unique<CatalogueEntry>();
    dvd->m_Verzeichnis = u"/media/anna/DVD/VIDEO_TS/"_s;
    // The type is not stored, so it is set to what loading gives an entry without a file name.
    dvd->m_Typ = u"DVD"_s;
    // The status marks the date as null and has to survive beside the value 0.0.
    dvd->m_Datum = OleDate{0.0, OleDate::null};
    entries.Add(std::move(dvd));

    const QByteArray bytes = WriteProjectBytes(entries);
    EntryList read(true);
    ASSERT_TRUE(ReadProjectBytes(bytes, read));
    ASSERT_EQ(read.GetSize(), entries.GetSize());
    for (qsizetype i = 0; i < entries.GetSize(); ++i)
        ExpectSameEntry(*entries[i], *read[i]);
    // Writing the loaded entries again also covers stored data that a comparison of members might
    // not reach.
    EXPECT_EQ(WriteProjectBytes(read), bytes);
}

TEST(ProjectFileRoundTrip, DataLargerThanTheReadBufferSurvives)
{
    // Entries, strings and a thumbnail that cross and exceed the reader's 1 MiB buffer.
    EntryList entries(true);
    for (int i = 0; i < 400; ++i) {
        auto entry = MakeFullEntry(i);
        // Each text is 7 characters longer than the last, so the fields drift across the buffer's
        // ends. The descriptions alone come to about 1.9 million bytes.
        entry->m_Beschreibung = QString(1000 + i * 7, QChar(u'a' + i % 26));
        entries.Add(std::move(entry));
    }
    entries[200]->m_Thumbnail = QByteArray(3 * 1024 * 1024 + 17, 'j');
    // At two bytes each, 700,000 characters take 1.4 million bytes, so this single string exceeds
    // the buffer of 1,048,576.
    entries[201]->m_Orte = QString(700'000, u'ö');

    const QByteArray bytes = WriteProjectBytes(entries);
    EntryList read(true);
    ASSERT_TRUE(ReadProjectBytes(bytes, read));
    ASSERT_EQ(read.GetSize(), entries.GetSize());
    for (qsizetype i = 0; i < entries.GetSize(); ++i)
        ExpectSameEntry(*entries[i], *read[i]);
}

TEST(ProjectFileRoundTrip, LoadAndSaveWithoutChangesGivesIdenticalFile)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(u"Urlaub.pkat"_s);
    const QString copy = dir.filePath(u"Kopie.pkat"_s);
    {
        // These entries end with the block, so what is saved as the copy can only come from the
        // file.
        EntryList entries(true);
        for (int i = 0; i < 3; ++i)
            entries.Add(MakeFullEntry(i));
        QString error;
        ASSERT_TRUE(ProjectFile::Save(original, entries, nullptr, error)) << error.toStdString();
    }
    EntryList loaded(true);
    QString error;
    ASSERT_TRUE(ProjectFile::Load(original, loaded, error)) << error.toStdString();
    ASSERT_TRUE(ProjectFile::Save(copy, loaded, nullptr, error)) << error.toStdString();

    QFile a(original), b(copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(ProjectFileRoundTrip, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Projekt.pkat"_s);
    EntryList entries(true);
    entries.Add(MakeFullEntry(1));
    QString error;
    ASSERT_TRUE(ProjectFile::Save(path, entries, nullptr, error));

    // A target that is a folder, and a folder that does not exist, cannot be written.
    const QString intoMissingFolder = dir.filePath(u"fehlt/Projekt.pkat"_s);
    EXPECT_FALSE(ProjectFile::Save(intoMissingFolder, entries, nullptr, error));
    EXPECT_TRUE(error.contains(u"kann nicht gespeichert werden"_s)) << error.toStdString();
    EXPECT_FALSE(ProjectFile::Save(dir.path(), entries, nullptr, error));

    // The first project must still load with its entry after both failures.
    EntryList reread(true);
    ASSERT_TRUE(ProjectFile::Load(path, reread, error));
    ExpectSameEntry(*entries[0], *reread[0]);
}
