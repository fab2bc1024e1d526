/*
 * Walks the chosen pages of a ListPrintout over one painter, starting a new sheet between them.
 */
#include "gui/export/ListPrinter.h"

#include "gui/export/ListPrintout.h"

#include <algorithm>
#include <QPainter>
#include <QPrinter>

bool ListPrinter::PageRange(const QPrinter& printer, int& first, int& last)
{
    // 0 for "from" and "to" means every page.
    first = printer.fromPage() > 0 ? printer.fromPage() : 1;
    // With three pages, 2 to 9 becomes 2 to 3, whereas 5 to 9 becomes 5 to 3 and is refused below.
    last = printer.toPage() > 0 ? std::min(printer.toPage(), ListPrintout::kPageCount)
                                : ListPrintout::kPageCount;
    return first <= last;
}

bool ListPrinter::Print(QPrinter& printer)
{
    int first = 0;
    int last = 0;
    if (!PageRange(printer, first, last))
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const ListPrintout drucken;
    for (int page = first; page <= last; ++page) {
        // Opening the painter has already begun the first page.
        if (page > first)
            printer.newPage();
        drucken.PrintPage(painter, page);
    }
    return painter.end();
}
