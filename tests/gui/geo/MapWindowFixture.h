#pragma once

// The map window as the main window opens it with command 833, over a project of three entries: two
// with tracks and one without. Helpers run the window's page in the real browser engine.
#include "support/FrameFixture.h"
#include "support/PageScript.h"

#include "core/geo/GeoKeys.h"
#include "core/geo/MapService.h"
#include "gui/geo/MapDialog.h"
#include "gui/geo/MapWebPage.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/ListModel.h"

#include "support/GeoTestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

namespace MapWindowTesting {

// Generous: the first page also starts the browser engine.
constexpr int kLoadTimeoutMs = 120'000;

const QStringList kTrackA = {
    u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s,
    u"48.117467 N| 11.517000 W| 546 m| -| -| -"_s,
    u"33.900000 S| 0.500000 W| 547 m| -| -| -"_s,
};
const QStringList kTrackB = {u"52.520000 N| 13.405000 E| 34 m| -| -| -"_s};

// What the page did in the browser: the stand-in's record (empty when the map script never ran)
// and the text the page shows.
struct PageRun
{
    QJsonObject record;
    QString bodyText;
};

inline QVariant Evaluate(QWebEnginePage& page, const QString& script)
{
    return Evaluate(page, script, kLoadTimeoutMs);
}

class MapWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        SetService(QUrl::fromLocalFile(GeoTestFile(u"maps-stand-in.js"_s)).toString(), u"KEY"_s);
        WriteProject({{u"a.mp4"_s, kTrackA}, {u"b.mp4"_s, kTrackB}, {u"ohne.mp4"_s, {}}});
        m_Fixture.m_Frame->show();
    }

    void TearDown() override
    {
        if (m_Window)
            m_Window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The script service at `address` with `key`.
    // Closes the window of a run that is over; its page must have run without script errors.
    void CloseAfterCleanRun()
    {
        EXPECT_TRUE(m_Window->WebPage()->ScriptErrors().isEmpty())
            << m_Window->WebPage()->ScriptErrors().join(u'\n').toStdString();
        m_Window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetService(const QString& address, const QString& key)
    {
        m_Fixture.m_Profile.WriteString(GeoKeys::kKartendienst, MapService::kScriptName.toString());
        m_Fixture.m_Profile.WriteString(GeoKeys::kSkriptAdresse, address);
        m_Fixture.m_Profile.WriteString(GeoKeys::kApiSchluessel, key);
    }

    // The tile service with the map's tiles at `address`.
    void UseTiles(const QString& address)
    {
        m_Fixture.m_Profile.WriteString(GeoKeys::kKartendienst, MapService::kTilesName.toString());
        m_Fixture.m_Profile.WriteString(GeoKeys::kKachelAdresse, address);
    }

    void WriteProject(const QList<std::pair<QString, QStringList>>& namesAndTracks)
    {
        EntryList entries(true);
        for (const auto& [name, track] : namesAndTracks) {
            auto entry = std::make_unique<CatalogueEntry>();
            entry->m_Verzeichnis = m_Fixture.m_Dir.path() + u'/';
            entry->m_Dateiname = name;
            entry->m_Typ = u"mp4"_s;
            entry->m_Geodaten.SetRecords(GeoRecords(track));
            entries.Add(std::move(entry));
        }
        QString error;
        const QString path = m_Fixture.Path(u"karten.pkat"_s);
        ASSERT_TRUE(ProjectFile::Save(path, entries, nullptr, error)) << error.toStdString();
        ASSERT_TRUE(m_Fixture.m_Frame->GetDocumentCommands().OpenProject(path));
    }

    CatalogueView& View() { return m_Fixture.m_Frame->View(); }

    // Marks `row` with a click, as the user does, which announces its entry.
    void ClickRow(int row)
    {
        const QRect rect = View().visualRect(View().model()->index(row, 0));
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Runs `action` and waits until the page it makes has loaded.
    template <typename Action> void AndWait(Action action)
    {
        ASSERT_TRUE(m_Window);
        QSignalSpy loaded(m_Window->WebPage(), &QWebEnginePage::loadFinished);
        const int before = m_Window->PageCount();
        action();
        ASSERT_GT(m_Window->PageCount(), before) << "no new page";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty() && loaded.last().first().toBool(); },
                                    kLoadTimeoutMs))
            << "the page did not finish loading";
    }

    // Command 833 for `row`, and the window's first page loaded.
    void OpenFor(int row)
    {
        ClickRow(row);
        ASSERT_EQ(View().MarkedCount(), 1);
        m_Fixture.m_Frame->Commands().UpdateCommandUI();
        ASSERT_TRUE(m_Fixture.m_Frame->Commands().Action(CommandIds::kShowGeoData)->isEnabled());
        m_Fixture.m_Frame->Commands().Execute(CommandIds::kShowGeoData);
        m_Window = nullptr;
        for (MapDialog* window : m_Fixture.m_Frame->findChildren<MapDialog*>()) {
            if (window->isVisible())
                m_Window = window;
        }
        ASSERT_TRUE(m_Window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Window->WebPage()->isLoading(); }, kLoadTimeoutMs));
        AndWait([&] { m_Window->ShowEntry(m_Window->Entry()); });
    }

    PageRun Run()
    {
        PageRun run;
        QWebEnginePage& page = *m_Window->WebPage();
        const QString json = Evaluate(page, u"JSON.stringify(window.lumikatRecord || {})"_s).toString();
        run.record = QJsonDocument::fromJson(json.toUtf8()).object();
        run.bodyText = Evaluate(page, u"document.body ? document.body.innerText : ''"_s).toString();
        return run;
    }

    QJsonObject Line() { return Run().record[u"polylines"_s].toArray().first().toObject(); }

    FrameFixture m_Fixture;
    QPointer<MapDialog> m_Window;
};

} // namespace MapWindowTesting
