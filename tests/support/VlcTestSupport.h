#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QThread>

#include <functional>

// The player library runs headless in the tests: no window, no sound card.
inline void UseHeadlessPlayer()
{
    qputenv("LUMIKAT_VLC_ARGS", "--vout=dummy --aout=dummy");
}

inline QString MediaFixture(const QString& name)
{
    return QStringLiteral(LUMIKAT_TEST_DATA "/media/") + name;
}

// Polls `done` without an event loop until it holds or `milliseconds` pass; the bound only keeps a
// broken player from hanging the test.
inline bool PollFor(const std::function<bool()>& done, int milliseconds = 10000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}
