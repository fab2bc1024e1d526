#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineUrlRequestJob;

// Serves the map window's pages from memory under a scheme of their own, "lumikat-karte:", and beside
// them the map library Leaflet from its installed files (the package libjs-leaflet), so that a page
// never needs file access nor a script from the web. Such a page is neither a local file nor of a
// local scheme, so neither it nor any script it loads may read files; it may load the map service's
// scripts and tiles as any web page may. Pages of the script service too large for
// QWebEnginePage::setHtml (which hands a page over as a data URL of at most 2 MB) come from here too.
class MapPageScheme : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    static constexpr char kName[] = "lumikat-karte";

    // Makes the scheme known to the browser engine; before the application object is made.
    static void Register();
    // The handler of the default browser profile, installed there on first use.
    static MapPageScheme& Instance();

    // The address of Leaflet's folder as the pages name it, "lumikat-karte:/leaflet/".
    static QString LibraryAddress();
    // Where Leaflet is installed: the environment's LUMIKAT_LEAFLET_DIR, else Debian's folder.
    static QString LibraryFolder();

    // Keeps `html` to be served under the returned address, a new one for each page so that the
    // browser never shows an older page from its cache.
    QUrl Publish(const QByteArray& html);
    // Forgets a page once nothing shows it any more.
    void Withdraw(const QUrl& address);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    MapPageScheme() = default;
    static void ServeLibraryFile(QWebEngineUrlRequestJob* job, const QString& name);
    static void Reply(QWebEngineUrlRequestJob* job, const QByteArray& type, const QByteArray& body);

    QHash<QString, QByteArray> m_Pages;
    quint64 m_Published = 0;
};
