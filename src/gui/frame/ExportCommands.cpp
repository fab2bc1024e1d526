/*
 * Binds the export and print commands and runs them on the list as it stands at that moment. GPX
 * export takes the marked entries, while CSV export takes the displayed list with its columns in
 * screen order. Printing with the dialog and printing directly meet in PrintPages, which reports
 * failure; the preview calls ListPrinter itself. The print commands share m_Printer, so a choice
 * made in one dialog is the starting point for the next command.
 */
#include "gui/frame/ExportCommands.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/export/ListColumnsSource.h"
#include "core/platform/Profile.h"
#include "gui/export/CsvExportDialog.h"
#include "gui/export/GpxExportDialog.h"
#include "gui/export/ListPrinter.h"
#include "gui/export/ListPrintout.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/ListModel.h"

#include <QAction>
#include <QHeaderView>
#include <QMainWindow>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

using namespace Qt::StringLiterals;
using namespace CommandIds;

ExportCommands::ExportCommands(const CommandContext& context) : QObject(&context.m_Window), m_Ctx(context)
{
    BindGpx();
    BindCsv();
    BindPrint();
}

void ExportCommands::BindGpx()
{
    // The condition below captures this reference, which leads to the list itself, so it stays
    // usable after the method has returned.
    CatalogueView& view = m_Ctx.m_View;
    m_Ctx.m_Commands.Bind(
        kGpxOutput, [this] { WriteGpxFiles(); }, [&view] { return view.MarkedCount() > 0; });
}

void ExportCommands::BindCsv()
{
    CatalogueView& view = m_Ctx.m_View;
    const auto rows = [&view] {
        return view.RowCount() > 0;
    };
    // The menu button and its entry do the same thing and share one condition, so an empty list
    // disables both.
    for (int id : {kExport, kExportCsv})
        m_Ctx.m_Commands.Bind(
            id, [this] { ExportCsv(); }, rows);
}

void ExportCommands::BindPrint()
{
    m_Ctx.m_Commands.Bind(kPrint, [this] { PrintWithDialog(); });
    // The usual key reaches the print dialog, and with it printing into a PDF file, from anywhere.
    QAction* print = m_Ctx.m_Commands.Action(kPrint);
    print->setShortcut(QKeySequence::Print);
    // An action's key works only while the action belongs to a widget; adding it to the window
    // makes it work without the menu being open.
    m_Ctx.m_Window.addAction(print);
    m_Ctx.m_Commands.Bind(kPrintDirect, [this] { PrintDirect(); });
    m_Ctx.m_Commands.Bind(kPrintPreview, [this] { PrintPreview(); });
    m_Ctx.m_Commands.Bind(kPrintSetup, [this] { PrintSetup(); });
}

void ExportCommands::WriteGpxFiles()
{
    QList<CatalogueEntry*> entries = m_Ctx.m_View.MarkedEntries();
    // Marked rows can yield null entries, and the dialog should receive only real ones.
    entries.removeAll(nullptr);
    GpxExportDialog dialog(m_Ctx.m_Profile, entries, m_Ctx.m_Strings, &m_Ctx.m_Window);
    dialog.exec();
    m_Ctx.m_View.setFocus();
}

QList<int> ExportCommands::VisualColumnOrder() const
{
    const QHeaderView* header = m_Ctx.m_View.horizontalHeader();
    QList<int> order;
    // Goes through the screen positions and asks for the column at each. If column 2 of three was
    // dragged to the front, the result is 2, 0, 1. The count includes hidden columns, so they are
    // in the result as well.
    for (int visual = 0; visual < header->count(); ++visual)
        order.append(header->logicalIndex(visual));
    return order;
}

void ExportCommands::ExportCsv()
{
    ProjectDocument& doc = m_Ctx.m_Doc;
    // The text pane's pending edits reach the entries before they are written.
    doc.Broadcast(PaneMessage::DlgToListe);
    const QList<int> order = VisualColumnOrder();
    // The sources are locals the dialog refers to, so they have to be declared before it and live
    // until exec returns. Both use the same column order and differ only in the last argument.
    const ListColumnsSource source(doc.DisplayedList(), &doc, order);
    const ListColumnsSource withOwnTexts(doc.DisplayedList(), &doc, order, true);
    CsvExportDialog dialog(source, doc.GetPathName(), m_Ctx.m_Strings, &m_Ctx.m_Window, &withOwnTexts);
    dialog.exec();
    m_Ctx.m_View.setFocus();
}

void ExportCommands::PrintPages()
{
    if (!ListPrinter::Print(m_Printer)) {
        // The message names the target by output format: a PDF has a file name, a real printer a
        // printer name.
        const QString target = m_Printer.outputFormat() == QPrinter::PdfFormat
                                   ? u"in die Datei „%1“"_s.arg(m_Printer.outputFileName())
                                   : u"auf dem Drucker „%1“"_s.arg(m_Printer.printerName());
        MessageBoxes::Inform(&m_Ctx.m_Window, u"Die Liste konnte nicht %1 gedruckt werden."_s.arg(target));
    }
}

void ExportCommands::PrintWithDialog()
{
    // The dialog works on m_Printer directly, so a printer or PDF file chosen here is also what
    // PrintDirect uses later.
    QPrintDialog dialog(&m_Printer, &m_Ctx.m_Window);
    dialog.setMinMax(1, ListPrintout::kPageCount);
    if (dialog.exec() == QDialog::Accepted)
        PrintPages();
}

void ExportCommands::PrintDirect()
{
    // Without a printer and without a PDF file chosen before there is nowhere to print to.
    if (m_Printer.outputFormat() == QPrinter::PdfFormat && m_Printer.outputFileName().isEmpty()) {
        MessageBoxes::Inform(
            &m_Ctx.m_Window,
            u"Es ist kein Drucker eingerichtet. Mit „Drucken“ (Strg+P) kann die Liste in eine "
            u"PDF-Datei gedruckt werden."_s);
        return;
    }
    PrintPages();
}

void ExportCommands::PrintPreview()
{
    QPrintPreviewDialog dialog(&m_Printer, &m_Ctx.m_Window);
    // The dialog emits this whenever it needs the pages drawn, for instance after a change of
    // orientation, and passes the printer to draw on.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [](QPrinter* printer) { ListPrinter::Print(*printer); });
    dialog.exec();
}

void ExportCommands::PrintSetup()
{
    // Changes the page settings of m_Printer and prints nothing; they take effect with the next
    // print or preview.
    QPageSetupDialog dialog(&m_Printer, &m_Ctx.m_Window);
    dialog.exec();
}
