#include "gui/geo/MapWebPage.h"

#include <QDebug>
#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace {

// Takes the address of a page the map wants to open in a window of its own and hands it to the
// desktop's browser.
class ExternalLinkPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        OpenExternally(url);
        deleteLater();
        return false;
    }

public:
    static void OpenExternally(const QUrl& url)
    {
        const QString scheme = url.scheme();
        if (scheme == u"https"_s || scheme == u"http"_s)
            QDesktopServices::openUrl(url);
    }
};

} // namespace

MapWebPage::MapWebPage(QObject* parent) : QWebEnginePage(parent) {}

void MapWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                          int lineNumber, const QString& sourceId)
{
    if (level != ErrorMessageLevel)
        return;
    const QString text = u"%1 (%2:%3)"_s.arg(message, sourceId, QString::number(lineNumber));
    m_ScriptErrors.append(text);
    qWarning().noquote() << u"Kartenseite:"_s << text;
}

bool MapWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // The generated page itself arrives as a typed navigation; frames of the service load freely.
    if (!isMainFrame || type != NavigationTypeLinkClicked)
        return true;
    ExternalLinkPage::OpenExternally(url);
    return false;
}

QWebEnginePage* MapWebPage::createWindow(WebWindowType)
{
    return new ExternalLinkPage(profile(), this);
}
