// The thumbnails: painting the pane with 200 cells whose pictures are decoded already, making
// thumbnails of 50 copies of an H.264 file with the player library, and the window "Fortschrittsanzeige
// - Miniaturbilder bilden" beside ffmpegthumbnailer over the same mix of small, 1080p and camcorder
// clips. Run it as the target machine has it: `taskset -c 0,1 bench_thumbnails`.
#include "support/FixtureCopies.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/catalogue/ProjectFile.h"
#include "core/platform/Profile.h"
#include "core/player/VlcLibrary.h"
#include "gui/frame/DocumentCommands.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/thumbnails/MakeThumbnailsDialog.h"
#include "gui/thumbnails/ThumbnailGrid.h"
#include "gui/thumbnails/ThumbnailMaker.h"
#include "gui/thumbnails/ThumbnailPane.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Must match the 20 by 10 cells the pane is sized for below.
constexpr int kCells = 200;

// A small picture that differs for each cell: 37 and 360 share no factor, so hues repeat only
// after 360 seeds. Seed 1 gives hue 37, seed 10 gives 370 % 360 = 10.
QByteArray Jpeg(int seed)
{
    QImage image(80, 45, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 200, 220));
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(seed));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 99);
    return bytes;
}

// Saves the entries with their pictures to a project and opens it through the window's own
// command, then renders the grid into an image, so no screen output is timed.
void BM_PaintThumbnailPane(benchmark::State& state)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath(QStringLiteral("Lumikat.ini")));
    StringTable strings;
    EntryList entries(true);
    for (int i = 0; i < kCells; ++i) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Verzeichnis = dir.path() + u'/';
        entry->m_Dateiname = QStringLiteral("Clip %1.mp4").arg(i, 3, 10, QLatin1Char('0'));
        entry->m_Typ = QStringLiteral("mp4");
        entry->m_Thumbnail = Jpeg(i);
        entries.Add(std::move(entry));
    }
    QString error;
    const QString project = dir.filePath(QStringLiteral("thumbs.pkat"));
    ProjectFile::Save(project, entries, nullptr, error);

    MainFrame frame(FrameServices{profile, strings, nullptr, [] {
                                      return DriveInfoList();
                                  }});
    frame.View().m_ChooseShownEntries = {};
    // A question about unsaved changes would otherwise stop the run in a message box.
    frame.GetDocumentCommands().m_AskSaveChanges = [](const QString&) {
        return QMessageBox::No;
    };
    frame.GetDocumentCommands().OpenProject(project);
    auto* pane = static_cast<ThumbnailPane*>(frame.Pane(CommandIds::kPaneThumbnails));
    pane->setFloating(true);
    pane->show();
    // 20 columns of 85 pixels and 10 rows of 50: all 200 cells.
    const QSize client(5 + 20 * 85 + 30, 5 + 10 * 50);
    // The pane's size less its widget's size is what frame and title take up; adding it to the
    // wanted 1735 x 505 gives the widget exactly that area.
    pane->resize(pane->size() + client - pane->widget()->size());
    // Lets pending layout and resize events take effect before the grid's size is read for the
    // target image.
    QApplication::processEvents();
    ThumbnailGrid* grid = pane->Grid();
    QImage target(grid->size(), QImage::Format_ARGB32_Premultiplied);
    grid->render(&target); // decodes every picture once
    for (auto _ : state) {
        grid->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    // Reports the cells the layout really has, so a changed cell size shows up as a figure other
    // than 200.
    state.counters["cells"] = double(grid->Layout().Columns() * grid->Layout().Rows());
}
BENCHMARK(BM_PaintThumbnailPane)->Unit(benchmark::kMillisecond);

void BM_MakeThumbnails(benchmark::State& state)
{
    // Arguments given from outside are kept; the dummy outputs are only the default. This has to
    // come before Load.
    if (qEnvironmentVariableIsEmpty("LUMIKAT_VLC_ARGS"))
        qputenv("LUMIKAT_VLC_ARGS", "--vout=dummy --aout=dummy");
    QTemporaryDir dir;
    Profile profile(dir.filePath(QStringLiteral("Lumikat.ini")));
    VlcLibrary library(profile);
    if (!library.Load()) {
        state.SkipWithError("no player library");
        return;
    }
    // The copies are made before the timed loop, so copying does not count.
    const QStringList paths = FixtureCopies(QStringLiteral(LUMIKAT_MEDIA_FIXTURE),
                                            QStringLiteral("film-%1.mp4"), int(state.range(0)));
    qint64 made = 0;
    for (auto _ : state) {
        ThumbnailMaker maker(library.Functions(), paths, QSize(80, 45));
        // Only non-empty pictures are counted. With maker as the context object, the connection
        // ends together with it.
        QObject::connect(&maker, &ThumbnailMaker::ThumbnailMade, &maker,
                         [&made](int, const QByteArray& jpeg) { made += jpeg.isEmpty() ? 0 : 1; });
        maker.Run();
    }
    // The rate is the count divided by the measured time, which UseRealTime below makes wall-clock
    // time: 50 pictures in 10 seconds give 5.
    state.counters["thumbnails/s"] = benchmark::Counter(double(made), benchmark::Counter::kIsRate);
    state.counters["made"] = double(made);
}
BENCHMARK(BM_MakeThumbnails)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The mix of clips: six seconds each with sound, a moving test picture, key frames ten seconds apart
// in the MP4s (two seconds in is reached by decoding from the start, as in a phone's file) and half
// a second apart in the camcorder's.
struct Clip
{
    const char* pattern;
    int count;
    QStringList ffmpegArgs;
};

