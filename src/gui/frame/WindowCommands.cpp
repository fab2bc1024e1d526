/*
 * Binds the main window's commands to their actions and, where needed, to rules for when they are
 * enabled or checked. All binding happens once in the constructor; afterwards control arrives
 * through the command table or the screen saver timer. The rules read the window, the frame and
 * the program options each time they are asked, so no copy of a state has to be kept in step. A
 * pane or the player may be missing, and the pane lookups and the enable rules allow for that.
 */
#include "gui/frame/WindowCommands.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/platform/Profile.h"
#include "core/platform/ProgramOptions.h"
#include "core/platform/SettingsKeys.h"
#include "core/player/VlcLibrary.h"
#include "core/thumbnails/ThumbnailLayout.h"
#include "gui/frame/FrameWindow.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/DockPane.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/playback/OverlayOptionsDialog.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QMainWindow>
#include <QNetworkInformation>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// In milliseconds. It must stay shorter than the idle time after which the desktop acts, or the
// screen saver starts between two ticks.
constexpr int kScreenSaverPeriod = 20000;

// Widgets that take focus by mouse click only do not count: Qt::ClickFocus lacks the tab bit,
// Qt::StrongFocus has it.
bool TakesKeyboardFocus(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

// The control of a pane that F6 moves to: the one that had the focus last, else the first in the
// tab order. The pane's frame itself shows no focus and takes no keys.
QWidget* FocusTarget(QWidget* pane)
{
    // The remembered control may have been hidden or disabled since it had the focus, so it is
    // tested again.
    if (QWidget* last = pane->focusWidget(); last && pane->isAncestorOf(last) && TakesKeyboardFocus(last))
        return last;
    if (TakesKeyboardFocus(pane))
        return pane;
    // The focus chain is a ring through the whole window, so it also passes controls of other
    // panes; isAncestorOf() leaves those out, and coming back to the pane ends the search.
    for (QWidget* widget = pane->nextInFocusChain(); widget != pane; widget = widget->nextInFocusChain()) {
        if (pane->isAncestorOf(widget) && TakesKeyboardFocus(widget))
            return widget;
    }
    // The result is not null even for a pane without a usable control, so FocusNextPane() can use
    // it untested.
    return pane;
}

} // namespace

// The window owns this object as its QObject parent. The interval is set before the last line may
// start the timer from the stored option.
WindowCommands::WindowCommands(const CommandContext& context, FrameWindow& frame, VlcLibrary* player)
    : QObject(&context.m_Window), m_Ctx(context), m_Frame(frame), m_Player(player)
{
    m_ScreenSaverTimer.setInterval(kScreenSaverPeriod);
    connect(&m_ScreenSaverTimer, &QTimer::timeout, this, &WindowCommands::KeepScreenSaverAway);
    BindLooks();
    BindPanes();
    BindViews();
    BindOptions();
    BindOthers();
    SetScreenSaverKept(m_Ctx.m_Options.m_NoScreensaver);
}

void WindowCommands::BindLooks()
{
    // The looks' command ids must be consecutive, as the id itself is the look handed to the
    // frame. `look` is captured by value because the loop goes on changing it.
    for (int look = kLookFirst; look <= kLookLast; ++look)
        m_Ctx.m_Commands.Bind(
            look, [this, look] { SwitchLook(look); }, {}, [this, look] { return m_Frame.Look() == look; });
}

void WindowCommands::SwitchLook(int look)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_Frame.ApplyLook(look);
    // Sent after the look is applied, so that receivers redraw with the new one.
    m_Ctx.m_Doc.Broadcast(PaneMessage::ChangeVisualStyle);
    m_Ctx.m_Window.update();
    // Stores the look the frame reports, which is the same value the check marks are compared
    // with.
    m_Ctx.m_Profile.WriteInt(SettingsKeys::kApplicationLook, m_Frame.Look());
    QApplication::restoreOverrideCursor();
}

void WindowCommands::BindPanes()
{
    for (int id : {kPanePlayer, kPaneVlcPlayer, kPaneProperties, kPaneText, kPaneThumbnails}) {
        m_Ctx.m_Commands.Bind(
            id, [this, id] { TogglePane(id); }, {},
            [this, id] { return m_Frame.Pane(id) && !m_Frame.Pane(id)->isHidden(); });
    }
}

void WindowCommands::TogglePane(int id)
{
    DockPane* pane = m_Frame.Pane(id);
    // Without its pane a command does nothing; only the VLC pane explains itself with a message.
    if (!pane) {
        if (id == kPaneVlcPlayer)
            MessageBoxes::Inform(&m_Ctx.m_Window, m_Ctx.m_Strings.Str(382));
        return;
    }
    // A pane behind another one's tab counts as shown, as its check box says.
    if (pane->isHidden()) {
        pane->show();
        pane->raise();
    } else {
        pane->hide();
    }
}

void WindowCommands::BindViews()
{
    m_Ctx.m_Commands.Bind(kViewSave1, [this] { m_Frame.SaveLayout(SettingsKeys::kSectionAnsicht1); });
    m_Ctx.m_Commands.Bind(kViewSave2, [this] { m_Frame.SaveLayout(SettingsKeys::kSectionAnsicht2); });
    m_Ctx.m_Commands.Bind(kViewLoad1, [this] { LoadView(SettingsKeys::kSectionAnsicht1); });
    m_Ctx.m_Commands.Bind(kViewLoad2, [this] { LoadView(SettingsKeys::kSectionAnsicht2); });
    // Moves nothing at once: the request is only noted, in the running options and in the profile.
    m_Ctx.m_Commands.Bind(kViewOriginal, [this] {
        m_Ctx.m_Options.m_ClearState = true;
        m_Ctx.m_Profile.WriteInt(SettingsKeys::kClearState, 1);
    });
    m_Ctx.m_Commands.Bind(
        kStatusBar,
        [this] { m_Ctx.m_Window.statusBar()->setHidden(!m_Ctx.m_Window.statusBar()->isHidden()); }, {},
        [this] { return !m_Ctx.m_Window.statusBar()->isHidden(); });
}

