#pragma once

#include <memory>
#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

// For work on the user-interface thread whose length is not known beforehand (walking a dropped
// folder tree): a wait cursor at once and, once the work has taken half a second, a window over
// `parent` that tells what is being done and offers "Abbrechen". The work calls Tick() often, which
// lets the windows paint now and then.
class BusyProgress
{
public:
    // How long the work runs before the window shows.
    static constexpr int kShowAfterMs = 500;

    BusyProgress(QWidget* parent, QString caption);
    // Restores the cursor and closes the window.
    ~BusyProgress();
    BusyProgress(const BusyProgress&) = delete;
    BusyProgress& operator=(const BusyProgress&) = delete;

    // Shows `text` once the window is up; false once "Abbrechen" was pressed.
    bool Tick(const QString& text);
    // The window, once shown; null before.
    QProgressDialog* Window() const { return m_Window.get(); }

private:
    void ShowWindow();

    QWidget* m_Parent;
    QString m_Caption;
    QElapsedTimer m_Clock;
    QElapsedTimer m_SinceEvents;
    std::unique_ptr<QProgressDialog> m_Window;
};
