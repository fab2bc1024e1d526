#include "gui/list/ColumnWidthFitter.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ListColumns.h"
#include "core/catalogue/ListSort.h"

#include <algorithm>

namespace {

// At most this many characters of a text are measured.
constexpr qsizetype kMeasuredLength = 1000;

} // namespace

int ColumnWidthFitter::TextWidth(const QString& text) const
{
    return m_Metrics.horizontalAdvance(text.left(kMeasuredLength)) + kPadding + kSlack;
}

QList<int> ColumnWidthFitter::Fit(const QList<CatalogueEntry*>& entries) const
{
    QList<int> widths;
    for (int column = 0; column < ListColumns::kCount; ++column)
        widths.append(
            std::max(TextWidth(ListColumns::Header(column)) + kSortIndicator, FitColumn(entries, column)));
    return widths;
}

int ColumnWidthFitter::FitColumn(const QList<CatalogueEntry*>& entries, int column) const
{
    if (entries.isEmpty())
        return 0;
    return ListSort::IsTextColumn(column) ? FitTextColumn(entries, column) : FitNumberColumn(entries, column);
}

int ColumnWidthFitter::FitTextColumn(const QList<CatalogueEntry*>& entries, int column) const
{
    // The longest texts by their number of characters; equal texts (a folder shared by many
    // files) are measured once.
    QList<QString> longest;
    qsizetype shortestKept = 0;
    for (CatalogueEntry* entry : entries) {
        const QString text = ListColumns::CellText(*entry, column, m_Drives);
        if (longest.size() == kCandidates && text.size() <= shortestKept)
            continue;
        if (longest.contains(text))
            continue;
        longest.append(text);
        std::sort(longest.begin(), longest.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        if (longest.size() > kCandidates)
            longest.removeLast();
        shortestKept = longest.constLast().size();
    }
    int width = 0;
    for (const QString& text : std::as_const(longest))
        width = std::max(width, TextWidth(text));
    return width;
}

int ColumnWidthFitter::FitNumberColumn(const QList<CatalogueEntry*>& entries, int column) const
{
    // Digits are equally wide in the fonts lists use, so the widest text is that of the largest
    // or (with a minus sign) the smallest value.
    CatalogueEntry* smallest = entries.constFirst();
    CatalogueEntry* largest = smallest;
    double low = ListSort::NumberKey(*smallest, column);
    double high = low;
    for (CatalogueEntry* entry : entries) {
        const double key = ListSort::NumberKey(*entry, column);
        if (key < low) {
            low = key;
            smallest = entry;
        } else if (key > high) {
            high = key;
            largest = entry;
        }
    }
    return std::max(TextWidth(ListColumns::CellText(*smallest, column, m_Drives)),
                    TextWidth(ListColumns::CellText(*largest, column, m_Drives)));
}
