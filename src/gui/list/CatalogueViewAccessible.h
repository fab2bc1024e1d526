#pragma once

#include <QAccessibleWidget>
#include <QHash>

class CatalogueView;
class MarkSelectionEvents;

// The catalogue list as assistive technology meets it: a table of header cells and cells whose
// selection is the marked rows. Every question about the selection is answered from the marks in
// constant time (the count is kept by the model); the lists of selected rows and cells are the first
// kListedRows rows and kListedCells cells, so that a million marked rows do not travel over the bus on
// each question. Selecting a row through this interface marks it as a Ctrl+click does (the panes and
// counters follow); "selectAll" and "clearSelection" are actions that run the list's commands.
// The children are counted as the table view counts them in its own focus events: row 0 holds the
// corner and the column headers, column 0 the (hidden) row headers.
class CatalogueViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CatalogueViewAccessible(CatalogueView* view);
    ~CatalogueViewAccessible() override;

    // Makes Qt use this interface for every catalogue list.
    static void InstallFactory();

    static constexpr int kListedRows = 65536;
    static constexpr int kListedCells = 1024;
    static QString SelectAllAction();
    static QString ClearSelectionAction();
    // The two actions on the marks, shared with the thumbnail grid: their German names (empty for
    // other actions), their keys, and running one; false for other actions.
    static QString MarkActionName(const QString& name);
    static QStringList MarkActionKeys(const QString& name);
    static bool RunMarkAction(CatalogueView& view, const QString& name);

    CatalogueView* View() const;
    // The child index of a cell; -1 outside the table.
    int ChildIndex(int row, int column) const;
    // Marks every row, or none, as "Alle Zeilen markieren" and "Die Markierung von allen Zeilen
    // entfernen" do.
    void SelectAll() { RunMarkAction(*View(), SelectAllAction()); }
    void ClearSelection() { RunMarkAction(*View(), ClearSelectionAction()); }
    MarkSelectionEvents& Events() const { return *m_Events; }

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    QAccessibleInterface* MakeChild(int index) const;
    // Forgets the children once the row count changed: they stand for places in the table.
    void DropChildren() const;

    MarkSelectionEvents* m_Events;
    mutable QHash<int, QAccessible::Id> m_Children;
    mutable quint64 m_Generation;
};
