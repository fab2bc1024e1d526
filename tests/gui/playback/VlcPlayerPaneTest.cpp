// The pane "VLC Player" in the main window with the real player library: playing the entry the list
// shows, the transport controls, "play all", the scene page's position requests and what the pane
// says about files it cannot play.
#include "gui/playback/PlayerFrameFixture.h"

#include "core/catalogue/MediaProperties.h"
#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoReader.h"
#include "core/platform/SettingsKeys.h"
#include "gui/annotate/RemoveEntriesDialog.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/frame/ToolCommands.h"
#include "gui/kit/CommandTable.h"
#include "gui/playback/OverlayOptionsDialog.h"
#include "gui/playback/PlayerButton.h"
#include "gui/playback/PlayerSlider.h"
#include "gui/playback/SystemPlayerPane.h"
#include "gui/playback/VlcVideoWidget.h"
#include "gui/tools/AboutDialog.h"
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"
#include "support/WhenModal.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

using VlcPlayerPane = PlayerFrameFixture;

// The table is checked before anything plays, then the play button and the time label are asked
// again during playback, because their accessible names follow the player's state.
TEST_F(VlcPlayerPane, NamesEveryControlForScreenReaders)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    VlcPlayerControls& c = Controls();
    // "Wiedergabe" and "Ton aus" are the names at rest. Once the film runs the first one becomes
    // "Anhalten", so these pairs hold only before the click on row 0.
    const std::pair<QWidget*, QString> named[] = {
        {c.m_PlayPause, u"Wiedergabe"_s},
        {c.m_Stop, u"Stopp"_s},
        {c.m_MuteBox, u"Ton aus"_s},
        {c.m_FullScreen, u"Vollbild"_s},
        {c.m_Snapshot, u"Schnappschuss"_s},
        {c.m_NextFrame, u"Nächstes Videobild"_s},
        {c.m_RateUp, u"Wiedergabegeschwindigkeit erhöhen"_s},
        {c.m_RateDown, u"Wiedergabegeschwindigkeit verringern"_s},
        {c.m_PlayAllBox, m_Strings.Str(429)},
        {c.m_Position, u"Suchleiste"_s},
        {c.m_Volume, u"Lautstärke"_s},
        {c.m_Titles, u"Navigation durch eine DVD"_s},
    };
    for (const auto& [control, name] : named) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        // Ends the test on null, since the next line goes through this pointer. The comparisons
        // below may fail one by one and still let the other controls be checked.
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), name);
        EXPECT_EQ(control->toolTip(), name);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.m_PlayPause)->role(), QAccessible::Button);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(c.m_Volume);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    // A screen reader reads a slider's level through this interface. The volume starts at 100
    // without any user action.
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 100);

    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.m_PlayPause)->text(QAccessible::Name), u"Anhalten"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.m_Time->text().endsWith(u"/00:00:01"_s); }));
    // No events run between the two reads of the label, so a clock that moves on cannot make name
    // and text differ.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.m_Time)->text(QAccessible::Name), c.m_Time->text());
}

// Names a file address must escape and letters beyond ASCII play like any other.
TEST_F(VlcPlayerPane, PlaysTheChosenEntryToItsEnd)
{
    // In a file address "#" would begin a fragment and "%" an escape, so the second name plays
    // only if both are encoded. The blank and the "ä" need the same care.
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, -1}, {u"Film #1 100% ä.mp4"_s, u"h264-aac.mp4"_s, -1}});
    // The second round starts from the ended state the first one leaves, so a new choice must also
    // work after a film has run out.
    for (int row : {0, 1}) {
        ClickRow(row);
        // The path comes from the displayed list, not from the order of creation, because the row
        // number counts in what the list shows.
        const QString path = Frame().Document().DisplayedList()[row]->GetFullPath(&Frame().Document());
        ASSERT_TRUE(WaitForState(libvlc_Playing)) << row;
        EXPECT_EQ(Frame().Status().Path(), path);
        EXPECT_TRUE(Controls().m_Stop->isEnabled());
        // Without stored properties the player's own length is shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Controls().m_Time->text().endsWith(u"/00:00:01"_s); }));
        ASSERT_TRUE(WaitForState(libvlc_Ended)) << row;
        EXPECT_TRUE(Controls().m_Video->Message().isEmpty());
    }
}

