// Command 820 with the real player library, headless: the window "Fortschrittsanzeige -
// Miniaturbilder bilden" takes each marked file's picture two seconds in and stores it as JPEG.
#include "gui/playback/PlayerFrameFixture.h"
#include "support/BoxAnswerer.h"

#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/thumbnails/MakeThumbnailsDialog.h"
#include "gui/thumbnails/ThumbnailMaker.h"
#include "gui/thumbnails/ThumbnailPane.h"
#include "support/TestJpeg.h"

#include <QImage>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Compared with the whole box text in AsksAndFinishesTheFileInWorkFirst, so the trailing newline
// counts too.
const QString kCancelQuestion = u"Soll das Bilden der Miniaturbilder (Thumbnails) abgebrochen werden?\n"_s;

// Adds to the player fixture what the thumbnail tests share: generated clips, marking, running the
// command and finding entries. The tests keep asking Window() whether the run is still going,
// because the dialog disappears by itself at the end.
class MakeThumbnails : public PlayerFrameFixture
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test here starts without
    // the loaded player library.
    void SetUp() override { ASSERT_TRUE(m_Player.IsLoaded()); }

    // A file of four seconds: red for two, then blue.
    QString RedThenBlue(const QString& name)
    {
        const QString path = Path(name);
        QProcess ffmpeg;
        // Each colour source gives 2 s at 25 frames, so frames 0 to 49 are red and 50 to 99 blue.
        // Frame 50 stands at exactly 2.0 s, which makes the colour of the thumbnail show whether
        // the right position was taken.
        ffmpeg.start(u"ffmpeg"_s,
                     {u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                      u"color=red:s=160x120:d=2:r=25"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                      u"color=blue:s=160x120:d=2:r=25"_s, u"-filter_complex"_s, u"[0][1]concat=n=2:v=1"_s,
                      u"-c:v"_s, u"libx264"_s, u"-pix_fmt"_s, u"yuv420p"_s, path});
        // EXPECT and not ASSERT, because ASSERT needs a function returning void and this one
        // returns the path.
        EXPECT_TRUE(ffmpeg.waitForFinished(60000));
        EXPECT_EQ(ffmpeg.exitCode(), 0);
        return path;
    }

    void MarkAll()
    {
        QList<int> rows;
        for (int row = 0; row < Frame().View().RowCount(); ++row)
            rows.append(row);
        MarkRows(rows);
    }

    // Searches the children of the frame at every depth and gives null if there is none. Call it
    // afresh after events have run; a pointer kept from earlier dangles once the dialog is gone.
    MakeThumbnailsDialog* Window() { return Frame().findChild<MakeThumbnailsDialog*>(); }

    // Runs command 820 and waits until its window closed itself.
    void RunAndWait()
    {
        Frame().Commands().Execute(kMakeThumbnails);
        // A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(Window(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window() == nullptr; }, 60000));
    }

    // The row is a position in the displayed list, the same counting ClickRow and MarkRows use,
    // and must lie below the number of entries shown.
    CatalogueEntry& Entry(int row) { return *Frame().Document().DisplayedList()[row]; }

    CatalogueEntry& Named(const QString& name)
    {
        const EntryList& list = Frame().Document().DisplayedList();
        for (qsizetype i = 0; i < list.GetSize(); ++i) {
            if (list[i]->m_Dateiname == name)
                return *list[i];
        }
        // A reference cannot say "not found", so a misspelt name throws, and GoogleTest reports
        // the exception as a failure of that test.
        throw std::runtime_error("no such entry");
    }

    // Empty bytes and bytes that are no JPEG both give a null image, so isNull() in the tests
    // covers a missing and a broken thumbnail alike.
    static QImage Picture(const CatalogueEntry& entry) { return QImage::fromData(entry.m_Thumbnail, "JPG"); }
};

// A position of the size control on the ribbon and the thumbnail size that must result from it.
struct SizeCase
{
    int step;
    QSize size;
};

