/*
 * Presents the catalogue table to screen readers as a grid of child objects, with the marked rows
 * as its selection. The factory makes one table interface per view, and that interface makes cells
 * and headers on demand. They are cached under a child index that counts row by row, with the
 * corner button and column headers as first row and the row headers as first column. Children hold
 * just a position and ask the view for the rest. The cache is dropped when the model's generation
 * or layout changes. Mark changes go back through the view's click handling or its list
 * operations.
 */
#include "gui/list/CatalogueViewAccessible.h"

#include "core/catalogue/ListOperations.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/ListModel.h"
#include "gui/list/MarkSelectionEvents.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Maps the corner alone and keeps the size, so `local` must be in the coordinates of `widget`
// itself; for cells and headers that is the viewport, not the view around it.
QRect GlobalRect(const QWidget* widget, const QRect& local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// A part of the table without a widget or parts of its own: a cell or a header.
class TablePartAccessible : public QAccessibleInterface
{
public:
    explicit TablePartAccessible(CatalogueView* view) : m_View(view) {}

    // No QObject stands behind a part, so Qt can't find or clean it up through one; the table
    // registers each part under an id and deletes it by that id.
    QObject* object() const override { return nullptr; }
    // The window handle is null as long as the top-level widget has no native window.
    QWindow* window() const override { return m_View ? m_View->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_View); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    // Turns null when the view is destroyed, so a part that a client still asks about can tell
    // that its table is gone.
    QPointer<CatalogueView> m_View;
};

// One cell of the list; it reads its row afresh on every question, so it never holds on to an entry.
class CellAccessible : public TablePartAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface
{
public:
    CellAccessible(CatalogueView* view, int row, int column)
        : TablePartAccessible(view), m_Row(row), m_Column(column)
    {}

    // A cell can outlast its row or column, so the position is checked against the model's present
    // size each time. The test of m_View comes first because the others go through it.
    bool isValid() const override
    {
        return m_View && m_Row < m_View->model()->rowCount() && m_Column < m_View->model()->columnCount();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    // The casts must name the exact interface: with several base classes each one sits at its own
    // address, and the void pointer loses the type that would correct it.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // A cell that is no longer valid yields an invalid index, whose data is empty; that is why
    // text() needs no check of its own.
    QModelIndex Index() const { return isValid() ? m_View->model()->index(m_Row, m_Column) : QModelIndex(); }

    QString text(QAccessible::Text t) const override
    {
        const QModelIndex index = Index();
        if (t == QAccessible::Name)
            return index.data(Qt::DisplayRole).toString();
        if (t == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override
    {
        const QModelIndex index = Index();
        // visualRect() answers in viewport coordinates, hence the mapping from the viewport.
        return index.isValid() ? GlobalRect(m_View->viewport(), m_View->visualRect(index)) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.multiSelectable = true;
        state.extSelectable = true;
        state.focusable = true;
        // The selectable and focusable flags are set before this check, so an outdated cell still
        // reports them along with `invalid`, but nothing that depends on the row.
        const QModelIndex index = Index();
        if (!index.isValid()) {
            state.invalid = true;
            return state;
        }
        state.selected = m_View->IsMarked(m_Row);
        // Just the current cell counts as focused, and not while the keyboard focus is in another
        // widget.
        state.focused = m_View->hasFocus() && m_View->currentIndex() == index;
        // A row scrolled away has a rectangle outside the viewport and a hidden column has an
        // empty one; neither intersects, so both are reported as not shown.
        const bool shown =
            m_View->isVisible() && m_View->viewport()->rect().intersects(m_View->visualRect(index));
        state.invisible = !shown;
        state.offscreen = !shown;
        return state;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && m_View->IsMarked(m_Row); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QAccessibleInterface* table = parent();
        // Column headers fill the first grid row after the corner at index 0, so column 0 has its
        // header at child 1 and column 3 at child 4. Asking the table returns the cached object
        // instead of a second one.
        QAccessibleInterface* header = table ? table->child(m_Column + 1) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }
    // The rows have no header a user could see.
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_Column; }
    int rowIndex() const override { return m_Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: a press marks only this row as a click does, a toggle marks or
    // unmarks it as a Ctrl+click does.
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        // A client may trigger an action on a cell whose row has gone; without this check the
        // click would go to a row outside the list.
        if (!isValid())
            return;
        if (name == toggleAction())
            m_View->ClickSelect(m_Row, Qt::ControlModifier);
        else if (name == pressAction())
            m_View->ClickSelect(m_Row, Qt::NoModifier);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Row() const { return m_Row; }
    int Column() const { return m_Column; }

private:
    // Model positions counted from 0. The column is the logical one, so moving columns in the
    // header does not change which cell this is.
    int m_Row;
    int m_Column;
};

// A column header, a (hidden) row header, or the (hidden) corner button for a section of -1.
class HeaderAccessible : public TablePartAccessible
{
public:
    HeaderAccessible(CatalogueView* view, Qt::Orientation orientation, int section)
        : TablePartAccessible(view), m_Orientation(orientation), m_Section(section)
    {}

    bool isValid() const override
    {
        if (!m_View)
            return false;
        // The corner belongs to no section, so it stays valid as long as the view exists, even
        // with an empty list.
        if (m_Section < 0)
            return true;
        return m_Section < (m_Orientation == Qt::Horizontal ? m_View->model()->columnCount()
                                                            : m_View->model()->rowCount());
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        if (m_Section < 0)
            return QAccessible::Pane;
        return m_Orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    QString text(QAccessible::Text t) const override
    {
        // The corner has no text, and a section past the end of the model is not looked up.
        if (t != QAccessible::Name || !isValid() || m_Section < 0)
            return {};
        return m_View->model()->headerData(m_Section, m_Orientation, Qt::DisplayRole).toString();
    }

    QRect rect() const override
    {
        QHeaderView* header = Header();
        return header && m_Section >= 0 ? GlobalRect(header->viewport(), LocalRect(*header)) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QHeaderView* header = Header();
        // The order of these tests matters: a missing header and the section of -1 must be ruled
        // out before the section is looked up in the header.
        state.invisible = !header || m_Section < 0 || !header->isVisible() ||
                          header->isSectionHidden(m_Section) ||
                          !header->viewport()->rect().intersects(LocalRect(*header));
        state.offscreen = state.invisible;
        return state;
    }

    Qt::Orientation Orientation() const { return m_Orientation; }
    int Section() const { return m_Section; }

private:
    // The section's place in the header's viewport.
    QRect LocalRect(const QHeaderView& header) const
    {
        // Relative to the visible part of the header, so it moves with scrolling and is negative
        // for a section that starts left of or above it.
        const int position = header.sectionViewportPosition(m_Section);
        const int size = header.sectionSize(m_Section);
        return m_Orientation == Qt::Horizontal ? QRect(position, 0, size, header.height())
                                               : QRect(0, position, header.width(), size);
    }

    QHeaderView* Header() const
    {
        if (!m_View)
            return nullptr;
        return m_Orientation == Qt::Horizontal ? m_View->horizontalHeader() : m_View->verticalHeader();
    }

    Qt::Orientation m_Orientation;
    // Logical section index, or -1 for the corner button.
    int m_Section;
};

// Qt calls this with the class name of an object that needs an interface. Null means "not mine"
// and lets Qt go on to other factories; the name check is what makes the static_cast valid.
QAccessibleInterface* ViewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CatalogueView") && object && object->isWidgetType())
        return new CatalogueViewAccessible(static_cast<CatalogueView*>(object));
    return nullptr;
}

} // namespace

// Starting with the model's current generation keeps the first call of child() from dropping an
// empty cache.
CatalogueViewAccessible::CatalogueViewAccessible(CatalogueView* view)
    : QAccessibleWidget(view, QAccessible::Table), m_Generation(view->Model().Generation())
{
    m_Events = new MarkSelectionEvents(view->Model(), *view, [view](qsizetype row) {
        // The cell told of is the one in the current column, where a screen reader reads.
        const int column = view->currentIndex().isValid() ? view->currentIndex().column() : 0;
        // Must give the same number as ChildIndex(), or events would name another child. With 4
        // columns, row 0 and current column 2 it is 1 * 5 + 2 + 1 = 8.
        return int((row + 1) * (view->model()->columnCount() + 1) + column + 1);
    });
}

CatalogueViewAccessible::~CatalogueViewAccessible()
{
    // The registered children have no QObject whose end would remove them, so they are deleted
    // here.
    DropChildren();
}

void CatalogueViewAccessible::InstallFactory()
{
    // Makes further calls do nothing.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(ViewFactory);
    installed = true;
}

QString CatalogueViewAccessible::SelectAllAction()
{
    // A fixed key by which clients and the functions below recognise the action; the text for
    // users comes from MarkActionName().
    return u"selectAll"_s;
}

QString CatalogueViewAccessible::ClearSelectionAction()
{
    return u"clearSelection"_s;
}

CatalogueView* CatalogueViewAccessible::View() const
{
    // Valid because the constructor takes nothing but a CatalogueView.
    return static_cast<CatalogueView*>(widget());
}

void* CatalogueViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State CatalogueViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = true;
    state.extSelectable = true;
    return state;
}

// --- Children ------------------------------------------------------------------------------------

int CatalogueViewAccessible::ChildIndex(int row, int column) const
{
    // Positions outside the model give -1, which cellAt() turns into null and child() rejects.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return -1;
    // One extra row and column hold the headers. With 4 columns, row 2 and column 1 become 3 * 5 +
    // 1 + 1 = 17. MakeChild() reverses this, so the two must change together.
    return (row + 1) * (columnCount() + 1) + column + 1;
}

int CatalogueViewAccessible::childCount() const
{
    // Includes the headers and the corner: 10 rows of 4 columns make 11 * 5 = 55 children, and an
    // empty list still has 5.
    return (rowCount() + 1) * (columnCount() + 1);
}

// Deletes the interfaces themselves, so pointers handed out earlier by child() are dead
// afterwards. The ids are cleared too, or child() would look up deleted objects.
void CatalogueViewAccessible::DropChildren() const
{
    for (QAccessible::Id id : std::as_const(m_Children))
        QAccessible::deleteAccessibleInterface(id);
    m_Children.clear();
}

QAccessibleInterface* CatalogueViewAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Has to happen before the lookup: an index kept from a former generation could otherwise
    // return an object made for another place in the grid.
    if (m_Generation != View()->Model().Generation()) {
        DropChildren();
        m_Generation = View()->Model().Generation();
    }
    const auto found = m_Children.constFind(index);
    if (found != m_Children.constEnd())
        return QAccessible::accessibleInterface(*found);
    QAccessibleInterface* made = MakeChild(index);
    // The cache keeps the id, not the pointer; Qt's registry holds the object and finds it again
    // by that id.
    m_Children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface* CatalogueViewAccessible::MakeChild(int index) const
{
    // Reverses ChildIndex(). With 4 columns, 17 gives row 17 / 5 - 1 = 2 and column 17 % 5 - 1 =
    // 1; 15 gives row 2 and column -1, its row header; 0 gives -1 for both, the corner.
    const int columns = columnCount() + 1;
    const int row = index / columns - 1;
    const int column = index % columns - 1;
    if (row < 0)
        return new HeaderAccessible(View(), Qt::Horizontal, column);
    if (column < 0)
        return new HeaderAccessible(View(), Qt::Vertical, row);
    return new CellAccessible(View(), row, column);
}

// The inverse of child(). Parts that are outdated or belong to another view's table give -1; the
// check of the parent tells two tables apart.
int CatalogueViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const auto* cell = dynamic_cast<const CellAccessible*>(child))
        return cell->isValid() && cell->parent() == this ? ChildIndex(cell->Row(), cell->Column()) : -1;
    if (const auto* header = dynamic_cast<const HeaderAccessible*>(child)) {
        if (!header->isValid() || header->parent() != this)
            return -1;
        if (header->Section() < 0)
            return 0;
        return header->Orientation() == Qt::Horizontal ? header->Section() + 1
                                                       : (header->Section() + 1) * (columnCount() + 1);
    }
    return -1;
}

