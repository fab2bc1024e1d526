#include "gui/list/CatalogueView.h"

#include "core/catalogue/ExistenceChecker.h"
#include "core/catalogue/ListSort.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/UserMessages.h"
#include "gui/kit/CommandIds.h"
#include "gui/list/CatalogueViewAccessible.h"
#include "gui/list/ColumnWidthFitter.h"
#include "gui/list/EntryDrag.h"
#include "gui/list/ListDelegate.h"
#include "gui/list/ListModel.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>

using namespace Qt::StringLiterals;

CatalogueView::CatalogueView(ProjectDocument& doc, UserMessages& messages, QWidget* parent)
    : QTableView(parent), m_Doc(doc), m_Messages(messages), m_Model(new ListModel(doc, this)),
      m_Delegate(new ListDelegate(this)), m_Operations(doc, *this), m_Existence(new ExistenceChecker(this)),
      m_Sorting(new QFutureWatcher<QList<qsizetype>>(this))
{
    CatalogueViewAccessible::InstallFactory();
    connect(m_Existence, &ExistenceChecker::Checked, this, &CatalogueView::ApplyExistence);
    // A long list's paths are copied in slices, one per turn of the event loop.
    m_GatherTimer.setInterval(0);
    connect(&m_GatherTimer, &QTimer::timeout, this, &CatalogueView::GatherPaths);
    setObjectName(u"Liste"_s);
    setAccessibleName(u"Liste"_s);
    setAccessibleDescription(EmptyHint());
    setModel(m_Model);
    setItemDelegate(m_Delegate);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Rows of one height let the view place a million of them without asking for each.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    SetUpHeader();
}

CatalogueView::~CatalogueView() = default;

void CatalogueView::SetUpHeader()
{
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    connect(header, &QHeaderView::sectionClicked, this, &CatalogueView::OnHeaderClicked);
}

// --- ListViewPort -------------------------------------------------------------------------------

bool CatalogueView::IsMarked(qsizetype row) const
{
    return m_Model->IsMarked(row);
}

// Changes a mark without moving the anchor or telling the panes; that is left to MarkByUser.
void CatalogueView::SetMarked(qsizetype row, bool marked)
{
    m_Model->SetMarked(row, marked);
    viewport()->update();
}

QList<qsizetype> CatalogueView::MarkedRows() const
{
    return m_Model->MarkedRows();
}

qsizetype CatalogueView::MarkedCount() const
{
    return m_Model->MarkedCount();
}

// To be called after the displayed list has changed its length. Growing from 50 to 60 rows counts
// as appending and clears the arrow; growing from 0 to 50 is a first filling and keeps it.
void CatalogueView::SetRowCount(qsizetype rows)
{
    // Rows appended at the end (a drop, a paste) leave the list unsorted: no column shows an arrow, and
    // the next click on a header sorts from A.
    if (rows > m_Model->RowCount() && m_Model->RowCount() > 0)
        ClearSortIndicator();
    m_Model->SetRowCount(rows);
    // The anchor's row is gone; a later Shift click would otherwise build a range from a row that
    // does not exist.
    if (m_Anchor >= rows)
        m_Anchor = -1;
    // Screen readers hear the hint the empty list shows.
    setAccessibleDescription(rows == 0 ? EmptyHint() : QString());
}

QString CatalogueView::EmptyHint()
{
    return u"Dateien oder Ordner hierher ziehen – oder »Ordner hinzufügen …«"_s;
}

