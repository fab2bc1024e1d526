// The map window drawn from tiles by Leaflet, as it is without any setting: the page and Leaflet come
// from memory, the tiles from a tile service on this machine. The track's polyline has the track's
// points whether the tiles can be loaded or not; the line's settings, the controls, the map types the
// service offers, the dialog "Optionen", and the page without Leaflet.
#include "gui/geo/MapWindowFixture.h"
#include "support/TileHttpServer.h"
#include "support/WhenModal.h"

#include "core/geo/LeafletPage.h"
#include "core/geo/MapPage.h"
#include "gui/geo/MapPageScheme.h"
#include "gui/tools/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace CommandIds;
using namespace MapWindowTesting;

namespace {

// What Leaflet drew: the polyline as Leaflet holds it and as the SVG shows it, the markers, the
// tiles, the controls, and the text the page shows besides the map.
const QString kInspect = uR"((function () {
  var k = window.lumikatKarte;
  var r = { map: !!k, notice: !document.getElementById('lumikatOhneKarte').hidden,
            body: document.body.innerText };
  if (!k) return JSON.stringify(r);
  r.path = k.linie.getLatLngs().map(function (p) { return [p.lat, p.lng]; });
  var svg = document.querySelector('.leaflet-overlay-pane path');
  r.svg = svg ? { stroke: svg.getAttribute('stroke'), opacity: svg.getAttribute('stroke-opacity'),
                  width: svg.getAttribute('stroke-width'), d: svg.getAttribute('d') || '' } : null;
  r.markers = Array.from(document.querySelectorAll('.leaflet-marker-icon')).map(function (m) {
    return { title: m.title, drawn: m.complete && m.naturalWidth > 0 }; });
  r.tilesLoaded = document.querySelectorAll('img.leaflet-tile-loaded').length;
  r.tileUrl = k.kacheln._url;
  r.zoomControl = !!document.querySelector('.leaflet-control-zoom');
  r.scale = !!document.querySelector('.leaflet-control-scale');
  var a = document.querySelector('.leaflet-control-attribution');
  r.attribution = a ? a.innerText : '';
  r.links = a ? Array.from(a.querySelectorAll('a')).map(function (l) { return l.href; }) : [];
  r.styled = getComputedStyle(document.getElementById('karte')).overflow === 'hidden';
  return JSON.stringify(r);
})())"_s;

// A point in the form in which the inspecting script returns it, latitude first, so that whole
// paths can be compared as JSON arrays.
QJsonArray Pair(double lat, double lng)
{
    return QJsonArray{lat, lng};
}

// Takes the addresses the program hands to the desktop's browser.
class BrowserStandIn : public QObject
{
    Q_OBJECT

public:
    // Keeps each address in the order of arrival, so a test can tell one call from several.
    QList<QUrl> m_Opened;

public Q_SLOTS:
    // QDesktopServices calls the handler by its name, so this must stay a slot and match the
    // "Open" given to setUrlHandler.
    void Open(const QUrl& url) { m_Opened.append(url); }
};

// The points of kTrackA as the map gets them.
const QJsonArray kPathA{Pair(48.1173, 11.516667), Pair(48.117467, -11.517), Pair(-33.9, -0.5)};

// The map window with the tile service chosen in place of the script service, and with the means
// to look at what Leaflet drew. Tests set the service before OpenFor, or change it through
// "Optionen" while the window is open.
class TileMapWindow : public MapWindow
{
protected:
    void SetUp() override
    {
        // The base comes first because it stores the script service; UseTiles then overwrites the
        // choice. The script's address and key stay in the profile, so it is the chosen service
        // that decides here and not the lack of a key.
        MapWindow::SetUp();
        ASSERT_TRUE(m_Tiles.isListening());
        UseTiles(m_Tiles.Address(u"karte"_s));
    }

    // The script returns its findings as one JSON string, which is parsed here. A page without a
    // map gives only `map`, `notice` and `body`; the other values are then missing.
    QJsonObject Inspect()
    {
        return QJsonDocument::fromJson(Evaluate(*m_Window->WebPage(), kInspect).toString().toUtf8()).object();
    }