QAccessibleInterface* CatalogueViewAccessible::childAt(int x, int y) const
{
    const QPoint global(x, y);
    // The point comes in screen coordinates. Cells are tried first, then the column headers; empty
    // space below the rows ends in null.
    const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(global));
    if (index.isValid())
        return child(ChildIndex(index.row(), index.column()));
    QHeaderView* header = View()->horizontalHeader();
    const QPoint inHeader = header->viewport()->mapFromGlobal(global);
    if (header->isVisible() && header->viewport()->rect().contains(inHeader)) {
        const int section = header->logicalIndexAt(inHeader);
        // Behind the last column there is no section and the index is -1, which would otherwise
        // name the corner.
        if (section >= 0)
            return child(section + 1);
    }
    return nullptr;
}

void CatalogueViewAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // Changed data needs no new objects, since cells read their texts from the model when asked.
    // Other changes can shift what an index stands for, so the children go.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        DropChildren();
}

// --- Actions -------------------------------------------------------------------------------------

QStringList CatalogueViewAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << SelectAllAction() << ClearSelectionAction();
}

// An empty result means the action is not one of the two marking actions; the localized texts then
// come from QAccessibleWidget.
QString CatalogueViewAccessible::MarkActionName(const QString& name)
{
    if (name == SelectAllAction())
        return u"Alle Zeilen markieren"_s;
    if (name == ClearSelectionAction())
        return u"Die Markierung von allen Zeilen entfernen"_s;
    return {};
}

