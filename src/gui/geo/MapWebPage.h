#pragma once

#include <QStringList>
#include <QWebEnginePage>

// The browser page of the map window. It keeps the script errors the page reports (and logs them),
// and it never leaves the generated page: a link clicked in the map (the service's terms, its logo)
// opens in the desktop's browser instead.
class MapWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit MapWebPage(QObject* parent = nullptr);

    const QStringList& ScriptErrors() const { return m_ScriptErrors; }
    void ClearScriptErrors() { m_ScriptErrors.clear(); }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QStringList m_ScriptErrors;
};