    // Waits until Leaflet has `condition` (a script expression), then what it drew.
    QJsonObject InspectOnce(const QString& condition)
    {
        // The condition is evaluated again on each round, since Leaflet works on after the page
        // has loaded. A timeout is noted without ending the helper, so the caller still gets the
        // state the page is in.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Evaluate(*m_Window->WebPage(), condition).toBool(); },
                                    kLoadTimeoutMs))
            << condition.toStdString();
        return Inspect();
    }

    QJsonObject InspectWhenTilesLoaded()
    {
        // One loaded tile is enough: more may still be on their way, so tests ask for more than
        // none and not for a number.
        return InspectOnce(u"document.querySelectorAll('img.leaflet-tile-loaded').length > 0"_s);
    }

    // The labels of the map types on offer, in the order of the buttons. A type the service lacks
    // still has its button, but hidden.
    QStringList VisibleMapTypes() const
    {
        QStringList types;
        for (QRadioButton* radio : m_Window->findChildren<QRadioButton*>()) {
            // Asks whether the button is shown within the window, so the answer does not depend on
            // the window itself being on the screen.
            if (radio->isVisibleTo(m_Window))
                types.append(radio->text());
        }
        return types;
    }

    // Finds hidden buttons too, unlike VisibleMapTypes, and gives null when no button has this
    // text.
    QRadioButton* MapTypeButton(const QString& text) const
    {
        for (QRadioButton* radio : m_Window->findChildren<QRadioButton*>()) {
            if (radio->text() == text)
                return radio;
        }
        return nullptr;
    }

    // Runs the command "Optionen" and lets `edit` fill in the dialog before "OK".
    void EditOptions(const std::function<void(OptionsDialog&)>& edit)
    {
        // Has to be in place before the command runs, because the modal dialog keeps Execute from
        // returning until it has been closed.
        WhenModal<OptionsDialog> answer([&](OptionsDialog& dialog) {
            edit(dialog);
            dialog.accept();
            // If accept() leaves the dialog open, it is rejected, so that the command can return.
            if (dialog.isVisible())
                dialog.reject();
        });
        // The state of the action is brought up to date first; otherwise the check below could
        // look at an old one.
        m_Fixture.m_Frame->Commands().UpdateCommandUI();
        ASSERT_TRUE(m_Fixture.m_Frame->Commands().Action(kOptions)->isEnabled());
        m_Fixture.m_Frame->Commands().Execute(kOptions);
        // Without this a command that opened no dialog would pass unnoticed, as `edit` would
        // simply not have run.
        ASSERT_TRUE(answer.Seen());
    }

    // A member, so each test starts with a server of its own and no requests. It outlives
    // TearDown, which closes the window while the tiles are still being served.
    TileHttpServer m_Tiles;
};

// Goes by the accessible name, so it finds a field only if a screen reader can name it too. An
// unknown name is reported as a failure of the test.
QLineEdit* Field(const QWidget& dialog, const QString& name)
{
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (field->accessibleName() == name)
            return field;
    }
    ADD_FAILURE() << "no field " << name.toStdString();
    return nullptr;
}

} // namespace

