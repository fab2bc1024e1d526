#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

// Serves map pages too large for QWebEnginePage::setHtml (which hands a page over as a data URL of at
// most 2 MB) from memory under a scheme of their own, "lumikat-karte:". Such a page is neither a local
// file nor of a local scheme, so neither it nor any script it loads from the map service may read
// files; it may load the service's scripts and tiles as any web page may.
class MapPageScheme : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    static constexpr char kName[] = "lumikat-karte";

    // Makes the scheme known to the browser engine; before the application object is made.
    static void Register();
    // The handler of the default browser profile, installed there on first use.
    static MapPageScheme& Instance();

    // Keeps `html` to be served under the returned address, a new one for each page so that the
    // browser never shows an older page from its cache.
    QUrl Publish(const QByteArray& html);
    // Forgets a page once nothing shows it any more.
    void Withdraw(const QUrl& address);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    MapPageScheme() = default;

    QHash<QString, QByteArray> m_Pages;
    quint64 m_Published = 0;
};
