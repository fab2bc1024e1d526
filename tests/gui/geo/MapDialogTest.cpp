// The map window of the script service as the main window opens it with command 833: its page in a
// real browser engine over a stand-in for the map script, each setting, the list's current entry, a
// new size, and the pages for an unreachable service and an entry without geo data.
#include "gui/geo/MapWindowFixture.h"
#include "support/LocalHttpServer.h"

#include "core/geo/GeoKeys.h"
#include "gui/geo/MapDialog.h"
#include "gui/geo/MapWebPage.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/ListModel.h"

#include "support/GeoTestSupport.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

using namespace Qt::StringLiterals;
using namespace CommandIds;
using namespace MapWindowTesting;

TEST_F(MapWindow, OpensForTheMarkedEntryWithTheInitialSettings)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    EXPECT_FALSE(m_Window->isModal());
    EXPECT_EQ(m_Window->Entry(), View().Model().EntryAt(0));
    EXPECT_EQ(m_Window->windowTitle(), u"Geodaten   ("_s + m_Fixture.Path(u"a.mp4"_s) + u')');
    const PageRun run = Run();
    EXPECT_EQ(run.record[u"errors"_s].toArray(), QJsonArray());
    const QJsonObject line = run.record[u"polylines"_s].toArray().first().toObject();
    // The first entry's track has three records, and each becomes one point of the line.
    EXPECT_EQ(line[u"path"_s].toArray().size(), 3);
    EXPECT_EQ(line[u"strokeColor"_s].toString(), u"#0000FF"_s);
    EXPECT_EQ(line[u"strokeOpacity"_s].toDouble(), 0.8);
    EXPECT_EQ(line[u"strokeWeight"_s].toInt(), 3);
    EXPECT_EQ(run.record[u"mapOptions"_s].toObject()[u"mapTypeId"_s].toString(), u"roadmap"_s);
    EXPECT_TRUE(m_Window->WebPage()->ScriptErrors().isEmpty())
        << m_Window->WebPage()->ScriptErrors().join(u'\n').toStdString();

    // The page the browser holds is the one the window made.
    QString html;
    // toHtml answers later through the callback, so the text is empty at first. The wait below
    // runs the event loop until the callback has filled it.
    m_Window->WebPage()->toHtml([&](const QString& text) { html = text; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !html.isEmpty(); }, kLoadTimeoutMs));
    EXPECT_TRUE(html.contains(u"strokeOpacity:0.800000"_s));
    // The track's second record says 11.517000 W. West becomes a negative longitude, and the
    // page's text has a space between the sign and the digits.
    EXPECT_TRUE(html.contains(u"new google.maps.LatLng(48.117467,- 11.517000)"_s)) << html.toStdString();
}