void CatalogueView::paintEvent(QPaintEvent* event)
{
    // The table paints first and the hint goes on top, onto the viewport, where a scroll area's
    // contents are drawn.
    QTableView::paintEvent(event);
    if (RowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    constexpr int kMargin = 16;
    painter.drawText(viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, EmptyHint());
}

qsizetype CatalogueView::RowCount() const
{
    return m_Model->RowCount();
}

void CatalogueView::RedrawAll()
{
    m_Model->RedrawAll();
    viewport()->update();
}

void CatalogueView::RedrawRow(qsizetype row)
{
    m_Model->RedrawRow(row);
}

void CatalogueView::ScrollToRow(qsizetype row)
{
    scrollTo(m_Model->index(int(row), 0));
}

// Picks the entries whose texts decide the column widths. A million rows give a step of 500 and
// thus 2000 entries; below 4000 rows the step is 1 and no row is left out.
QList<CatalogueEntry*> CatalogueView::MeasuredEntries(qsizetype first, qsizetype count) const
{
    // Of many rows an even spread is measured: their texts are alike, and measuring every one of a
    // million rows would hold the window for a second.
    constexpr qsizetype kMeasuredRows = 2000;
    const qsizetype step = qMax<qsizetype>(1, count / kMeasuredRows);
    QList<CatalogueEntry*> entries;
    for (qsizetype row = first; row < first + count; row += step) {
        // Rows without an entry are passed over, so the result may be shorter than the number of
        // rows visited.
        if (CatalogueEntry* entry = m_Model->EntryAt(row))
            entries.append(entry);
    }
    return entries;
}

// Columns only grow here, so a width the user has enlarged survives when rows are added.
void CatalogueView::WidenColumnsFor(qsizetype first, qsizetype count)
{
    const QList<CatalogueEntry*> entries = MeasuredEntries(first, count);
    if (entries.isEmpty())
        return;
    const QList<int> widths = ColumnWidthFitter(fontMetrics(), &m_Doc).Fit(entries);
    for (int column = 0; column < widths.size(); ++column) {
        if (columnWidth(column) < widths[column])
            setColumnWidth(column, widths[column]);
    }
}

// Unlike WidenColumnsFor this sets the fitted width in either direction, so widths changed by hand
// are lost.
void CatalogueView::FitColumnWidths()
{
    const QList<int> widths = ColumnWidthFitter(fontMetrics(), &m_Doc).Fit(MeasuredEntries(0, RowCount()));
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths[column]);
}

// --- Project -------------------------------------------------------------------------------------

void CatalogueView::OnInitialUpdate(bool testExistence)
{
    // The answers of a test still running are about the entries before.
    m_Existence->Cancel();
    m_GatherTimer.stop();
    m_ExistenceAfterSort = false;
    m_Doc.RebuildDriveList();
    m_Doc.Broadcast(PaneMessage::ResetDlg);
    SetRowCount(0);
    // Reading a project fills only the master list; what is shown is the user's choice.
    m_Doc.DisplayedList().RemoveAll();
    if (!m_Doc.MasterList().IsEmpty()) {
        if (m_ChooseShownEntries)
            m_ChooseShownEntries();
        else
            m_Doc.DisplayedList().Assign(
                QList<CatalogueEntry*>(m_Doc.MasterList().begin(), m_Doc.MasterList().end()));
    }
    SetRowCount(m_Doc.DisplayedList().GetSize());
    // The sort of a long list starts first: the rows wait for it, the existence test does not.
    Sort(0, true);
    FitColumnWidths();
    if (testExistence && !m_Doc.MasterList().IsEmpty()) {
        // A long list's paths are gathered once its rows are sorted, a little later, so that the
        // window answers in between and the sort has the processors first.
        if (m_Doc.DisplayedList().GetSize() <= kExistenceAtOnce)
            TestExistence();
        else if (IsSorting())
            m_ExistenceAfterSort = true;
        else
            QTimer::singleShot(kExistenceDelayMs, this, &CatalogueView::TestExistence);
    }
}

void CatalogueView::TestExistence()
{
    m_GatherTimer.stop();
    const EntryList& displayed = m_Doc.DisplayedList();
    if (displayed.GetSize() <= kExistenceAtOnce) {
        m_Existence->Cancel();
        m_Operations.ExistenceTest();
        return;
    }
    m_Existence->Cancel();
    m_LiveEntries.clear();
    m_ExistenceRows = m_Model->Generation();
    m_Gathered.clear();
    m_Gathered.reserve(size_t(displayed.GetSize()));
    m_GatherTimer.start();
}

