/*
 * Covers one screen with a frameless window and plays video in it through VlcPlayerControls. The
 * first show starts playback and a timer, whose ticks pass the pointer position and a running
 * clock to UpdateControlBar; that decides when ShowControlBar shows or hides the bar.
 * m_ControlsShown ties the parts together: it tells Layout whether the video fills the window, and
 * it is false exactly while ShowControlBar's blank cursor is in force. Closing runs through
 * reject, which stops timers and playback before the base class ends the dialog.
 */
#include "gui/playback/FullScreenPlayerDialog.h"

#include "core/player/VlcLibrary.h"
#include "gui/kit/IconSet.h"
#include "gui/playback/PlayerButton.h"
#include "gui/playback/PlayerSlider.h"
#include "gui/playback/VlcPlayerControls.h"
#include "gui/playback/VlcVideoWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBarTop = 46;
constexpr int kBarPeriod = 500;
// In milliseconds, but tested only on the timer's ticks: with exact ticks, a move noted at 0 is
// too recent at 500 and 1000, so the bar hides at 1500.
constexpr int kStillTime = 1001;
// Pixels per axis, measured from the last position that counted as a move: from x = 100, 104 is
// still rest and 105 is a move. A slow drift therefore adds up until it counts.
constexpr int kMoveTolerance = 4;

} // namespace