QStringList ClipArgs(const QString& size, const QStringList& codecs)
{
    return QStringList{
               u"-f"_s,       u"lavfi"_s,   u"-i"_s,      u"testsrc2=size="_s + size + u":rate=25:d=6"_s,
               u"-f"_s,       u"lavfi"_s,   u"-i"_s,      u"sine=d=6"_s,
               u"-c:v"_s,     u"libx264"_s, u"-preset"_s, u"veryfast"_s,
               u"-pix_fmt"_s, u"yuv420p"_s} +
           codecs;
}

constexpr int kFramesPerSecond = 25;

struct ClipSet
{
    QStringList paths;
    // For each path: its first three seconds as ffmpeg decodes them, frame by frame at 80 × 45.
    QList<std::shared_ptr<const QList<QImage>>> frames;
};

bool RunFfmpeg(const QStringList& args)
{
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, QStringList{u"-v"_s, u"error"_s, u"-y"_s} + args);
    return ffmpeg.waitForFinished(300000) && ffmpeg.exitCode() == 0;
}

// Made once per run of the program; the folder lives as long as it.
const ClipSet& MixedClips()
{
    static QTemporaryDir dir;
    static ClipSet set;
    if (!set.paths.isEmpty())
        return set;
    const QList<Clip> clips{
        {"small-%1.mp4", 20, ClipArgs(u"320x180"_s, {u"-c:a"_s, u"aac"_s})},
        {"full-hd-%1.mp4", 20, ClipArgs(u"1920x1080"_s, {u"-c:a"_s, u"aac"_s})},
        // A camcorder's: interlaced, AC-3, MPEG-TS of 192-byte packets with a clock far from zero.
        {"camcorder-%1.MTS", 4,
         ClipArgs(u"1920x1080"_s,
                  {u"-g"_s, u"12"_s, u"-flags"_s, u"+ildct+ilme"_s, u"-c:a"_s, u"ac3"_s, u"-f"_s, u"mpegts"_s,
                   u"-mpegts_m2ts_mode"_s, u"1"_s, u"-output_ts_offset"_s, u"3600"_s})},
    };
    for (const Clip& clip : clips) {
        // Each clip once; the copies are files of their own, so nothing is read from the cache of
        // an earlier file's decoding.
        const QString first = dir.filePath(QString::fromLatin1(clip.pattern).arg(0, 2, 10, QChar(u'0')));
        // ffmpeg numbers the frames from 0 with three digits.
        const QString pattern = first + u"-%03d.png"_s;
        if (!RunFfmpeg(clip.ffmpegArgs + QStringList{first}) ||
            !RunFfmpeg({u"-i"_s, first, u"-t"_s, u"3"_s, u"-vf"_s, u"scale=80:45"_s, u"-start_number"_s,
                        u"0"_s, pattern}))
            return set = {};
        auto frames = std::make_shared<QList<QImage>>();
        for (int n = 0;; ++n) {
            const QString frame = first + u"-%1.png"_s.arg(n, 3, 10, QChar(u'0'));
            if (!QFile::exists(frame))
                break;
            frames->append(QImage(frame).convertToFormat(QImage::Format_RGB32));
        }
        for (int i = 0; i < clip.count; ++i) {
            const QString copy = dir.filePath(QString::fromLatin1(clip.pattern).arg(i, 2, 10, QChar(u'0')));
            if (i > 0)
                QFile::copy(first, copy);
            set.paths.append(copy);
            set.frames.append(frames);
        }
    }
    return set;
}