void CatalogueView::GatherPaths()
{
    const EntryList& displayed = m_Doc.DisplayedList();
    // The rows changed between two slices: the paths gathered so far may be of entries gone.
    if (m_Model->Generation() != m_ExistenceRows) {
        TestExistence();
        return;
    }
    const qsizetype first = qsizetype(m_Gathered.size());
    const qsizetype count = qMin(kGatherSlice, displayed.GetSize() - first);
    ExistenceChecker::CopyPaths(
        QList<CatalogueEntry*>(displayed.begin() + first, displayed.begin() + first + count), &m_Doc,
        m_Gathered);
    if (qsizetype(m_Gathered.size()) < displayed.GetSize())
        return;
    m_GatherTimer.stop();
    m_Existence->Start(std::move(m_Gathered));
    m_Gathered = {};
}

bool CatalogueView::TestsExistence() const
{
    return m_GatherTimer.isActive() || m_Existence->IsRunning();
}

void CatalogueView::ApplyExistence(const ExistenceResults& results)
{
    if (results.m_Job != m_Existence->Job())
        return;
    // While the rows are those the test started with, every entry answered is still there; after
    // a removal or another search, only the entries the project still holds take their answer.
    const bool sameRows = m_Model->Generation() == m_ExistenceRows;
    if (!sameRows && (m_LiveEntries.isEmpty() || m_LiveRows != m_Model->Generation())) {
        m_LiveEntries = QSet<const CatalogueEntry*>(m_Doc.MasterList().begin(), m_Doc.MasterList().end());
        m_LiveRows = m_Model->Generation();
    }
    qsizetype missingChange = 0;
    for (size_t i = 0; i < results.m_Entries.size(); ++i) {
        auto* entry = const_cast<CatalogueEntry*>(results.m_Entries[i]);
        if (!sameRows && !m_LiveEntries.contains(entry))
            continue;
        missingChange += (entry->m_Exists != 0) - (results.m_Exists[i] != 0);
        entry->m_Exists = results.m_Exists[i];
    }
    // With the rows the test started with, every answered entry is a displayed one.
    if (sameRows)
        m_Model->RedrawExistence(missingChange);
    else
        m_Model->RedrawAll();
    viewport()->update();
}

void CatalogueView::Sort(int column, bool ascending)
{
    horizontalHeader()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_SortColumn = column;
    m_SortAscending = ascending;
    const quint64 job = ++m_SortJob;
    EntryList& displayed = m_Doc.DisplayedList();
    if (displayed.GetSize() <= 1) {
        m_Doc.Broadcast(PaneMessage::ListeChange);
        return;
    }
    const QList<CatalogueEntry*> before(displayed.begin(), displayed.end());
    // The keys are taken here, where the entries live; a worker sees only them.
    ListSort::SortKeys keys = ListSort::KeysOf(before, column, &m_Doc);
    if (displayed.GetSize() <= kSortAtOnce && keys.m_StoredMedia.size() <= kDecodeAtOnce) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ApplyOrder(ListSort::OrderOf(keys, ascending));
        QApplication::restoreOverrideCursor();
        return;
    }
    m_SortRows = m_Model->Generation();
    viewport()->setCursor(Qt::BusyCursor);
    m_Sorting->disconnect(this);
    connect(m_Sorting, &QFutureWatcher<QList<qsizetype>>::finished, this, [this, job] {
        if (job != m_SortJob)
            return;
        viewport()->unsetCursor();
        // Rows removed, added or chosen anew meanwhile: the order is about rows that are gone.
        if (m_SortRows == m_Model->Generation() && m_Sorting->future().resultCount() > 0)
            ApplyOrder(m_Sorting->result());
        if (m_ExistenceAfterSort) {
            m_ExistenceAfterSort = false;
            QTimer::singleShot(kExistenceDelayMs, this, &CatalogueView::TestExistence);
        }
    });
    m_Sorting->setFuture(QtConcurrent::run(
        [keys = std::move(keys), ascending] { return ListSort::OrderOf(keys, ascending); }));
}

bool CatalogueView::IsSorting() const
{
    return m_Sorting->isRunning();
}

void CatalogueView::ApplyOrder(const QList<qsizetype>& order)
{
    EntryList& displayed = m_Doc.DisplayedList();
    if (order.size() == displayed.GetSize()) {
        QList<CatalogueEntry*> sorted;
        sorted.reserve(order.size());
        for (qsizetype index : order)
            sorted.append(displayed[index]);
        displayed.Assign(std::move(sorted));
        m_Model->Reorder(order);
        m_Anchor = -1;
    }
    m_Doc.Broadcast(PaneMessage::ListeChange);
    Q_EMIT Sorted();
}

