/*
 * Prints a range of pages through one painter, drawing each with CDrucken.
 */
#include "export/ListPrinter.h"

#include "export/Drucken.h"

#include <algorithm>
#include <QPainter>
#include <QPrinter>

bool CListPrinter::PageRange(const QPrinter& printer, int& first, int& last)
{
    // 0 for "from" and "to" means every page.
    first = printer.fromPage() > 0 ? printer.fromPage() : 1;
    // A start beyond kPageCount makes first greater than last; Print takes that empty range as
    // success and starts no job.
    last = printer.toPage() > 0 ? std::min(printer.toPage(), CDrucken::kPageCount) : CDrucken::kPageCount;
    return first <= last;
}

bool CListPrinter::Print(QPrinter& printer)
{
    int first = 0;
    int last = 0;
    if (!PageRange(printer, first, last))
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const CDrucken drucken;
    for (int page = first; page <= last; ++page) {
        // The painter begins on a fresh page.
        if (page > first)
            printer.newPage();
        drucken.PrintPage(painter, page);
    }
    return painter.end();
}
