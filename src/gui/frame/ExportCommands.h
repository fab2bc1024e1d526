#pragma once

#include "gui/frame/CommandContext.h"

#include <QObject>
#include <QPrinter>

// The commands that take the list out of the program: the GPX files of the marked entries, the CSV
// export of the list as shown, and printing with its preview and printer set-up. The printer keeps
// what the user set up for the rest of the session.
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
    // Prints on m_Printer; tells the user when the printer could not be opened.
    void PrintPages();
    // The list's columns in the order they stand on screen.
    QList<int> VisualColumnOrder() const;

    const CommandContext m_Ctx;
    QPrinter m_Printer{QPrinter::HighResolution};
};
