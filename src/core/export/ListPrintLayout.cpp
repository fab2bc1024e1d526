/*
 * Splits a printed list into pages and places its columns. The constructor works out the rows per
 * page, the page count and the columns once; the page queries then only read these results.
 * NaturalWidth, TextShrink and UseLandscape are static and need no layout, so text size and page
 * direction can be settled before one is built.
 */
#include "core/export/ListPrintLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

ListPrintLayout::ListPrintLayout(const QList<int>& screenWidths, const Metrics& metrics, qsizetype rowCount)
    : m_Metrics(metrics), m_RowCount(std::max<qsizetype>(0, rowCount))
{
    const qreal room = metrics.m_PageHeight - metrics.m_HeaderHeight - metrics.m_ColumnHeaderHeight;
    // A page too small for a single row still takes one, clipped, so that the printout ends.
    if (metrics.m_RowHeight > 0 && room > metrics.m_RowHeight)
        m_RowsPerPage = qsizetype(std::floor(room / metrics.m_RowHeight));
    // Rounds up: 101 rows at 50 a page give (101 + 49) / 50 = 3 pages. m_RowsPerPage is at least 1
    // here, so the division is never by zero.
    const qsizetype pages = (m_RowCount + m_RowsPerPage - 1) / m_RowsPerPage;
    m_PageCount = int(std::clamp<qsizetype>(pages, 1, std::numeric_limits<int>::max()));
    PlaceColumns(screenWidths);
}

void ListPrintLayout::PlaceColumns(const QList<int>& screenWidths)
{
    qint64 total = 0;
    for (int width : screenWidths)
        total += std::max(0, width);
    const qreal room = std::max<qreal>(0, m_Metrics.m_PageWidth - m_Metrics.m_LeadingWidth);
    qreal left = std::min(m_Metrics.m_LeadingWidth, m_Metrics.m_PageWidth);
    if (total == 0)
        return;
    for (int index = 0; index < screenWidths.size(); ++index) {
        if (screenWidths[index] <= 0)
            continue;
        // Widths 100, 0 and 300 on a room of 800 give column 0 a width of 200 and column 2 one of
        // 600; the skipped column leaves a gap in m_Index, not on the page.
        const qreal width = room * screenWidths[index] / qreal(total);
        m_Columns.append({index, left, width});
        left += width;
    }
}

bool ListPrintLayout::UseLandscape(bool setUpLandscape, qreal naturalWidth, qreal portraitWidth)
{
    return setUpLandscape || naturalWidth > portraitWidth;
}

qreal ListPrintLayout::NaturalWidth(const QList<int>& screenWidths, qreal scale, qreal leadingWidth)
{
    qint64 total = 0;
    for (int width : screenWidths)
        total += std::max(0, width);
    return total * scale + leadingWidth;
}

qreal ListPrintLayout::TextShrink(const QList<int>& screenWidths, qreal scale, qreal leadingWidth,
                                  qreal pageWidth, qreal smallest)
{
    const qreal columns = NaturalWidth(screenWidths, scale, 0);
    const qreal room = pageWidth - leadingWidth;
    if (columns <= room || columns <= 0)
        return 1;
    // Columns of 1000 on a room of 800 give 0.8. `smallest` must not exceed 1, or std::clamp is
    // undefined.
    return std::clamp(room / columns, smallest, qreal(1));
}

qsizetype ListPrintLayout::FirstRow(int page) const
{
    if (page < 1 || page > m_PageCount)
        return m_RowCount;
    return std::min(m_RowCount, (page - 1) * m_RowsPerPage);
}

qsizetype ListPrintLayout::RowCountOn(int page) const
{
    if (page < 1 || page > m_PageCount)
        return 0;
    // The last page takes the rest: 101 rows at 50 a page leave 101 - 100 = 1 on page 3.
    return std::min(m_RowsPerPage, m_RowCount - FirstRow(page));
}

qreal ListPrintLayout::RowTop(qsizetype indexOnPage) const
{
    return m_Metrics.m_HeaderHeight + m_Metrics.m_ColumnHeaderHeight + indexOnPage * m_Metrics.m_RowHeight;
}

QString ListPrintLayout::PageNumberText(int page, int pageCount)
{
    return u"Seite %1 von %2"_s.arg(page).arg(pageCount);
}