void CatalogueView::ClearSortIndicator()
{
    // No column has the number -1, so the next header click counts as a new column and sorts
    // ascending.
    m_SortColumn = -1;
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

// A click on the column already sorted ascending turns it to descending; in the other cases the
// sort is ascending, so repeated clicks alternate.
void CatalogueView::OnHeaderClicked(int column)
{
    // The header shows our own indicator; undo the header's idea of it before sorting.
    const bool ascending = !(column == m_SortColumn && m_SortAscending);
    Sort(column, ascending);
}

// Writes the columns' logical numbers from left to right, each followed by a semicolon. With the
// last of three columns dragged to the front the result is "2;0;1;".
QString CatalogueView::ColumnOrder() const
{
    QString order;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        order += QString::number(header->logicalIndex(visual)) + u';';
    return order;
}

// Reads what ColumnOrder wrote. Parts that are no number, out of range or repeated are skipped,
// and columns not named end up behind the named ones in their previous order.
void CatalogueView::RestoreColumnOrder(const QString& order)
{
    QHeaderView* header = horizontalHeader();
    const QStringList parts = order.split(u';', Qt::SkipEmptyParts);
    QList<int> logical;
    for (const QString& part : parts.mid(0, header->count())) {
        bool ok = false;
        const int column = part.trimmed().toInt(&ok);
        if (ok && column >= 0 && column < header->count() && !logical.contains(column))
            logical.append(column);
    }
    // Places the columns from the left. The visual index is looked up anew for each, since the
    // moves before it may have shifted the column.
    for (int visual = 0; visual < logical.size(); ++visual)
        header->moveSection(header->visualIndex(logical[visual]), visual);
}

// --- The user's marking --------------------------------------------------------------------------

void CatalogueView::MarkByUser(qsizetype row, Qt::KeyboardModifiers modifiers)
{
    if (row < 0 || row >= RowCount())
        return;
    bool changed = false;
    const auto mark = [&](qsizetype i, bool on) {
        if (m_Model->IsMarked(i) != on) {
            m_Model->SetMarked(i, on);
            changed = true;
        }
    };
    // Shift marks exactly the rows from the anchor to this one and leaves the anchor alone. With
    // the anchor at 3, Shift on row 6 marks 3 to 6; Shift on row 1 then marks 1 to 3 and unmarks 4
    // to 6. Without an anchor the branches below apply.
    if ((modifiers & Qt::ShiftModifier) && m_Anchor >= 0) {
        const qsizetype first = std::min(m_Anchor, row);
        const qsizetype last = std::max(m_Anchor, row);
        // MarkedRows returns a list of its own, so marks can be changed while walking through it.
        for (qsizetype marked : MarkedRows()) {
            if (marked < first || marked > last)
                mark(marked, false);
        }
        for (qsizetype i = first; i <= last; ++i)
            mark(i, true);
    } else if (modifiers & Qt::ControlModifier) {
        mark(row, !m_Model->IsMarked(row));
        m_Anchor = row;
    } else {
        // Unmarks the other rows and leaves this one untouched if it is marked already, so that
        // `changed` stays false when nothing differs.
        for (qsizetype marked : MarkedRows())
            mark(marked, marked == row);
        mark(row, true);
        m_Anchor = row;
    }
    // A click on the row that is already the only marked one changes nothing: the panes are not told,
    // so a film playing there plays on.
    if (!changed)
        return;
    viewport()->update();
    AnnounceUserChange(row);
}

// With rows 4 and 7 marked, a Ctrl click on 7 leaves one mark, but row 7 is no longer marked, so
// neither branch sends anything.
void CatalogueView::AnnounceUserChange(qsizetype changedRow)
{
    // The panes follow the single marked entry and are cleared whenever zero or several rows are
    // marked; a row that was unmarked does not announce the one left.
    if (MarkedCount() != 1) {
        m_Doc.Broadcast(PaneMessage::ListeToDlg);
        m_Doc.Broadcast(PaneMessage::ListeMark);
    } else if (IsMarked(changedRow)) {
        CatalogueEntry* entry = m_Model->EntryAt(changedRow);
        m_Doc.Broadcast(PaneMessage::ListeToDlg, entry);
        m_Doc.Broadcast(PaneMessage::ListeMark, entry);
    }
}

void CatalogueView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Forgets the previous press, so a press beside the rows or with another button cannot start a
    // drag.
    m_DragFrom = QPoint(-1, -1);
    if (event->button() == Qt::LeftButton && index.isValid()) {
        MarkByUser(index.row(), event->modifiers());
        // A Ctrl click that has just unmarked the row does not prepare a drag.
        if (IsMarked(index.row())) {
            m_DragFrom = event->position().toPoint();
            m_DragTimer.start();
        }
    } else if (event->button() == Qt::RightButton) {
        m_CopyPoint = event->position().toPoint();
    }
    // The table may move its current index here; currentChanged ignores that because m_KeyMoving
    // is false.
    QTableView::mousePressEvent(event);
}

