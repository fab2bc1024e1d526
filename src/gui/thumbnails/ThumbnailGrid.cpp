/*
 * Shows the rows of a CatalogueView as a grid of thumbnails, where cell index and view row are the
 * same number. The view owns the marking and the scroll bar holds the position, so the grid reads
 * both afresh instead of keeping copies. Mouse and keyboard both end in SelectCell(), which
 * changes the marking through the view and repaints. Painting takes geometry from m_Layout and
 * pictures from m_Cache.
 */
#include "gui/thumbnails/ThumbnailGrid.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ProjectDocument.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/EntryDrag.h"
#include "gui/list/ListModel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QColor kNoThumbnail(128, 128, 255);
const QColor kMarkedFrame(255, 0, 0);
constexpr int kFrameWidth = 4;
constexpr int kDragDistance = 20;
constexpr int kWheelNotch = 120;

} // namespace

// View and scroll bar are held by reference and have to outlive the grid.
ThumbnailGrid::ThumbnailGrid(CatalogueView& view, QScrollBar& scrollBar, QWidget* parent)
    : QWidget(parent), m_View(view), m_ScrollBar(scrollBar)
{
    // Without tracking, moves would arrive only while a button is held, and the path under the
    // pointer could not follow.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ThumbnailGrid::SetCellSize(QSize cell)
{
    // Just stores the size; the scroll bar's range follows with UpdateScrollBar().
    m_Layout.m_Cell = cell;
}

void ThumbnailGrid::SetClientSize(QSize client, int scrollBarWidth)
{
    m_Layout.m_Client = client;
    m_Layout.m_ScrollBarWidth = scrollBarWidth;
}

qsizetype ThumbnailGrid::Count() const
{
    return m_View.RowCount();
}

CatalogueEntry* ThumbnailGrid::EntryAt(qsizetype index) const
{
    return m_View.Model().EntryAt(index);
}

bool ThumbnailGrid::IsMarked(qsizetype index) const
{
    return m_View.IsMarked(index);
}

QString ThumbnailGrid::PathAt(qsizetype index) const
{
    // A negative index, as for a point on no cell, gives an empty path, which clears the display
    // in mouseMoveEvent().
    CatalogueEntry* entry = index >= 0 ? EntryAt(index) : nullptr;
    return entry ? entry->GetFullPath(&m_View.Document()) : QString();
}

qsizetype ThumbnailGrid::Position() const
{
    return m_ScrollBar.value();
}

void ThumbnailGrid::SetPosition(qsizetype position)
{
    m_ScrollBar.setValue(int(position));
}

void ThumbnailGrid::UpdateScrollBar()
{
    const qsizetype needed = ScrollRange();
    const int rows = m_Layout.Rows();
    // A new range can clamp the bar's value; the blocker keeps its signals from reaching listeners
    // during the update.
    const QSignalBlocker quiet(m_ScrollBar);
    // The bar's maximum is the highest position: a page of `rows` rows then ends at the last row.
    m_ScrollBar.setRange(0, int(m_Layout.ScrollLimit(Count())));
    // At least 1, even when the window is too low for a row.
    m_ScrollBar.setPageStep(std::max(1, rows));
    m_ScrollBar.setSingleStep(1);
    m_ScrollBar.setEnabled(needed >= rows);
}

void ThumbnailGrid::EnsureVisible(qsizetype index)
{
    // A negative index stands for the first marked cell; with nothing marked the position stays.
    if (index < 0)
        index = FirstMarked();
    if (index < 0)
        return;
    const qsizetype position = m_Layout.PositionShowing(index, Position(), Count());
    if (position != Position())
        SetPosition(position);
}

// --- Painting ------------------------------------------------------------------------------------

void ThumbnailGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // WA_OpaquePaintEvent stops Qt from clearing the background, so the gaps between cells have to
    // be filled here.
    painter.fillRect(event->rect(), palette().window());
    const int columns = m_Layout.Columns();
    if (columns == 0)
        return;
    const qsizetype first = m_Layout.FirstShown(Position());
    // One past the last cell to draw. With 5 columns, 4 rows, first 10 and 23 entries, it is
    // min(23, 30) = 23, so cells 10 to 22 are drawn.
    const qsizetype last = std::min(Count(), first + qsizetype(columns) * m_Layout.Rows());
    QStringList broken;
    // Once per paint: finding the current cell may look through all rows.
    const qsizetype focused = hasFocus() ? CurrentCell() : -1;
    for (qsizetype index = first; index < last; ++index) {
        if (m_Layout.CellRect(index, Position()).intersects(event->rect()))
            PaintCell(painter, index, index == focused, broken);
    }
    if (!broken.isEmpty() && m_ReportBroken) {
        // Reported after the paint, never from inside it.
        QMetaObject::invokeMethod(
            this, [this, broken] { m_ReportBroken(broken); }, Qt::QueuedConnection);
    }
}

