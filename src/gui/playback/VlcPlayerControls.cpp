/*
 * Drives one libvlc player from a set of buttons, sliders and labels. Commands go to the player
 * through the context's Run, while its state comes back by polling: PlayFile opens a file and
 * starts two timers, PollPlayer then moves the slider, the times and the titles and goes on to the
 * next marked file, and ApplyVolume repeats volume and muting until the player reports them. The
 * wanted volume and muting are kept in the context, so they outlast a single file. A context that
 * is not complete has no usable player, so direct calls to the player come after that test.
 */
#include "gui/playback/VlcPlayerControls.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/MediaProperties.h"
#include "core/catalogue/MediaReader.h"
#include "core/media/MediaInfoReader.h"
#include "core/player/VlcContext.h"
#include "gui/kit/DialogBase.h"
#include "gui/kit/IconSet.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"
#include "gui/playback/PlayerButton.h"
#include "gui/playback/PlayerChoice.h"
#include "gui/playback/PlayerSlider.h"
#include "gui/playback/SnapshotDialog.h"
#include "gui/playback/SnapshotFile.h"
#include "gui/playback/VlcVideoWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Slider steps per percent of the file: the position 0.425 stands at 425, and OnPosition divides
// by the same factor on the way back.
constexpr int kSliderScale = 10;
constexpr int kPollPeriod = 100;
// In milliseconds, like the poll period. With the 100 tries below, ApplyVolume gives up after
// about five seconds; ticks that find the context busy are not counted.
constexpr int kVolumePeriod = 50;
// The volume is re-applied until the audio output takes it; a dummy output never does.
constexpr int kVolumeTries = 100;
constexpr int kPlayOnlyOne = 429;
constexpr int kPlayAllMarked = 430;
constexpr int kSnapshotFailed = 423;

// The tips name what a click will do, not the present state: while the sound is muted, the tip
// offers to switch it on.
const QString kPlayTip = u"Wiedergabe"_s;
const QString kPauseTip = u"Anhalten"_s;
const QString kMutedTip = u"Ton an"_s;
const QString kSoundTip = u"Ton aus"_s;

QIcon PlayIcon()
{
    return IconSet::Themed(u"media-playback-start"_s, QStyle::SP_MediaPlay);
}

QIcon PauseIcon()
{
    return IconSet::Themed(u"media-playback-pause"_s, QStyle::SP_MediaPause);
}

QIcon MuteIcon(bool muted)
{
    return muted ? IconSet::Themed(u"audio-volume-muted"_s, QStyle::SP_MediaVolumeMuted)
                 : IconSet::Themed(u"audio-volume-high"_s, QStyle::SP_MediaVolume);
}