TEST_F(TileMapWindow, ThePolylineHasTheTrackWithAndWithoutTiles)
{
    // Both cases expect the same line, markers and controls; `reachable` decides only about the
    // tiles and the notice.
    const struct
    {
        const char* name;
        QString address;
        bool reachable;
    } cases[] = {
        {"tiles reachable", m_Tiles.Address(u"karte"_s), true},
        {"tiles not reachable", TileHttpServer::Unreachable(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseTiles(c.address);
        ASSERT_NO_FATAL_FAILURE(OpenFor(0));
        EXPECT_EQ(m_Window->WebPage()->url().scheme(), QString::fromLatin1(MapPageScheme::kName));
        // Each case has its own sign that the page is finished: a loaded tile, or the notice that
        // appears once the tiles have failed. Waiting for a tile in the second case would end in
        // the timeout.
        const QJsonObject r =
            c.reachable ? InspectWhenTilesLoaded()
                        : InspectOnce(u"!document.getElementById('lumikatNichtErreichbar').hidden"_s);
        ASSERT_TRUE(r[u"map"_s].toBool()) << r[u"body"_s].toString().toStdString();
        EXPECT_EQ(r[u"path"_s].toArray(), kPathA);
        // Leaflet drew it: one SVG path through three points.
        const QJsonObject svg = r[u"svg"_s].toObject();
        // An SVG path starts with one M and adds an L for each further point, so three points give
        // two.
        EXPECT_EQ(svg[u"d"_s].toString().count(u'L'), 2) << svg[u"d"_s].toString().toStdString();
        EXPECT_EQ(svg[u"stroke"_s].toString(), u"#0000FF"_s);
        // These are attributes of the SVG element and therefore text: the opacity is compared as
        // "0.8" and not as a number.
        EXPECT_EQ(svg[u"opacity"_s].toString(), u"0.8"_s);
        EXPECT_EQ(svg[u"width"_s].toString(), u"3"_s);
        const QJsonArray markers = r[u"markers"_s].toArray();
        // Start and end only; the point between them has no marker.
        ASSERT_EQ(markers.size(), 2);
        // Titles have signs in place of the letters and five decimals: 11.516667 E becomes
        // 11.51667, and 33.900000 S becomes -33.90000.
        EXPECT_EQ(markers[0].toObject()[u"title"_s].toString(), u"Startpunkt:  48.11730   11.51667"_s);
        EXPECT_EQ(markers[1].toObject()[u"title"_s].toString(), u"Endepunkt:  -33.90000   -0.50000"_s);
        // Leaflet's style sheet and marker pictures come from the program's scheme.
        EXPECT_TRUE(r[u"styled"_s].toBool());
        // True only when the picture has been loaded and has a width, which a broken image has
        // not.
        EXPECT_TRUE(markers[0].toObject()[u"drawn"_s].toBool());
        EXPECT_TRUE(r[u"zoomControl"_s].toBool());
        EXPECT_TRUE(r[u"scale"_s].toBool());
        EXPECT_TRUE(r[u"attribution"_s].toString().contains(u"© OpenStreetMap-Mitwirkende"_s))
            << r[u"attribution"_s].toString().toStdString();
        EXPECT_TRUE(r[u"links"_s].toArray().contains(u"https://www.openstreetmap.org/copyright"_s));
        const QString body = r[u"body"_s].toString();
        if (c.reachable) {
            EXPECT_GT(r[u"tilesLoaded"_s].toInt(), 0);
            EXPECT_FALSE(r[u"notice"_s].toBool()) << body.toStdString();
        } else {
            // No tile may count as loaded here, which shows that the line above was drawn without
            // any.
            EXPECT_EQ(r[u"tilesLoaded"_s].toInt(), 0);
            EXPECT_TRUE(r[u"notice"_s].toBool());
            EXPECT_TRUE(body.contains(LeafletPage::OfflineNotice())) << body.toStdString();
            EXPECT_TRUE(body.contains(u"Die Geodaten enthalten 3 Punkte:"_s));
            // One value from each of the three records, so the list is there for the whole track.
            for (const QString& text : {u"48.117300 N"_s, u"11.517000 W"_s, u"33.900000 S"_s})
                EXPECT_TRUE(body.contains(text)) << text.toStdString();
            // Leaflet itself is present in this case, so the page must not blame a missing
            // library.
            EXPECT_FALSE(body.contains(LeafletPage::NoLibraryNotice()));
        }
        // Closes this case's window, so the next round opens a new one that uses the next address.
        CloseAfterCleanRun();
    }
}

TEST_F(TileMapWindow, TileRequestsNameTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    InspectWhenTilesLoaded();
    // Without a request the loop below would check nothing and pass.
    ASSERT_FALSE(m_Tiles.Requests().isEmpty());
    const QByteArray agent = MapService::UserAgent(QCoreApplication::applicationVersion()).toUtf8();
    // The expected text comes from the program's own function, so its beginning is checked on its
    // own against a fixed one.
    EXPECT_TRUE(agent.startsWith("Lumikat/"));
    for (const TileHttpServer::Request& request : m_Tiles.Requests()) {
        EXPECT_EQ(request.m_UserAgent, agent);
        // The path begins with the name given to Address in SetUp, so the tiles were asked for at
        // the address from the settings.
        EXPECT_TRUE(request.m_Path.startsWith("/karte/")) << request.m_Path.toStdString();
    }
}

TEST_F(TileMapWindow, OnePointIsAWaypoint)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(1));
    const QJsonObject r = InspectWhenTilesLoaded();
    // The polyline exists for a single point too, with just that point in its path.
    EXPECT_EQ(r[u"path"_s].toArray(), QJsonArray({Pair(52.52, 13.405)}));
    const QJsonArray markers = r[u"markers"_s].toArray();
    ASSERT_EQ(markers.size(), 1);
    EXPECT_EQ(markers[0].toObject()[u"title"_s].toString(), u"Wegpunkt:  52.52000   13.40500"_s);
    // One point spans no area that the map could be fitted to; the zoom is expected to be 15.
    EXPECT_EQ(Evaluate(*m_Window->WebPage(), u"lumikatKarte.karte.getZoom()"_s).toInt(), 15);

    // The entry without geo data.
    ASSERT_NO_FATAL_FAILURE(AndWait([&] { ClickRow(2); }));
    // The same words as with the script service: the text for an entry without geo data does not
    // depend on who draws the map.
    EXPECT_EQ(Run().bodyText.trimmed(), u"Keine Geodaten vorhanden"_s);
}

