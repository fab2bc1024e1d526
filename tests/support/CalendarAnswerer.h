#pragma once

#include "gui/kit/CalendarPopup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QTimer>

// Answers the calendar pop-up as soon as it is open: notes the text, the date shown and the anchor it
// opened with, then picks `pick` with Enter, or closes the pop-up with Escape when no day is given.
class CalendarAnswerer : public QObject
{
public:
    explicit CalendarAnswerer(QDate pick) : m_Pick(pick)
    {
        m_Timer.setInterval(10);
        connect(&m_Timer, &QTimer::timeout, this, [this] { Answer(); });
        m_Timer.start();
    }

    int m_Opened = 0;
    QString m_Text;
    QDate m_Shown;
    QRect m_Anchor;

private:
    void Answer()
    {
        auto* calendar = qobject_cast<CalendarPopup*>(QApplication::activeModalWidget());
        if (!calendar || !calendar->isVisible())
            return;
        ++m_Opened;
        m_Text = calendar->m_Text;
        m_Shown = calendar->Calendar()->selectedDate();
        m_Anchor = calendar->m_Anchor;
        if (!m_Pick.isValid()) {
            QTest::keyClick(calendar->Calendar(), Qt::Key_Escape);
            return;
        }
        calendar->Calendar()->setSelectedDate(m_Pick);
        QTest::keyClick(calendar->Calendar()->findChild<QAbstractItemView*>(), Qt::Key_Return);
    }

    QDate m_Pick;
    QTimer m_Timer;
};
