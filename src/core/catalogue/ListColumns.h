#pragma once

#include <QString>

class DriveProvider;
class CatalogueEntry;

// The thirteen columns of the catalogue list: header, alignment and the text of each cell.
namespace ListColumns {

constexpr int kCount = 13;

QString Header(int column);
bool IsRightAligned(int column);
// The cell text of an entry; an entry without media properties shows 0, "00:00:00" and empty texts.
QString CellText(CatalogueEntry& entry, int column, DriveProvider* drives);

} // namespace ListColumns