QStringList CatalogueViewAccessible::MarkActionKeys(const QString& name)
{
    if (name == SelectAllAction())
        return {QKeySequence(Qt::CTRL | Qt::Key_M).toString(QKeySequence::NativeText)};
    if (name == ClearSelectionAction())
        return {QKeySequence(Qt::CTRL | Qt::Key_D).toString(QKeySequence::NativeText)};
    return {};
}

// Returns false for a name it doesn't know, without touching the marks, so that doAction() can
// pass it to the base class.
bool CatalogueViewAccessible::RunMarkAction(CatalogueView& view, const QString& name)
{
    if (name == SelectAllAction())
        view.Operations().Mark(ListOperations::markAll);
    else if (name == ClearSelectionAction())
        view.Operations().Mark(ListOperations::markNone);
    else
        return false;
    return true;
}

QString CatalogueViewAccessible::localizedActionName(const QString& name) const
{
    const QString ours = MarkActionName(name);
    return ours.isEmpty() ? QAccessibleWidget::localizedActionName(name) : ours;
}

QString CatalogueViewAccessible::localizedActionDescription(const QString& name) const
{
    const QString ours = MarkActionName(name);
    return ours.isEmpty() ? QAccessibleWidget::localizedActionDescription(name) : ours;
}

void CatalogueViewAccessible::doAction(const QString& name)
{
    if (!RunMarkAction(*View(), name))
        QAccessibleWidget::doAction(name);
}

