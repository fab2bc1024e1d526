// The thumbnails: painting the pane with 200 cells whose pictures are decoded already, and making
// thumbnails of 50 copies of an H.264 file with the player library.
#include "support/FixtureCopies.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"
#include "core/platform/Profile.h"
#include "core/player/VlcLibrary.h"
#include "gui/frame/DocumentCommands.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/thumbnails/ThumbnailGrid.h"
#include "gui/thumbnails/ThumbnailMaker.h"
#include "gui/thumbnails/ThumbnailPane.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>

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

} // namespace
