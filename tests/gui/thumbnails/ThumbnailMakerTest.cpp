// The thumbnail maker with the real player library, headless, over files that ffmpeg makes: several
// files are in work at once, yet every picture belongs to its own file and the signals come in list
// order from the thread that runs the maker.
#include "support/VlcTestSupport.h"

#include "core/platform/Profile.h"
#include "core/player/VlcLibrary.h"
#include "gui/thumbnails/ThumbnailMaker.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

struct Made
{
    int index;
    QByteArray jpeg;
    QString error;
    QThread* thread;
};

class ThumbnailMakerRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseHeadlessPlayer();
        ASSERT_TRUE(m_Dir.isValid());
        ASSERT_TRUE(m_Library.Load());
    }

    // Three seconds whose left half has `colour` and whose right half is white, so that a picture
    // whose lines are drawn at the wrong distance shows the white on the left further down.
    QString TwoHalves(const QString& name, const QString& colour)
    {
        const QString path = m_Dir.filePath(name);
        QProcess ffmpeg;
        ffmpeg.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                   u"color=c=%1:s=160x180:d=3:r=25,pad=320:180:0:0:white"_s.arg(colour),
                                   u"-c:v"_s, u"libx264"_s, u"-pix_fmt"_s, u"yuv420p"_s, path});
        EXPECT_TRUE(ffmpeg.waitForFinished(60000));
        EXPECT_EQ(ffmpeg.exitCode(), 0);
        return path;
    }

    // Runs the maker on this thread, as the window's thread runs it on its own.
    QList<Made> Run(ThumbnailMaker& maker)
    {
        QList<Made> made;
        QObject::connect(&maker, &ThumbnailMaker::FileStarted, &maker, [this, &made](int index) {
            m_Started.append(index);
            m_StartedAfterFirstPicture += made.isEmpty() ? 0 : 1;
        });
        QObject::connect(&maker, &ThumbnailMaker::ThumbnailMade, &maker,
                         [&made](int index, const QByteArray& jpeg, const QString& error) {
                             made.append({index, jpeg, error, QThread::currentThread()});
                         });
        maker.Run();
        return made;
    }

    QTemporaryDir m_Dir;
    Profile m_Profile{m_Dir.filePath(u"Lumikat.ini"_s)};
    VlcLibrary m_Library{m_Profile};
    QList<int> m_Started;
    int m_StartedAfterFirstPicture = 0;
};

TEST_F(ThumbnailMakerRun, EveryFileGetsItsOwnPictureInListOrder)
{
    const QStringList colours{u"red"_s, u"lime"_s, u"blue"_s, u"yellow"_s, u"magenta"_s, u"cyan"_s};
    QStringList paths;
    for (const QString& colour : colours)
        paths.append(TwoHalves(colour + u".mp4"_s, colour));
    // Files that show no picture, between the others.
    paths.insert(2, m_Dir.filePath(u"fehlt.mp4"_s));
    paths.insert(5, MediaFixture(u"audio-only.mp3"_s));
    // An odd width: the library's lines are longer than the picture's.
    const QSize size(60, 33);
    ThumbnailMaker maker(m_Library.Functions(), paths, size);
    const QList<Made> made = Run(maker);

    ASSERT_EQ(made.size(), paths.size());
    QList<int> order;
    for (int i = 0; i < paths.size(); ++i)
        order.append(i);
    EXPECT_EQ(m_Started, order);
    int coloured = 0;
    for (int i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        EXPECT_EQ(made[i].index, i);
        EXPECT_EQ(made[i].thread, QThread::currentThread());
        EXPECT_TRUE(made[i].error.isEmpty());
        if (i == 2 || i == 5) {
            EXPECT_TRUE(made[i].jpeg.isEmpty());
            continue;
        }
        const QImage picture = QImage::fromData(made[i].jpeg, "JPG");
        ASSERT_EQ(picture.size(), size);
        const QColor expected(colours[coloured++]);
        for (int y = 1; y < size.height() - 1; ++y) {
            const QColor left = picture.pixelColor(size.width() / 4, y);
            const QColor right = picture.pixelColor(size.width() * 3 / 4, y);
            EXPECT_LT(std::abs(left.red() - expected.red()), 40) << y;
            EXPECT_LT(std::abs(left.green() - expected.green()), 40) << y;
            EXPECT_LT(std::abs(left.blue() - expected.blue()), 40) << y;
            EXPECT_GT(std::min({right.red(), right.green(), right.blue()}), 215) << y;
        }
    }
}

TEST_F(ThumbnailMakerRun, CancelFinishesTheFilesInWorkAndStartsNoMore)
{
    QStringList paths;
    const QString clip = TwoHalves(u"a.mp4"_s, u"red"_s);
    for (int i = 0; i < 24; ++i)
        paths.append(clip);
    ThumbnailMaker maker(m_Library.Functions(), paths, QSize(80, 45));
    // Cancelled when the first picture is handed out, from this thread as from the window's.
    QObject::connect(&maker, &ThumbnailMaker::ThumbnailMade, &maker, [&maker] { maker.Cancel(); });
    const QList<Made> made = Run(maker);

    ASSERT_FALSE(made.isEmpty());
    EXPECT_TRUE(maker.IsCancelled());
    // Each file that was started was finished and handed out, in order; none came after them.
    ASSERT_EQ(made.size(), m_Started.size());
    // Only a file a worker took while the first picture was on its way may follow.
    EXPECT_LE(m_StartedAfterFirstPicture, ThumbnailMaker::PlayersInWork());
    EXPECT_LT(made.size(), paths.size());
    for (int i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].index, i);
        EXPECT_EQ(m_Started[i], i);
        EXPECT_FALSE(QImage::fromData(made[i].jpeg, "JPG").isNull()) << i;
    }
}

} // namespace