TEST_F(MapWindow, EverySettingDrawsThePageAnew)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    // Answers the question for a colour at once, so that "Andere" needs no user. The answer 255,
    // 128, 0 is what the page must write as #FF8000: 255 is FF, 128 is 80 and 0 is 00.
    m_Window->m_AskColour = [](const QColor&, QWidget*) {
        return QColor(255, 128, 0);
    };
    QRadioButton* satellite = nullptr;
    for (QRadioButton* radio : m_Window->findChildren<QRadioButton*>()) {
        if (radio->text() == u"Satellit"_s)
            satellite = radio;
    }
    ASSERT_TRUE(satellite);
    auto* width = m_Window->findChild<QLineEdit*>();
    auto* slider = m_Window->findChild<QSlider*>();
    auto* noControls = m_Window->findChild<QCheckBox*>();
    QPushButton* colour = nullptr;
    for (QPushButton* button : m_Window->findChildren<QPushButton*>()) {
        // The colour button has no text to rely on here; it is recognised as the push button that
        // carries a menu.
        if (button->menu())
            colour = button;
    }
    ASSERT_TRUE(width && slider && noControls && colour);
    // Types as a user does: selecting everything first makes the new text replace the old, and
    // Return ends the edit.
    const auto typeWidth = [&](const QString& text) {
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, text);
        QTest::keyClick(width, Qt::Key_Return);
    };
    const auto chooseColour = [&](const QString& label) {
        for (QAction* action : colour->menu()->actions()) {
            if (action->text() == label)
                action->trigger();
        }
    };

    // The steps act on one window in this order, so each starts from what the earlier ones left.
    // `inPage` is text the new page must contain; `check` looks at what the browser did with it
    // and is empty where the text is enough.
    const struct
    {
        const char* name;
        std::function<void()> change;
        QString inPage;
        std::function<void(const PageRun&)> check;
    } steps[] = {
        {"map type", [&] { satellite->click(); }, u"mapTypeId:google.maps.MapTypeId.SATELLITE"_s,
         [](const PageRun& run) {
             EXPECT_EQ(run.record[u"mapOptions"_s].toObject()[u"mapTypeId"_s].toString(), u"satellite"_s);
         }},
        {"width", [&] { typeWidth(u"7"_s); }, u"strokeWeight:7"_s,
         [](const PageRun& run) {
             EXPECT_EQ(run.record[u"polylines"_s].toArray()[0].toObject()[u"strokeWeight"_s].toInt(), 7);
         }},
        {"width without a number", [&] { typeWidth(u"abc"_s); }, u"strokeWeight:0"_s, {}},
        {"opacity",
         [&] {
             slider->setFocus();
             // The slider starts at 8 and each Left takes one off: 8 - 3 = 5, which the page
             // writes as 0.500000.
             for (int i = 0; i < 3; ++i)
                 QTest::keyClick(slider, Qt::Key_Left);
         },
         u"strokeOpacity:0.500000"_s,
         [](const PageRun& run) {
             EXPECT_EQ(run.record[u"polylines"_s].toArray()[0].toObject()[u"strokeOpacity"_s].toDouble(),
                       0.5);
         }},
        {"other colour", [&] { chooseColour(u"Andere"_s); }, u"strokeColor:\"#FF8000\""_s, {}},
        {"automatic colour", [&] { chooseColour(u"Automatisch"_s); }, u"strokeColor:\"#0000FF\""_s, {}},
        {"no controls", [&] { noControls->click(); }, u"disableDefaultUI: true,"_s,
         [](const PageRun& run) {
             const QJsonObject map = run.record[u"mapOptions"_s].toObject();
             EXPECT_TRUE(map[u"disableDefaultUI"_s].toBool());
             // With the default controls off the options do not name the zoom control at all, so
             // its absence is checked and not a false value.
             EXPECT_FALSE(map.contains(u"zoomControl"_s));
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Steps that change only the page's text are checked in the text; the others in the browser.
        if (step.check) {
            // The record can be read only when the new page has run, so this branch waits for the
            // load before it asks the browser.
            ASSERT_NO_FATAL_FAILURE(AndWait(step.change));
            const PageRun run = Run();
            EXPECT_EQ(run.record[u"errors"_s].toArray(), QJsonArray());
            step.check(run);
        } else {
            // The page's text exists as soon as the page is counted, so nothing has to be loaded
            // here. The count shows that the step made a new page and that the text below is not
            // the old one.
            const int before = m_Window->PageCount();
            step.change();
            EXPECT_GT(m_Window->PageCount(), before);
        }
        EXPECT_TRUE(m_Window->PageText().contains(step.inPage)) << step.inPage.toStdString();
    }
    // The slider's value is the opacity, for screen readers too.
    QAccessibleInterface* sliderAccess = QAccessible::queryAccessibleInterface(slider);
    ASSERT_TRUE(sliderAccess && sliderAccess->valueInterface());
    // The opacity step left the slider at 5 and no later step moves it.
    EXPECT_EQ(sliderAccess->valueInterface()->currentValue().toInt(), 5);
    EXPECT_EQ(sliderAccess->text(QAccessible::Name), u"Linientransparenz"_s);
}

TEST_F(MapWindow, FollowsTheCurrentEntryAndANewSize)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    // The window stays open while another row is clicked in the list; the click alone must make
    // the new page.
    ASSERT_NO_FATAL_FAILURE(AndWait([&] { ClickRow(1); }));
    EXPECT_EQ(m_Window->Entry(), View().Model().EntryAt(1));
    EXPECT_TRUE(m_Window->windowTitle().endsWith(u"b.mp4)"_s));
    PageRun run = Run();
    const QJsonArray markers = run.record[u"markers"_s].toArray();
    // The second entry's track has one record, so there is a single marker, called a waypoint and
    // not a start or an end.
    ASSERT_EQ(markers.size(), 1);
    EXPECT_EQ(markers[0].toObject()[u"title"_s].toString(), u"Wegpunkt:  52.52000   13.40500"_s);

    // A new size: the map takes the browser's new size less the margins.
    ASSERT_NO_FATAL_FAILURE(AndWait([&] {
        m_Window->resize(m_Window->size() + QSize(100, 50));
        // This wait belongs to the action: AndWait compares the page count as soon as the action
        // returns, and the page for the new size may come later than the call to resize. The new
        // width in the page's text shows that it has been made.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return m_Window->PageText().contains(u"width:%1px;"_s.arg(m_Window->View()->width() - 24));
            },
            kLoadTimeoutMs));
    }));
    run = Run();
    // The text above shows the size the window wrote; here the browser's map element must have it
    // too, 24 pixels less than the view in width and 30 less in height.
    EXPECT_EQ(run.record[u"mapElement"_s].toObject()[u"width"_s].toString(),
              u"%1px"_s.arg(m_Window->View()->width() - 24));
    EXPECT_EQ(run.record[u"mapElement"_s].toObject()[u"height"_s].toString(),
              u"%1px"_s.arg(m_Window->View()->height() - 30));

    // An entry without geo data, and several rows marked (no current entry).
    ASSERT_NO_FATAL_FAILURE(AndWait([&] { ClickRow(2); }));
    EXPECT_EQ(Run().bodyText.trimmed(), u"Keine Geodaten vorhanden"_s);
    ASSERT_NO_FATAL_FAILURE(AndWait([&] {
        // Row 2 is marked from the step before. A click with Ctrl adds row 0, so two rows are
        // marked and the window has no entry: its title loses the path and the page says the same
        // as for an entry without geo data.
        QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::ControlModifier,
                          View().visualRect(View().model()->index(0, 0)).center());
    }));
    EXPECT_EQ(m_Window->Entry(), nullptr);
    EXPECT_EQ(m_Window->windowTitle(), u"Geodaten"_s);
    EXPECT_EQ(Run().bodyText.trimmed(), u"Keine Geodaten vorhanden"_s);
}