void WindowCommands::LoadView(QStringView section)
{
    // Painting is held back while the panes move, so that no half-built layout is seen.
    m_Ctx.m_Window.setUpdatesEnabled(false);
    m_Frame.LoadLayout(section);
    m_Ctx.m_Window.setUpdatesEnabled(true);
    m_Ctx.m_Window.update();
}

void WindowCommands::BindOptions()
{
    ProgramOptions& options = m_Ctx.m_Options;
    // Flips a flag in memory only; the profile is not written here. The lambdas refer to the
    // option itself, not to the parameter, so they stay valid after this call.
    const auto bindFlag = [this](int id, bool& flag) {
        m_Ctx.m_Commands.Bind(
            id, [&flag] { flag = !flag; }, {}, [&flag] { return flag; });
    };
    bindFlag(kBuildPropertiesOnAdd, options.m_MediadatenBilden);
    bindFlag(kTestOnOpen, options.m_TestAufExistenz);
    m_Ctx.m_Commands.Bind(
        kNoScreensaver,
        [this, &options] {
            options.m_NoScreensaver = !options.m_NoScreensaver;
            SetScreenSaverKept(options.m_NoScreensaver);
        },
        {}, [&options] { return options.m_NoScreensaver; });
    // The file-name overlay is a start option of the player: the players are made anew with it.
    const auto playerLoaded = [this] {
        // The actions of both commands below use m_Player without a null test and rely on this
        // rule.
        return m_Player && m_Player->IsLoaded();
    };
    m_Ctx.m_Commands.Bind(
        kShowFileName,
        [this, &options] {
            // Option and profile hold the new value before the players are made anew.
            options.m_ShowDateiname = !options.m_ShowDateiname;
            m_Ctx.m_Profile.WriteInt(SettingsKeys::kShowDateiname, options.m_ShowDateiname ? 1 : 0);
            m_Player->CreateContexts();
        },
        playerLoaded, [&options] { return options.m_ShowDateiname; });
    m_Ctx.m_Commands.Bind(
        kFileNameOptions,
        [this] {
            OverlayOptionsDialog dialog(m_Ctx.m_Profile, &m_Ctx.m_Window);
            // A cancelled dialog leaves the running players alone.
            if (dialog.exec() == QDialog::Accepted)
                m_Player->CreateContexts();
        },
        playerLoaded);
    m_Ctx.m_Commands.Bind(kThumbnailSize, [this] {
        m_Frame.SetThumbnailCell(ThumbnailLayout::CellSizeFor(m_Ctx.m_Ribbon.ThumbnailSizePosition()));
    });
}

void WindowCommands::SetScreenSaverKept(bool keep)
{
    // The first call to the desktop follows one full period after the start, not at once.
    if (keep)
        m_ScreenSaverTimer.start();
    else
        m_ScreenSaverTimer.stop();
}

void WindowCommands::KeepScreenSaverAway()
{
    // Counts as user activity for the desktop's screen saver and power saving.
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.freedesktop.ScreenSaver"_s, u"/ScreenSaver"_s,
                                       u"org.freedesktop.ScreenSaver"_s, u"SimulateUserActivity"_s);
    // The reply is ignored, so the window does not wait for the bus, and a desktop without this
    // service causes no error here.
    QDBusConnection::sessionBus().asyncCall(call);
}

bool WindowCommands::IsOnline()
{
    // The backend is loaded once, on the first call; later calls reuse the result.
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!loaded || !info)
        return true;
    // Only a reported disconnection counts as offline; Unknown, Local and Site give true.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void WindowCommands::BindOthers()
{
    m_Ctx.m_Commands.Bind(kNextPane, [this] { FocusNextPane(true); });
    m_Ctx.m_Commands.Bind(kPreviousPane, [this] { FocusNextPane(false); });
    m_Ctx.m_Commands.Bind(kAppExit, [this] { m_Ctx.m_Window.close(); });
}

void WindowCommands::FocusNextPane(bool forward)
{
    // The list and the visible panes, in the order of the broadcast.
    QList<QWidget*> stops{&m_Ctx.m_View};
    for (int id : {kPaneProperties, kPaneVlcPlayer, kPanePlayer, kPaneText, kPaneThumbnails}) {
        if (DockPane* pane = m_Frame.Pane(id); pane && pane->isVisible())
            stops.append(pane->widget());
    }
    // When the focus is in none of the stops, for example in the ribbon, the list counts as
    // current.
    qsizetype current = 0;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (stops[i] == QApplication::focusWidget() || stops[i]->isAncestorOf(QApplication::focusWidget()))
            current = i;
    }
    // Going back adds size - 1 instead of subtracting 1, which keeps the value from becoming
    // negative: with three stops, back from 0 is (0 + 2) % 3 = 2, and forward from 2 is 3 % 3 = 0.
    const qsizetype next = (current + (forward ? 1 : stops.size() - 1)) % stops.size();
    FocusTarget(stops[next])->setFocus(Qt::ShortcutFocusReason);
}