TEST_F(VlcPlayerPane, AClickOrSpaceOnTheOnlyMarkedRowLetsTheFilmPlayOn)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}, {u"b.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    QStringList started;
    // Set only after the first film has started, so that start is not recorded and anything in the
    // list comes from the clicks below.
    Controls().m_ShowPath = [&](const QString& path) {
        started.append(QFileInfo(path).fileName());
    };
    ClickRow(0);
    QTest::keyClick(&Frame().View(), Qt::Key_Space);
    // Gives work that was queued by the click or the key its turn; otherwise a late restart would
    // go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(started.isEmpty()) << "the film started again";
    // Asks for "not stopped" instead of "playing", because the clip lasts one second and may have
    // reached its end by now.
    EXPECT_NE(State(), libvlc_Stopped);
    ClickRow(1);
    // Compared without waiting: the choice of another row must report its path within the click
    // itself. The exact list also shows that the first film was not started in between.
    EXPECT_EQ(started, QStringList{u"b.mp4"_s}) << "another row still plays at once";
}

TEST_F(VlcPlayerPane, F6ReachesPlayPauseWhoseFrameShowsAndSpacePausesAndPlays)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    Frame().View().setFocus();
    // The number of presses depends on how many panes come before this one, so F6 goes to
    // whichever widget has the focus until that widget lies inside the player pane.
    while (!Pane()->isAncestorOf(QApplication::focusWidget()))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), Controls().m_PlayPause);
    // Qt sets this attribute on the window when the focus moves by keyboard, and styles look at it
    // before they draw a focus frame. Focus set by code alone would not show it.
    EXPECT_TRUE(Frame().testAttribute(Qt::WA_KeyboardFocusChange)) << "the button draws its focus frame";
    QTest::keyClick(Controls().m_PlayPause, Qt::Key_Space);
    EXPECT_TRUE(WaitForState(libvlc_Paused));
    QTest::keyClick(Controls().m_PlayPause, Qt::Key_Space);
    // The rest of the short clip may run out before the wait sees it playing. Either state proves
    // that the second press ended the pause.
    EXPECT_TRUE(WaitForState(libvlc_Playing) || State() == libvlc_Ended);
}

// The first layout: the list in the middle, one player and "Text" on its left, thumbnails and properties
// on its right; the system's player waits hidden as a tab of the VLC pane until it is ticked.
TEST_F(VlcPlayerPane, TheFirstLayoutShowsOnePlayerBesideTheList)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    // Positions are taken in the frame's coordinates, since panes and list have different parents
    // and their own x and y could not be compared.
    const auto where = [&](int id) {
        return Frame().Pane(id)->mapTo(&Frame(), QPoint(0, 0));
    };
    const QPoint list = Frame().View().mapTo(&Frame(), QPoint(0, 0));
    EXPECT_TRUE(Frame().Pane(kPanePlayer)->isHidden());
    EXPECT_LT(where(kPaneVlcPlayer).x(), list.x());
    // The same x with a larger y means one column, with the text pane below the player.
    EXPECT_EQ(where(kPaneText).x(), where(kPaneVlcPlayer).x());
    EXPECT_GT(where(kPaneText).y(), where(kPaneVlcPlayer).y());
    EXPECT_GT(where(kPaneThumbnails).x(), list.x());
    EXPECT_GT(where(kPaneProperties).y(), where(kPaneThumbnails).y());
    for (int id : {kPaneVlcPlayer, kPaneText, kPaneThumbnails, kPaneProperties})
        EXPECT_GT(Frame().View().width(), Frame().Pane(id)->width()) << id;

    Frame().Commands().Execute(kPanePlayer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().Pane(kPanePlayer)->isVisible(); }));
    // The result leaves out the pane that is asked about, so one entry means that exactly these
    // two share the tabs.
    EXPECT_EQ(Frame().tabifiedDockWidgets(Frame().Pane(kPaneVlcPlayer)),
              QList<QDockWidget*>{Frame().Pane(kPanePlayer)});
}

