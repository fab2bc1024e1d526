#pragma once

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>

// The result of `script` run in `page`; an invalid value when the page has not answered within
// `timeoutMs`.
inline QVariant Evaluate(QWebEnginePage& page, const QString& script, int timeoutMs)
{
    QVariant result;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    page.runJavaScript(script, [&](const QVariant& value) {
        result = value;
        loop.quit();
    });
    loop.exec();
    return result;
}
