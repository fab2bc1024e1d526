/*
 * Connects the GPX, CSV and print commands to the command table and carries them out on the
 * document's displayed list and the view's marked rows. CSV export and the three ways of printing
 * first broadcast DlgToListe, then read the column order from the view's header, so the output
 * follows the screen. Printing builds a ShownList for one run, puts a ListPrinter over it and lets
 * it turn the shared m_Printer if needed; TurnBack undoes that at the end. The list objects are
 * locals that must outlive the dialogs, because the dialogs' callbacks refer to them.
 */
#include "gui/frame/ExportCommands.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ListColumns.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/export/ListColumnsSource.h"
#include "core/export/PrintKeys.h"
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
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// The ampersand marks the check box's keyboard mnemonic; it is removed where the text serves as an
// accessible name or a tool bar label.
const QString kThumbnailOption = u"&Miniaturbilder als erste Spalte drucken"_s;

// Printing a long list takes a while: the pointer shows it.
bool PrintShowingWait(const ListPrinter& printer, QPrinter& target)
{
    // Override cursors are stacked, so this one must be paired with exactly one restore; the
    // result is kept in a variable so that the pointer is reset before returning.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = printer.Print(target);
    QApplication::restoreOverrideCursor();
    return printed;
}

} // namespace

ExportCommands::ExportCommands(const CommandContext& context) : QObject(&context.m_Window), m_Ctx(context)
{
    BindGpx();
    BindCsv();
    BindPrint();
    // Margins a printer can print within and a hole punch leaves alone; the set-up can change them.
    m_Printer.setPageMargins(QMarginsF(15, 10, 10, 10), QPageLayout::Millimeter);
}

void ExportCommands::BindGpx()
{
    // The condition below outlives this function. Its capture refers to the view itself and not to
    // this local name, so it stays valid as long as the view does.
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
    // Both command ids run the same export and share one condition: the list must have at least
    // one row.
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
    // The window's own action list makes the key work without a visible button.
    // MainFrame::BindCommandKeys may add the same action again, which does not duplicate it.
    m_Ctx.m_Window.addAction(print);
    m_Ctx.m_Commands.Bind(kPrintDirect, [this] { PrintDirect(); });
    m_Ctx.m_Commands.Bind(kPrintPreview, [this] { PrintPreview(); });
    m_Ctx.m_Commands.Bind(kPrintSetup, [this] { PrintSetup(); });
}

void ExportCommands::WriteGpxFiles()
{
    QList<CatalogueEntry*> entries = m_Ctx.m_View.MarkedEntries();
    // Null pointers are dropped here, so the dialog receives real entries even if a marked row has
    // none.
    entries.removeAll(nullptr);
    GpxExportDialog dialog(m_Ctx.m_Profile, entries, m_Ctx.m_Strings, &m_Ctx.m_Window);
    dialog.exec();
    m_Ctx.m_View.setFocus();
}

// Maps screen positions to column numbers: with columns 0, 1, 2 and column 2 dragged to the front,
// the result is {2, 0, 1}. Hidden columns are counted as well and keep their place.
QList<int> ExportCommands::VisualColumnOrder() const
{
    const QHeaderView* header = m_Ctx.m_View.horizontalHeader();
    QList<int> order;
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
    // Both sources cover the same rows and columns and differ in the last argument alone. They are
    // locals that the dialog uses until exec() returns, so they have to be declared before it.
    const ListColumnsSource source(doc.DisplayedList(), &doc, order);
    const ListColumnsSource withOwnTexts(doc.DisplayedList(), &doc, order, true);
    CsvExportDialog dialog(source, doc.GetPathName(), m_Ctx.m_Strings, &m_Ctx.m_Window, &withOwnTexts);
    dialog.exec();
    m_Ctx.m_View.setFocus();
}

// Holds what one print run needs: the data source and the printout laid out from it. It lives on
// the heap so that both keep their address while ListPrinter and the dialogs' callbacks refer to
// the printout.
struct ExportCommands::ShownList
{
    ShownList(ProjectDocument& doc, const QList<int>& order, QList<ListPrintout::ScreenColumn> columns,
              qreal screenTextHeight)
        : m_Source(doc.DisplayedList(), &doc, order),
          m_Printout(m_Source, std::move(columns), screenTextHeight, ProjectName(doc), QDate::currentDate())
    {}