TEST_F(TileMapWindow, LineSettingsAndNoControls)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    // Gives the colour without asking, so that choosing "Andere" does not wait for a user.
    m_Window->m_AskColour = [](const QColor&, QWidget*) {
        return QColor(255, 128, 0);
    };
    auto* width = m_Window->findChild<QLineEdit*>();
    auto* slider = m_Window->findChild<QSlider*>();
    auto* noControls = m_Window->findChild<QCheckBox*>();
    QPushButton* colour = nullptr;
    for (QPushButton* button : m_Window->findChildren<QPushButton*>()) {
        if (button->menu())
            colour = button;
    }
    ASSERT_TRUE(width && slider && noControls && colour);
    // Each change draws the page anew; the last page shows them all.
    ASSERT_NO_FATAL_FAILURE(AndWait([&] {
        // All the changes are made in one action, so AndWait is needed only once. The text is
        // selected first so that 7 replaces the 3 and does not follow it.
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, u"7"_s);
        QTest::keyClick(width, Qt::Key_Return);
        slider->setFocus();
        // Two steps down from 8 give 6, the opacity 0.6 below.
        QTest::keyClick(slider, Qt::Key_Left);
        QTest::keyClick(slider, Qt::Key_Left);
        for (QAction* action : colour->menu()->actions()) {
            if (action->text() == u"Andere"_s)
                action->trigger();
        }
        noControls->click();
    }));
    // Waits for a tile again, because the page is a new one and starts without any.
    const QJsonObject r = InspectWhenTilesLoaded();
    EXPECT_EQ(r[u"path"_s].toArray(), kPathA);
    const QJsonObject svg = r[u"svg"_s].toObject();
    EXPECT_EQ(svg[u"stroke"_s].toString(), u"#FF8000"_s);
    EXPECT_EQ(svg[u"opacity"_s].toString(), u"0.6"_s);
    EXPECT_EQ(svg[u"width"_s].toString(), u"7"_s);
    // Without controls the map keeps its scale and the attribution the service requires.
    EXPECT_FALSE(r[u"zoomControl"_s].toBool());
    EXPECT_TRUE(r[u"scale"_s].toBool());
    EXPECT_TRUE(r[u"attribution"_s].toString().contains(u"© OpenStreetMap-Mitwirkende"_s));
}