void ThumbnailGrid::PaintCell(QPainter& painter, qsizetype index, bool focused, QStringList& broken)
{
    const QRect cell = m_Layout.CellRect(index, Position());
    CatalogueEntry* entry = EntryAt(index);
    QPixmap picture;
    const ThumbnailCache::Result result =
        entry ? m_Cache.Picture(*entry, cell.size(), picture) : ThumbnailCache::Result::none;
    if (result == ThumbnailCache::Result::picture)
        painter.drawPixmap(cell, picture);
    else
        painter.fillRect(cell, kNoThumbnail);
    // The cache says newlyBroken once for the same bytes, so repaints do not repeat the report.
    if (result == ThumbnailCache::Result::newlyBroken)
        broken.append(PathAt(index));
    if (IsMarked(index)) {
        painter.setPen(QPen(kMarkedFrame, kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the line: half of it inside the cell.
        const int half = kFrameWidth / 2;
        // For a cell from 0 to 160 the lines run at 2 and 158, and the 4 wide pen covers 0 to 4
        // and 156 to 160, so nothing spills into the margin.
        painter.drawRect(cell.adjusted(half, half, -half, -half));
    }
    if (focused) {
        // In the margin around the cell, where it hides neither the picture nor the red frame.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(-2, -2, 1, 1));
    }
}

// --- Mouse ---------------------------------------------------------------------------------------

void ThumbnailGrid::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Remembered even if no cell was hit, because mouseMoveEvent() measures the drag distance from
    // here.
    m_PressPoint = event->position().toPoint();
    if (m_PressChanged)
        m_PressChanged(true);
    const qsizetype index = CellAt(m_PressPoint);
    if (index < 0)
        return;
    SelectCell(index, event->modifiers());
}

void ThumbnailGrid::SelectCell(qsizetype index, Qt::KeyboardModifiers pressed)
{
    // Shift with Ctrl extends the range as Shift alone does.
    const Qt::KeyboardModifiers modifiers = pressed & Qt::ShiftModifier
                                                ? Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                : pressed & Qt::ControlModifier;
    // True just while the view handles the click, so that whatever this triggers directly can tell
    // the change came from the grid.
    m_InOwnClick = true;
    m_View.ClickSelect(index, modifiers);
    m_InOwnClick = false;
    // Kept even if a Ctrl click has just unmarked the cell; CurrentCell() checks the marking
    // before using it.
    m_Current = index;
    // The list goes to the first marked row, not the clicked one: with 3 and 8 marked, a click on
    // 8 scrolls it to 3.
    if (const qsizetype first = FirstMarked(); first >= 0)
        m_View.ScrollToRow(first);
    update();
    // The grid is a single widget, so a screen reader learns of the new cell only through this
    // event, with the index as child number.
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(int(index));
        QAccessible::updateAccessibility(&focus);
    }
}

// --- Keyboard ------------------------------------------------------------------------------------

qsizetype ThumbnailGrid::CurrentCell() const
{
    const qsizetype count = Count();
    if (count == 0)
        return -1;
    if (m_Current >= 0 && m_Current < count && IsMarked(m_Current))
        return m_Current;
    // With nothing marked, FirstMarked() gives -1 and the first cell becomes the current one.
    return std::max<qsizetype>(FirstMarked(), 0);
}

qsizetype ThumbnailGrid::FirstMarked() const
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    // Takes the minimum, so the order of the marked rows does not matter.
    return marked.isEmpty() ? -1 : *std::min_element(marked.begin(), marked.end());
}