class MakeThumbnailsAtSize : public MakeThumbnails, public ::testing::WithParamInterface<SizeCase>
{};

TEST_P(MakeThumbnailsAtSize, StoresTheAskedSizeTwoSecondsIn)
{
    // a.mp4 has no source to copy; RedThenBlue writes it to the same path below. The other two are
    // listed with 1000 and 2000 against 4000 for the four-second clip, and the last also takes
    // umlauts through the path handling.
    OpenProject({{u"a.mp4"_s, QString(), 4000},
                 {u"short.mp4"_s, u"h264-aac.mp4"_s, 1000},
                 {u"Überraschung äöü.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}});
    RedThenBlue(u"a.mp4"_s);
    // Position first, then the command that applies it, and both before the run, whose pictures
    // must have this size.
    Frame().Ribbon().SetThumbnailSizePosition(GetParam().step);
    Frame().Commands().Execute(kThumbnailSize);
    // Cleared after all preparation, so that the IsModified() check at the end can only be met by
    // what follows.
    Frame().Document().SetModifiedFlag(false);
    QSignalSpy created(Frame().Pane(kPaneThumbnails), &DockPane::PaneMessageReceived);
    MarkAll();
    RunAndWait();

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QImage picture = Picture(Entry(row));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), GetParam().size);
    }
    // Two seconds into the file the picture is blue.
    const QColor middle =
        Picture(Named(u"a.mp4"_s)).pixelColor(GetParam().size.width() / 2, GetParam().size.height() / 2);
    // Video and JPEG coding both shift colours a little, hence limits instead of equality. A red
    // frame would miss both limits. The middle pixel, (20, 11) for 40x22, stays inside the picture
    // even if the 4:3 clip gets borders in the 16:9 thumbnail.
    EXPECT_GT(middle.blue(), 200);
    EXPECT_LT(middle.red(), 60);
    EXPECT_TRUE(Frame().Document().IsModified());
    int announced = 0;
    // The pane may send other messages as well, so only ThumbnailCreated counts: one for each of
    // the three files.
    for (const QList<QVariant>& signal : created)
        announced += signal[0].value<PaneMessage>() == PaneMessage::ThumbnailCreated ? 1 : 0;
    EXPECT_EQ(announced, 3);
}

// Both sizes are 16:9 in whole pixels: 160 * 9 / 16 = 90, while 40 * 9 / 16 = 22.5 becomes 22.
INSTANTIATE_TEST_SUITE_P(Steps, MakeThumbnailsAtSize,
                         ::testing::Values(SizeCase{0, QSize(40, 22)}, SizeCase{4, QSize(160, 90)}));

// A camcorder's clip: interlaced 1080 lines with AC-3 sound in an MPEG-TS of 192-byte packets whose
// clock starts far from zero.
TEST_F(MakeThumbnails, ACamcorderClipGetsItsPicture)
{
    OpenProject({{u"00001.MTS"_s, QString(), -1}});
    QProcess ffmpeg;
    // The offset of 3600 s puts the first frame at about one hour on the stream's clock, so "two
    // seconds in" means about 3602 s there; seeking to a plain 2 s would lie before the first
    // frame. The m2ts mode puts 4 bytes before each 188-byte packet, and ildct with ilme switches
    // on interlaced coding. The ultrafast preset keeps encoding the 125 large frames short.
    ffmpeg.start(u"ffmpeg"_s, {u"-v"_s,
                               u"error"_s,
                               u"-y"_s,
                               u"-f"_s,
                               u"lavfi"_s,
                               u"-i"_s,
                               u"testsrc=size=1920x1080:rate=25:d=5"_s,
                               u"-f"_s,
                               u"lavfi"_s,
                               u"-i"_s,
                               u"sine=d=5"_s,
                               u"-c:v"_s,
                               u"libx264"_s,
                               u"-preset"_s,
                               u"ultrafast"_s,
                               u"-flags"_s,
                               u"+ildct+ilme"_s,
                               u"-pix_fmt"_s,
                               u"yuv420p"_s,
                               u"-c:a"_s,
                               u"ac3"_s,
                               u"-f"_s,
                               u"mpegts"_s,
                               u"-mpegts_m2ts_mode"_s,
                               u"1"_s,
                               u"-output_ts_offset"_s,
                               u"3600"_s,
                               Path(u"00001.MTS"_s)});
    ASSERT_TRUE(ffmpeg.waitForFinished(120000));
    ASSERT_EQ(ffmpeg.exitCode(), 0);
    MarkAll();
    RunAndWait();
    const QImage picture = Picture(Named(u"00001.MTS"_s));
    ASSERT_FALSE(picture.isNull());
    // No size is chosen in this test, so this is the size a fresh frame starts with.
    EXPECT_EQ(picture.size(), QSize(80, 45));
}