void CatalogueView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Reacts to key presses that reach another row; a move within the row, a mouse click or a
    // change by the program marks nothing.
    if (!m_KeyMoving || !current.isValid() || current.row() == previous.row())
        return;
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    // Ctrl with an arrow key moves without marking, so that Ctrl+Space can then toggle a distant
    // row. With Shift held, the range from the anchor is marked, whether or not Ctrl is down.
    if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::ShiftModifier))
        MarkByUser(current.row(), modifiers & Qt::ShiftModifier);
}

// Tells whether the key is one of the list's own and, if `execute` is set, also requests its
// command. event asks without executing, keyPressEvent executes.
bool CatalogueView::HandleListKey(QKeyEvent* event, bool execute)
{
    static const QList<std::pair<QKeyCombination, int>> keys{
        {QKeyCombination(Qt::Key_Delete), CommandIds::kRemoveMarked},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Delete), CommandIds::kRemoveMarked},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_M), CommandIds::kMarkAll},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_D), CommandIds::kMarkNone},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_T), CommandIds::kMarkInvert},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_S), CommandIds::kShowOnlyMarked},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_C), CommandIds::kCopyCell},
    };
    // The modifiers must match exactly: Shift+Delete is not taken for Delete.
    const QKeyCombination pressed = event->keyCombination();
    for (const auto& [key, command] : keys) {
        if (key != pressed)
            continue;
        if (execute) {
            if (command == CommandIds::kCopyCell)
                m_CopyPoint = viewport()->mapFromGlobal(QCursor::pos());
            // Posted, as a command from the menu would be.
            QMetaObject::invokeMethod(
                this, [this, command] { Q_EMIT CommandRequested(command); }, Qt::QueuedConnection);
        }
        return true;
    }
    return false;
}

bool CatalogueView::event(QEvent* event)
{
    // The list's own keys win over the window's shortcuts (Strg+S shows the marked rows here and
    // saves elsewhere).
    if (event->type() == QEvent::ShortcutOverride && HandleListKey(static_cast<QKeyEvent*>(event), false)) {
        // Accepting the override makes Qt deliver the key as an ordinary press, and keyPressEvent
        // then executes it.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void CatalogueView::keyPressEvent(QKeyEvent* event)
{
    if (HandleListKey(event, true))
        return;
    if (event->key() == Qt::Key_Space && currentIndex().isValid()) {
        // Space marks the current row alone, as a plain click does; with Ctrl it toggles the row.
        MarkByUser(currentIndex().row(),
                   event->modifiers() & Qt::ControlModifier ? Qt::ControlModifier : Qt::NoModifier);
        return;
    }
    // The table's key handling calls currentChanged while this is set, which is how a move by key
    // is told from other moves.
    m_KeyMoving = true;
    QTableView::keyPressEvent(event);
    m_KeyMoving = false;
}

void CatalogueView::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    // The request pointer carries no type; for this message the sender must have passed a
    // MarkedRowCursor.
    if (message == PaneMessage::GetSelectedItem && args.request)
        m_Operations.GetSelectedItem(*static_cast<MarkedRowCursor*>(args.request));
    Q_EMIT PaneMessageReceived(message);
}

// --- Context menu and copying a cell -------------------------------------------------------------

void CatalogueView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_ContextMenu)
        return;
    // A menu opened by key has no useful pointer position, so the middle of the current cell is
    // taken.
    if (event->reason() != QContextMenuEvent::Mouse)
        m_CopyPoint = visualRect(currentIndex()).center();
    else
        m_CopyPoint = viewport()->mapFromGlobal(event->globalPos());
    m_ContextMenu->exec(event->globalPos());
}

