// ExifTool in several processes over the parts of one file list: the entries get what one run over
// the whole list gives them, and a cancel leaves no gap.
#include "core/media/ExifToolRuns.h"
#include "core/media/ExifToolCommand.h"
#include "core/media/MediaInfoTestSupport.h"
#include "core/media/MetadataRefresh.h"
#include "core/media/ProcessRunner.h"
#include "support/ExifToolTestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// 25 files: pictures and clips with positions, a track, clips without, a name that is not ASCII, a
// name seen twice in two folders, and empty files ExifTool cannot read.
QStringList MixedFiles(const QTemporaryDir& dir)
{
    const QStringList fixtures = {u"gps.jpg"_s, u"gps.mp4"_s, u"gps-track.mov"_s, u"h264-aac.mp4"_s,
                                  u"Überraschung äöü.mp4"_s};
    QStringList files;
    for (int i = 0; i < 25; ++i) {
        const QString folder = dir.filePath(i % 3 ? u"a"_s : u"b"_s);
        QDir().mkpath(folder);
        const QString fixture = fixtures.at(i % fixtures.size());
        const QString path = i % 7 == 6 ? u"%1/leer-%2.jpg"_s.arg(folder).arg(i)
                                        : u"%1/%2-%3"_s.arg(folder).arg(i % 11).arg(fixture);
        if (i % 7 == 6)
            QFile(path).open(QIODevice::WriteOnly);
        else
            QFile::copy(MediaFixture(fixture), path);
        files.append(path);
    }
    return files;
}

struct Outcome
{
    QStringList m_Records; // per entry, its camera and geo data in short form
    QStringList m_Messages;
    QString m_Found;
};

Outcome Read(int mode, const QStringList& files, int runs)
{
    EntrySet entries(files);
    RecordingUserMessages messages;
    MetadataRefresh refresh(mode, u"Titel"_s, messages, nullptr);
    refresh.SetRunCount(runs);
    EXPECT_TRUE(refresh.Open(entries.Pointers()));
    EXPECT_TRUE(refresh.Run());
    Outcome outcome;
    for (qsizetype i = 0; i < files.size(); ++i)
        outcome.m_Records.append(RecordsText(entries[i].m_Kameradaten) + u" | "_s +
                                 RecordsText(entries[i].m_Geodaten));
    outcome.m_Messages = messages.m_Messages;
    outcome.m_Found = refresh.FoundText();
    return outcome;
}

} // namespace

TEST(ExifToolRuns, PartsFollowTheListAndRunsFitTheFiles)
{
    const QStringList files = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    const struct
    {
        int runs;
        QList<QStringList> parts;
    } cases[] = {
        {1, {files}},
        {2, {{u"1"_s, u"2"_s, u"3"_s}, {u"4"_s, u"5"_s, u"6"_s, u"7"_s}}},
        {3, {{u"1"_s, u"2"_s}, {u"3"_s, u"4"_s}, {u"5"_s, u"6"_s, u"7"_s}}},
        {0, {files}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExifToolRuns::Parts(files, c.runs), c.parts) << c.runs;

    const struct
    {
        qsizetype files;
        int cores;
        int runs;
    } counts[] = {
        {200, 2, 2}, {200, 1, 1}, {200, 16, 4}, {15, 2, 1}, {16, 2, 2}, {24, 4, 3}, {1, 4, 1}, {0, 2, 1},
    };
    for (const auto& c : counts)
        EXPECT_EQ(ExifToolRuns::RunCount(c.files, c.cores), c.runs) << c.files << " files, " << c.cores;
}

// Camera data and geo data read in one, two, three and four runs are the same, and so are the
// messages of the files ExifTool could not read (its summary counts all files once).
TEST(ExifToolRuns, SeveralRunsGiveWhatOneRunGives)
{
    QTemporaryDir dir;
    const QStringList files = MixedFiles(dir);
    // The first read of a file sets its access time, which the camera data show.
    Read(1, files, 1);
    for (int mode : {1, 2}) {
        const Outcome one = Read(mode, files, 1);
        ASSERT_EQ(one.m_Messages.size(), 1) << "the empty files are reported";
        if (mode == 2) {
            EXPECT_TRUE(one.m_Messages[0].contains(u"File is empty"_s)) << one.m_Messages[0].toStdString();
        }
        EXPECT_TRUE(one.m_Messages[0].endsWith(u"   25 image files read"_s))
            << one.m_Messages[0].toStdString();
        for (int runs : {2, 3, 4, 30}) {
            const Outcome several = Read(mode, files, runs);
            EXPECT_EQ(several.m_Records.join(u'\n').toStdString(), one.m_Records.join(u'\n').toStdString())
                << "mode " << mode << ", " << runs << " runs";
            EXPECT_EQ(several.m_Messages.join(u'\n').toStdString(), one.m_Messages.join(u'\n').toStdString())
                << "mode " << mode << ", " << runs << " runs";
            EXPECT_EQ(several.m_Found, one.m_Found);
        }
    }
}

// A cancel while a later part is read stops every run; the output ends where the first stopped run
// ended, so the files read form the start of the list and no file after a gap keeps what it got.
// (Which runs the cancel still finds at work depends on the machine's load; the start holds anyway.)
TEST(ExifToolRuns, ACancelLeavesNoGap)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 60; ++i) {
        files.append(dir.filePath(u"track-%1.mov"_s.arg(i, 2, 10, QChar(u'0'))));
        QFile::copy(MediaFixture(u"gps-track.mov"_s), files.last());
    }
    const QList<QStringList> parts = ExifToolRuns::Parts(files, 3);
    RecordingUserMessages messages;
    ExifToolRuns runs(messages);
    std::atomic_bool cancel = false;
    QStringList announced;
    QObject::connect(
        &runs, &ExifToolRuns::HeaderRead, &runs,
        [&](const QString& name, int) {
            if (parts.last().contains(name))
                cancel = true;
        },
        Qt::DirectConnection);
    ExifToolRuns::Result result;
    ASSERT_TRUE(runs.Run(ExifToolCommand::Arguments(ExifToolCommand::geo), files, 3, cancel, result));
    EXPECT_TRUE(cancel);
    QStringList headers;
    for (const QString& line : std::as_const(result.m_Lines)) {
        if (const std::optional<QString> name = ProcessRunner::HeaderName(line))
            headers.append(*name);
    }
    EXPECT_EQ(headers, files.mid(0, headers.size())) << "the start of the list, in its order";
    EXPECT_LE(result.m_Announced, headers.size());
    EXPECT_TRUE(messages.m_Messages.isEmpty());
}
