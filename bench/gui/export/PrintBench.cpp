// Printing the list of 10,000 generated camera films into a PDF file through the window's quick
// print, with all thirteen columns as fitted on screen: text only, and with each row's thumbnail.
#include "support/BenchFrame.h"
#include "support/ProjectGenerator.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/EntryList.h"
#include "core/export/PrintKeys.h"
#include "gui/frame/DocumentCommands.h"
#include "gui/frame/ExportCommands.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/CatalogueView.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kRows = 10'000;

// A picture of the size the thumbnails are made at, with some detail so that it compresses as a
// frame of a film does rather than as one colour.
QByteArray ThumbnailJpeg(int seed)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed % 360, 160, 200));
    QPainter painter(&image);
    for (int i = 0; i < 12; ++i)
        painter.fillRect((seed * 7 + i * 13) % 160, i * 10, 40, 8,
                         QColor::fromHsv((seed + i * 30) % 360, 200, 120));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

struct PrintWindow : BenchFrame
{
    explicit PrintWindow(bool thumbnails)
    {
        const QString project = m_Dir.filePath(u"filme.pkat"_s);
        QString error;
        // Every entry is shown, as after "Suchen" with nothing to look for.
        m_Frame.View().m_ChooseShownEntries = {};
        if (!ProjectGenerator::WriteProject(project, kRows, error) ||
            !m_Frame.GetDocumentCommands().OpenProject(project))
            return;
        if (thumbnails) {
            int seed = 0;
            for (CatalogueEntry* entry : m_Frame.Document().MasterList())
                entry->m_Thumbnail = ThumbnailJpeg(seed++);
        }
        m_Profile.WriteInt(PrintKeys::kMiniaturbilder, thumbnails ? 1 : 0);
        QPrinter& printer = m_Frame.findChild<ExportCommands*>()->Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_Dir.filePath(u"liste.pdf"_s));
    }

    qint64 PdfBytes() const { return QFileInfo(m_Dir.filePath(u"liste.pdf"_s)).size(); }
};

void PrintToPdf(benchmark::State& state, bool thumbnails)
{
    PrintWindow window(thumbnails);
    if (window.m_Frame.Document().DisplayedList().GetSize() != kRows) {
        state.SkipWithError("the generated project could not be opened");
        return;
    }
    for (auto _ : state)
        window.m_Frame.Commands().Execute(CommandIds::kPrintDirect);
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["PDF_MB"] = double(window.PdfBytes()) / 1e6;
}

void BM_PrintTenThousandRows(benchmark::State& state)
{
    PrintToPdf(state, false);
}
BENCHMARK(BM_PrintTenThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintTenThousandRowsWithThumbnails(benchmark::State& state)
{
    PrintToPdf(state, true);
}
BENCHMARK(BM_PrintTenThousandRowsWithThumbnails)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
