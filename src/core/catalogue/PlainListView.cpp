/*
 * Holds one mark per row in memory: marking a row outside the current row count does nothing, and
 * the marked rows come back in ascending order.
 */
#include "core/catalogue/PlainListView.h"

void PlainListView::SetMarked(qsizetype row, bool marked)
{
    if (row >= 0 && row < m_Marks.size())
        m_Marks[row] = marked;
}

QList<qsizetype> PlainListView::MarkedRows() const
{
    QList<qsizetype> rows;
    for (qsizetype i = 0; i < m_Marks.size(); ++i) {
        if (m_Marks[i])
            rows.append(i);
    }
    return rows;
}