QStringList CatalogueViewAccessible::keyBindingsForAction(const QString& name) const
{
    const QStringList ours = MarkActionKeys(name);
    return ours.isEmpty() ? QAccessibleWidget::keyBindingsForAction(name) : ours;
}

// --- The marks as the selection ------------------------------------------------------------------

int CatalogueViewAccessible::rowCount() const
{
    return View()->model()->rowCount();
}

int CatalogueViewAccessible::columnCount() const
{
    return View()->model()->columnCount();
}

QAccessibleInterface* CatalogueViewAccessible::cellAt(int row, int column) const
{
    const int index = ChildIndex(row, column);
    return index < 0 ? nullptr : child(index);
}

QString CatalogueViewAccessible::columnDescription(int column) const
{
    return View()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString CatalogueViewAccessible::rowDescription(int) const
{
    return {};
}

int CatalogueViewAccessible::selectedRowCount() const
{
    return int(View()->MarkedCount());
}

int CatalogueViewAccessible::selectedCellCount() const
{
    // Multiplied in the wider type and then capped, as the interface wants an int: a billion
    // marked rows of 4 columns would report 2147483647 on a 64-bit system.
    return int(qMin<qsizetype>(View()->MarkedCount() * columnCount(), std::numeric_limits<int>::max()));
}

bool CatalogueViewAccessible::isRowSelected(int row) const
{
    return View()->IsMarked(row);
}

// Lists at most kListedRows rows, so the result can be shorter than selectedRowCount(), which
// still gives the full number.
QList<int> CatalogueViewAccessible::selectedRows() const
{
    const QList<qsizetype>& marked = View()->Model().MarkedRows();
    QList<int> rows;
    rows.reserve(qMin<qsizetype>(marked.size(), kListedRows));
    for (qsizetype row : marked) {
        if (rows.size() == kListedRows)
            break;
        rows.append(int(row));
    }
    return rows;
}

QList<QAccessibleInterface*> CatalogueViewAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    const int columns = columnCount();
    for (qsizetype row : View()->Model().MarkedRows()) {
        for (int column = 0; column < columns; ++column) {
            // Each listed cell is created and cached by child(), so the limit also bounds the
            // objects made by one question. It is tested per cell and may cut a row in the middle.
            if (cells.size() == kListedCells)
                return cells;
            cells.append(cellAt(int(row), column));
        }
    }
    return cells;
}

bool CatalogueViewAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    // A Ctrl+click toggles, so a row that is already marked must be left alone or it would lose
    // its mark. Other marks stay, and the result is true in both cases.
    if (!View()->IsMarked(row))
        View()->ClickSelect(row, Qt::ControlModifier);
    return true;
}

bool CatalogueViewAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    // The same toggle in the other direction: clicking an unmarked row would mark it.
    if (View()->IsMarked(row))
        View()->ClickSelect(row, Qt::ControlModifier);
    return true;
}