FullScreenPlayerDialog::FullScreenPlayerDialog(const PlayerServices& services, CatalogueEntry* startEntry,
                                               const QString& startPath, QWidget* parent)
    : DialogBase(parent), m_StartEntry(startEntry), m_StartPath(startPath)
{
    setWindowTitle(u"Vollbild"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_Controls = new VlcPlayerControls(services, services.m_Library.FullScreenContext(), true, this);
    m_Controls->m_CurrentEntry = [this] {
        return m_StartEntry;
    };
    m_Close = new PlayerButton(IconSet::Themed(u"window-close"_s, QStyle::SP_TitleBarCloseButton),
                               u"Das Vollbildfenster schließen"_s, this);
    connect(m_Close, &QToolButton::clicked, this, &FullScreenPlayerDialog::reject);
    m_FileName = new QLabel(this);
    m_FileName->setTextFormat(Qt::PlainText);
    m_FileName->setAccessibleName(u"Dateiname"_s);
    m_Controls->m_ShowPath = [this](const QString& path) {
        m_FileName->setText(path);
    };
    // The monitor that shows most of the main window, task bar included.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    setGeometry(screen->geometry());
    // Space pauses wherever the focus is, also on a button that would take it as a click.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    space->setContext(Qt::WindowShortcut);
    connect(space, &QShortcut::activated, this, &FullScreenPlayerDialog::TogglePause);
    // m_LastMove starts at 0 on this clock, so the stillness time runs from here until the first
    // move is noted.
    m_Clock.start();
    m_BarTimer.setInterval(kBarPeriod);
    connect(&m_BarTimer, &QTimer::timeout, this,
            [this] { UpdateControlBar(QCursor::pos(), m_Clock.elapsed()); });
}

FullScreenPlayerDialog::~FullScreenPlayerDialog()
{
    // Covers destruction while the bar is hidden, when the blank cursor would otherwise stay on
    // the whole application. Qt ignores the call when no override cursor is set.
    QApplication::restoreOverrideCursor();
}

void FullScreenPlayerDialog::showEvent(QShowEvent* event)
{
    DialogBase::showEvent(event);
    // A dialog can receive further show events; playback and the timer must start only once.
    if (m_Started)
        return;
    m_Started = true;
    Layout();
    m_BarTimer.start();
    // The path decides, not the entry: with an empty path, play-all starts even if an entry was
    // given.
    if (!m_StartPath.isEmpty())
        m_Controls->PlayFile(m_StartEntry, m_StartPath);
    else
        m_Controls->SetPlayAll(true);
}

void FullScreenPlayerDialog::resizeEvent(QResizeEvent* event)
{
    DialogBase::resizeEvent(event);
    Layout();
}

void FullScreenPlayerDialog::Layout()
{
    m_Controls->LayoutControls(width(), height(), kBarTop);
    const int r = height() - 28;
    m_Close->setGeometry(398, r - 3, 26, 27);
    // At a width of 1920 the name gets 1484 pixels and ends 4 short of the edge; the minimum of 10
    // keeps the width positive in a very narrow window.
    m_FileName->setGeometry(432, r - 3, qMax(10, width() - 436), 27);
    // Must follow LayoutControls, so that this geometry is the one that remains while the bar is
    // hidden.
    if (!m_ControlsShown)
        m_Controls->m_Video->setGeometry(rect());
}

void FullScreenPlayerDialog::UpdateControlBar(QPoint cursor, qint64 now)
{
    VlcVideoWidget* video = m_Controls->m_Video;
    // Outside the video nothing changes, so the bar stays while the pointer rests on its controls.
    if (!QRect(video->mapToGlobal(QPoint(0, 0)), video->size()).contains(cursor))
        return;
    const QPoint position = mapFromGlobal(cursor);
    if (qAbs(position.x() - m_LastMouse.x()) > kMoveTolerance ||
        qAbs(position.y() - m_LastMouse.y()) > kMoveTolerance) {
        m_LastMouse = position;
        m_LastMove = now;
        if (!m_ControlsShown)
            ShowControlBar(true);
        return;
    }
    if (now - m_LastMove < kStillTime || !m_ControlsShown)
        return;
    ShowControlBar(false);
}

void FullScreenPlayerDialog::ShowControlBar(bool show)
{
    // Set first, because Layout reads it below. Call this only on a real change, as the callers
    // do: override cursors form a stack, and a second hide would need a second restore.
    m_ControlsShown = show;
    if (show)
        QApplication::restoreOverrideCursor();
    else
        QApplication::setOverrideCursor(Qt::BlankCursor);
    VlcPlayerControls& c = *m_Controls;
    for (QWidget* control : {static_cast<QWidget*>(c.m_Position), static_cast<QWidget*>(c.m_Volume),
                             static_cast<QWidget*>(c.m_PlayPause), static_cast<QWidget*>(c.m_Stop),
                             static_cast<QWidget*>(c.m_MuteBox), static_cast<QWidget*>(c.m_Time),
                             static_cast<QWidget*>(c.m_Snapshot), static_cast<QWidget*>(c.m_RateUp),
                             static_cast<QWidget*>(c.m_RateDown), static_cast<QWidget*>(c.m_NextFrame),
                             static_cast<QWidget*>(c.m_PlayAllBox), static_cast<QWidget*>(c.m_Rate),
                             static_cast<QWidget*>(m_Close), static_cast<QWidget*>(m_FileName)})
        control->setVisible(show);
    // The title list stays hidden while it has no items.
    c.m_Titles->setVisible(show && c.m_Titles->count() > 0);
    Layout();
    if (show)
        m_Controls->LayoutControls(width(), height(), kBarTop);
    c.m_Video->update();
}

void FullScreenPlayerDialog::TogglePause()
{
    VlcContext& context = m_Controls->Context();
    if (!context.IsComplete())
        return;
    // The state is asked only when the context is not busy; a busy one counts as not playing, so
    // space then asks for play. The answer is captured by value, so the call below acts on the
    // state found here.
    const bool playing =
        !context.IsBusy() && context.Fn().libvlc_media_player_get_state(context.Player()) == libvlc_Playing;
    context.Run([playing](const VlcFunctions& fn, libvlc_media_player_t* player) {
        if (playing)
            fn.libvlc_media_player_set_pause(player, 1);
        else
            fn.libvlc_media_player_play(player);
    });
}

void FullScreenPlayerDialog::reject()
{
    // Stopped first, so that no later tick can hide the bar and blank the cursor again during
    // closing.
    m_BarTimer.stop();
    m_Controls->StopTimers();
    if (m_Controls->PlayAll())
        m_Controls->SetPlayAll(false);
    VlcContext& context = m_Controls->Context();
    context.Stop();
    if (!m_ControlsShown)
        ShowControlBar(true);
    DialogBase::reject();
}
