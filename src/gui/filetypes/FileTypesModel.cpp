/*
 * Presents a file-type table to a Qt view and changes that table in place, holding no rows of its
 * own. Reads and edits of cells pass through data and setData, while the dialog's buttons use the
 * row operations. Each change is paired with the matching notification: dataChanged for cells and
 * moves, an insertion for a new row, a reset for removal and replacement. Changes made to the
 * table directly would leave the views stale.
 */
#include "gui/filetypes/FileTypesModel.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ColumnInfo
{
    const char16_t* m_Title;
    int m_Width;
};

// The order must follow the Column enumeration, which serves as index here. A missing entry would
// still compile and leave a null title.
constexpr std::array<ColumnInfo, FileTypesModel::ColumnCount> kColumns{{
    {u"Aktiv", 40},
    {u"Anzeigetext", 80},
    {u"Dateierweiterungen", 120},
    {u"Trennstrich", 70},
    {u"Tooltip", 150},
}};

} // namespace

FileTypesModel::FileTypesModel(FileTypeTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_Table(table)
{}

int FileTypesModel::ColumnWidth(int column)
{
    // at() throws std::out_of_range for a column outside the table.
    return kColumns.at(column).m_Width;
}

int FileTypesModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_Table.GetSize());
}

int FileTypesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileTypesModel::data(const QModelIndex& index, int role) const
{
    // IndexIsValid is needed because checkIndex on its own accepts an invalid index, whose row is
    // -1.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const FileTypeRow& row = m_Table.GetAt(index.row());
    if (IsCheckColumn(index.column())) {
        if (role == Qt::CheckStateRole)
            return CheckOf(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
        // Check cells supply no text, so nothing is drawn beside the box.
        return {};
    }
    // Both roles give the same string, so an editor opens with the text shown.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case ColAnzeigetext:
        return row.m_MenuText;
    case ColDateierweiterungen:
        return row.m_Extensions;
    default:
        return row.m_Tooltip;
    }
}

QVariant FileTypesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromUtf16(kColumns.at(section).m_Title);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FileTypesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Checkable lets the space key toggle a box; editable lets a text cell open an editor.
    return base | (IsCheckColumn(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool FileTypesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    if (IsCheckColumn(index.column())) {
        if (role != Qt::CheckStateRole)
            return false;
        // Expects a Qt::CheckState: Qt::Checked is 2, so a plain true converts to 1 and would
        // clear the box.
        SetCheck(index.row(), index.column(), value.toInt() == Qt::Checked);
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    // Kept as typed; saving the table upper-cases the menu text and the extensions.
    FileTypeRow& row = m_Table.ElementAt(index.row());
    QString& text = index.column() == ColAnzeigetext          ? row.m_MenuText
                    : index.column() == ColDateierweiterungen ? row.m_Extensions
                                                              : row.m_Tooltip;
    text = value.toString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void FileTypesModel::ToggleCheck(const QModelIndex& index)
{
    if (checkIndex(index, CheckIndexOption::IndexIsValid) && IsCheckColumn(index.column()))
        SetCheck(index.row(), index.column(), !CheckOf(index.row(), index.column()));
}

// Callers must pass a check column; any column but ColAktiv reads the separator flag.
bool FileTypesModel::CheckOf(int row, int column) const
{
    const FileTypeRow& data = m_Table.GetAt(row);
    return column == ColAktiv ? data.m_Active : data.m_Separator;
}

void FileTypesModel::SetCheck(int row, int column, bool checked)
{
    FileTypeRow& data = m_Table.ElementAt(row);
    (column == ColAktiv ? data.m_Active : data.m_Separator) = checked;
    const QModelIndex cell = index(row, column);
    Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole});
}

int FileTypesModel::AppendNew()
{
    const int row = int(m_Table.GetSize());
    // The new row's number is the old size: with three rows, row 3 is announced before the table
    // grows.
    beginInsertRows(QModelIndex(), row, row);
    m_Table.AppendNew();
    endInsertRows();
    return row;
}

void FileTypesModel::RemoveRows(const QList<qsizetype>& selected)
{
    // The selected rows may be scattered, while a removal notice covers one contiguous range; a
    // reset handles them together but costs the view its selection.
    beginResetModel();
    m_Table.RemoveRows(selected);
    endResetModel();
}

// Reported as changed contents, not as moved rows, so a view's selection stays on the old row
// numbers until the caller selects the returned ones.
QList<qsizetype> FileTypesModel::MoveUp(const QList<qsizetype>& selected)
{
    const QList<qsizetype> moved = m_Table.MoveUp(selected);
    AllRowsChanged();
    return moved;
}

QList<qsizetype> FileTypesModel::MoveDown(const QList<qsizetype>& selected)
{
    const QList<qsizetype> moved = m_Table.MoveDown(selected);
    AllRowsChanged();
    return moved;
}

void FileTypesModel::ReplaceTable(const FileTypeTable& table)
{
    beginResetModel();
    m_Table = table;
    endResetModel();
}

void FileTypesModel::AllRowsChanged()
{
    // Without rows there is no valid first or last cell to report.
    if (m_Table.IsEmpty())
        return;
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}
