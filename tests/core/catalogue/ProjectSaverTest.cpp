// Saving in steps beside a writing thread gives the same file as saving at once, and a cancel or a
// failure leaves the old file as it was.
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"
#include "core/catalogue/ProjectSaver.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Writes entry lists once through ProjectFile::Save and once in steps through a ProjectSaver, then
// compares the bytes of the two files. The order of calls is the same throughout: Step() until it
// returns false, or Cancel() on the way, then Wait(), and only after that the result, the error
// text and the file on disk. ReadAll gives an empty array for a file that cannot be opened, so the
// tests first make sure that the reference file was saved.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProjectSaverTest : ::testing::Test
{
    void SetUp() override
    {
        // Big enough for several steps of a few megabytes.
        for (int i = 0; i < 3000; ++i) {
            auto entry = MakeFullEntry(i);
            // Length and letter change from entry to entry, so a dropped or swapped one changes
            // the file: entry 27 gets 4027 times 'b'. Together the thumbnails come to about 12 MB.
            entry->m_Thumbnail = QByteArray(4000 + i % 100, char('a' + i % 26));
            m_Entries.Add(std::move(entry));
        }
    }

    QTemporaryDir m_Dir;
    EntryList m_Entries{true};
};

} // namespace

TEST_F(ProjectSaverTest, StepsGiveTheSameFileAsOneSave)
{
    QString error;
    const QString once = m_Dir.filePath(u"einmal.pkat"_s);
    ASSERT_TRUE(ProjectFile::Save(once, m_Entries, nullptr, error));

    const QString stepped = m_Dir.filePath(u"schritte.pkat"_s);
    ProjectSaver saver(stepped, m_Entries, nullptr);
    int steps = 0;
    // Only calls that return true are counted; the last one, which returns false, is not.
    while (saver.Step())
        ++steps;
    saver.Wait();
    EXPECT_TRUE(saver.Succeeded()) << saver.Error().toStdString();
    EXPECT_TRUE(saver.Error().isEmpty());
    EXPECT_GT(steps, 2);
    EXPECT_EQ(saver.Done(), saver.Total());
    EXPECT_EQ(ReadAll(stepped), ReadAll(once));
}

TEST_F(ProjectSaverTest, AnEmptyProjectIsSavedToo)
{
    EntryList none(true);
    QString error;
    const QString once = m_Dir.filePath(u"leer1.pkat"_s);
    ASSERT_TRUE(ProjectFile::Save(once, none, nullptr, error));
    const QString stepped = m_Dir.filePath(u"leer2.pkat"_s);
    ProjectSaver saver(stepped, none, nullptr);
    while (saver.Step()) {
    }
    saver.Wait();
    EXPECT_TRUE(saver.Succeeded());
    EXPECT_EQ(ReadAll(stepped), ReadAll(once));
}

TEST_F(ProjectSaverTest, ACancelledSaveKeepsTheOldFile)
{
    struct Case
    {
        const char* name;
        int stepsFirst;
    };
    // Both rounds use the same path, so the second starts by saving the small project over what
    // the first left there.
    for (const Case& c : {Case{"before the first step", 0}, Case{"in the middle", 2}}) {
        const QString path = m_Dir.filePath(u"alt.pkat"_s);
        EntryList small(true);
        small.Add(MakeFullEntry(7));
        QString error;
        ASSERT_TRUE(ProjectFile::Save(path, small, nullptr, error));
        const QByteArray before = ReadAll(path);

        ProjectSaver saver(path, m_Entries, nullptr);
        for (int i = 0; i < c.stepsFirst; ++i)
            ASSERT_TRUE(saver.Step()) << c.name;
        saver.Cancel();
        // After Cancel() a loop on Step() has to end by itself.
        EXPECT_FALSE(saver.Step()) << c.name;
        saver.Wait();
        EXPECT_FALSE(saver.Succeeded()) << c.name;
        EXPECT_TRUE(saver.Error().contains(u"abgebrochen"_s)) << saver.Error().toStdString();
        EXPECT_EQ(ReadAll(path), before) << c.name;
        EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList{u"alt.pkat"_s}) << c.name;
    }
}

TEST_F(ProjectSaverTest, AFolderThatCannotBeWrittenIsReported)
{
    // Nothing creates the folder "fehlt", so the file cannot be created in it.
    const QString path = m_Dir.filePath(u"fehlt/neu.pkat"_s);
    ProjectSaver saver(path, m_Entries, nullptr);
    while (saver.Step()) {
    }
    saver.Wait();
    EXPECT_FALSE(saver.Succeeded());
    EXPECT_TRUE(saver.Error().startsWith(u"Die Datei „%1“ kann nicht gespeichert werden."_s.arg(path)))
        << saver.Error().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}