// What the desktop's thumbnailer does per file, one after the other: the seconds it took, and its
// pictures in `out` named by the clip's index.
double RunFfmpegthumbnailer(const QStringList& paths, const QString& program, const QDir& out)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < paths.size(); ++i) {
        QProcess thumbnailer;
        thumbnailer.start(program, {u"-i"_s, paths[i], u"-o"_s, out.filePath(u"%1.jpg"_s.arg(i)), u"-s"_s,
                                    u"80"_s, u"-t"_s, u"00:00:02"_s});
        thumbnailer.waitForFinished(60000);
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

// The window's whole run over `paths`, from its start to its closing itself: the seconds it took.
double RunWindow(VlcLibrary& library, ProjectDocument& doc, const StringTable& strings,
                 const QList<CatalogueEntry*>& entries)
{
    for (CatalogueEntry* entry : entries)
        entry->m_Thumbnail.clear();
    QElapsedTimer clock;
    clock.start();
    QPointer<MakeThumbnailsDialog> dialog =
        new MakeThumbnailsDialog(library, doc, strings, entries, QSize(80, 45), nullptr);
    QEventLoop loop;
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->show();
    dialog->Start();
    // A message about failed files would wait for an answer: it is answered, and the pictures
    // checked below tell the failure.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &answer, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start(100);
    loop.exec();
    return double(clock.nsecsElapsed()) / 1e9;
}

// Whether a thumbnail shows something: the test picture has colour bars and a moving pattern, so a
// blank or single-colour picture has almost no spread.
bool ShowsSomething(const QImage& picture)
{
    int lowest = 255;
    int highest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            lowest = std::min(lowest, grey);
            highest = std::max(highest, grey);
        }
    }
    return highest - lowest > 64;
}

// The mean difference per colour channel of two pictures of the same size; 255 when the sizes differ.
double MeanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Where in its file a thumbnail was taken: the time of the frame it is most like, in seconds.
double SecondsOf(const QImage& picture, const QList<QImage>& frames)
{
    int best = 0;
    for (int n = 1; n < frames.size(); ++n) {
        if (MeanDifference(picture, frames[n]) < MeanDifference(picture, frames[best]))
            best = n;
    }
    return double(best) / kFramesPerSecond;
}

// Paired runs over the same files, one after the other in each iteration: ffmpegthumbnailer in a
// loop, then the window. The time counted is the window's; the counters give both rates, the
// median of the paired ratios, and how the pictures compare with the thumbnailer's.
void BM_ThumbnailsBesideFfmpegthumbnailer(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("LUMIKAT_VLC_ARGS"))
        qputenv("LUMIKAT_VLC_ARGS", "--vout=dummy --aout=dummy");
    const QString thumbnailer = QStandardPaths::findExecutable(u"ffmpegthumbnailer"_s);
    if (thumbnailer.isEmpty()) {
        state.SkipWithError("ffmpegthumbnailer is not installed");
        return;
    }
    QTemporaryDir dir;
    Profile profile(dir.filePath(u"Lumikat.ini"_s));
    VlcLibrary library(profile);
    if (!library.Load()) {
        state.SkipWithError("no player library");
        return;
    }
    const ClipSet& clips = MixedClips();
    const QStringList& paths = clips.paths;
    if (paths.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clips");
        return;
    }
    StringTable strings;
    ProjectDocument doc([] { return DriveInfoList(); }, nullptr);
    QList<CatalogueEntry*> entries;
    for (const QString& path : paths) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Verzeichnis = QFileInfo(path).absolutePath() + u'/';
        entry->m_Dateiname = QFileInfo(path).fileName();
        entry->m_Typ = QFileInfo(path).suffix();
        entries.append(entry.get());
        doc.MasterList().Add(std::move(entry));
    }
    const QDir out(dir.path());
    std::vector<double> ratios;
    std::vector<double> windowSeconds;
    std::vector<double> thumbnailerSeconds;
    for (auto _ : state) {
        const double theirs = RunFfmpegthumbnailer(paths, thumbnailer, out);
        const double ours = RunWindow(library, doc, strings, entries);
        state.SetIterationTime(ours);
        thumbnailerSeconds.push_back(theirs);
        windowSeconds.push_back(ours);
        ratios.push_back(theirs / ours);
    }
    int made = 0;
    int showing = 0;
    double oursWorst = 0;
    double theirsWorst = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QImage ours =
            QImage::fromData(entries[i]->m_Thumbnail, "JPG").convertToFormat(QImage::Format_RGB32);
        const QImage theirs = QImage(out.filePath(u"%1.jpg"_s.arg(i))).convertToFormat(QImage::Format_RGB32);
        made += ours.size() == QSize(80, 45) ? 1 : 0;
        showing += ShowsSomething(ours) ? 1 : 0;
        oursWorst = std::max(oursWorst, std::abs(SecondsOf(ours, *clips.frames[i]) - 2));
        theirsWorst = std::max(theirsWorst, std::abs(SecondsOf(theirs, *clips.frames[i]) - 2));
    }
    // Medians: the other programs on the machine slow single runs down by half at times.
    const double files = double(paths.size());
    state.counters["files"] = files;
    state.counters["lumikat_files/s"] = files / Median(windowSeconds);
    state.counters["ffmpegthumbnailer_files/s"] = files / Median(thumbnailerSeconds);
    state.counters["ratio_median"] = Median(ratios);
    state.counters["made_80x45"] = made;
    state.counters["not_blank"] = showing;
    // How far from two seconds in the picture furthest from it was taken, as ffmpeg's frame most
    // like it tells.
    state.counters["lumikat_worst_offset_s"] = oursWorst;
    state.counters["ffmpegthumbnailer_worst_offset_s"] = theirsWorst;
}
BENCHMARK(BM_ThumbnailsBesideFfmpegthumbnailer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

} // namespace