TEST_F(MakeThumbnails, FileWithoutPictureKeepsItsOldThumbnailAndTheRunGoesOn)
{
    // Three ways to get no picture, namely a file that is no video, one with sound only and one
    // that does not exist, followed by one that works.
    OpenProject({{u"kaputt.mp4"_s, u"kein-video.mp4"_s, -1},
                 {u"musik.mp3"_s, u"audio-only.mp3"_s, -1},
                 {u"fehlt.mp4"_s, QString(), -1},
                 {u"gut.mp4"_s, u"video-only.mp4"_s, 1000}});
    const QStringList withoutPicture{u"kaputt.mp4"_s, u"musik.mp3"_s, u"fehlt.mp4"_s};
    const QByteArray old = TestJpeg(Qt::magenta);
    for (const QString& name : withoutPicture)
        Named(name).m_Thumbnail = old;
    Frame().Document().SetModifiedFlag(false);
    MarkAll();
    // Must exist before the run: the closing message appears inside RunAndWait, and the window has
    // to be gone before that wait ends.
    BoxAnswerer answerer(u"OK"_s);
    RunAndWait();
    for (const QString& name : withoutPicture)
        EXPECT_EQ(Named(name).m_Thumbnail, old) << name.toStdString();
    // They are named at the end of the run.
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_TRUE(answerer.Texts().constFirst().startsWith(MakeThumbnailsDialog::NoPictureMessage()));
    for (const QString& name : withoutPicture)
        EXPECT_TRUE(answerer.Texts().constFirst().contains(Path(name))) << name.toStdString();
    EXPECT_FALSE(answerer.Texts().constFirst().contains(u"gut.mp4"_s));
    EXPECT_FALSE(Picture(Named(u"gut.mp4"_s)).isNull());
    EXPECT_TRUE(Frame().Document().IsModified());
}

TEST_F(MakeThumbnails, PicturesThatCannotBeMadeThumbnailsAreNamedOnceAtTheEnd)
{
    // The files need not exist, since the test hands the results to the dialog itself and plays
    // nothing.
    OpenProject({{u"a.mp4"_s, QString(), -1},
                 {u"b.mp4"_s, QString(), -1},
                 {u"c.mp4"_s, QString(), -1},
                 {u"d.mp4"_s, QString(), -1}});
    QList<CatalogueEntry*> entries;
    for (int row = 0; row < 4; ++row)
        entries.append(&Entry(row));
    QSignalSpy created(Frame().Pane(kPaneThumbnails), &DockPane::PaneMessageReceived);
    // Built directly instead of through command 820, so that the results can be dictated. The
    // frame as parent lets Window() find the dialog.
    auto* dialog =
        new MakeThumbnailsDialog(m_Player, Frame().Document(), m_Strings, entries, QSize(80, 45), &Frame());
    dialog->show();
    // The index refers to the entries list above, so 0 is a.mp4. The picture data is empty in all
    // four calls; only the error text differs and decides the group in the final message.
    dialog->StoreThumbnail(0, {}, ThumbnailMaker::DrawError());
    dialog->StoreThumbnail(1, {}, QString()); // played no picture
    dialog->StoreThumbnail(2, {}, ThumbnailMaker::EncodeError());
    dialog->StoreThumbnail(3, {}, ThumbnailMaker::DrawError());
    EXPECT_EQ(created.size(), 4) << "the panes are told of every file";
    BoxAnswerer answerer(u"OK"_s);
    dialog->Finish();
    ASSERT_EQ(answerer.m_Seen.size(), 1);
    // Files are grouped by reason, not listed in order of failure: d.mp4 joins a.mp4 under the
    // draw error, and b.mp4 comes last although it failed second. The empty strings become blank
    // lines between the groups.
    EXPECT_EQ(answerer.m_Seen[0].text,
              QStringList({ThumbnailMaker::DrawError(), Path(u"a.mp4"_s), Path(u"d.mp4"_s), QString(),
                           ThumbnailMaker::EncodeError(), Path(u"c.mp4"_s), QString(),
                           MakeThumbnailsDialog::NoPictureMessage(), Path(u"b.mp4"_s)})
                  .join(u'\n'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window() == nullptr; }));
}