    static QString ProjectName(const ProjectDocument& doc)
    {
        // Just the last suffix is cut off, so a project file "Reise.2024.abc" is printed as
        // "Reise.2024". A project without a path gets the fixed name.
        return doc.GetPathName().isEmpty() ? u"Lumikat"_s : QFileInfo(doc.GetPathName()).completeBaseName();
    }

    // Must stay declared before the printout: members are built in this order, and the printout's
    // constructor is given the finished source.
    ListColumnsSource m_Source;
    ListPrintout m_Printout;
};

std::unique_ptr<ExportCommands::ShownList> ExportCommands::MakeShownList()
{
    ProjectDocument& doc = m_Ctx.m_Doc;
    // The text pane's pending edits reach the entries before they are printed.
    doc.Broadcast(PaneMessage::DlgToListe);
    const QHeaderView* header = m_Ctx.m_View.horizontalHeader();
    const QList<int> order = VisualColumnOrder();
    // Item i describes the same column as order[i]. A hidden column is entered with width 0
    // instead of being skipped, otherwise the two lists would no longer match by position.
    QList<ListPrintout::ScreenColumn> columns;
    for (int column : order)
        columns.append({header->isSectionHidden(column) ? 0 : header->sectionSize(column),
                        ListColumns::IsRightAligned(column)});
    auto list =
        std::make_unique<ShownList>(doc, order, std::move(columns), m_Ctx.m_View.fontMetrics().height());
    // The stored choice is applied before the list is handed out, so the page count and the
    // option's initial tick already take it into account.
    SetThumbnailsPrinted(list->m_Printout, m_Ctx.m_Profile.GetInt(PrintKeys::kMiniaturbilder) != 0);
    return list;
}

void ExportCommands::SetThumbnailsPrinted(ListPrintout& printout, bool printed)
{
    if (!printed) {
        // An empty function switches the thumbnail column off.
        printout.SetThumbnails({});
        return;
    }
    const EntryList& shown = m_Ctx.m_Doc.DisplayedList();
    // The function keeps a reference to the displayed list and fetches a picture when the printout
    // asks for that row. A row without an entry yields an empty byte array, and the printout must
    // not be used once the list is gone.
    printout.SetThumbnails([&shown](qsizetype row) {
        const CatalogueEntry* entry = shown.GetAt(row);
        return entry ? entry->m_Thumbnail : QByteArray();
    });
}

void ExportCommands::AddThumbnailOption(QPrintDialog& dialog, ListPrintout& printout,
                                        const ListPrinter& printer)
{
    // The dialog takes the tab over and deletes it with itself.
    auto* tab = new QWidget;
    // The print dialog uses the widget's window title as the label of the tab.
    tab->setWindowTitle(u"Liste"_s);
    auto* box = new QCheckBox(kThumbnailOption, tab);
    box->setObjectName(u"Miniaturbilder"_s);
    box->setAccessibleName(QString(kThumbnailOption).remove(u'&'));
    // Set before the signal is connected, so showing the current state neither writes the profile
    // nor recounts the pages.
    box->setChecked(printout.HasThumbnails());
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addStretch();
    // The dialog is the connection's context, so the slot ends with it; the printout and the
    // printer are captured by reference and have to outlive the dialog.
    connect(box, &QCheckBox::toggled, &dialog, [this, &dialog, &printout, &printer](bool checked) {
        SetThumbnailsPrinted(printout, checked);
        m_Ctx.m_Profile.WriteInt(PrintKeys::kMiniaturbilder, checked ? 1 : 0);
        // The thumbnail column can change the number of pages, so the page range is recounted, and
        // this has to follow the change to the printout.
        dialog.setMinMax(1, printer.PageCount(m_Printer));
    });
    dialog.setOptionTabs({tab});
}

