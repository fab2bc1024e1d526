#pragma once

#include <memory>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

class DriveProvider;
class CatalogueEntry;
class StoredSlab;

// Sorting the catalogue list by one of its thirteen columns. Texts compare ignoring case, numbers
// and dates by value; an entry without media properties counts as 0 or an empty text. The sort is
// not stable: entries that compare equal may change their order.
namespace ListSort {

// Columns 0 (file name), 1 (folder), 2 (type) and 5 (aspect ratio) hold texts; the others numbers.
bool IsTextColumn(int column);
// The sort key of a number column (0 without media properties).
double NumberKey(const CatalogueEntry& entry, int column);

// Negative when x comes before y in ascending order.
int Compare(CatalogueEntry& x, CatalogueEntry& y, int column, DriveProvider* drives);

// The sort keys of a column, taken on the thread the entries live on: the cells' texts (shared
// copies) of a text column, the numbers of the others.
struct SortKeys
{
    // An entry's media record still in its stored form: it is decoded where the order is made, not
    // into the entry, so sorting a million rows by a media column keeps them stored and the window's
    // thread free. The slabs keep the bytes alive.
    struct StoredMedia
    {
        qsizetype m_Index;
        QByteArrayView m_Bytes;
    };

    int m_Column = 0;
    bool m_Text = false;
    QList<QString> m_Texts;
    QList<double> m_Numbers;
    QList<StoredMedia> m_StoredMedia;
    std::vector<std::shared_ptr<const StoredSlab>> m_Slabs;
};
SortKeys KeysOf(const QList<CatalogueEntry*>& entries, int column, DriveProvider* drives);
// The order the keys sort to (as SortedOrder); it touches no entry, so it may run on any thread.
QList<qsizetype> OrderOf(const SortKeys& keys, bool ascending);

// The order of `entries` sorted by `column`: element i of the result is the index in `entries` of
// the entry that goes to row i. Each sort key is computed once per entry, so a million rows sort in
// well under a second.
QList<qsizetype> SortedOrder(const QList<CatalogueEntry*>& entries, int column, bool ascending,
                             DriveProvider* drives);

} // namespace ListSort
