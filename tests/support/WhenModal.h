#pragma once

#include <functional>
#include <QApplication>
#include <QTimer>

// Runs `act` once the modal window of type T opens, from within its own event loop: for dialogs
// that a command opens with exec(). `act` must close the window. Lives as long as the test waits.
template <typename T> class WhenModal : public QObject
{
public:
    explicit WhenModal(std::function<void(T&)> act) : m_Act(std::move(act))
    {
        m_Timer.setInterval(10);
        connect(&m_Timer, &QTimer::timeout, this, [this] {
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible())
                return;
            m_Timer.stop();
            m_Seen = true;
            m_Act(*modal);
        });
        m_Timer.start();
    }

    bool Seen() const { return m_Seen; }

private:
    std::function<void(T&)> m_Act;
    QTimer m_Timer;
    bool m_Seen = false;
};
