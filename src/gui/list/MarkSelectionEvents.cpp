/*
 * Collects the rows the model signals as re-marked and turns each batch into accessibility events
 * for the target widget. Both signal handlers end in Schedule, which queues a single Flush however
 * many signals arrive before it runs. Flush asks the model for the marks as they are by then, so a
 * row's event tells its final state.
 */
#include "gui/list/MarkSelectionEvents.h"

#include "gui/list/ListModel.h"

#include <algorithm>
#include <QAccessible>
#include <QWidget>

MarkSelectionEvents::MarkSelectionEvents(ListModel& model, QWidget& target,
                                         std::function<int(qsizetype row)> childOfRow)
    : QObject(&target), m_Model(model), m_Target(target), m_ChildOfRow(std::move(childOfRow))
{
    connect(&model, &ListModel::RowMarkChanged, this, &MarkSelectionEvents::OnRowMarkChanged);
    connect(&model, &ListModel::MarksMoved, this, &MarkSelectionEvents::OnMarksMoved);
}

void MarkSelectionEvents::OnRowMarkChanged(qsizetype row)
{
    if (!m_TooMany) {
        // Repeats count too: the 17th signal of a batch ends the row-by-row telling, even if all
        // came from one row.
        if (m_Changed.size() < kRowsToldOneByOne)
            m_Changed.append(row);
        else
            m_TooMany = true;
    }
    Schedule();
}

void MarkSelectionEvents::OnMarksMoved()
{
    // The signal names no row, so rows gathered earlier in the batch go untold as well.
    m_TooMany = true;
    Schedule();
}

void MarkSelectionEvents::Schedule()
{
    if (m_Scheduled)
        return;
    m_Scheduled = true;
    QMetaObject::invokeMethod(this, &MarkSelectionEvents::Flush, Qt::QueuedConnection);
}

void MarkSelectionEvents::Send(QAccessibleEvent& event)
{
    if (m_Send)
        m_Send(event);
    else
        QAccessible::updateAccessibility(&event);
}

void MarkSelectionEvents::Flush()
{
    // After a direct call, the queued one still arrives and ends here.
    if (!m_Scheduled)
        return;
    m_Scheduled = false;
    // Emptied before sending, so changes signalled meanwhile form a new batch.
    QList<qsizetype> rows = std::exchange(m_Changed, {});
    const bool tooMany = std::exchange(m_TooMany, false);
    if (!tooMany) {
        // unique drops only neighbouring duplicates: 7, 2, 7 becomes 2, 7.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        const bool single = m_Model.MarkedCount() == 1;
        for (qsizetype row : std::as_const(rows)) {
            if (row >= m_Model.RowCount())
                continue;
            const bool marked = m_Model.IsMarked(row);
            const QAccessible::Event type = !marked  ? QAccessible::SelectionRemove
                                            : single ? QAccessible::Selection
                                                     : QAccessible::SelectionAdd;
            QAccessibleEvent event(&m_Target, type);
            event.setChild(m_ChildOfRow(row));
            Send(event);
        }
    }
    QAccessibleEvent within(&m_Target, QAccessible::SelectionWithin);
    Send(within);
}
