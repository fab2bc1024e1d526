/*
 * Prints a list page by page, leaving geometry and painting to the ListPrintout. Each layout
 * follows the printer's current setup, so TurnForColumns must come before PageCount and Print, or
 * the pages are counted for the wrong width.
 */
#include "gui/export/ListPrinter.h"

#include "gui/export/ListPrintout.h"

#include <algorithm>
#include <QPainter>
#include <QPrinter>

bool ListPrinter::TurnForColumns(QPrinter& printer) const
{
    if (printer.pageLayout().orientation() == QPageLayout::Landscape ||
        !m_Printout.NeedsLandscape(printer.pageLayout(), printer))
        return false;
    return printer.setPageOrientation(QPageLayout::Landscape);
}

int ListPrinter::PageCount(const QPrinter& printer) const
{
    return m_Printout.LayoutFor(printer).PageCount();
}

bool ListPrinter::PageRange(const QPrinter& printer, int pageCount, int& first, int& last)
{
    // 0 for "from" and "to" means every page.
    first = printer.fromPage() > 0 ? printer.fromPage() : 1;
    // A "to" beyond the end is cut, a "from" is not: 7 to 9 of 5 pages gives 7 and 5, hence false.
    last = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount) : pageCount;
    return first <= last;
}

bool ListPrinter::Print(QPrinter& printer) const
{
    const ListPrintLayout layout = m_Printout.LayoutFor(printer);
    int first = 0;
    int last = 0;
    if (!PageRange(printer, layout.PageCount(), first, last))
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        m_Printout.PrintPage(painter, layout, page);
    }
    return painter.end();
}
