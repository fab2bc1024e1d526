#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A heartbeat on the user-interface thread: the longest gap between its beats, while it runs, is the
// longest time the thread went without handling events.
class StallProbe
{
public:
    StallProbe()
    {
        m_Heartbeat.setInterval(1);
        QObject::connect(&m_Heartbeat, &QTimer::timeout, &m_Heartbeat, [this] {
            const qint64 now = m_Clock.nsecsElapsed();
            m_Longest = qMax(m_Longest, now - m_Last);
            m_Last = now;
        });
    }

    void Start()
    {
        m_Clock.start();
        m_Last = 0;
        m_Heartbeat.start();
    }
    void Stop() { m_Heartbeat.stop(); }
    // Over every run since the probe was made.
    double LongestMs() const { return double(m_Longest) / 1e6; }

private:
    QElapsedTimer m_Clock;
    QTimer m_Heartbeat;
    qint64 m_Last = 0;
    qint64 m_Longest = 0;
};
