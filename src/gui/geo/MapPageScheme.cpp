/*
 * Keeps HTML pages in a hash and serves them to the browser engine on request. Publish stores a
 * page and returns the address to load, requestStarted finds it again by that address's path, and
 * Withdraw drops it, after which the path is answered as not found.
 */
#include "gui/geo/MapPageScheme.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

using namespace Qt::StringLiterals;

void MapPageScheme::Register()
{
    QWebEngineUrlScheme scheme(kName);
    // This syntax has no host part, so path() gives back the whole key used in m_Pages, such as
    // "karte-1.html".
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Secure, so that the page may load the service's https scripts; not local, so that no file
    // can be read from it.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

MapPageScheme& MapPageScheme::Instance()
{
    static MapPageScheme* instance = [] {
        auto* handler = new MapPageScheme;
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        handler->setParent(profile);
        profile->installUrlSchemeHandler(kName, handler);
        return handler;
    }();
    return *instance;
}

QUrl MapPageScheme::Publish(const QByteArray& html)
{
    const QString path = u"karte-%1.html"_s.arg(++m_Published);
    m_Pages.insert(path, html);
    return QUrl(QString::fromLatin1(kName) + u':' + path);
}

void MapPageScheme::Withdraw(const QUrl& address)
{
    m_Pages.remove(address.path());
}

void MapPageScheme::requestStarted(QWebEngineUrlRequestJob* job)
{
    const auto page = m_Pages.constFind(job->requestUrl().path());
    if (job->requestMethod() != "GET" || page == m_Pages.constEnd()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Owned by the job, so the buffer lives as long as the reply reads from it.
    auto* buffer = new QBuffer(job);
    buffer->setData(*page);
    job->reply("text/html;charset=utf-8", buffer);
}
