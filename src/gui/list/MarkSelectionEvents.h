#pragma once

#include <functional>
#include <QList>
#include <QObject>

class ListModel;
class QAccessibleEvent;
class QWidget;

// Tells assistive technology how the marks changed, as a list or table tells of its selection. The
// rows changed by one action are gathered and told once control is back in the event loop: after a
// change of a few rows each row's item is told as added to or removed from the selection (or as the
// new single selection when one marked row is left); after any change, that the selection within the
// widget changed. Marking a million rows thus sends one event, not a million.
class MarkSelectionEvents : public QObject
{
    Q_OBJECT

public:
    // `childOfRow` gives the index of a row's item among the children of `target`'s interface.
    MarkSelectionEvents(ListModel& model, QWidget& target, std::function<int(qsizetype row)> childOfRow);

    // Up to this many changed rows are told one by one.
    static constexpr qsizetype kRowsToldOneByOne = 16;

    // Sends what is gathered now instead of on the next turn of the event loop.
    void Flush();
    // Where the events go; QAccessible::updateAccessibility unless replaced (tests record them).
    std::function<void(QAccessibleEvent& event)> m_Send;

private:
    void OnRowMarkChanged(qsizetype row);
    void OnMarksMoved();
    void Schedule();
    void Send(QAccessibleEvent& event);

    ListModel& m_Model;
    QWidget& m_Target;
    std::function<int(qsizetype)> m_ChildOfRow;
    QList<qsizetype> m_Changed; // the rows changed since the last flush, as long as they are few
    bool m_TooMany = false;
    bool m_Scheduled = false;
};