// Returns the cell a key leads to, or -1 for an empty grid or a key not handled here. Keys that
// would leave the grid stay at a valid index.
qsizetype ThumbnailGrid::KeyTarget(int key) const
{
    const qsizetype from = CurrentCell();
    if (from < 0)
        return -1;
    const qsizetype last = Count() - 1;
    const qsizetype columns = std::max(1, m_Layout.Columns());
    // A page is one row less than shown, so that a row of context remains: 5 columns and 4 rows
    // give 15 cells.
    const qsizetype page = columns * std::max(1, m_Layout.Rows() - 1);
    switch (key) {
    case Qt::Key_Left:
        return std::max<qsizetype>(from - 1, 0);
    case Qt::Key_Right:
        return std::min(from + 1, last);
    case Qt::Key_Up: // within the column, or nowhere
        return from - columns >= 0 ? from - columns : from;
    case Qt::Key_Down:
        return from + columns <= last ? from + columns : from;
    case Qt::Key_PageUp:
        // Stops in the top row of the same column: from 12 with 5 columns and a page of 15,
        // max(-3, 2) gives 2.
        return std::max<qsizetype>(from - page, from % columns);
    case Qt::Key_PageDown:
        // Near the end it goes down as many whole rows as remain. With 5 columns and last 22, cell
        // 13 gives 13 + 9 / 5 * 5 = 18; the integer division has to come first to stay in the
        // column.
        return from + page <= last ? from + page : from + (last - from) / columns * columns;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return -1;
    }
}

void ThumbnailGrid::keyPressEvent(QKeyEvent* event)
{
    const qsizetype target = KeyTarget(event->key());
    // Unhandled keys go to the base class, which lets them travel on to the parent.
    if (target < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key that leads nowhere keeps the marking: from the last row Down does not unmark the others.
    if (target != CurrentCell() || !IsMarked(target))
        SelectCell(target, event->modifiers() & Qt::ShiftModifier);
    // Also when the target is the current cell: after scrolling away with the wheel, the key
    // brings it back into view.
    EnsureVisible(target);
}

void ThumbnailGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The dotted focus frame depends on hasFocus(), so gaining or losing focus needs a repaint.
    update();
}

void ThumbnailGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ThumbnailGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_PressChanged)
        m_PressChanged(false);
}

void ThumbnailGrid::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    // While a button is held, Qt also delivers moves from outside the widget; those neither change
    // the path nor start a drag.
    if (!rect().contains(point))
        return;
    if (m_PressChanged)
        m_PressChanged(false);
    if (m_ShowPath)
        m_ShowPath(PathAt(CellAt(point)));
    const QPoint moved = point - m_PressPoint;
    // One axis alone has to exceed the distance: a move by (21, 0) starts a drag, one by (20, 20)
    // does not.
    if ((event->buttons() & Qt::LeftButton) &&
        (std::abs(moved.x()) > kDragDistance || std::abs(moved.y()) > kDragDistance) &&
        m_View.MarkedCount() > 0)
        StartDrag();
}

void ThumbnailGrid::wheelEvent(QWheelEvent* event)
{
    // Fine-grained devices send less than a notch per event, so the parts are summed: three events
    // of 40 make one step.
    m_WheelDelta += event->angleDelta().y();
    if (std::abs(m_WheelDelta) >= kWheelNotch) {
        const qsizetype limit = m_Layout.ScrollLimit(Count());
        // Turning the wheel up gives a positive delta and has to lower the position: 240 / -120 =
        // -2. The clamp keeps the result between 0 and the scroll limit.
        const qsizetype position = std::clamp<qsizetype>(Position() + m_WheelDelta / -kWheelNotch, 0, limit);
        m_WheelDelta = 0;
        if (position != Position())
            SetPosition(position);
    }
    // Accepted even at either end, so that a surrounding widget does not scroll instead.
    event->accept();
}

// --- Dragging ------------------------------------------------------------------------------------

QMimeData* ThumbnailGrid::MakeDragData() const
{
    return EntryDrag::MakeMimeData(m_View.MarkedEntries(), &m_View.Document(), false);
}

void ThumbnailGrid::StartDrag()
{
    // The view carries out the drag with its marked entries; the grid just passes itself along.
    m_View.DragMarkedEntries(this);
}
