#pragma once

#include "gui/frame/CommandContext.h"

#include <memory>
#include <QObject>
#include <QPrinter>

class ListPrinter;
class ListPrintout;
class QPrintDialog;
class QPrintPreviewDialog;

// The commands that take the list out of the program: the GPX files of the marked entries, the CSV
// export of the list as shown, and printing the list as shown with its preview and printer set-up.
// The printer keeps what the user set up for the rest of the session; a page turned on its side for
// the columns of one printout is turned back afterwards.
class ExportCommands : public QObject
{
    Q_OBJECT

public:
    explicit ExportCommands(const CommandContext& context);

    QPrinter& Printer() { return m_Printer; }

private:
    void BindGpx();
    void BindCsv();
    void BindPrint();

    void WriteGpxFiles();
    void ExportCsv();
    void PrintWithDialog();
    void PrintDirect();
    void PrintPreview();
    void PrintSetup();
    // The list as shown now, with the thumbnails when the user chose them last.
    struct ShownList;
    std::unique_ptr<ShownList> MakeShownList();
    void SetThumbnailsPrinted(ListPrintout& printout, bool printed);
    // The check box "Miniaturbilder" on a tab of its own in the print dialog.
    void AddThumbnailOption(QPrintDialog& dialog, ListPrintout& printout, const ListPrinter& printer);
    // The same as a button in the preview's tool bar.
    void AddThumbnailOption(QPrintPreviewDialog& dialog, ListPrintout& printout);
    // Prints on m_Printer; tells the user when the printer could not be opened.
    void PrintPages(const ListPrinter& printer);
    // Turns the page upright again when it was turned for the columns.
    void TurnBack(bool turned);
    // The list's columns in the order they stand on screen.
    QList<int> VisualColumnOrder() const;

    const CommandContext m_Ctx;
    QPrinter m_Printer{QPrinter::HighResolution};
};