void ExportCommands::AddThumbnailOption(QPrintPreviewDialog& dialog, ListPrintout& printout)
{
    // The preview dialog offers no call for adding a button, so its tool bar and preview widget
    // are looked up among its children. If either is not found, the preview opens without the
    // option.
    auto* toolBar = dialog.findChild<QToolBar*>();
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (!toolBar || !preview)
        return;
    toolBar->addSeparator();
    QAction* action = toolBar->addAction(QString(kThumbnailOption).remove(u'&'));
    action->setObjectName(u"Miniaturbilder"_s);
    action->setCheckable(true);
    // As with the check box, the state is set before connecting, so opening the preview does not
    // trigger a redraw or a write.
    action->setChecked(printout.HasThumbnails());
    connect(action, &QAction::toggled, preview, [this, &printout, preview](bool checked) {
        SetThumbnailsPrinted(printout, checked);
        m_Ctx.m_Profile.WriteInt(PrintKeys::kMiniaturbilder, checked ? 1 : 0);
        // Makes the preview emit paintRequested, and the handler in PrintPreview then prints the
        // changed printout anew.
        preview->updatePreview();
    });
}

void ExportCommands::PrintPages(const ListPrinter& printer)
{
    if (!PrintShowingWait(printer, m_Printer)) {
        // The message names the target that failed: the file name for PDF output, otherwise the
        // printer's name.
        const QString target = m_Printer.outputFormat() == QPrinter::PdfFormat
                                   ? u"in die Datei „%1“"_s.arg(m_Printer.outputFileName())
                                   : u"auf dem Drucker „%1“"_s.arg(m_Printer.printerName());
        MessageBoxes::Inform(&m_Ctx.m_Window, u"Die Liste konnte nicht %1 gedruckt werden."_s.arg(target));
    }
}

// Does nothing if the columns did not cause a turn, so a landscape page from the set-up survives.
// The orientation is checked again because the user may have chosen portrait in a dialog
// meanwhile.
void ExportCommands::TurnBack(bool turned)
{
    // The page set-up stays as the user made it.
    if (turned && m_Printer.pageLayout().orientation() == QPageLayout::Landscape)
        m_Printer.setPageOrientation(QPageLayout::Portrait);
}

void ExportCommands::PrintWithDialog()
{
    const std::unique_ptr<ShownList> list = MakeShownList();
    const ListPrinter printer(list->m_Printout);
    // Turning comes before the dialog is built and the pages are counted, because both depend on
    // the orientation.
    const bool turned = printer.TurnForColumns(m_Printer);
    QPrintDialog dialog(&m_Printer, &m_Ctx.m_Window);
    AddThumbnailOption(dialog, list->m_Printout, printer);
    dialog.setMinMax(1, printer.PageCount(m_Printer));
    if (dialog.exec() == QDialog::Accepted)
        PrintPages(printer);
    TurnBack(turned);
}

void ExportCommands::PrintDirect()
{
    // Without a printer and without a PDF file chosen before there is nowhere to print to.
    if (m_Printer.outputFormat() == QPrinter::PdfFormat && m_Printer.outputFileName().isEmpty()) {
        MessageBoxes::Inform(
            &m_Ctx.m_Window,
            u"Es ist kein Drucker eingerichtet. Mit „Drucken“ (Strg+P) kann die Liste in eine "
            u"PDF-Datei gedruckt werden."_s);
        // Leaves before the list is built, so neither the pending edits nor the page orientation
        // are touched.
        return;
    }
    // Follows the same steps as PrintWithDialog without asking, and prints to whatever target
    // m_Printer was last set to.
    const std::unique_ptr<ShownList> list = MakeShownList();
    const ListPrinter printer(list->m_Printout);
    const bool turned = printer.TurnForColumns(m_Printer);
    PrintPages(printer);
    TurnBack(turned);
}

void ExportCommands::PrintPreview()
{
    const std::unique_ptr<ShownList> list = MakeShownList();
    const ListPrinter printer(list->m_Printout);
    const bool turned = printer.TurnForColumns(m_Printer);
    QPrintPreviewDialog dialog(&m_Printer, &m_Ctx.m_Window);
    AddThumbnailOption(dialog, list->m_Printout);
    // The signal comes when the preview opens and again after changes to the page or the thumbnail
    // option, so one preview can print the list several times. The captured printer stays valid
    // because exec() blocks until the dialog closes.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&printer](QPrinter* target) { PrintShowingWait(printer, *target); });
    dialog.exec();
    TurnBack(turned);
}

void ExportCommands::PrintSetup()
{
    QPageSetupDialog dialog(&m_Printer, &m_Ctx.m_Window);
    // The dialog writes accepted values straight into m_Printer, so its result needs no handling;
    // after a cancel the printer stays as it was.
    dialog.exec();
}