TEST_F(MakeThumbnails, ShowsProgressAndTheFileInWork)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}, {u"b.mp4"_s, u"video-only.mp4"_s, 1000}});
    MarkAll();
    Frame().Commands().Execute(kMakeThumbnails);
    MakeThumbnailsDialog* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u"Fortschrittsanzeige - Miniaturbilder bilden"_s);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->ProgressBar()->maximum(), 2);
    EXPECT_EQ(window->CancelButton()->text(), u"Abbrechen"_s);
    QStringList seen;
    // The condition is evaluated again and again while events are processed, so it samples the
    // texts during the run. It asks Window() each time because the dialog may vanish between two
    // samples.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!Window())
                return true;
            if (!Window()->ProgressText().isEmpty() && !seen.contains(Window()->ProgressText()))
                seen.append(Window()->ProgressText() + u'|' + Window()->FileNameText());
            return false;
        },
        30000));
    ASSERT_FALSE(seen.isEmpty());
    // Sampling can miss the first file if it is done quickly, so either file may be seen first,
    // but number and path must belong together.
    EXPECT_TRUE(seen.first().startsWith(u"1 von 2|"_s + Path(u"a.mp4"_s)) ||
                seen.first().startsWith(u"2 von 2|"_s + Path(u"b.mp4"_s)));
}

// The label of the button pressed in the question box, and whether the run must then end early.
struct CancelCase
{
    const char* answer;
    bool stops;
};

class CancelMaking : public MakeThumbnails, public ::testing::WithParamInterface<CancelCase>
{};

TEST_P(CancelMaking, AsksAndFinishesTheFileInWorkFirst)
{
    // Enough files that some are still waiting when the question is answered.
    constexpr int kFiles = 8;
    QList<std::tuple<QString, QString, qint64>> entries;
    for (int i = 0; i < kFiles; ++i)
        entries.append({u"film%1.mp4"_s.arg(i), u"h264-aac.mp4"_s, 1000});
    OpenProject(entries);
    MarkAll();
    Frame().Commands().Execute(kMakeThumbnails);
    MakeThumbnailsDialog* window = Window();
    ASSERT_NE(window, nullptr);
    // Set up before the click, because the click brings up the question.
    BoxAnswerer answerer(QString::fromLatin1(GetParam().answer));
    QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window() == nullptr; }, 60000));
    ASSERT_EQ(answerer.m_Seen.size(), 1);
    EXPECT_EQ(answerer.m_Seen[0].text, kCancelQuestion);
    // With "Nein" as default, an accidental Enter lets the run go on.
    EXPECT_EQ(answerer.m_Seen[0].defaultButton, u"Nein"_s);
    EXPECT_EQ(answerer.m_Seen[0].icon, QMessageBox::Question);
    // The files are done in list order: the stored ones come first.
    int stored = 0;
    // Counts the unbroken row of thumbnails from the top; the loop after it demands that the rest
    // be empty. With rows 0, 1 and 3 stored, the count would be 2 and row 3 would fail.
    while (stored < kFiles && !Entry(stored).m_Thumbnail.isEmpty())
        ++stored;
    for (int row = stored; row < kFiles; ++row)
        EXPECT_TRUE(Entry(row).m_Thumbnail.isEmpty()) << row;
    if (GetParam().stops) {
        // At least one, because the file in work is still finished after "Ja"; fewer than all,
        // because the others are dropped.
        EXPECT_GE(stored, 1);
        EXPECT_LT(stored, kFiles);
    } else {
        EXPECT_EQ(stored, kFiles);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CancelMaking,
                         ::testing::Values(CancelCase{"Ja", true}, CancelCase{"Nein", false}));