// Without a key the tiles draw the map (TileMapWindow); the script service out of reach is told.
TEST_F(MapWindow, WithoutServiceThePageSaysSoAndListsTheTrack)
{
    const struct
    {
        const char* name;
        QString address;
        QString key;
        QString note;
    } cases[] = {
        {"service not reachable", QUrl::fromLocalFile(m_Fixture.Path(u"fehlt/maps.js"_s)).toString(),
         u"KEY"_s,
         u"Die Karte kann nicht angezeigt werden: Der Kartendienst ist nicht erreichbar. Bitte prüfen Sie "
         u"die "
         u"Internetverbindung."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the service that SetUp stored, and has to come before the window is opened so
        // that its first page already uses it.
        SetService(c.address, c.key);
        ASSERT_NO_FATAL_FAILURE(OpenFor(0));
        const PageRun run = Run();
        // Run gives an empty record when the map script never ran, which is the case when its file
        // does not exist.
        EXPECT_TRUE(run.record.isEmpty());
        EXPECT_TRUE(run.bodyText.contains(c.note)) << run.bodyText.toStdString();
        EXPECT_TRUE(run.bodyText.contains(u"Die Geodaten enthalten 3 Punkte:"_s))
            << run.bodyText.toStdString();
        // One value from each of the three records: the first one's latitude, the second one's
        // longitude and the third one's latitude. The list writes them with their letters, not
        // with signs.
        for (const QString& text : {u"48.117300 N"_s, u"11.517000 W"_s, u"33.900000 S"_s})
            EXPECT_TRUE(run.bodyText.contains(text)) << text.toStdString();
        // A service that cannot be reached must not be reported as one that refused.
        EXPECT_FALSE(run.bodyText.contains(u"abgelehnt"_s));
        CloseAfterCleanRun();
    }
}

TEST_F(MapWindow, ClosingEndsTheWindowAndTheNextOneStartsAfresh)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    auto* noControls = m_Window->findChild<QCheckBox*>();
    // Changes a setting away from its initial value, so that the second window can show whether it
    // was carried over.
    ASSERT_NO_FATAL_FAILURE(AndWait([&] { noControls->click(); }));
    EXPECT_TRUE(m_Window->Options().m_NoControls);

    QPushButton* close = nullptr;
    for (QPushButton* button : m_Window->findChildren<QPushButton*>()) {
        if (button->text() == u"Fenster schließen"_s)
            close = button;
    }
    ASSERT_TRUE(close);
    EXPECT_EQ(close->accessibleName(), u"Fenster schließen"_s);
    close->click();
    // The closed window is deleted through a deferred event, which is delivered here by hand. The
    // fixture's pointer is a QPointer and turns null when the object is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_Window);

    ASSERT_NO_FATAL_FAILURE(OpenFor(1));
    EXPECT_FALSE(m_Window->Options().m_NoControls);
    // Counts hidden windows as well: exactly one means that the first was deleted and not just put
    // out of sight.
    EXPECT_EQ(m_Fixture.m_Frame->findChildren<MapDialog*>().size(), 1);
}

