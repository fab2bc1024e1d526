#pragma once

#include "core/catalogue/ListViewPort.h"

#include <QList>

// A list without a window: marks kept in memory. Serves the command line and the tests.
class PlainListView : public ListViewPort
{
public:
    bool IsMarked(qsizetype row) const override { return m_Marks.value(row, false); }
    void SetMarked(qsizetype row, bool marked) override;
    QList<qsizetype> MarkedRows() const override;
    qsizetype MarkedCount() const override { return m_Marks.count(true); }
    void SetRowCount(qsizetype rows) override { m_Marks.resize(rows, false); }
    qsizetype RowCount() const { return m_Marks.size(); }

private:
    QList<bool> m_Marks;
};
