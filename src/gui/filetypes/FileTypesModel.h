#pragma once

#include "core/catalogue/FileTypeTable.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of a file-type table as the list of the dialog "Datentypen" shows and edits them: two
// check-box columns and three text columns. The tick of a row is not shown. The table belongs to
// the caller and must outlive the model.
class FileTypesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        ColAktiv,
        ColAnzeigetext,
        ColDateierweiterungen,
        ColTrennstrich,
        ColTooltip,
        ColumnCount
    };

    explicit FileTypesModel(FileTypeTable& table, QObject* parent = nullptr);

    static bool IsCheckColumn(int column) { return column == ColAktiv || column == ColTrennstrich; }
    // The width of a column in pixels at 96 pixels per inch.
    static int ColumnWidth(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Flips the check box of a check-box cell.
    void ToggleCheck(const QModelIndex& index);

    // The table operations of the dialog's buttons. AppendNew returns the new row, the moves the rows
    // selected afterwards.
    int AppendNew();
    void RemoveRows(const QList<qsizetype>& selected);
    QList<qsizetype> MoveUp(const QList<qsizetype>& selected);
    QList<qsizetype> MoveDown(const QList<qsizetype>& selected);
    void ReplaceTable(const FileTypeTable& table);

private:
    bool CheckOf(int row, int column) const;
    void SetCheck(int row, int column, bool checked);
    void AllRowsChanged();

    FileTypeTable& m_Table;
};
