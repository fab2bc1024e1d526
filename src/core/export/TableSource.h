#pragma once

#include <QString>

// Anything shown as a table that can be written out line by line: columns in the order they are
// shown, each with its header, and the text of every cell.
class TableSource
{
public:
    virtual ~TableSource() = default;

    virtual int ColumnCount() const = 0;
    // `column` counts in display order.
    virtual QString Header(int column) const = 0;
    virtual qsizetype RowCount() const = 0;
    virtual QString CellText(qsizetype row, int column) const = 0;
};
