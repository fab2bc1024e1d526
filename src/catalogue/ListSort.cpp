/*
 * Puts catalogue entries in order by a list column, which holds either text or numbers.
 * SortedOrder takes one key from each entry first and then sorts row indices over those keys, so
 * the entries themselves do not move. Compare answers for a single pair and fetches both keys
 * afresh. Both rely on IsTextColumn to choose between TextKey and NumberKey.
 */
#include "catalogue/ListSort.h"

#include "catalogue/ListData.h"

#include <algorithm>
#include <numeric>


namespace ListSort {
namespace {

// Entries without media info sort by these default values. The object lasts as long as the
// program, so Media can return a reference to it.
const CMediaInfoData kNoMedia;

const CMediaInfoData& Media(const CListData& entry)
{
    return entry.m_pMediaInfo ? *entry.m_pMediaInfo : kNoMedia;
}

QString TextKey(CListData& entry, int column, CDriveProvider* drives)
{
    switch (column) {
    case 0:
        return entry.m_Dateiname;
    case 1:
        return entry.GetResolvedFolder(drives);
    case 2:
        return entry.m_Typ;
    // Column 5 ends up here. A column added to IsTextColumn needs its own case, or it would sort
    // by aspect ratio.
    default:
        return Media(entry).m_DisplayAspectRatio;
    }
}

} // namespace

bool IsTextColumn(int column)
{
    return column == 0 || column == 1 || column == 2 || column == 5;
}

double NumberKey(const CListData& entry, int column)
{
    const CMediaInfoData& media = Media(entry);
    switch (column) {
    case 3:
        return double(media.m_Duration);
    case 4:
        return entry.m_Datum.m_dt;
    case 6:
        return media.m_Width;
    case 7:
        return media.m_Height;
    case 8:
        return media.m_FrameRate;
    case 9:
        return media.m_VideoBitRate;
    case 10:
        return media.m_FrameCount;
    case 11:
        return media.m_AudioBitRate;
    default:
        return entry.GeoCount();
    }
}

namespace {

// The result holds indices into the keys: {3, 1, 2} gives {1, 2, 0} ascending and {0, 2, 1}
// descending. std::sort promises no order among equal keys.
template<typename Key>
QList<qsizetype> OrderByKeys(const QList<Key>& keys, bool ascending)
{
    QList<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the operands instead of negating the result: negated, equal keys would each
    // come before the other, which std::sort does not allow.
    if (ascending)
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    else
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[b] < keys[a]; });
    return order;
}

} // namespace

int Compare(CListData& x, CListData& y, int column, CDriveProvider* drives)
{
    if (IsTextColumn(column))
        return TextKey(x, column, drives).compare(TextKey(y, column, drives), Qt::CaseInsensitive);
    const double a = NumberKey(x, column);
    const double b = NumberKey(y, column);
    return a < b ? -1 : (b < a ? 1 : 0);
}

QList<qsizetype> SortedOrder(const QList<CListData*>& entries, int column, bool ascending, CDriveProvider* drives)
{
    if (IsTextColumn(column)) {
        // Case-folded once, then compared code unit by code unit: the same order as a
        // case-insensitive comparison, without folding both texts on every comparison.
        QList<QString> keys;
        keys.reserve(entries.size());
        for (CListData* entry : entries)
            keys.append(TextKey(*entry, column, drives).toCaseFolded());
        return OrderByKeys(keys, ascending);
    }
    QList<double> keys;
    keys.reserve(entries.size());
    for (const CListData* entry : entries)
        keys.append(NumberKey(*entry, column));
    return OrderByKeys(keys, ascending);
}

} // namespace ListSort
