#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <vector>

class CatalogueEntry;
class ProjectDocument;

// The catalogue list's rows: the document's displayed list, thirteen columns whose texts are made
// when a cell is drawn (nothing is stored per row but its mark). Like a virtual list control, the
// row count follows the displayed list only when it is set. Marked rows are the list's selection.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role
    {
        MarkedRole = Qt::UserRole + 1,
        MissingRole, // the entry's file was not found at the last test
    };

    explicit ListModel(ProjectDocument& doc, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The entry of a row; null outside the rows shown.
    CatalogueEntry* EntryAt(qsizetype row) const;
    qsizetype RowCount() const { return qsizetype(m_Marks.size()); }
    void SetRowCount(qsizetype rows);
    // Counts every change of the row count: answers worked out from the lists stay valid while it
    // stays the same.
    quint64 Generation() const { return m_Generation; }

    bool IsMarked(qsizetype row) const;
    void SetMarked(qsizetype row, bool marked);
    qsizetype MarkedCount() const { return m_MarkedCount; }
    // Ascending; kept until the marks change, so repeated asks during a long operation are cheap.
    const QList<qsizetype>& MarkedRows() const;
    // Rows change places (a sort): row i gets what row order[i] had.
    void Reorder(const QList<qsizetype>& order);

    // Entries of the displayed list whose file is missing; counted again only after a change.
    qsizetype MissingCount() const;
    void RedrawRow(qsizetype row);
    void RedrawAll();
    // Redraws every row after an existence test changed `missingChange` more displayed entries to
    // missing than back to found: the counter follows without counting the rows again.
    void RedrawExistence(qsizetype missingChange);

Q_SIGNALS:
    void MarksChanged();
    // One row's mark changed (MarksChanged follows).
    void RowMarkChanged(qsizetype row, bool marked);
    // Marks moved with their rows or went with them (a sort, rows removed at the end).
    void MarksMoved();

private:
    void MarksTouched();

    ProjectDocument& m_Doc;
    std::vector<char> m_Marks; // one per row
    qsizetype m_MarkedCount = 0;
    quint64 m_Generation = 0;
    mutable QList<qsizetype> m_MarkedRows;
    mutable bool m_MarkedRowsValid = true;
    mutable qsizetype m_MissingCount = 0;
    mutable bool m_MissingValid = true;
};
