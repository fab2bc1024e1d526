/*
 * Answers the browser engine's requests for one custom URL scheme, from a hash of published pages
 * and a fixed list of Leaflet files on disk. Publish stores the bytes under a numbered path,
 * requestStarted finds them again by the path of the requested URL, and Withdraw drops them. Paths
 * that begin with the library prefix are read from the installed folder instead. Register has to
 * run before the application object exists, Instance after it.
 */
#include "gui/geo/MapPageScheme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

using namespace Qt::StringLiterals;

namespace {

constexpr char kLibraryPath[] = "/leaflet/";

struct LibraryFile
{
    QStringView m_Name;
    const char* m_Type;
};
// Only these files of the library's folder are served: what the map page and Leaflet's style sheet
// load.
constexpr LibraryFile kLibraryFiles[] = {
    {u"leaflet.js", "application/javascript"},  {u"leaflet.css", "text/css"},
    {u"images/layers.png", "image/png"},        {u"images/layers-2x.png", "image/png"},
    {u"images/marker-icon.png", "image/png"},   {u"images/marker-icon-2x.png", "image/png"},
    {u"images/marker-shadow.png", "image/png"},
};

} // namespace

void MapPageScheme::Register()
{
    QWebEngineUrlScheme scheme(kName);
    // With this syntax there is no host: everything behind the colon is the path, so
    // "lumikat-karte:/karte-1.html" gives "/karte-1.html", the form of the keys in m_Pages.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Secure, so that the page may load the service's https scripts and tiles; not local, so that
    // no file can be read from it.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

MapPageScheme& MapPageScheme::Instance()
{
    // Runs once, on the first call. Installing a handler does not pass its ownership to the
    // profile, so the parent set here ends its life.
    static MapPageScheme* instance = [] {
        auto* handler = new MapPageScheme;
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        handler->setParent(profile);
        profile->installUrlSchemeHandler(kName, handler);
        return handler;
    }();
    return *instance;
}

QString MapPageScheme::LibraryAddress()
{
    return QString::fromLatin1(kName) + u':' + QString::fromLatin1(kLibraryPath);
}

QString MapPageScheme::LibraryFolder()
{
    const QString folder = qEnvironmentVariable("LUMIKAT_LEAFLET_DIR");
    return folder.isEmpty() ? u"/usr/share/javascript/leaflet"_s : folder;
}

QUrl MapPageScheme::Publish(const QByteArray& html)
{
    const QString path = u"/karte-%1.html"_s.arg(++m_Published);
    m_Pages.insert(path, html);
    return QUrl(QString::fromLatin1(kName) + u':' + path);
}

void MapPageScheme::Withdraw(const QUrl& address)
{
    m_Pages.remove(address.path());
}

void MapPageScheme::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = job->requestUrl().path();
    if (path.startsWith(QLatin1StringView(kLibraryPath))) {
        // Cuts off the prefix: "/leaflet/images/layers.png" becomes "images/layers.png", as
        // kLibraryFiles spells it.
        ServeLibraryFile(job, path.mid(qstrlen(kLibraryPath)));
        return;
    }
    const auto page = m_Pages.constFind(path);
    if (page == m_Pages.constEnd()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    Reply(job, "text/html;charset=utf-8", *page);
}

void MapPageScheme::ServeLibraryFile(QWebEngineUrlRequestJob* job, const QString& name)
{
    // The whole name must match, so "../x" finds no entry. A listed file that cannot be opened
    // ends in the same UrlNotFound as an unlisted one.
    for (const LibraryFile& file : kLibraryFiles) {
        if (name != file.m_Name)
            continue;
        QFile source(QDir(LibraryFolder()).filePath(name));
        if (!source.open(QIODevice::ReadOnly))
            break;
        Reply(job, file.m_Type, source.readAll());
        return;
    }
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

void MapPageScheme::Reply(QWebEngineUrlRequestJob* job, const QByteArray& type, const QByteArray& body)
{
    // The engine may read the buffer after this function has returned, so it lives on the heap and
    // goes with the job.
    auto* buffer = new QBuffer(job);
    buffer->setData(body);
    job->reply(type, buffer);
}
