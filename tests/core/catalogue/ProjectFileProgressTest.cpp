// Reading and writing a project tell how far they got and stop when asked, without leaving half a
// project behind: a cancelled read leaves no entries, a cancelled save leaves the old file as it was.
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"

#include <atomic>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// More entries than one progress check covers, so that reading and writing report on the way.
constexpr int kEntries = 2000;

QByteArray ProjectBytes()
{
    EntryList entries(true);
    for (int i = 0; i < kEntries; ++i)
        entries.Add(MakeFullEntry(i));
    return WriteProjectBytes(entries);
}

// Records the percentages; with `cancelAt`, asks to stop once that share was reached.
struct Recorder
{
    explicit Recorder(int cancelAt = 101) : m_CancelAt(cancelAt) {}

    ProjectFile::Progress Progress()
    {
        return {[this](int percent) {
                    m_Percents.append(percent);
                    if (percent >= m_CancelAt)
                        m_Cancel = true;
                },
                &m_Cancel};
    }

    int m_CancelAt;
    std::atomic_bool m_Cancel{false};
    QList<int> m_Percents;
};

void ExpectRisingTo100(const QList<int>& percents)
{
    ASSERT_GE(percents.size(), 3) << "reports on the way, not only at the ends";
    EXPECT_EQ(percents.constFirst(), 0);
    EXPECT_EQ(percents.constLast(), 100);
    for (qsizetype i = 1; i < percents.size(); ++i)
        EXPECT_GT(percents[i], percents[i - 1]);
}

} // namespace

TEST(ProjectFileProgress, ReadReportsRisingSharesUpTo100)
{
    QByteArray bytes = ProjectBytes();
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    Recorder recorder;
    const ProjectFile::Progress progress = recorder.Progress();
    EntryList read(true);
    ASSERT_TRUE(ProjectFile::Read(buffer, read, nullptr, &progress));
    EXPECT_EQ(read.GetSize(), kEntries);
    ExpectRisingTo100(recorder.m_Percents);
}

TEST(ProjectFileProgress, CancelledReadLeavesNoEntries)
{
    QByteArray bytes = ProjectBytes();
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    Recorder recorder(20);
    const ProjectFile::Progress progress = recorder.Progress();
    EntryList read(true);
    qint64 failedAt = -1;
    EXPECT_FALSE(ProjectFile::Read(buffer, read, &failedAt, &progress));
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(failedAt, -1) << "a cancelled read is no damaged file";
    EXPECT_LT(recorder.m_Percents.constLast(), 100);
}

TEST(ProjectFileProgress, CancelledLoadHasNoErrorMessageButABrokenFileHas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"gross.pkat"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ProjectBytes());
    file.close();

    Recorder recorder(30);
    const ProjectFile::Progress progress = recorder.Progress();
    EntryList entries(true);
    QString error = u"vorher"_s;
    EXPECT_FALSE(ProjectFile::Load(path, entries, error, &progress));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(entries.IsEmpty());

    // Cut off in the middle: a message, also when a progress is given that never cancels.
    ASSERT_TRUE(file.resize(file.size() / 2));
    Recorder never;
    const ProjectFile::Progress reading = never.Progress();
    EXPECT_FALSE(ProjectFile::Load(path, entries, error, &reading));
    EXPECT_TRUE(error.contains(u"beschädigt"_s)) << error.toStdString();
}

TEST(ProjectFileProgress, CancelledSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"alt.pkat"_s);
    EntryList small(true);
    small.Add(MakeFullEntry(1));
    QString error;
    ASSERT_TRUE(ProjectFile::Save(path, small, nullptr, error));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    EntryList big(true);
    for (int i = 0; i < kEntries; ++i)
        big.Add(MakeFullEntry(i));
    Recorder recorder(40);
    const ProjectFile::Progress progress = recorder.Progress();
    EXPECT_FALSE(ProjectFile::Save(path, big, nullptr, error, &progress));
    EXPECT_TRUE(error.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"alt.pkat"_s})
        << "no temporary file left";

    // Not cancelled, the same save goes through and reports up to 100.
    Recorder full;
    const ProjectFile::Progress saving = full.Progress();
    ASSERT_TRUE(ProjectFile::Save(path, big, nullptr, error, &saving));
    ExpectRisingTo100(full.m_Percents);
    EntryList read(true);
    ASSERT_TRUE(ProjectFile::Load(path, read, error));
    EXPECT_EQ(read.GetSize(), kEntries);
}
