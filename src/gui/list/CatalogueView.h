#pragma once

#include "core/catalogue/ExistenceChecker.h"
#include "core/catalogue/ListOperations.h"
#include "core/catalogue/ListViewPort.h"
#include "core/catalogue/PaneMessage.h"

#include <functional>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QPoint>
#include <QSet>
#include <QTableView>
#include <QTimer>

class ListDelegate;
class ListModel;
class ProjectDocument;
class UserMessages;
class QDropEvent;
class QMenu;
class QMimeData;

// The catalogue list: a table over the document's displayed list. Marked rows are its selection,
// kept by the model, so that marking a million rows costs no more than a loop. Clicks and keys mark
// rows as a list control does and announce the single marked entry to the panes; the program's own
// changes of the marks (the list operations) stay quiet.
class CatalogueView : public QTableView, public ListViewPort
{
    Q_OBJECT

public:
    CatalogueView(ProjectDocument& doc, UserMessages& messages, QWidget* parent = nullptr);
    ~CatalogueView() override;

    ListOperations& Operations() { return m_Operations; }
    ListModel& Model() { return *m_Model; }
    ProjectDocument& Document() { return m_Doc; }

    // ListViewPort
    bool IsMarked(qsizetype row) const override;
    void SetMarked(qsizetype row, bool marked) override;
    QList<qsizetype> MarkedRows() const override;
    qsizetype MarkedCount() const override;
    void SetRowCount(qsizetype rows) override;
    void RedrawAll() override;
    void RedrawRow(qsizetype row) override;
    void ScrollToRow(qsizetype row) override;
    void WidenColumnsFor(qsizetype first, qsizetype count) override;
    void FitColumnWidths() override;
    // What the empty list shows and says to screen readers.
    static QString EmptyHint();

    qsizetype RowCount() const;
    // The entries of the marked rows, in row order.
    QList<CatalogueEntry*> MarkedEntries() const;
    // Drags the marked rows' entries out of `source` (the list or the thumbnail pane), pending text
    // edits written first; returns once the drag ended.
    void DragMarkedEntries(QWidget* source);
    // After a project was opened or made: lets the user choose which entries to show (every entry
    // without a chooser), tests which files exist when asked to and sorts by file name. The columns
    // and their order stay as they are.
    void OnInitialUpdate(bool testExistence);
    // Tests which displayed entries' files exist. A short list is tested at once; a long one on a
    // worker, whose answers paint the rows red as they come (the counters follow them).
    void TestExistence();
    bool TestsExistence() const;
    static constexpr qsizetype kExistenceAtOnce = 5000;
    // Chooses the entries shown after a project with entries was opened: the search dialog.
    std::function<void()> m_ChooseShownEntries;
    // Sorts the displayed list by a column; the same entries stay marked. A long list takes its
    // keys here and is put in order on a worker; the rows change once the order is there, unless
    // they changed meanwhile.
    void Sort(int column, bool ascending);
    static constexpr qsizetype kSortAtOnce = 200000;
    // Stored media records a sort on this thread may decode for its keys (some 40 ms' worth).
    static constexpr qsizetype kDecodeAtOnce = 20000;
    bool IsSorting() const;
    // The column the rows are sorted by; -1 once rows were appended after the last sort.
    int SortColumn() const { return m_SortColumn; }
    bool SortAscending() const { return m_SortAscending; }

    // The column order as stored in the settings ("0;1;2;...;") and back.
    QString ColumnOrder() const;
    void RestoreColumnOrder(const QString& order);

    // The list's part of the broadcast: it hands out the marked rows one by one.
    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args);

    // Marks `row` as a click on it with these keys does (Shift: range, Ctrl: toggle) and announces it.
    void ClickSelect(qsizetype row, Qt::KeyboardModifiers modifiers) { MarkByUser(row, modifiers); }

    // Copies the text of the cell under the last right click (or under the mouse at Ctrl+C).
    void CopyCell();
    void SetContextMenu(QMenu* menu) { m_ContextMenu = menu; }

    // Inserts what is dropped onto the list (entries or file paths); false when it has neither.
    std::function<bool(const QMimeData&)> m_InsertData;

Q_SIGNALS:
    void PaneMessageReceived(PaneMessage message);
    // A list key was pressed (Entf, Strg+M/D/T/S/C): the command to run.
    void CommandRequested(int id);
    // The rows are in the order of the last Sort (also when it ran on a worker).
    void Sorted();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The entries of the rows from `first` whose texts the column widths are fitted to.
    QList<CatalogueEntry*> MeasuredEntries(qsizetype first, qsizetype count) const;
    void SetUpHeader();
    void ClearSortIndicator();
    void OnHeaderClicked(int column);
    // The user's marking: a plain click marks only the row, Ctrl toggles it, Shift marks the range
    // from the anchor row.
    void MarkByUser(qsizetype row, Qt::KeyboardModifiers modifiers);
    void AnnounceUserChange(qsizetype changedRow);
    bool HandleListKey(QKeyEvent* event, bool execute);
    // Drags the marked rows out once the pointer left the zone around the press on a marked row.
    bool StartDragIfMoved(const QPoint& position);
    bool AcceptsDrop(const QDropEvent& event) const;

    // Puts the rows in `order` (row i gets the entry of row order[i]) and tells the panes.
    void ApplyOrder(const QList<qsizetype>& order);
    // Copies the next slice of the displayed entries' paths; the test starts with the last one.
    void GatherPaths();
    // Takes a share of the worker's answers; answers for entries gone meanwhile are dropped.
    void ApplyExistence(const ExistenceResults& results);

    ProjectDocument& m_Doc;
    UserMessages& m_Messages;
    ListModel* m_Model;
    ListDelegate* m_Delegate;
    ListOperations m_Operations;
    QMenu* m_ContextMenu = nullptr;
    QPoint m_CopyPoint;        // in viewport coordinates
    QPoint m_DragFrom{-1, -1}; // where the left button went down on a marked row
    QElapsedTimer m_DragTimer; // since then
    qsizetype m_Anchor = -1;
    bool m_KeyMoving = false; // the current cell moves by a navigation key
    int m_SortColumn = 0;
    bool m_SortAscending = true;
    ExistenceChecker* m_Existence;
    // The rows when the running test started; once they changed, the entries still in the project.
    quint64 m_ExistenceRows = 0;
    quint64 m_LiveRows = 0;
    QSet<const CatalogueEntry*> m_LiveEntries;
    // The order being worked out on a worker, and the rows it is for.
    QFutureWatcher<QList<qsizetype>>* m_Sorting;
    quint64 m_SortJob = 0;
    quint64 m_SortRows = 0;
    // The paths copied so far for the test to start.
    QTimer m_GatherTimer;
    std::vector<ExistenceChecker::PathCopy> m_Gathered;
    static constexpr qsizetype kGatherSlice = 200000;
    // The existence test of an opened project waits for its first sort.
    bool m_ExistenceAfterSort = false;
    static constexpr int kExistenceDelayMs = 15;
};