TEST_F(TileMapWindow, TheMapTypesAreWhatTheServiceHas)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    // Only the road map has tiles without further settings; the other three types stay hidden.
    EXPECT_EQ(VisibleMapTypes(), QStringList({u"Straßenkarte"_s}));

    // Satellite and terrain tiles set in "Optionen": the open window offers them at once.
    ASSERT_NO_FATAL_FAILURE(AndWait([&] {
        // The new page must be there when EditOptions returns, since AndWait compares the count
        // right after it. Accepting the options therefore has to reach the open window directly.
        EditOptions([&](OptionsDialog& dialog) {
            Field(dialog, u"Kachel-Adresse für „Satellit“"_s)->setText(m_Tiles.Address(u"satellit"_s));
            Field(dialog, u"Kachel-Adresse für „Gelände“"_s)->setText(m_Tiles.Address(u"gelaende"_s));
        });
    }));
    // "Hybrid" was given no address and is still not offered.
    EXPECT_EQ(VisibleMapTypes(), QStringList({u"Straßenkarte"_s, u"Satellit"_s, u"Gelände"_s}));
    ASSERT_NO_FATAL_FAILURE(AndWait([&] { MapTypeButton(u"Satellit"_s)->click(); }));
    QJsonObject r = InspectWhenTilesLoaded();
    EXPECT_EQ(r[u"tileUrl"_s].toString(), m_Tiles.Address(u"satellit"_s));
    EXPECT_EQ(r[u"path"_s].toArray(), kPathA);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Looks at the last request, as the list still holds those for the road map from
            // before.
            return !m_Tiles.Requests().isEmpty() && m_Tiles.Requests().last().m_Path.startsWith("/satellit/");
        },
        kLoadTimeoutMs));

    // The script service with a key: its four map types. The choice of the satellite stays.
    SetService(QUrl::fromLocalFile(GeoTestFile(u"maps-stand-in.js"_s)).toString(), QString());
    ASSERT_NO_FATAL_FAILURE(AndWait([&] {
        EditOptions([&](OptionsDialog& dialog) {
            auto* kind = dialog.findChild<QComboBox*>();
            Field(dialog, u"API-Schlüssel (Google Maps)"_s)->setText(u"KEY"_s);
            // The key is already in its field when the service is chosen. The text of the box
            // confirms that index 1 is the script service.
            kind->setCurrentIndex(1);
            EXPECT_EQ(kind->currentText(), u"Google Maps (mit API-Schlüssel)"_s);
        });
    }));
    EXPECT_EQ(VisibleMapTypes(), QStringList({u"Straßenkarte"_s, u"Satellit"_s, u"Hybrid"_s, u"Gelände"_s}));
    EXPECT_EQ(Run().record[u"mapOptions"_s].toObject()[u"mapTypeId"_s].toString(), u"satellite"_s);

    // The key removed: the tiles draw the map again, without the types they lack.
    ASSERT_NO_FATAL_FAILURE(AndWait([&] { MapTypeButton(u"Hybrid"_s)->click(); }));
    ASSERT_NO_FATAL_FAILURE(AndWait([&] {
        EditOptions([&](OptionsDialog& dialog) {
            Field(dialog, u"API-Schlüssel (Google Maps)"_s)->clear();
            // Clearing the key is enough to turn the box to index 0; the test does not choose the
            // tiles itself.
            EXPECT_EQ(dialog.findChild<QComboBox*>()->currentIndex(), 0);
        });
    }));
    EXPECT_EQ(VisibleMapTypes(), QStringList({u"Straßenkarte"_s, u"Satellit"_s, u"Gelände"_s}));
    // "Hybrid" is gone, so the choice falls back to the road map, and the address below must be
    // the road map's again.
    EXPECT_TRUE(MapTypeButton(u"Straßenkarte"_s)->isChecked());
    r = InspectWhenTilesLoaded();
    EXPECT_EQ(r[u"tileUrl"_s].toString(), m_Tiles.Address(u"karte"_s));
}

TEST_F(TileMapWindow, TheScriptServiceWithoutKeyLeavesTheMapToTheTiles)
{
    // A key of blanks counts as no key. SetService does not touch the address of the tiles, so the
    // one from SetUp is still there to draw the map.
    SetService(QUrl::fromLocalFile(GeoTestFile(u"maps-stand-in.js"_s)).toString(), u"  "_s);
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    const QJsonObject r = InspectWhenTilesLoaded();
    EXPECT_EQ(r[u"path"_s].toArray(), kPathA);
    EXPECT_TRUE(Run().record.isEmpty()) << "the script service was loaded";
    EXPECT_FALSE(m_Window->PageText().contains(u"maps-stand-in.js"_s));
}