void CatalogueView::CopyCell()
{
    // The point is in viewport coordinates and comes from the last right click, context menu or
    // Ctrl+C. It is resolved only now, so it means the cell that lies there at this moment.
    const QModelIndex index = indexAt(m_CopyPoint);
    if (!index.isValid()) {
        m_Messages.ShowMessage(u"Keine Zelle unter dem Mauszeiger zum Kopieren"_s);
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) {
        m_Messages.ShowMessage(u"Fehler beim Kopieren in die Zwischenablage"_s);
        return;
    }
    clipboard->setText(index.data(Qt::DisplayRole).toString());
}

// --- Dragging rows out and dropping onto the list --------------------------------------------------

namespace {

// Farther than the desktop's usual distance: a slightly shaky click must not become a drag.
constexpr int kDragDistance = 20;

} // namespace

// Starts a drag once the pointer has gone 20 pixels, counted as horizontal plus vertical distance,
// or has moved at all after the desktop's drag time. From (10, 10) to (22, 19) is 12 + 9 = 21,
// enough at once. A negative x means that no press is waiting to become a drag.
bool CatalogueView::StartDragIfMoved(const QPoint& position)
{
    if (m_DragFrom.x() < 0)
        return false;
    const bool moved = (position - m_DragFrom).manhattanLength() >= kDragDistance;
    const bool held = m_DragTimer.elapsed() >= QApplication::startDragTime() && position != m_DragFrom;
    if (!moved && !held)
        return false;
    // Reset before the drag begins, so further moves of the same press cannot start a second one.
    m_DragFrom = QPoint(-1, -1);
    DragMarkedEntries(this);
    return true;
}

QList<CatalogueEntry*> CatalogueView::MarkedEntries() const
{
    QList<qsizetype> rows = MarkedRows();
    // The entries are handed over in display order, whatever order the marks are reported in.
    std::sort(rows.begin(), rows.end());
    QList<CatalogueEntry*> entries;
    for (qsizetype row : rows)
        entries.append(m_Model->EntryAt(row));
    return entries;
}

void CatalogueView::DragMarkedEntries(QWidget* source)
{
    // The text pane's pending edits travel with the entries.
    m_Doc.Broadcast(PaneMessage::DlgToListe);
    EntryDrag::StartEntryDrag(source, MarkedEntries(), &m_Doc);
}

void CatalogueView::mouseMoveEvent(QMouseEvent* event)
{
    // Once a drag has started, the table must not treat the same movement as its own.
    if ((event->buttons() & Qt::LeftButton) && StartDragIfMoved(event->position().toPoint()))
        return;
    QTableView::mouseMoveEvent(event);
}

void CatalogueView::mouseReleaseEvent(QMouseEvent* event)
{
    m_DragFrom = QPoint(-1, -1);
    QTableView::mouseReleaseEvent(event);
}

// Refuses data when no insert callback is set, when the drag began in this list, or when EntryDrag
// cannot insert it. The three drop handlers all ask here, so they agree.
bool CatalogueView::AcceptsDrop(const QDropEvent& event) const
{
    return m_InsertData && !EntryDrag::ComesFromList(event.source(), *this) &&
           EntryDrag::CanInsert(*event.mimeData());
}

void CatalogueView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptsDrop(*event))
        return;
    // Copy is chosen whatever the source proposes, so that it has no reason to remove its data as
    // after a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CatalogueView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!AcceptsDrop(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CatalogueView::dropEvent(QDropEvent* event)
{
    // AcceptsDrop comes first because it also checks that the callback exists. If the callback
    // returns false, the drop is not accepted as a copy.
    if (!AcceptsDrop(*event) || !m_InsertData(*event->mimeData()))
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
