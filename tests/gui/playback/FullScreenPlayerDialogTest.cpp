// The full-screen player: opened from the pane, it plays the pane's entry (or all marked rows) with
// its own player, hides its control bar while the pointer rests, pauses on space and closes on Esc.
#include "gui/playback/PlayerFrameFixture.h"

#include "gui/playback/FullScreenPlayerDialog.h"
#include "gui/playback/PlayerButton.h"
#include "gui/playback/PlayerSlider.h"
#include "gui/playback/VlcVideoWidget.h"

#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using FullScreenPlayer = PlayerFrameFixture;

libvlc_state_t FullScreenState(const VlcLibrary& library)
{
    const VlcContext& context = const_cast<VlcLibrary&>(library).FullScreenContext();
    return context.Fn().libvlc_media_player_get_state(context.Player());
}

TEST_F(FullScreenPlayer, PlaysThePanesEntryPausesOnSpaceAndClosesOnEsc)
{
    OpenProject({{u"a.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    ASSERT_TRUE(Controls().m_FullScreen->isEnabled());

    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FullScreenPlayerDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        checked = true;
        // The page stopped for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return State() == libvlc_Stopped; }));
        EXPECT_EQ(dialog->geometry(), Frame().screen()->geometry());
        EXPECT_EQ(dialog->Controls().m_FullScreen, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FullScreenState(m_Player) == libvlc_Playing; }));
        EXPECT_EQ(dialog->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly) != nullptr, true);
        // Also with the focus on a button, which would take space as a click.
        dialog->Controls().m_Stop->setFocus();
        QTest::keyClick(dialog->Controls().m_Stop, Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return FullScreenState(m_Player) == libvlc_Paused; }));
        QTest::keyClick(dialog, Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return FullScreenState(m_Player) == libvlc_Playing; }));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Controls().m_FullScreen->click();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FullScreenState(m_Player) == libvlc_Stopped; }));
    EXPECT_NE(State(), libvlc_Playing);
    // The page stopped as its stop button does: play starts the file again.
    ASSERT_TRUE(Controls().m_PlayPause->isEnabled());
    EXPECT_TRUE(Controls().m_FullScreen->isEnabled());
    Controls().m_PlayPause->click();
    EXPECT_TRUE(WaitForState(libvlc_Playing));
}

TEST_F(FullScreenPlayer, OpenedFromThePageWithSeveralMarkedRowsPlaysThemAll)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000},
                 {u"b.mp4"_s, u"video-only.mp4"_s, 1000},
                 {u"c.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    MarkRows({0, 1, 2});
    QStringList played;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FullScreenPlayerDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const VlcContext& context = m_Player.FullScreenContext();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QString name = QFileInfo(context.Path()).fileName();
                if (!name.isEmpty() && (played.isEmpty() || played.last() != name))
                    played.append(name);
                return played.size() == 3;
            },
            15000));
        dialog->reject();
    });
    Controls().m_FullScreen->click();
    EXPECT_EQ(played, (QStringList{u"a.mp4"_s, u"b.mp4"_s, u"c.mp4"_s}));
}

TEST_F(FullScreenPlayer, HidesTheBarAfterASecondWithoutAMoveOfMoreThanFourPixels)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    FullScreenPlayerDialog dialog(Services(), nullptr, Path(u"a.mp4"_s), &Frame());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint origin = dialog.Controls().m_Video->mapToGlobal(QPoint(100, 100));
    struct Step
    {
        QPoint offset;
        qint64 time;
        bool shown;
    };
    const Step steps[] = {
        {{0, 0}, 0, true},      // first sight of the pointer counts as a move
        {{4, 4}, 900, true},    // four pixels are no move
        {{4, 4}, 1000, true},   // still less than 1001 ms since the move
        {{3, 0}, 1001, false},  // rested long enough
        {{4, -4}, 2000, false}, // a small move does not bring it back
        {{5, 0}, 2100, true},   // five pixels do
        {{5, 0}, 3200, false},
    };
    for (const Step& step : steps) {
        dialog.UpdateControlBar(origin + step.offset, 10000 + step.time);
        EXPECT_EQ(dialog.ControlsShown(), step.shown) << step.time;
        EXPECT_EQ(dialog.Controls().m_Position->isVisible(), step.shown) << step.time;
        if (!step.shown) {
            EXPECT_EQ(dialog.Controls().m_Video->geometry(), dialog.rect());
        }
    }
    // Over the control bar the rule does not apply.
    dialog.UpdateControlBar(origin + QPoint(50, 0), 20000);
    ASSERT_TRUE(dialog.ControlsShown());
    const QPoint onBar = dialog.Controls().m_Position->mapToGlobal(QPoint(2, 2));
    dialog.UpdateControlBar(onBar, 30000);
    dialog.UpdateControlBar(onBar, 40000);
    EXPECT_TRUE(dialog.ControlsShown());
    dialog.reject();
}

TEST_F(FullScreenPlayer, PlaysAllMarkedRowsWhenOpenedWithoutAnEntry)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}, {u"b.mp4"_s, u"video-only.mp4"_s, 1000}});
    MarkRows({0, 1});
    FullScreenPlayerDialog dialog(Services(), nullptr, QString(), &Frame());
    QStringList played;
    dialog.Controls().m_ShowPath = [&](const QString& path) {
        played.append(QFileInfo(path).fileName());
    };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return played.size() == 2; }, 10000));
    EXPECT_EQ(played, (QStringList{u"a.mp4"_s, u"b.mp4"_s}));
    EXPECT_FALSE(dialog.Controls().PlayAll());
    dialog.reject();
}

} // namespace