// With both player panes shown only one plays: the VLC pane until the user plays the other one, then
// that one; the other shows the entry paused. A pane alone always plays.
TEST_F(VlcPlayerPane, OnlyOneOfTwoShownPlayersPlays)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}, {u"b.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    auto* system = qobject_cast<SystemPlayerPane*>(Frame().Pane(kPanePlayer));
    ASSERT_TRUE(system);
    system->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return system->isVisible(); }));
    // The pane may have no player object yet; that counts as stopped, so the closure can be called
    // at any time.
    const auto systemState = [&] {
        return system->Player() ? system->Player()->playbackState() : QMediaPlayer::StoppedState;
    };

    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    // Choosing the entry must have made the system's player as well, although it shows the entry
    // paused.
    ASSERT_TRUE(system->Player());
    EXPECT_EQ(system->LoadedPath(), Path(u"a.mp4"_s));
    EXPECT_EQ(systemState(), QMediaPlayer::PausedState);

    // The user plays the system pane: the VLC pane pauses, and from now on it shows entries paused.
    system->PlayPauseButton()->click();
    // The system's player is read at once, while the VLC pane is waited for below: the library
    // changes its state on threads of its own.
    EXPECT_EQ(systemState(), QMediaPlayer::PlayingState);
    ASSERT_TRUE(WaitForState(libvlc_Paused));
    ClickRow(1);
    EXPECT_EQ(system->LoadedPath(), Path(u"b.mp4"_s));
    EXPECT_EQ(systemState(), QMediaPlayer::PlayingState);
    // The pane that does not play still follows the choice, so both panes name the same entry.
    EXPECT_EQ(Controls().Path(), Path(u"b.mp4"_s));
    ASSERT_TRUE(WaitForState(libvlc_Paused));

    // Alone on the screen the VLC pane plays again.
    system->hide();
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
}

TEST_F(VlcPlayerPane, SaysWhyAnEntryDoesNotPlayAndStaysUsable)
{
    // Four cases in row order: no file on disk, a file without content, a file with content that
    // is no film, and a good one. The two empty source names put no file there.
    OpenProject({{u"1-fehlt.mp4"_s, QString(), 1000},
                 {u"2-leer.mp4"_s, QString(), -1},
                 {u"3-text.mp4"_s, u"kein-video.mp4"_s, -1},
                 {u"4-gut.mp4"_s, u"h264-aac.mp4"_s, -1}});
    // Opening for writing creates the file with length zero. This has to happen before row 1 is
    // clicked, or that row would get the note about a missing file.
    QFile empty(Path(u"2-leer.mp4"_s));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Indexed by row. The first two notes end with the path, the third is the same for every file.
    const QString notes[] = {u"Die Datei wurde nicht gefunden:\n"_s + Path(u"1-fehlt.mp4"_s),
                             u"Die Datei ist leer:\n"_s + Path(u"2-leer.mp4"_s),
                             u"Die Datei kann nicht abgespielt werden."_s};
    for (int row : {0, 1, 2}) {
        ClickRow(row);
        // Polls because the third note can appear only after the library has tried the file. A
        // wrong note is printed with its row when the time is up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Controls().m_Video->Message() == notes[row]; }))
            << row << " " << Controls().m_Video->Message().toStdString();
        EXPECT_EQ(Controls().m_Video->accessibleDescription(), notes[row]);
        // Only the first two rows demand a disabled snapshot button; for row 2 the condition is
        // false either way.
        EXPECT_FALSE(Controls().m_Snapshot->isEnabled() && row < 2);
    }
    ClickRow(3);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    // The note of row 2 must be gone, or it would cover the running film.
    EXPECT_TRUE(Controls().m_Video->Message().isEmpty());
}

