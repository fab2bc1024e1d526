#pragma once

#include "core/thumbnails/ThumbnailLayout.h"
#include "gui/thumbnails/ThumbnailCache.h"

#include <functional>
#include <QList>
#include <QPoint>
#include <QWidget>

class CatalogueEntry;
class CatalogueView;
class QMimeData;
class QScrollBar;

// The painted grid of the thumbnail pane: one cell per list row in list order, the marked rows
// framed in red. Clicks mark rows as clicks into the list do, and so do the arrow keys, Page Up and
// Down, Home and End from the current cell (with Shift they extend the marking); the cell under the
// mouse shows its file's path in the status bar; dragging marked cells drags their files.
class ThumbnailGrid : public QWidget
{
    Q_OBJECT

public:
    ThumbnailGrid(CatalogueView& view, QScrollBar& scrollBar, QWidget* parent);

    // Shows a file's full path in the status bar (empty for none).
    std::function<void(const QString&)> m_ShowPath;
    // Tells the user about broken thumbnails, once for each.
    std::function<void(const QStringList& paths)> m_ReportBroken;
    // Tells the pane whether a press in the grid is going on (the pane must not float meanwhile).
    std::function<void(bool pressed)> m_PressChanged;

    const ThumbnailLayout& Layout() const { return m_Layout; }
    void SetCellSize(QSize cell);
    void SetClientSize(QSize client, int scrollBarWidth);
    qsizetype Count() const;
    CatalogueEntry* EntryAt(qsizetype index) const;
    bool IsMarked(qsizetype index) const;
    QString PathAt(qsizetype index) const;
    qsizetype Position() const;
    void SetPosition(qsizetype position);

    void UpdateScrollBar();
    // Scrolls the cell of `index` into view; -1 means the first marked row.
    void EnsureVisible(qsizetype index);
    // The scroll bar's range as rows of cells: 0 to this.
    qsizetype ScrollRange() const { return m_Layout.NeededRows(Count()); }
    qsizetype CellAt(QPoint point) const { return m_Layout.CellAt(point, Position(), Count()); }
    // True while a click of the grid itself changes the marking.
    bool InOwnClick() const { return m_InOwnClick; }
    // The cell the keys move from: the one clicked or reached by key last while it is still marked,
    // else the first marked one, else the first; -1 without rows.
    qsizetype CurrentCell() const;
    // What a drag of the marked cells carries: their entries and their files.
    QMimeData* MakeDragData() const;
    // Marks rows for a click or key on `index` with these keys and makes it the current cell.
    void SelectCell(qsizetype index, Qt::KeyboardModifiers modifiers);
    CatalogueView& View() const { return m_View; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The first marked row, or -1.
    qsizetype FirstMarked() const;
    // The cell a key leads to from the current one; -1 for keys the grid does not take.
    qsizetype KeyTarget(int key) const;
    void PaintCell(QPainter& painter, qsizetype index, bool focused, QStringList& broken);
    void StartDrag();

    CatalogueView& m_View;
    QScrollBar& m_ScrollBar;
    ThumbnailLayout m_Layout;
    ThumbnailCache m_Cache;
    QPoint m_PressPoint;
    qsizetype m_Current = -1;
    bool m_InOwnClick = false;
    int m_WheelDelta = 0;
};