// Cuts off the fraction of a second and treats negative times as 0: 3725000 ms gives 3725 s, shown
// as 01:02:05. The hours start again at 00 after 23.
QString TimeText(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    return u"%1:%2:%3"_s.arg(seconds / 3600 % 24, 2, 10, QChar(u'0'))
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace

VlcPlayerControls::VlcPlayerControls(const PlayerServices& services, VlcContext& context, bool fullScreen,
                                     QWidget* host)
    : QObject(host), m_Services(services), m_Context(context), m_FullScreenVariant(fullScreen), m_Host(host)
{
    m_ShowPath = services.m_ShowPath;
    CreateControls(host);
    ConnectControls();
    m_PollTimer.setInterval(kPollPeriod);
    m_VolumeTimer.setInterval(kVolumePeriod);
    connect(&m_PollTimer, &QTimer::timeout, this, &VlcPlayerControls::PollPlayer);
    connect(&m_VolumeTimer, &QTimer::timeout, this, &VlcPlayerControls::ApplyVolume);

    m_Video->setAccessibleName(u"Video"_s);
    // An incomplete context has no player to draw for; OnContextsCreated hands over the window
    // once there is one.
    if (m_Context.IsComplete()) {
        m_Context.SetVideoWindow(m_Video->VideoWindow());
        m_Context.Run([mute = m_Context.m_Mute](const VlcFunctions& fn, libvlc_media_player_t* player) {
            fn.libvlc_audio_set_mute(player, mute);
        });
    }
    m_Volume->setValue(m_Context.m_Volume);
    m_MuteBox->setChecked(m_Context.m_Mute);
    m_MuteBox->SetLook(MuteIcon(m_Context.m_Mute), m_Context.m_Mute ? kMutedTip : kSoundTip);
    // Nothing is loaded yet, so the buttons that act on a file wait for PlayFile to enable them.
    SetPlayingLook(false);
    for (QWidget* control : {static_cast<QWidget*>(m_Stop), static_cast<QWidget*>(m_Snapshot),
                             static_cast<QWidget*>(m_NextFrame), static_cast<QWidget*>(m_PlayPause)})
        control->setEnabled(false);
    if (m_FullScreen)
        m_FullScreen->setEnabled(false);
    m_Titles->hide();
}

// The context is only borrowed and can go on after this object, so playback into the video area
// has to be ended here.
VlcPlayerControls::~VlcPlayerControls()
{
    StopTimers();
    m_Context.Stop();
}

// The host owns the widgets and deletes them. No Qt layout manages them: LayoutControls sets their
// places. In the full-screen variant m_FullScreen stays null, which is why its uses test the
// pointer.
void VlcPlayerControls::CreateControls(QWidget* host)
{
    const StringTable& strings = m_Services.m_Strings;
    m_Video = new VlcVideoWidget(host);
    m_Position = new PlayerSlider(100 * kSliderScale, u"Suchleiste"_s, host);
    m_Volume = new PlayerSlider(200, u"Lautstärke"_s, host);
    m_PlayPause = new PlayerButton(PlayIcon(), kPlayTip, host);
    m_Stop =
        new PlayerButton(IconSet::Themed(u"media-playback-stop"_s, QStyle::SP_MediaStop), u"Stopp"_s, host);
    m_MuteBox = new PlayerButton(MuteIcon(false), kSoundTip, host);
    m_MuteBox->setCheckable(true);
    if (!m_FullScreenVariant)
        m_FullScreen = new PlayerButton(IconSet::Themed(u"view-fullscreen"_s, QStyle::SP_TitleBarMaxButton),
                                        u"Vollbild"_s, host);
    m_Snapshot = new PlayerButton(IconSet::Themed(u"camera-photo"_s, QStyle::SP_DialogSaveButton),
                                  u"Schnappschuss"_s, host);
    m_NextFrame = new PlayerButton(IconSet::Themed(u"media-skip-forward"_s, QStyle::SP_MediaSkipForward),
                                   u"Nächstes Videobild"_s, host);
    m_RateUp = new PlayerButton(IconSet::Themed(u"media-seek-forward"_s, QStyle::SP_MediaSeekForward),
                                u"Wiedergabegeschwindigkeit erhöhen"_s, host);
    m_RateDown = new PlayerButton(IconSet::Themed(u"media-seek-backward"_s, QStyle::SP_MediaSeekBackward),
                                  u"Wiedergabegeschwindigkeit verringern"_s, host);
    m_PlayAllBox = new PlayerButton(IconSet::Themed(u"media-playlist-repeat"_s, QStyle::SP_BrowserReload),
                                    strings.Str(kPlayOnlyOne), host);
    m_PlayAllBox->setCheckable(true);
    // Screen readers read the labels' texts: the times and the rate.
    m_Time = new QLabel(host);
    m_Rate = new QLabel(host);
    m_Titles = new QComboBox(host);
    DialogBase::AddToolTip(m_Titles, u"Navigation durch eine DVD"_s);
    m_Titles->setAccessibleName(u"Navigation durch eine DVD"_s);
}

void VlcPlayerControls::ConnectControls()
{
    // Qt calls slots in the order of their connection, so the choice of player is noted before the
    // click takes effect.
    for (QToolButton* button : {m_PlayPause, m_Stop, m_NextFrame})
        connect(button, &QToolButton::clicked, this, &VlcPlayerControls::MarkUsed);
    connect(m_Position, &QSlider::actionTriggered, this, &VlcPlayerControls::MarkUsed);
    connect(m_PlayPause, &QToolButton::clicked, this, &VlcPlayerControls::OnPlayPause);
    connect(m_Stop, &QToolButton::clicked, this, &VlcPlayerControls::Stop);
    // Listens to toggled rather than clicked, so that OnVolume can unmute by unchecking the
    // button.
    connect(m_MuteBox, &QToolButton::toggled, this, &VlcPlayerControls::OnMute);
    connect(m_Volume, &QSlider::valueChanged, this, &VlcPlayerControls::OnVolume);
    // actionTriggered comes from the user's moves and not from setValue; with valueChanged, each
    // poll that moves the slider would also seek in the file.
    connect(m_Position, &QSlider::actionTriggered, this, [this] {
        // The action's value is applied after this signal.
        QMetaObject::invokeMethod(
            this, [this] { OnPosition(m_Position->value()); }, Qt::QueuedConnection);
    });
    // PollPlayer leaves the slider alone while it is held down, so the place where it is let go is
    // sent once more.
    connect(m_Position, &QSlider::sliderReleased, this, [this] { OnPosition(m_Position->value()); });
    // The new rate starts from the player's own, so clicks add up: 1, 2, 4. ShowRate both sends
    // and shows it.
    connect(m_RateUp, &QToolButton::clicked, this, [this] {
        if (m_Context.IsComplete())
            ShowRate(m_Context.Fn().libvlc_media_player_get_rate(m_Context.Player()) * 2);
    });
    connect(m_RateDown, &QToolButton::clicked, this, [this] {
        if (m_Context.IsComplete())
            ShowRate(m_Context.Fn().libvlc_media_player_get_rate(m_Context.Player()) * 0.5f);
    });
    connect(m_NextFrame, &QToolButton::clicked, this, [this] {
        m_Context.Run([](const VlcFunctions& fn, libvlc_media_player_t* player) {
            fn.libvlc_media_player_next_frame(player);
        });
    });
    connect(m_Snapshot, &QToolButton::clicked, this, &VlcPlayerControls::OnSnapshot);
    // clicked is not emitted by setChecked, so SetPlayAll can set the button itself without being
    // called again.
    connect(m_PlayAllBox, &QToolButton::clicked, this, &VlcPlayerControls::SetPlayAll);
    if (m_FullScreen)
        connect(m_FullScreen, &QToolButton::clicked, this, [this] {
            // Tested at the click and not when connecting, because the owner sets this callback
            // after the constructor has run.
            if (m_OpenFullScreen)
                m_OpenFullScreen();
        });
    // activated reports only the user's choice; when PollTitles moves the list to the playing
    // title, no command goes back to the player.
    connect(m_Titles, &QComboBox::activated, this, &VlcPlayerControls::OnTitle);
}

// --- Playing -------------------------------------------------------------------------------------

void VlcPlayerControls::MarkUsed()
{
    if (m_Services.m_Choice)
        m_Services.m_Choice->Used(PlayerChoice::Pane::Vlc);
}

void VlcPlayerControls::PauseIfPlaying()
{
    // OnPlayPause is a toggle: called in any other state, it would start playback instead.
    if (m_Context.IsComplete() &&
        m_Context.Fn().libvlc_media_player_get_state(m_Context.Player()) == libvlc_Playing)
        OnPlayPause();
}

void VlcPlayerControls::PlayFile(CatalogueEntry* entry, const QString& path, bool paused)
{
    // Kept even when there is no player, so Path() still names the chosen file.
    m_Path = path;
    if (!m_Context.IsComplete())
        return;
    const VlcFunctions& fn = m_Context.Fn();
    m_Context.Stop();
    // The window has to be known before playback starts, or libvlc opens one of its own for the
    // picture.
    m_Context.SetVideoWindow(m_Video->VideoWindow());
    fn.libvlc_set_fullscreen(m_Context.Player(), m_FullScreenVariant ? 1 : 0);
    m_Video->Clear();
    // The play command below is sent in both cases; with this option the player halts at the first
    // picture by itself.
    m_Context.Open(path, paused ? QByteArrayList{":start-paused"} : QByteArrayList{});
    // Brings the label into line with the player's current rate and sends that rate again for the
    // new file.
    ShowRate(fn.libvlc_media_player_get_rate(m_Context.Player()));
    // The slider only follows the stored volume here. Unblocked, the change would reach OnVolume
    // as if the user had made it, and that switches muting off.
    m_Volume->blockSignals(true);
    m_Volume->setValue(m_Context.m_Volume);
    m_Volume->blockSignals(false);
    m_MuteBox->blockSignals(true);
    m_MuteBox->setChecked(m_Context.m_Mute);
    // With the signals blocked OnMute does not run, so the icon and the tip are set by hand.
    m_MuteBox->SetLook(MuteIcon(m_Context.m_Mute), m_Context.m_Mute ? kMutedTip : kSoundTip);
    m_MuteBox->blockSignals(false);
    m_Context.Run(
        [](const VlcFunctions& fn, libvlc_media_player_t* player) { fn.libvlc_media_player_play(player); });
    // Cleared before ReadDuration: PollPlayer asks the player for the length only while the
    // duration is 0, and m_PlayerLength keeps a maximum that must not carry over from the previous
    // file.
    m_Duration = 0;
    m_CurrentTime = 0;
    m_PlayerLength = 0;
    m_Titles->hide();
    ReadDuration(entry);
    ShowTime();
    EnableControls(true);
    SetPlayingLook(!paused);
    if (m_ShowPath)
        m_ShowPath(m_Context.Path());
    // The titles are known only once the player has opened the file, so PollTitles fills the list
    // at the first poll that finds it playing.
    m_TitlesPending = true;
    StartPolling();
}

// Fills m_Duration from the entry, reading the media properties only if the entry has none yet and
// storing them there for the next time. Without an entry or a reader the duration stays 0 and
// PollPlayer takes the player's length.
void VlcPlayerControls::ReadDuration(CatalogueEntry* entry)
{
    if (!entry)
        return;
    if (!entry->m_Media && m_Services.m_MediaReader) {
        MediaProperties data;
        m_Services.m_MediaReader->ReadMediaProperties(m_Path, data);
        entry->m_Media.Set(std::move(data));
    }
    if (entry->m_Media)
        m_Duration = entry->m_Media->m_Duration;
}

void VlcPlayerControls::ShowNoFile(const QString& reason)
{
    // Pausing first, as the player once needed, would only make the user-interface thread wait for
    // the player; stopping (on the player's queue) ends playback just as well.
    m_Context.Stop();
    m_Path.clear();
    EnableControls(false);
    SetPlayingLook(false);
    m_Titles->hide();
    m_Position->setValue(0);
    // While the duration is 0, OnPosition and requests to set the position send nothing to the
    // player.
    m_Duration = 0;
    m_CurrentTime = 0;
    m_Time->clear();
    m_Video->Clear(reason);
}

void VlcPlayerControls::EnableControls(bool on)
{
    for (QWidget* control : {static_cast<QWidget*>(m_Stop), static_cast<QWidget*>(m_PlayPause),
                             static_cast<QWidget*>(m_NextFrame), static_cast<QWidget*>(m_Snapshot),
                             static_cast<QWidget*>(m_PlayAllBox)})
        control->setEnabled(on);
    const qsizetype marked = m_Services.m_MarkedCount ? m_Services.m_MarkedCount() : 0;
    // Whatever `on` says, these follow the marking.
    if (m_FullScreen)
        m_FullScreen->setEnabled(marked > 0);
    // Comes after the loop so that the count decides: with one marked entry full screen is
    // offered, but "play all" needs at least two.
    m_PlayAllBox->setEnabled(marked > 1);
}

void VlcPlayerControls::SetPlayingLook(bool playing)
{
    m_PlayPause->SetLook(playing ? PauseIcon() : PlayIcon(), playing ? kPauseTip : kPlayTip);
}

void VlcPlayerControls::StartPolling()
{
    m_PollTimer.start();
    // Each start gets the full number of tries again, since a new file may open its audio output
    // anew.
    m_VolumeTries = 0;
    m_VolumeTimer.start();
}

void VlcPlayerControls::StopTimers()
{
    m_PollTimer.stop();
    m_VolumeTimer.stop();
}

void VlcPlayerControls::OnContextsCreated()
{
    if (m_Context.IsComplete())
        m_Context.SetVideoWindow(m_Video->VideoWindow());
    ShowNoFile();
}

// --- Polling -------------------------------------------------------------------------------------

void VlcPlayerControls::PollPlayer()
{
    // While the queue works, the player's getters would wait for it.
    if (!m_Context.IsComplete() || m_Context.IsBusy())
        return;
    const VlcFunctions& fn = m_Context.Fn();
    libvlc_media_player_t* player = m_Context.Player();
    // While the user holds the handle, the poll must not pull it away.
    if (!m_Position->isSliderDown()) {
        // The player reports -1 when it has no position; the slider then goes to 0. Otherwise 0.25
        // becomes 250.
        const float position = fn.libvlc_media_player_get_position(player);
        m_Position->setValue(position < 0 ? 0 : int(position * 100 * kSliderScale));
    }
    // Without media properties the player's own length serves.
    if (m_Duration <= 0)
        m_Duration = qMax<qint64>(0, fn.libvlc_media_player_get_length(player));
    m_CurrentTime = qMax<qint64>(0, fn.libvlc_media_player_get_time(player));
    ShowTime();
    // Keeps the longest length seen, as the player may no longer report one after the end. This
    // tells a file that has played through from one that never opened.
    m_PlayerLength = qMax<qint64>(m_PlayerLength, fn.libvlc_media_player_get_length(player));
    // Read once, so that the titles, the error message and the step to the next file all judge the
    // same state.
    const int state = fn.libvlc_media_player_get_state(player);
    PollTitles(state);
    // A file the player could not read ends at once, in an error or without any length.
    if (state == libvlc_Error || (state == libvlc_Ended && m_PlayerLength <= 0)) {
        m_Video->SetMessage(u"Die Datei kann nicht abgespielt werden."_s);
        SetPlayingLook(false);
    }
    if (state == libvlc_Ended && m_PlayAll)
        PlayNextSelected();
}

void VlcPlayerControls::PollTitles(int state)
{
    if (state == libvlc_Playing && m_TitlesPending) {
        FillTitleList();
        m_TitlesPending = false;
    }
    // An open drop-down list is left alone, or the selection would move under the user's hand.
    if (m_Titles->isVisible() && !m_Titles->view()->isVisible()) {
        const int title = m_Context.CurrentTitle();
        // -1 means that no title is current. The bound on the count matters because the list is
        // filled once per file.
        if (title != -1 && title != m_Titles->currentIndex() && title < m_Titles->count()) {
            m_Titles->setCurrentIndex(title);
            ShowTitleProperties(title);
        }
    }
}

// Makes at most one correction per tick and checks it on the next: if 80 and muted are wanted and
// the player reports 100 and unmuted, the first tick sets the volume, the second the muting, and
// the third stops the timer.
void VlcPlayerControls::ApplyVolume()
{
    if (m_Context.IsBusy())
        return;
    if (!m_Context.IsComplete() || ++m_VolumeTries > kVolumeTries) {
        m_VolumeTimer.stop();
        return;
    }
    const VlcFunctions& fn = m_Context.Fn();
    libvlc_media_player_t* player = m_Context.Player();
    const int volume = fn.libvlc_audio_get_volume(player);
    // libvlc answers -1 while the muting is undefined, which counts as not muted here.
    const bool muted = fn.libvlc_audio_get_mute(player) > 0;
    if (volume != m_Context.m_Volume)
        fn.libvlc_audio_set_volume(player, m_Context.m_Volume);
    else if (muted != m_Context.m_Mute)
        fn.libvlc_audio_set_mute(player, m_Context.m_Mute);
    else
        m_VolumeTimer.stop();
}

void VlcPlayerControls::ShowTime()
{
    m_Time->setText(TimeText(m_CurrentTime) + u'/' + TimeText(m_Duration));
}

void VlcPlayerControls::ShowRate(float rate)
{
    // Rates this close to normal are sent as exactly 1 and leave the label empty; a rate of 2 is
    // shown as 2.00. The change is made before the lambda below copies the value.
    if (rate > 0.9f && rate < 1.1f) {
        m_Rate->clear();
        rate = 1.0f;
    } else {
        m_Rate->setText(QString::number(rate, 'f', 2));
    }
    m_Context.Run([rate](const VlcFunctions& fn, libvlc_media_player_t* player) {
        fn.libvlc_media_player_set_rate(player, rate);
    });
}

// --- DVD titles ----------------------------------------------------------------------------------

void VlcPlayerControls::FillTitleList()
{
    m_Titles->clear();
    // Can be -1 when there are no titles; the loop then adds nothing and the list is hidden.
    const int count = m_Context.Fn().libvlc_media_player_get_title_count(m_Context.Player());
    for (int title = 0; title < count; ++title)
        m_Titles->addItem(title == 0 ? u"DVD"_s : u"Titel %1"_s.arg(title));
    if (count > 0) {
        // CurrentTitle can return -1, which would leave the list without a selection. An item's
        // index is also its title number, and PollTitles and OnTitle rely on that.
        m_Titles->setCurrentIndex(qMax(0, m_Context.CurrentTitle()));
        m_Titles->show();
    } else {
        m_Titles->hide();
    }
}

void VlcPlayerControls::OnTitle(int index)
{
    if (index < 0)
        return;
    // The first entry is the disc itself and starts nothing: the list goes back to the title that
    // is playing.
    if (index == 0) {
        m_Titles->setCurrentIndex(qMax(0, m_Context.CurrentTitle()));
        return;
    }
    m_Context.Run([index](const VlcFunctions& fn, libvlc_media_player_t* player) {
        fn.libvlc_media_player_set_title(player, index);
    });
    ShowTitleProperties(index);
}

void VlcPlayerControls::ShowTitleProperties(int title)
{
    CatalogueEntry* entry = m_CurrentEntry ? m_CurrentEntry() : nullptr;
    // Only this kind of reader can read a single title; with any other the properties shown stay
    // as they are.
    auto* reader = dynamic_cast<MediaInfoReader*>(m_Services.m_MediaReader);
    if (!entry || !reader || !m_Services.m_Broadcaster)
        return;
    MediaProperties data;
    reader->ReadMediaInfo(entry->GetResolvedFolder(m_Services.m_Drives), MediaInfoReader::kFullRead, data,
                          title);
    // The message points to a local object, so a receiver has to copy whatever it wants to keep
    // beyond the broadcast.
    PaneMessageArgs args{entry, &data};
    m_Services.m_Broadcaster->BroadcastToPanes(PaneMessage::PropertyGriddata, args);
}

// --- Play all ------------------------------------------------------------------------------------

void VlcPlayerControls::SetPlayAll(bool on)
{
    // Set before PlayNextSelected, which reads it and may switch it off again. Switching off does
    // not touch the file that is playing.
    m_PlayAll = on;
    m_PlayAllBox->setChecked(on);
    m_PlayAllBox->SetToolTipText(m_Services.m_Strings.Str(on ? kPlayAllMarked : kPlayOnlyOne));
    if (on) {
        // A fresh cursor makes the run begin at the first marked row again, whatever an earlier
        // run reached.
        m_Cursor = MarkedRowCursor{};
        PlayNextSelected();
    }
}

// Sends the cursor round the panes to be filled in, then plays the path it holds; an empty path
// means there is nothing to play. The cursor is a member because it carries the place in the list
// from one file to the next.
void VlcPlayerControls::PlayNextSelected()
{
    if (m_Services.m_Broadcaster) {
        PaneMessageArgs args{nullptr, &m_Cursor};
        m_Services.m_Broadcaster->BroadcastToPanes(PaneMessage::GetSelectedItem, args);
    }
    if (m_Cursor.m_Path.isEmpty())
        ShowNoFile();
    else
        PlayFile(m_Cursor.m_Entry, m_Cursor.m_Path);
    // The entry is only valid while the list is unchanged: it is not kept.
    m_Cursor.m_Entry = nullptr;
    // No further row follows. The file started above plays on, but at its end PollPlayer no longer
    // looks for another.
    if (m_Cursor.m_Next == 0 && m_PlayAll)
        SetPlayAll(false);
}

// --- Controls ------------------------------------------------------------------------------------

void VlcPlayerControls::OnPlayPause()
{
    if (!m_Context.IsComplete())
        return;
    const VlcFunctions& fn = m_Context.Fn();
    if (fn.libvlc_media_player_get_state(m_Context.Player()) == libvlc_Playing) {
        // The button changes with the click and does not wait for the player to carry out the
        // command.
        SetPlayingLook(false);
        m_Context.Run([](const VlcFunctions& f, libvlc_media_player_t* player) {
            // Sets the pause instead of toggling it, so the result does not depend on the state in
            // which the command finds the player.
            f.libvlc_media_player_set_pause(player, 1);
        });
    } else {
        SetPlayingLook(true);
        m_Context.Run(
            [](const VlcFunctions& f, libvlc_media_player_t* player) { f.libvlc_media_player_play(player); });
        // After Stop, the stop, frame and snapshot buttons are disabled; playing again brings them
        // back.
        EnableControls(true);
    }
}

// Unlike ShowNoFile this keeps the path and the duration, so the play button can start the same
// file again.
void VlcPlayerControls::Stop()
{
    SetPlayingLook(false);
    m_Context.Stop();
    if (m_Titles->isVisible())
        m_Titles->setCurrentIndex(0);
    EnableControls(false);
    // Has to follow EnableControls(false), which has just disabled this button along with the
    // others.
    m_PlayPause->setEnabled(true);
    if (m_FullScreen)
        m_FullScreen->setEnabled(true);
    // The stop button is disabled by now and cannot keep the keyboard focus, so the host takes it.
    m_Host->setFocus();
}

void VlcPlayerControls::OnMute(bool muted)
{
    m_MuteBox->SetLook(MuteIcon(muted), muted ? kMutedTip : kSoundTip);
    // Stored as well as sent: ApplyVolume compares the player with this value, and PlayFile sets
    // the button from it.
    m_Context.m_Mute = muted;
    m_Context.Run([muted](const VlcFunctions& fn, libvlc_media_player_t* player) {
        fn.libvlc_audio_set_mute(player, muted);
    });
}

// Stores the value before sending it, since ApplyVolume would otherwise put the old volume back.
// Unchecking the mute button reaches OnMute through its toggled signal; a button that is already
// unchecked emits none, so OnMute is then called directly.
void VlcPlayerControls::OnVolume(int position)
{
    m_Context.m_Volume = position;
    m_Context.Run([position](const VlcFunctions& fn, libvlc_media_player_t* player) {
        fn.libvlc_audio_set_volume(player, position);
    });
    // Moving the volume always brings the sound back.
    if (m_MuteBox->isChecked())
        m_MuteBox->setChecked(false);
    else
        OnMute(false);
}

void VlcPlayerControls::OnPosition(int position)
{
    // Turns slider steps back into libvlc's range of 0 to 1: 425 / 10 / 100 = 0.425.
    const float fraction = float(double(position) / kSliderScale / 100);
    if (m_Duration > 0)
        m_Context.Run([fraction](const VlcFunctions& fn, libvlc_media_player_t* player) {
            fn.libvlc_media_player_set_position(player, fraction);
        });
}

// Answers or sets the position in milliseconds, the unit of m_Duration, while the player itself
// works with fractions. Without a player the request comes back unchanged.
void VlcPlayerControls::OnPositionRequest(PositionRequest& request)
{
    if (!m_Context.IsComplete())
        return;
    const VlcFunctions& fn = m_Context.Fn();
    if (request.m_Mode == PositionRequest::getPosition && m_Context.IsBusy()) {
        // The player is being stopped or started: the position last shown.
        request.m_Position = m_Duration <= 0 ? 0 : m_CurrentTime;
        return;
    }
    if (request.m_Mode == PositionRequest::getPosition) {
        // A quarter of a file of 120000 ms gives 30000. -1 is passed on as the answer that the
        // player has no position.
        const float position = fn.libvlc_media_player_get_position(m_Context.Player());
        if (position == -1.0f)
            request.m_Position = -1;
        else
            request.m_Position = m_Duration <= 0 ? 0 : qint64(double(position) * double(m_Duration));
        return;
    }
    if (request.m_Mode == PositionRequest::setPosition && m_Duration > 0) {
        const float fraction = float(request.m_Position) / float(m_Duration);
        m_Context.Run([fraction](const VlcFunctions& f, libvlc_media_player_t* player) {
            f.libvlc_media_player_set_position(player, fraction);
        });
        // Steps in whole percents, so 0.256 shows as 250; the next poll places the handle more
        // finely.
        m_Position->setValue(int(fraction * 100) * kSliderScale);
        // Updated at once and not at the next poll, because a request made while the player is
        // busy is answered from this value.
        m_CurrentTime = qint64(double(m_Duration) * double(fraction));
        ShowTime();
    }
    // Draws immediately, where update() would wait for the event loop.
    m_Position->repaint();
}

void VlcPlayerControls::OnSnapshot()
{
    SnapshotDialog dialog(m_Services.m_Profile, m_Services.m_Strings, m_Host);
    // The timers go on while the dialog is open, as exec runs an event loop of its own; the
    // picture is written only after the dialog is accepted.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!SnapshotFile::Write(m_Context, dialog.Path(), dialog.Width(), dialog.Height()))
        MessageBoxes::Inform(m_Host, m_Services.m_Strings.Str(kSnapshotFailed));
}

// --- Layout --------------------------------------------------------------------------------------

int VlcPlayerControls::TimeLabelWidth() const
{
    // TimeText gives two digits to each field, so this text has as many characters as any real
    // one.
    return m_Time->fontMetrics().horizontalAdvance(u"99:99:99/99:99:99"_s) + 1;
}

void VlcPlayerControls::LayoutControls(int width, int height, int barTop)
{
    const int tw = TimeLabelWidth();
    m_Video->setGeometry(0, 0, width, height - 46);
    const int sliderTop = height - barTop;
    // With a width of 440 and a label of 110 the slider covers 5 to 325 and the label starts at
    // 327. The lower limit keeps a slider in a very narrow host.
    m_Position->setGeometry(5, sliderTop, qMax(10, width - 10 - tw), 18);
    m_Time->setGeometry(width - 3 - tw, sliderTop, tw, 18);
    // The buttons' row starts right below the slider, which is 18 high; the small offsets in the
    // table line up controls of different heights.
    const int r = sliderTop + 18;
    struct Place
    {
        QWidget* control;
        int x, y, w, h;
    };
    const bool page = !m_FullScreenVariant;
    // The full-screen window has no full-screen button: the controls after it move left.
    const int shift = page ? 0 : -29;
    // The snapshot button has both of its places written out; they differ by the same 29 as the
    // shift, 213 and 184.
    const Place places[] = {
        {m_PlayPause, 5, r - 2, 27, 27},
        {m_Stop, 33, r + 1, 22, 25},
        {m_MuteBox, 56, r + 1, 22, 25},
        {m_Volume, 79, r + 5, 100, 18},
        {m_FullScreen, 180, r - 1, 28, 22},
        {m_Snapshot, page ? 213 : 184, r - 3, 25, 26},
        {m_NextFrame, 243 + shift, r + 3, 17, 18},
        {m_RateUp, 265 + shift, r + 3, 17, 18},
        {m_RateDown, 283 + shift, r + 3, 17, 18},
        {m_Rate, 301 + shift, r + 3, 35, 18},
        {m_PlayAllBox, 337 + shift, r - 1, 22, 25},
        {m_Titles, 363 + shift, r + 1, 60, 23},
    };
    for (const Place& place : places) {
        // The full-screen button is null in the full-screen variant.
        if (place.control)
            place.control->setGeometry(place.x, place.y, place.w, place.h);
    }
}