TEST_F(VlcPlayerPane, PlaysAllMarkedRowsOneAfterTheOther)
{
    // The marked files differ on purpose: picture with sound, picture alone, sound alone. Row 2
    // stays unmarked between them and must be skipped.
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000},
                 {u"b.mp4"_s, u"video-only.mp4"_s, 1000},
                 {u"c.mp4"_s, u"h264-aac.mp4"_s, 1000},
                 {u"d.mp3"_s, u"audio-only.mp3"_s, 1044}});
    VlcPlayerControls& c = Controls();
    ClickRow(0);
    // A single marked row leaves nothing to play in turn, so the box can be used only from several
    // rows on.
    EXPECT_FALSE(c.m_PlayAllBox->isEnabled());
    MarkRows({0, 1, 3});
    ASSERT_TRUE(c.m_PlayAllBox->isEnabled());

    QStringList played;
    // Installed before the box is clicked, so that the start of the first file is recorded too.
    c.m_ShowPath = [&](const QString& path) {
        played.append(QFileInfo(path).fileName());
    };
    c.m_PlayAllBox->click();
    EXPECT_EQ(c.m_PlayAllBox->toolTip(), m_Strings.Str(430));
    // Three starts need the first two films to run to their ends, about a second each plus
    // loading, so the wait is longer than the usual five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return played.size() == 3; }, 15000));
    EXPECT_EQ(played, (QStringList{u"a.mp4"_s, u"b.mp4"_s, u"d.mp3"_s}));
    // The box clears itself when the last one starts.
    EXPECT_FALSE(c.m_PlayAllBox->isChecked());
    EXPECT_EQ(c.m_PlayAllBox->toolTip(), m_Strings.Str(429));
    ASSERT_TRUE(WaitForState(libvlc_Ended));
    // Checked after the last film has ended: the series does not begin again from the top.
    EXPECT_EQ(played.size(), 3);
}