TEST_F(TileMapWindow, WithoutLeafletThePageSaysSoAndListsTheTrack)
{
    QTemporaryDir empty;
    // Puts an empty folder in the place of Leaflet's. It has to be set before the window makes its
    // page, and the folder must exist until the page has been read.
    qputenv("LUMIKAT_LEAFLET_DIR", empty.path().toUtf8());
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    const PageRun run = Run();
    // The variable belongs to the whole process, so it is removed as soon as the page has been
    // read; the tests that follow need Leaflet again.
    qunsetenv("LUMIKAT_LEAFLET_DIR");
    EXPECT_TRUE(run.bodyText.contains(LeafletPage::NoLibraryNotice())) << run.bodyText.toStdString();
    EXPECT_TRUE(run.bodyText.contains(u"Die Geodaten enthalten 3 Punkte:"_s));
    EXPECT_TRUE(run.bodyText.contains(u"33.900000 S"_s));
    // The notice about unreachable tiles would be wrong here: without Leaflet none were requested,
    // as the server's empty list shows.
    EXPECT_FALSE(run.bodyText.contains(LeafletPage::OfflineNotice()));
    EXPECT_TRUE(m_Tiles.Requests().isEmpty());
}

TEST_F(TileMapWindow, ThePageCannotReadFiles)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    InspectWhenTilesLoaded();
    EXPECT_FALSE(m_Window->WebPage()->url().isLocalFile());
    // The synchronous request makes the outcome the value of the script: an exception gives
    // "gesperrt".
    EXPECT_EQ(Evaluate(*m_Window->WebPage(),
                       u"(function() { try { const request = new XMLHttpRequest(); "
                       u"request.open('GET', 'file:///etc/passwd', false); request.send(); "
                       u"return 'gelesen: ' + request.responseText.length; } "
                       u"catch (e) { return 'gesperrt'; } })()"_s)
                  .toString(),
              u"gesperrt"_s);
    // The page must load Leaflet through the program's own scheme and from no other place.
    EXPECT_EQ(Evaluate(*m_Window->WebPage(), u"document.querySelector('script[src]').src"_s).toString(),
              MapPageScheme::LibraryAddress() + u"leaflet.js"_s);

    // Of Leaflet's folder the scheme serves only what the page needs, not whatever lies there.
    const auto probe = [&](const QString& name) {
        // A script element reports its outcome only later, so the handlers leave it in a variable
        // of the page. The variable is emptied first, so that the answer to an earlier probe is
        // not taken for this one.
        Evaluate(*m_Window->WebPage(),
                 u"(function () { window.lumikatProbe = ''; var s = document.createElement('script');"
                 u" s.onload = function () { window.lumikatProbe = 'geladen'; };"
                 u" s.onerror = function () { window.lumikatProbe = 'verweigert'; };"
                 u" s.src = '%1'; document.head.appendChild(s); })()"_s.arg(MapPageScheme::LibraryAddress() +
                                                                            name));
        QString result;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Evaluate returns before the script has loaded; the variable is read again until
                // one of the two handlers has set it.
                result = Evaluate(*m_Window->WebPage(), u"window.lumikatProbe"_s).toString();
                return !result.isEmpty();
            },
            kLoadTimeoutMs));
        return result;
    };
    // The first probe shows that a file the page needs does load this way, so the two refusals
    // come from the names and not from the probing.
    EXPECT_EQ(probe(u"leaflet.js"_s), u"geladen"_s);
    EXPECT_EQ(probe(u"leaflet.min.js"_s), u"verweigert"_s);
    EXPECT_EQ(probe(u"../../../../etc/passwd"_s), u"verweigert"_s);
}

TEST_F(TileMapWindow, TheAttributionLinksToTheServicesPage)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    InspectWhenTilesLoaded();
    // Kept for the comparison at the end: the link must open outside, and the map window must stay
    // on its page.
    const QUrl page = m_Window->WebPage()->url();
    BrowserStandIn browser;
    // Receives https addresses in place of the desktop's browser, so the click opens nothing on
    // this machine.
    QDesktopServices::setUrlHandler(u"https"_s, &browser, "Open");
    Evaluate(*m_Window->WebPage(),
             u"document.querySelector('.leaflet-control-attribution a[href*=\"openstreetmap\"]').click()"_s);
    // The click returns before the program has handled the link, so the address is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.m_Opened.isEmpty(); }, kLoadTimeoutMs));
    // The handler is set for the whole process and points to a local object, so it has to be
    // removed before that object ends.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    // Comparing the whole list also rules out that one click opens the page twice.
    EXPECT_EQ(browser.m_Opened, QList<QUrl>({QUrl(u"https://www.openstreetmap.org/copyright"_s)}));
    EXPECT_EQ(m_Window->WebPage()->url(), page);
}

#include "TileMapWindowTest.moc"