// A page too large to hand over in memory is served from memory all the same, never as a file: the
// map service's script (here from a server on this machine, as a service's is from the web) draws the
// track but cannot read a file.
TEST_F(MapWindow, ALongTrackIsDrawnWithoutFileAccess)
{
    LocalHttpServer service(GeoTestFile(u"maps-stand-in.js"_s));
    ASSERT_TRUE(service.isListening());
    SetService(service.Url(u"maps.js"_s), u"KEY"_s);
    // Larger than the 2 MB that a page handed over in memory may have.
    QStringList track;
    // Both numbers are padded to six digits, which makes each point different. The last round has
    // i = 19999: the latitude is 48.019999, and 20000 - 19999 = 1 gives the longitude 11.000001,
    // the last point expected below.
    for (int i = 0; i < 20'000; ++i)
        track.append(u"48.%1 N| 11.%2 E| 545 m| -| -| -"_s.arg(i, 6, 10, QChar(u'0'))
                         .arg(20'000 - i, 6, 10, QChar(u'0')));
    // Replaces the project of SetUp by one with a single entry, so row 0 is the long track.
    WriteProject({{u"lang.mp4"_s, track}});
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    // Makes sure that the page really is over the limit; with a smaller one the rest of the test
    // would not reach the case it is about.
    EXPECT_GT(m_Window->PageText().toUtf8().size(), 2'000'000);
    const PageRun run = Run();
    EXPECT_EQ(run.record[u"errors"_s].toArray(), QJsonArray());
    const QJsonArray polylines = run.record[u"polylines"_s].toArray();
    ASSERT_EQ(polylines.size(), 1);
    const QJsonArray path = polylines[0].toObject()[u"path"_s].toArray();
    ASSERT_EQ(path.size(), 20'000);
    EXPECT_EQ(path.last().toArray(), QJsonArray({48.019999, 11.000001}));
    // The request is synchronous, so its outcome is the value of the script itself: a refused
    // request throws and gives "gesperrt", while one that was carried out gives "gelesen" with a
    // length.
    EXPECT_EQ(Evaluate(*m_Window->WebPage(),
                       u"(function() { try { const request = new XMLHttpRequest(); "
                       u"request.open('GET', 'file:///etc/passwd', false); request.send(); "
                       u"return 'gelesen: ' + request.responseText.length; } "
                       u"catch (e) { return 'gesperrt'; } })()"_s)
                  .toString(),
              u"gesperrt"_s);
    EXPECT_FALSE(m_Window->WebPage()->url().isLocalFile())
        << m_Window->WebPage()->url().toString().toStdString();

    // Each new page is drawn, not an older one from the browser's cache.
    auto* width = m_Window->findChild<QLineEdit*>();
    ASSERT_NO_FATAL_FAILURE(AndWait([&] {
        width->setText(u"9"_s);
        // setText does not emit editingFinished, which comes only from the user's editing, so the
        // signal is sent by hand.
        Q_EMIT width->editingFinished();
    }));
    EXPECT_EQ(Run().record[u"polylines"_s].toArray()[0].toObject()[u"strokeWeight"_s].toInt(), 9);
}

TEST_F(MapWindow, ControlsAreNamedByTheirLabels)
{
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    QStringList radios;
    for (QRadioButton* radio : m_Window->findChildren<QRadioButton*>()) {
        radios.append(radio->accessibleName());
        // Only the road map is chosen at the start, which the check on each button covers.
        EXPECT_EQ(radio->isChecked(), radio->text() == u"Straßenkarte"_s);
    }
    // The lists are compared with their order, so the buttons must also follow each other like
    // this.
    EXPECT_EQ(radios, QStringList({u"Straßenkarte"_s, u"Satellit"_s, u"Hybrid"_s, u"Gelände"_s}));
    EXPECT_EQ(m_Window->findChild<QLineEdit*>()->accessibleName(), u"Linienbreite (Pixel)"_s);
    EXPECT_EQ(m_Window->findChild<QLineEdit*>()->text(), u"3"_s);
    EXPECT_EQ(m_Window->findChild<QSlider*>()->accessibleName(), u"Linientransparenz"_s);
    // The slider counts in tenths: 8 stands for the opacity 0.8 of the first page.
    EXPECT_EQ(m_Window->findChild<QSlider*>()->value(), 8);
    EXPECT_EQ(m_Window->findChild<QCheckBox*>()->accessibleName(), u"Ohne Steuerelemente"_s);
    for (QPushButton* button : m_Window->findChildren<QPushButton*>()) {
        // Only the button with the menu is the colour button; the others are passed over.
        if (button->menu()) {
            EXPECT_EQ(button->accessibleName(), u"Linienfarbe"_s);
        }
    }
}