TEST_F(VlcPlayerPane, KeepsTheRateOnlyAwayFromNormalSpeedAndHalvesWithoutLimit)
{
    OpenProject({{u"a.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    VlcPlayerControls& c = Controls();
    const VlcContext& context = m_Player.PageContext();
    // Asks the library itself, because the label shows only what the controls believe the rate to
    // be.
    const auto rate = [&] {
        return context.Fn().libvlc_media_player_get_rate(context.Player());
    };
    // A rate this close to 1 counts as normal: the label stays empty and the player gets exactly
    // 1.0, not 1.05.
    c.ShowRate(1.05f);
    EXPECT_EQ(c.m_Rate->text(), QString());
    EXPECT_FLOAT_EQ(rate(), 1.0f);
    // Halving from 1.0 gives 0.5, 0.25, 0.125 and 0.0625; the label rounds the last two to "0.13"
    // and "0.06".
    for (const char* expected : {"0.50", "0.25", "0.13", "0.06"}) {
        c.m_RateDown->click();
        EXPECT_EQ(c.m_Rate->text(), QLatin1String(expected));
    }
    // Doubling must start from the exact 0.0625, which gives 0.125 and "0.13". Taken from the
    // rounded label it would be 0.12.
    c.m_RateUp->click();
    EXPECT_EQ(c.m_Rate->text(), u"0.13"_s);
    c.ShowRate(2.0f);
    EXPECT_EQ(c.m_Rate->text(), u"2.00"_s);
    EXPECT_FLOAT_EQ(rate(), 2.0f);
}

TEST_F(VlcPlayerPane, AnswersTheScenePagesPositionRequests)
{
    OpenProject({{u"a.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}});
    // -1 stands for "no answer". As nothing has been chosen yet, the broadcast must leave it
    // untouched.
    PositionRequest get{PositionRequest::getPosition, -1};
    PaneMessageArgs args{nullptr, &get};
    Frame().BroadcastToPanes(PaneMessage::GetSetPosition, args);
    EXPECT_EQ(get.m_Position, -1);

    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    const VlcContext& context = m_Player.PageContext();
    context.Fn().libvlc_media_player_set_pause(context.Player(), 1);
    ASSERT_TRUE(WaitForState(libvlc_Paused));
    // With the film paused and the timers off, nothing but the request can move the slider or the
    // label in the checks that follow.
    Controls().StopTimers();
    PositionRequest set{PositionRequest::setPosition, 1000};
    args.request = &set;
    Frame().BroadcastToPanes(PaneMessage::GetSetPosition, args);
    // 1000 of 2000 ms is half the film, and half of the slider's range is 500. Slider and label
    // are read without waiting, so the request must set them directly.
    EXPECT_EQ(Controls().m_Position->value(), 500);
    EXPECT_EQ(Controls().m_Time->text(), u"00:00:01/00:00:02"_s);

    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The same request object is sent again and again, so the old answer is wiped first;
        // otherwise a round without an answer would pass with an earlier value.
        get.m_Position = -1;
        args.request = &get;
        Frame().BroadcastToPanes(PaneMessage::GetSetPosition, args);
        // The library carries out the jump in its own time and need not land on the exact
        // millisecond, hence the repeated question and the margin of 100 ms on both sides.
        return get.m_Position >= 900 && get.m_Position <= 1100;
    })) << get.m_Position;
}

TEST_F(VlcPlayerPane, StopsBeforeThePlayingEntryLeavesTheList)
{
    OpenProject({{u"a.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}, {u"b.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    // Asked to stop when the reset reaches the text pane, after the player pane.
    std::optional<bool> stoppingWhenReset;
    DockPane* later = Frame().Pane(kPaneText);
    const QMetaObject::Connection watch =
        QObject::connect(later, &DockPane::PaneMessageReceived, later, [&](PaneMessage message) {
            // Only the first reset is recorded, since a later one could find the player stopped
            // anyway and hide a wrong order.
            if (message == PaneMessage::ResetDlg && !stoppingWhenReset)
                stoppingWhenReset = m_Player.PageContext().IsBusy() || State() != libvlc_Playing;
        });
    // Has to exist before the command runs, because the question box holds up the call until it is
    // answered.
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(kRemoveMarked);
    // The closure refers to local variables of this test, while the pane belongs to the frame and
    // may send messages after they are gone.
    QObject::disconnect(watch);
    ASSERT_EQ(Frame().Document().DisplayedList().GetSize(), 1);
    ASSERT_TRUE(stoppingWhenReset.has_value());
    EXPECT_TRUE(*stoppingWhenReset);
    // At the reset it was enough that stopping had begun; here the player must really arrive at
    // the stopped state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return State() == libvlc_Stopped; }));
    EXPECT_EQ(Frame().Status().Path(), QString());
    EXPECT_FALSE(Controls().m_Stop->isEnabled());
}

TEST_F(VlcPlayerPane, ShowsTheTitlesOfADvdFolder)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000}, {u"b.mp4"_s, u"h264-aac.mp4"_s, 1000}});
    // Turns an ordinary entry into a DVD: the folder takes the place of the path, the file name is
    // empty, and the properties of the old file are dropped so that they do not describe the disc.
    CatalogueEntry& dvd = *Frame().Document().DisplayedList()[0];
    dvd.m_Verzeichnis = MediaFixture(u"dvd/VIDEO_TS/"_s);
    dvd.m_Dateiname.clear();
    dvd.m_Media.Clear();
    ClickRow(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Controls().m_Titles->isVisible(); }, 10000));
    QStringList items;
    for (int i = 0; i < Controls().m_Titles->count(); ++i)
        items.append(Controls().m_Titles->itemText(i));
    // The first item is the disc as a whole, so the index of a title in the box equals its number.
    EXPECT_EQ(items, (QStringList{u"DVD"_s, u"Titel 1"_s, u"Titel 2"_s}));

    ClickRow(1);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    // Called directly so that the test need not wait for the timer. This poll is what has to hide
    // the box once the new file has no titles.
    Controls().PollPlayer();
    EXPECT_FALSE(Controls().m_Titles->isVisible());
}

