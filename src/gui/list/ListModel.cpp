/*
 * Serves the displayed list of the document to Qt views as a flat table, fetching entries and
 * making cell texts on request. The mark vector holds one flag per row and its size is the row
 * count, so the document's list can already differ in length until SetRowCount is called. Changes
 * to marks update the vector and the marked count first, then emit signals. The list of marked
 * rows and the number of missing files are caches, dropped on a change and rebuilt when next asked
 * for.
 */
#include "gui/list/ListModel.h"

#include "core/catalogue/ListColumns.h"
#include "core/catalogue/ProjectDocument.h"

using namespace Qt::StringLiterals;

ListModel::ListModel(ProjectDocument& doc, QObject* parent) : QAbstractTableModel(parent), m_Doc(doc) {}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_Marks.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ListColumns::kCount;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    CatalogueEntry* entry = EntryAt(index.row());
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ListColumns::CellText(*entry, index.column(), &m_Doc);
    case Qt::TextAlignmentRole:
        return int((ListColumns::IsRightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    case MarkedRole:
        return IsMarked(index.row());
    case MissingRole:
        return entry->m_Exists == 0;
    case Qt::AccessibleDescriptionRole:
        // Screen readers hear which files are missing; a marked row they hear by its selected state.
        if (index.column() != 0 || entry->m_Exists)
            return {};
        return u"Datei fehlt"_s;
    }
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return ListColumns::Header(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int((ListColumns::IsRightAligned(section) ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

CatalogueEntry* ListModel::EntryAt(qsizetype row) const
{
    const EntryList& displayed = m_Doc.DisplayedList();
    // Both bounds are needed: the displayed list may have become shorter than the row count last
    // set, or longer. An invalid index has row -1 and gives null too.
    return row >= 0 && row < RowCount() && row < displayed.GetSize() ? displayed[row] : nullptr;
}

void ListModel::SetRowCount(qsizetype rows)
{
    const qsizetype old = RowCount();
    if (rows != old)
        ++m_Generation;
    if (rows > old) {
        // Qt takes the first and last new row, inclusive: growing from 3 to 5 rows announces 3 to
        // 4. New rows start unmarked, so the marked count and the cached list stay correct.
        beginInsertRows({}, int(old), int(rows - 1));
        m_Marks.resize(size_t(rows), 0);
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows({}, int(rows), int(old - 1));
        // The marks in the tail must be counted before the resize discards them.
        m_MarkedCount -= std::count(m_Marks.begin() + rows, m_Marks.end(), 1);
        m_Marks.resize(size_t(rows));
        endRemoveRows();
        Q_EMIT MarksMoved();
        MarksTouched();
    }
    // Dropped even when the row count is unchanged, since the displayed list may hold other
    // entries by now.
    m_MissingValid = false;
}

bool ListModel::IsMarked(qsizetype row) const
{
    return row >= 0 && row < RowCount() && m_Marks[size_t(row)];
}

void ListModel::SetMarked(qsizetype row, bool marked)
{
    if (row < 0 || row >= RowCount() || bool(m_Marks[size_t(row)]) == marked)
        return;
    m_Marks[size_t(row)] = marked;
    m_MarkedCount += marked ? 1 : -1;
    Q_EMIT RowMarkChanged(row, marked);
    MarksTouched();
}

void ListModel::MarksTouched()
{
    m_MarkedRowsValid = false;
    Q_EMIT MarksChanged();
}

// Returns a reference to the cache, which a later call refills after a change; copy it before
// changing marks in a loop over it.
const QList<qsizetype>& ListModel::MarkedRows() const
{
    if (!m_MarkedRowsValid) {
        m_MarkedRows.clear();
        m_MarkedRows.reserve(m_MarkedCount);
        for (size_t row = 0; row < m_Marks.size(); ++row) {
            if (m_Marks[row])
                m_MarkedRows.append(qsizetype(row));
        }
        m_MarkedRowsValid = true;
    }
    return m_MarkedRows;
}

void ListModel::Reorder(const QList<qsizetype>& order)
{
    std::vector<char> marks(m_Marks.size(), 0);
    // `order` must name each row exactly once: its values are used as indexes unchecked, and the
    // marked count is not recomputed. With marks 1, 0, 0 and order 2, 0, 1 the new marks are 0, 1,
    // 0.
    for (qsizetype row = 0; row < order.size() && size_t(row) < marks.size(); ++row)
        marks[size_t(row)] = m_Marks[size_t(order[row])];
    m_Marks = std::move(marks);
    Q_EMIT MarksMoved();
    MarksTouched();
    RedrawAll();
}

qsizetype ListModel::MissingCount() const
{
    if (!m_MissingValid) {
        m_MissingCount = 0;
        for (const CatalogueEntry* entry : m_Doc.DisplayedList())
            m_MissingCount += entry->m_Exists == 0 ? 1 : 0;
        m_MissingValid = true;
    }
    return m_MissingCount;
}

void ListModel::RedrawRow(qsizetype row)
{
    m_MissingValid = false;
    if (row >= 0 && row < RowCount())
        Q_EMIT dataChanged(index(int(row), 0), index(int(row), ListColumns::kCount - 1));
}

void ListModel::RedrawAll()
{
    m_MissingValid = false;
    if (RowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(RowCount() - 1), ListColumns::kCount - 1));
}

void ListModel::RedrawExistence(qsizetype missingChange)
{
    // RedrawAll clears the flag, so it is saved first. A valid count of 5 with a change of 2
    // becomes 7; an invalid one stays invalid and is recounted on the next request.
    const bool valid = m_MissingValid;
    RedrawAll();
    m_MissingCount += missingChange;
    m_MissingValid = valid;
}
