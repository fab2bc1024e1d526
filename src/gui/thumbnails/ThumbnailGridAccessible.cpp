/*
 * Answers assistive technology's questions about the thumbnail grid as a list with one item per
 * cell. Qt asks GridFactory for the grid's interface, which makes an item the first time its index
 * is asked for and keeps only the id Qt registered it under. An item holds just a guarded grid
 * pointer and its index and looks up the rest in the grid. An item's actions end in SelectCell;
 * the grid tries a name as a marking action first and leaves others to QAccessibleWidget.
 */
#include "gui/thumbnails/ThumbnailGridAccessible.h"

#include "core/catalogue/CatalogueEntry.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/CatalogueViewAccessible.h"
#include "gui/list/MarkSelectionEvents.h"
#include "gui/thumbnails/ThumbnailGrid.h"

#include <QPointer>

namespace {

// One cell of the grid; it reads its row afresh on every question, so it never holds on to an entry.
class ThumbnailItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ThumbnailItemAccessible(ThumbnailGrid* grid, int index) : m_Grid(grid), m_Index(index) {}

    // An item can outlive its row: with 10 rows left, item 12 is invalid, and it is valid again
    // once the list has more than 12 rows. The guarded pointer is null after the grid is
    // destroyed.
    bool isValid() const override { return m_Grid && m_Index < m_Grid->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_Grid ? m_Grid->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_Grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the second base class, whose address can differ from that of the object;
        // the caller gets only a void* and could not correct it.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (!isValid())
            return;
        if (name == toggleAction())
            m_Grid->SelectCell(m_Index, Qt::ControlModifier);
        else if (name == pressAction())
            m_Grid->SelectCell(m_Index, Qt::NoModifier);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        CatalogueEntry* entry = m_Grid->EntryAt(m_Index);
        if (!entry)
            return {};
        if (t == QAccessible::Name)
            return entry->IsDvd() ? entry->m_Verzeichnis : entry->m_Dateiname;
        if (t == QAccessible::Description)
            return m_Grid->PathAt(m_Index);
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The layout counts from the grid's own corner at the present scroll position, while the
        // answer must be in screen coordinates.
        const QRect cell = m_Grid->Layout().CellRect(m_Index, m_Grid->Position());
        return QRect(m_Grid->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.multiSelectable = true;
        state.extSelectable = true;
        state.focusable = true;
        // The index is compared with the grid only after this check, so an item without a row
        // reports just the fixed flags.
        if (!isValid())
            return state;
        state.selected = m_Grid->IsMarked(m_Index);
        state.focused = m_Grid->hasFocus() && m_Grid->CurrentCell() == m_Index;
        // With 12 as the first cell shown and 4 columns by 3 rows, items 12 to 23 are visible,
        // while 11 and 24 are not.
        const qsizetype first = m_Grid->Layout().FirstShown(m_Grid->Position());
        const qsizetype shown = qsizetype(m_Grid->Layout().Columns()) * m_Grid->Layout().Rows();
        state.invisible = m_Index < first || m_Index >= first + shown;
        state.offscreen = state.invisible;
        return state;
    }

    int Index() const { return m_Index; }

private:
    QPointer<ThumbnailGrid> m_Grid;
    int m_Index;
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object)
{
    // The cast rests on the class name, so the string must match the grid's class exactly. Null
    // lets Qt go on to its other factories.
    if (className == QLatin1String("ThumbnailGrid") && object && object->isWidgetType())
        return new ThumbnailGridAccessible(static_cast<ThumbnailGrid*>(object));
    return nullptr;
}

} // namespace

// Cell n is row n, so the mapping handed to the events only narrows the number to the int that
// child indexes use.
ThumbnailGridAccessible::ThumbnailGridAccessible(ThumbnailGrid* grid)
    : QAccessibleWidget(grid, QAccessible::List),
      m_Events(new MarkSelectionEvents(grid->View().Model(), *grid, [](qsizetype row) { return int(row); }))
{}

ThumbnailGridAccessible::~ThumbnailGridAccessible()
{
    // Registering handed the items over to Qt, so they are deleted by their ids.
    for (QAccessible::Id id : std::as_const(m_Items))
        QAccessible::deleteAccessibleInterface(id);
}

void ThumbnailGridAccessible::InstallFactory()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(GridFactory);
    installed = true;
}

QAccessible::State ThumbnailGridAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = true;
    state.extSelectable = true;
    return state;
}

QStringList ThumbnailGridAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames()
           << CatalogueViewAccessible::SelectAllAction() << CatalogueViewAccessible::ClearSelectionAction();
}

QString ThumbnailGridAccessible::localizedActionName(const QString& name) const
{
    // An empty result means the name is no marking action, and the widget's own answer is used.
    const QString ours = CatalogueViewAccessible::MarkActionName(name);
    return ours.isEmpty() ? QAccessibleWidget::localizedActionName(name) : ours;
}

QString ThumbnailGridAccessible::localizedActionDescription(const QString& name) const
{
    const QString ours = CatalogueViewAccessible::MarkActionName(name);
    return ours.isEmpty() ? QAccessibleWidget::localizedActionDescription(name) : ours;
}

void ThumbnailGridAccessible::doAction(const QString& name)
{
    if (!CatalogueViewAccessible::RunMarkAction(Grid()->View(), name))
        QAccessibleWidget::doAction(name);
}

QStringList ThumbnailGridAccessible::keyBindingsForAction(const QString& name) const
{
    const QStringList ours = CatalogueViewAccessible::MarkActionKeys(name);
    return ours.isEmpty() ? QAccessibleWidget::keyBindingsForAction(name) : ours;
}

ThumbnailGrid* ThumbnailGridAccessible::Grid() const
{
    return static_cast<ThumbnailGrid*>(widget());
}

int ThumbnailGridAccessible::childCount() const
{
    return int(Grid()->Count());
}

QAccessibleInterface* ThumbnailGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An index keeps its interface across calls, also while the list is too short for it, so a
    // client's reference stays the same.
    const auto found = m_Items.constFind(index);
    if (found != m_Items.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* item = new ThumbnailItemAccessible(Grid(), index);
    m_Items.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int ThumbnailGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The cast gives null for null and for interfaces of another kind; an item whose row has gone
    // counts as no child either.
    const auto* item = dynamic_cast<const ThumbnailItemAccessible*>(child);
    return item && item->isValid() ? item->Index() : -1;
}

QAccessibleInterface* ThumbnailGridAccessible::childAt(int x, int y) const
{
    const qsizetype index = Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y)));
    return index < 0 ? nullptr : child(int(index));
}