TEST_F(VlcPlayerPane, ShowFileNameRemakesThePlayersWithTheOverlay)
{
    OpenProject({{u"a.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    // Brings the enabled states up to date before they are read.
    Frame().Commands().UpdateCommandUI();
    ASSERT_TRUE(Frame().Commands().Action(kShowFileName)->isEnabled());
    Frame().Commands().Execute(kShowFileName);
    // The choice has to arrive in three places: the running options, the stored profile and the
    // start options of the newly made player.
    EXPECT_TRUE(Frame().Options().m_ShowDateiname);
    EXPECT_EQ(m_Profile.GetInt(SettingsKeys::kShowDateiname), 1);
    EXPECT_TRUE(m_Player.PageContext().Options().contains(u"--video-title-show"_s));
    EXPECT_TRUE(m_Player.PageContext().Options().contains(u"--freetype-font=Arial"_s));
    // The new player plays nothing until the next choice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Player.PageContext().IsBusy(); }));
    EXPECT_NE(State(), libvlc_Playing);
    ClickRow(0);
    // Hiding and showing the pane right after the choice, before playback is confirmed, must not
    // lose the film.
    Frame().Pane(kPaneVlcPlayer)->hide();
    Frame().Pane(kPaneVlcPlayer)->show();
    ASSERT_TRUE(WaitForState(libvlc_Playing));
}

TEST_F(VlcPlayerPane, OverlayOptionsRemakeThePlayersOnlyAfterOk)
{
    OpenProject({{u"a.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}});
    int remade = 0;
    QObject::connect(&m_Player, &VlcLibrary::ContextsCreated, [&remade] { ++remade; });
    Frame().Commands().UpdateCommandUI();
    ASSERT_TRUE(Frame().Commands().Action(kFileNameOptions)->isEnabled());
    // The counter is never reset, so the numbers are totals: still 0 after cancelling, 1 after OK.
    for (const auto& [button, remakes] : {std::pair{u"Abbrechen"_s, 0}, std::pair{u"OK"_s, 1}}) {
        // Prepared before the command, which returns only when the dialog has been closed.
        WhenModal<OverlayOptionsDialog> answer(
            [&button](OverlayOptionsDialog& dialog) { ButtonOf(dialog, button)->click(); });
        Frame().Commands().Execute(kFileNameOptions);
        // Without this the round for "Abbrechen" would also pass if no dialog had opened at all.
        EXPECT_TRUE(answer.Seen()) << button.toStdString();
        EXPECT_EQ(remade, remakes) << button.toStdString();
    }
}

TEST_F(VlcPlayerPane, AboutBoxNamesTheLoadedLibrary)
{
    const PlayerLibraryInfo info = Frame().GetToolCommands().m_PlayerLibrary();
    EXPECT_TRUE(QFileInfo::exists(info.m_Folder + QString::fromLatin1(VlcLibrary::kLibraryFile)))
        << info.m_Folder.toStdString();
    // Read off the files in that folder: "libvlc.so.5.6.1" and the like.
    EXPECT_TRUE(info.m_LibraryVersion.startsWith(u"5,"_s)) << info.m_LibraryVersion.toStdString();
    // Three commas mean four parts, even where the file name carries only three numbers.
    EXPECT_EQ(info.m_LibraryVersion.count(u','), 3);
    EXPECT_TRUE(info.m_CoreVersion.startsWith(u"9,"_s)) << info.m_CoreVersion.toStdString();
    // The player exists: the library says its version and compiler.
    EXPECT_TRUE(info.m_VersionCompiler.startsWith(u"3."_s)) << info.m_VersionCompiler.toStdString();
    EXPECT_TRUE(info.m_VersionCompiler.contains(u" / "_s));
}

TEST_F(VlcPlayerPane, PaneAndOverlayCommandsNeedACompleteLibrary)
{
    // The frame uses the library, so it goes first; the library is then loaded anew and a second
    // frame is built on the result.
    m_Frame.reset();
    EXPECT_FALSE(m_Player.Load(QStringLiteral(FAKE_VLC_WITHOUT_ONE_LIB)));
    MakeFrameWithPlayer();
    // After a failed load the frame does not build the pane at all, rather than showing an empty
    // one.
    EXPECT_EQ(Frame().Pane(kPaneVlcPlayer), nullptr);
    Frame().Commands().UpdateCommandUI();
    EXPECT_FALSE(Frame().Commands().Action(kShowFileName)->isEnabled());
    BoxAnswerer answerer(u"OK"_s);
    // The command can still be run without its pane and answers with a single message box.
    Frame().Commands().Execute(kPaneVlcPlayer);
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(answerer.Texts().first(), m_Strings.Str(382));
}

} // namespace

namespace {

// Hears what the controls broadcast: the properties of a DVD title.
struct RecordingBroadcaster : PaneBroadcaster
{
    void BroadcastToPanes(PaneMessage message, PaneMessageArgs& args) override
    {
        // The type behind the request pointer depends on the message, position requests travel the
        // same way, so the cast below is valid only after this check.
        if (message != PaneMessage::PropertyGriddata)
            return;
        entries.append(args.entry);
        durations.append(static_cast<MediaProperties*>(args.request)->m_Duration);
    }

    QList<CatalogueEntry*> entries;
    QList<qint64> durations;
};

TEST_F(VlcPlayerPane, ChoosingADvdTitleShowsItsProperties)
{
    MediaInfoLibrary mediaInfo;
    ASSERT_TRUE(mediaInfo.IsLoaded());
    MediaInfoReader reader(mediaInfo);
    RecordingBroadcaster broadcaster;
    PlayerServices services = Services();
    services.m_Broadcaster = &broadcaster;
    services.m_Drives = nullptr;
    services.m_MediaReader = &reader;
    // Declared before the controls, like the reader and the broadcaster, so that they are
    // destroyed after the controls that hold pointers to them.
    CatalogueEntry dvd;
    dvd.m_Verzeichnis = MediaFixture(u"dvd/VIDEO_TS/"_s);
    QWidget host;
    host.resize(500, 300);
    // A child of the host but itself a local: declared later, it is destroyed first and leaves its
    // parent, so the host does not delete it a second time.
    VlcPlayerControls controls(services, m_Player.FullScreenContext(), true, &host);
    controls.m_CurrentEntry = [&] {
        return &dvd;
    };
    host.show();
    controls.PlayFile(&dvd, dvd.GetFullPath(nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls.m_Titles->isVisible(); }));
    // The entry got its properties on the way.
    ASSERT_TRUE(dvd.m_Media);
    // Qt sends this signal only when a user picks an item, not when code changes the index, so it
    // is emitted by hand. Index 2 is "Titel 2", as index 0 is the disc.
    Q_EMIT controls.m_Titles->activated(2);
    // Exactly one message for the entry, and the list must not be empty before its first duration
    // is read below.
    ASSERT_EQ(broadcaster.entries, QList<CatalogueEntry*>{&dvd});
    // Title set 2 lasts one and a half seconds; the menu and title 1 are shorter.
    EXPECT_EQ(broadcaster.durations.first(), 1520);
    // No timer may fire while the local objects are taken down.
    controls.StopTimers();
}

} // namespace

namespace {

// Counts the paint events of a widget.
struct PaintCounter : QObject
{
    int m_Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_Paints += event->type() == QEvent::Paint ? 1 : 0;
        // The event is only counted and goes on to the widget, which still paints itself.
        return false;
    }
};

// The library leaves its last picture in the window: when nothing plays there any more, or a sound
// file starts, the pane paints the area anew.
TEST_F(VlcPlayerPane, TheVideoAreaIsPaintedAnewWhenNothingPlaysThere)
{
    OpenProject({{u"a.mp4"_s, u"h264-aac.mp4"_s, 1000},
                 {u"b.mp4"_s, u"video-only.mp4"_s, 1000},
                 {u"c.mp3"_s, u"audio-only.mp3"_s, 1044}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    PaintCounter counter;
    Controls().m_Video->installEventFilter(&counter);
    // Paint events already waiting are worked off before the count is set to zero, so those
    // counted afterwards come from the action or later.
    const auto paintedAfter = [&](const std::function<void()>& action) {
        QCoreApplication::processEvents();
        counter.m_Paints = 0;
        action();
        return QTest::qWaitFor([&] { return counter.m_Paints > 0; }, 2000);
    };
    EXPECT_TRUE(paintedAfter([&] { MarkRows({0, 1}); })) << "several rows: nothing plays";
    // Several marked rows are no error: the area is painted empty, without a note.
    EXPECT_TRUE(Controls().m_Video->Message().isEmpty());
    EXPECT_TRUE(paintedAfter([&] { ClickRow(2); })) << "a sound file starts";
    Controls().m_Video->removeEventFilter(&counter);
}

} // namespace
