/*
 * Runs the main window against a loaded player library, so that tests can drive it with mouse
 * clicks and wait for the states the library reports. The constructor loads the library and then
 * makes the window around it; OpenProject writes and opens a project, and the row helpers start
 * playback by clicking into the list. State and WaitForState ask the page's player, the one the
 * clicked rows play on. OpenProject also checks that the pane exists, which Controls takes for
 * granted.
 */
#pragma once

#include "support/FrameFixture.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/player/VlcLibrary.h"
#include "gui/kit/CommandIds.h"
#include "gui/list/CatalogueView.h"
#include "gui/playback/VlcPlayerControls.h"
#include "gui/playback/VlcPlayerPage.h"
#include "gui/playback/VlcPlayerPane.h"
#include "support/VlcTestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTest>

// The main window with the real player library, playing headless, over a project whose entries are
// copies of the media fixtures.
class PlayerFrameFixture : public ::testing::Test, public FrameFixture
{
protected:
    PlayerFrameFixture()
    {
        UseHeadlessPlayer();
        m_Player.Load();
        MakeFrameWithPlayer();
    }

    // Also serves to make the window anew after the library was loaded again. The old frame goes
    // first, so two frames never share the player.
    void MakeFrameWithPlayer()
    {
        m_Frame.reset();
        m_Frame = std::make_unique<MainFrame>(
            FrameServices{m_Profile, m_Strings, nullptr, [this] { return m_Drives; }, &m_Player});
        m_Frame->View().m_ChooseShownEntries = {};
        // Answers the question about unsaved changes itself, so no box waits for a click.
        m_Frame->GetDocumentCommands().m_AskSaveChanges = [](const QString&) {
            return QMessageBox::No;
        };
    }

    // m_Frame belongs to a base class and m_Player to this one. Members of the derived class are
    // destroyed first, so without the reset the player would be gone while the panes still exist.
    ~PlayerFrameFixture() override
    {
        // The panes play through the library: they go first.
        m_Frame.reset();
    }

    // Opens a project of (name in the project, fixture copied to it or empty for none, duration or -1).
    void OpenProject(const QList<std::tuple<QString, QString, qint64>>& entries)
    {
        QList<std::pair<QString, qint64>> names;
        for (const auto& [name, fixture, duration] : entries)
            names.append({name, duration});
        const QString project = WriteProject(QStringLiteral("player.pkat"), names, false);
        for (const auto& [name, fixture, duration] : entries) {
            if (!fixture.isEmpty()) {
                ASSERT_TRUE(QFile::copy(MediaFixture(fixture), Path(name)));
            }
        }
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(project));
        Frame().show();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        ASSERT_NE(Pane(), nullptr);
        ASSERT_TRUE(Pane()->isVisible());
    }

    // Marks only `row`, as a click into the list does.
    void ClickRow(int row)
    {
        CatalogueView& view = Frame().View();
        const QRect cell = view.visualRect(view.model()->index(row, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }

    // The plain click on the first row replaces the old marking, the Ctrl clicks add to it: {0, 1,
    // 3} clicks 0, then adds 1 and 3. `rows` must not be empty.
    void MarkRows(const QList<int>& rows)
    {
        ClickRow(rows.first());
        CatalogueView& view = Frame().View();
        for (int row : rows.mid(1)) {
            const QRect cell = view.visualRect(view.model()->index(row, 0));
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        }
        QCoreApplication::processEvents();
    }

    libvlc_state_t State()
    {
        // Fetched on each call, because a change of the overlay options remakes the players.
        const VlcContext& context = m_Player.PageContext();
        return context.Fn().libvlc_media_player_get_state(context.Player());
    }

    bool WaitForState(libvlc_state_t state, int timeout = 10000)
    {
        return QTest::qWaitFor([&] { return State() == state; }, timeout);
    }

    // What the main window gives its player windows.
    PlayerServices Services()
    {
        return PlayerServices{m_Player,
                              m_Strings,
                              m_Profile,
                              m_Frame.get(),
                              &m_Frame->Document(),
                              nullptr,
                              [this] { return m_Frame->View().MarkedCount(); },
                              [](const QString&) {
                              }};
    }

    MainFrame& Frame() { return *m_Frame; }
    VlcPlayerPane* Pane() { return static_cast<VlcPlayerPane*>(Frame().Pane(CommandIds::kPaneVlcPlayer)); }
    // Needs a frame whose library loaded completely; otherwise Pane() is null.
    VlcPlayerControls& Controls() { return Pane()->Page()->Controls(); }

    VlcLibrary m_Player{m_Profile};
};
