/*
 * Binds the export and print commands to the command table and runs them against the main window's
 * list. The constructor fetches the view and the table from the frame, so both must exist by then.
 * GPX output works on the marked entries, CSV export on the displayed list. The print commands
 * share m_Printer, so settings made in one print or page dialog carry over to the next print or
 * preview.
 */
#include "shell/ExportCommands.h"

#include "catalogue/LumikatDoc.h"
#include "export/DlgCsvExport.h"
#include "export/DlgGeodatenAusgabe.h"
#include "export/Drucken.h"
#include "export/ListColumnsSource.h"
#include "export/ListPrinter.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/ListModel.h"
#include "shell/LumikatView.h"
#include "shell/MainFrame.h"
#include "shell/MessageBoxes.h"

#include <QAction>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

using namespace Qt::StringLiterals;
using namespace CommandIds;

CExportCommands::CExportCommands(CMainFrame& frame)
    : QObject(&frame), m_Frame(frame), m_View(frame.View()), m_Commands(frame.Commands())
{
    BindGpx();
    BindCsv();
    BindPrint();
}

void CExportCommands::BindGpx()
{
    CLumikatView& view = m_View;
    m_Commands.Bind(
        kGpxOutput, [this] { WriteGpxFiles(); }, [&view] { return view.MarkedCount() > 0; });
}

void CExportCommands::BindCsv()
{
    CLumikatView& view = m_View;
    const auto rows = [&view] {
        return view.RowCount() > 0;
    };
    // Two command numbers lead to the same CSV export, under the same condition.
    for (int id : {kExport, kExportCsv})
        m_Commands.Bind(
            id, [this] { ExportCsv(); }, rows);
}

void CExportCommands::BindPrint()
{
    m_Commands.Bind(kPrint, [this] { PrintWithDialog(); });
    // The usual key reaches the print dialog, and with it printing into a PDF file, from anywhere.
    QAction* print = m_Commands.Action(kPrint);
    print->setShortcut(QKeySequence::Print);
    // Qt honours a shortcut only for an action attached to a widget; attaching it to the frame
    // makes the key work across the whole window.
    m_Frame.addAction(print);
    m_Commands.Bind(kPrintDirect, [this] { PrintDirect(); });
    m_Commands.Bind(kPrintPreview, [this] { PrintPreview(); });
    m_Commands.Bind(kPrintSetup, [this] { PrintSetup(); });
}

void CExportCommands::WriteGpxFiles()
{
    QList<CListData*> entries = m_View.MarkedEntries();
    // The dialog gets no null entries, so its list can be shorter than the marked one.
    entries.removeAll(nullptr);
    CDlgGeodatenAusgabe dialog(m_Frame.Profile(), entries, m_Frame.Strings(), &m_Frame);
    dialog.exec();
    m_View.setFocus();
}

// The position in the result is the place on screen, the value the logical column: with the last
// of three columns dragged to the front it gives 2, 0, 1. Hidden columns are counted too.
QList<int> CExportCommands::VisualColumnOrder() const
{
    const QHeaderView* header = m_View.horizontalHeader();
    QList<int> order;
    for (int visual = 0; visual < header->count(); ++visual)
        order.append(header->logicalIndex(visual));
    return order;
}

void CExportCommands::ExportCsv()
{
    CLumikatDoc& doc = m_Frame.Document();
    // The text pane's pending edits reach the entries before they are written.
    doc.Broadcast(PaneMessage::DlgToListe);
    const CListColumnsSource source(doc.DisplayedList(), &doc, VisualColumnOrder());
    CDlgCsvExport dialog(source, doc.GetPathName(), m_Frame.Strings(), &m_Frame);
    dialog.exec();
    m_View.setFocus();
}

// Serves both printing with the dialog and direct printing; a failure names the PDF file or the
// printer, depending on the output format.
void CExportCommands::PrintPages()
{
    if (!CListPrinter::Print(m_Printer)) {
        const QString target = m_Printer.outputFormat() == QPrinter::PdfFormat
                                   ? u"in die Datei „%1“"_s.arg(m_Printer.outputFileName())
                                   : u"auf dem Drucker „%1“"_s.arg(m_Printer.printerName());
        MessageBoxes::Inform(&m_Frame, u"Die Liste konnte nicht %1 gedruckt werden."_s.arg(target));
    }
}

void CExportCommands::PrintWithDialog()
{
    QPrintDialog dialog(&m_Printer, &m_Frame);
    dialog.setMinMax(1, CDrucken::kPageCount);
    if (dialog.exec() == QDialog::Accepted)
        PrintPages();
}

// Prints with whatever m_Printer holds. A PDF file name left by an earlier dialog is used again
// without asking.
void CExportCommands::PrintDirect()
{
    // Without a printer and without a PDF file chosen before there is nowhere to print to.
    if (m_Printer.outputFormat() == QPrinter::PdfFormat && m_Printer.outputFileName().isEmpty()) {
        MessageBoxes::Inform(
            &m_Frame, u"Es ist kein Drucker eingerichtet. Mit „Drucken“ (Strg+P) kann die Liste in eine "
                      u"PDF-Datei gedruckt werden."_s);
        return;
    }
    PrintPages();
}

void CExportCommands::PrintPreview()
{
    QPrintPreviewDialog dialog(&m_Printer, &m_Frame);
    // The preview asks for its pages through this signal and passes the printer to draw on.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [](QPrinter* printer) { CListPrinter::Print(*printer); });
    dialog.exec();
}

void CExportCommands::PrintSetup()
{
    QPageSetupDialog dialog(&m_Printer, &m_Frame);
    dialog.exec();
}