TEST_F(MakeThumbnails, EntryRemovedDuringTheRunIsNeverWritten)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000},
                 {u"b.mp4"_s, u"video-only.mp4"_s, 1000},
                 {u"c.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    MarkAll();
    // Kept only to compare addresses; it must not be dereferenced once the entry has left the
    // project.
    CatalogueEntry* removed = &Entry(2);
    Frame().Commands().Execute(kMakeThumbnails);
    MakeThumbnailsDialog* window = Window();
    ASSERT_NE(window, nullptr);
    QList<CatalogueEntry*> stored;
    bool removedNow = false;
    // With the window as context object, the connection ends together with the dialog.
    QObject::connect(window, &MakeThumbnailsDialog::ThumbnailStored, window, [&](CatalogueEntry* entry) {
        // Recorded before the early return, so that every stored entry is noted and not just the
        // first.
        stored.append(entry);
        if (removedNow)
            return;
        // Set before the removal, so that a further signal, even one arriving during the command,
        // does not remove a second row.
        removedNow = true;
        // The last row leaves the project while the first thumbnail has just been stored.
        ClickRow(2);
        BoxAnswerer answerer(u"OK"_s);
        Frame().Commands().Execute(kRemoveMarked);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window() == nullptr; }, 60000));
    ASSERT_TRUE(removedNow);
    ASSERT_EQ(Frame().Document().MasterList().GetSize(), 2);
    EXPECT_FALSE(stored.contains(removed));
    EXPECT_FALSE(Picture(Entry(0)).isNull());
    EXPECT_FALSE(Picture(Entry(1)).isNull());
}

TEST_F(MakeThumbnails, WithoutThePlayerLibraryShowsMessage382)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    MarkAll();
    // Unloaded only here, since SetUp insists on a loaded library.
    m_Player.Unload();
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(kMakeThumbnails);
    // Waits for the box instead of expecting it to have been answered when Execute returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.m_Seen.isEmpty(); }));
    EXPECT_EQ(answerer.m_Seen[0].text, m_Strings.Str(382));
    EXPECT_EQ(Window(), nullptr);
}

// Needs no frame or player, as the encoder is called statically on a picture file.
TEST(ThumbnailMaker, EncodesAPictureFileAsJpeg)
{
    QTemporaryDir dir;
    QImage image(120, 67, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    const QString png = dir.filePath(u"s.png"_s);
    ASSERT_TRUE(image.save(png));
    const QByteArray jpeg = ThumbnailMaker::EncodeThumbnailJpeg(png);
    // FF D8 is the marker that opens every JPEG stream.
    ASSERT_TRUE(jpeg.startsWith("\xff\xd8"));
    const QImage decoded = QImage::fromData(jpeg, "JPG");
    EXPECT_EQ(decoded.size(), QSize(120, 67));
    // JPEG is lossy, so the green value may be off by up to 5 from 200.
    EXPECT_LT(std::abs(decoded.pixelColor(60, 30).green() - 200), 6);
    QString error;
    // A missing file gives empty data together with the draw error, the same text under which the
    // dialog groups its files. The error argument is optional, as the call above shows.
    EXPECT_TRUE(ThumbnailMaker::EncodeThumbnailJpeg(dir.filePath(u"fehlt.png"_s), &error).isEmpty());
    EXPECT_EQ(error, ThumbnailMaker::DrawError());
}

} // namespace
