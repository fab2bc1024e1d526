/*
 * Builds the main window step by step, passes pane messages on and saves the window's state when
 * it closes. The constructor's order matters, since later steps use the objects of earlier ones:
 * the command table comes before the view and ribbon, the status bar before the panes, the panes
 * before docking and restoring the layout. While running, BroadcastToPanes hands a message to the
 * panes, the view, the status bar and the relay, then schedules a command update. The table's
 * Updated signal leads back to UpdateStatus, which refreshes counts, path and title. Closing first
 * stops a running load, then settles unsaved changes, and writes the settings last.
 */
#include "gui/frame/MainFrame.h"

#include "core/media/MediaInfoFileReader.h"
#include "core/platform/Profile.h"
#include "core/platform/SettingsKeys.h"
#include "core/player/VlcLibrary.h"
#include "core/thumbnails/ThumbnailLayout.h"
#include "gui/annotate/TextPane.h"
#include "gui/frame/CommandContext.h"
#include "gui/frame/CommandDefinitions.h"
#include "gui/frame/DocumentCommands.h"
#include "gui/frame/ExportCommands.h"
#include "gui/frame/FileTypeCommands.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/frame/ToolCommands.h"
#include "gui/frame/UndoCommands.h"
#include "gui/frame/ViewCommands.h"
#include "gui/frame/WindowCommands.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/DockPane.h"
#include "gui/kit/IconSet.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/kit/PaneMessageRelay.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/StringTable.h"
#include "gui/kit/VisualStyles.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/ListModel.h"
#include "gui/playback/PlayerChoice.h"
#include "gui/playback/SystemPlayerPane.h"
#include "gui/playback/VlcPlayerPane.h"
#include "gui/properties/PropertiesPane.h"
#include "gui/thumbnails/ThumbnailPane.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// The panes in the order the broadcast reaches them, with their captions' strings.
struct PaneInfo
{
    int m_Id;
    int m_Caption;
};
// CreatePanes and BroadcastToPanes both walk this table, so a pane missing here is neither created
// nor sent messages. A new id without a branch of its own in CreatePanes becomes a plain DockPane.
constexpr PaneInfo kPanes[] = {{kPaneProperties, 160},
                               {kPaneVlcPlayer, 161},
                               {kPanePlayer, 159},
                               {kPaneText, 295},
                               {kPaneThumbnails, 308}};

} // namespace

MainFrame::MainFrame(const FrameServices& services, QWidget* parent)
    : QMainWindow(parent), m_Profile(services.m_Profile), m_Strings(services.m_Strings),
      m_MediaReader(services.m_MediaReader), m_Player(services.m_Player), m_Doc(services.m_ReadDrives, this),
      m_Messages(std::make_unique<MessageBoxUserMessages>(this))
{
    setObjectName(u"MAIN_LUMIKAT"_s);
    setWindowIcon(IconSet::Application());
    resize(1280, 800);
    // The table and the relay come first: the view's signals are connected to the table, the
    // ribbon is built from it, and BroadcastToPanes uses both without a null check.
    m_Commands = new CommandTable(m_Strings, CommandDefinitions(), this);
    m_Relay = new PaneMessageRelay(this);

    // Has to precede the look, the view and the ribbon, which take their look, column order and
    // slider position from the loaded options.
    ReadOptions();
    ApplyLook(m_Options.m_ApplicationLook);
    CreateView();
    CreateRibbon();
    // Must run before RestoreLayout, which would otherwise bring back the layout the user asked to
    // discard.
    ClearStateIfAsked();
    CreateStatusBar();
    CreatePanes();
    DockPanes();
    CreateCommands();
    BindCommandKeys();
    m_Status->SetShowAllAction(m_Commands->Action(kShowAll));
    // Comes after DockPanes, so the default docking is in place and remains if no saved state can
    // be applied.
    RestoreLayout();
    m_View->OnInitialUpdate(false);
    // Connected only now because UpdateStatus needs m_ViewCommands, which CreateCommands has just
    // built. The direct update after it fills the status bar and title for the first time.
    connect(m_Commands, &CommandTable::Updated, this, &MainFrame::UpdateStatus);
    m_Commands->UpdateCommandUI();
}

MainFrame::~MainFrame()
{
    // Panes and the view point into the document's entries; they go before the document does.
    m_Doc.Broadcast(PaneMessage::ResetDlg);
}

// --- Creation steps ------------------------------------------------------------------------------

void MainFrame::ReadOptions()
{
    m_Options.Load(m_Profile);
    m_Programme.Load(m_Profile);
    m_FileTypes.Load(m_Profile);
}

void MainFrame::ApplyLook(int look)
{
    // A number that is not a look is replaced before it is stored, so WriteSettings saves the look
    // actually in use.
    m_Options.m_ApplicationLook = VisualStyles::IsLook(look) ? look : kLookDefault;
    VisualStyles::Apply(m_Options.m_ApplicationLook);
}

void MainFrame::CreateView()
{
    m_View = new CatalogueView(m_Doc, *m_Messages, this);
    setCentralWidget(m_View);
    m_View->RestoreColumnOrder(m_Options.m_ColumnOrder);
    // A change to the rows schedules a command update, and through the Updated signal the counts
    // in the status bar follow as well.
    connect(m_View->model(), &QAbstractItemModel::rowsInserted, m_Commands, &CommandTable::ScheduleUpdate);
    connect(m_View->model(), &QAbstractItemModel::rowsRemoved, m_Commands, &CommandTable::ScheduleUpdate);
    connect(m_View->model(), &QAbstractItemModel::dataChanged, m_Commands, &CommandTable::ScheduleUpdate);
}

void MainFrame::CreateRibbon()
{
    m_Ribbon = new RibbonBar(*m_Commands, m_Strings, this);
    setMenuWidget(m_Ribbon);
    m_Ribbon->SetThumbnailSizePosition(m_Options.m_SliderThumbnailSize);
    // Slider and cell size are derived from the same stored position so that they agree from the
    // start. The thumbnail pane, created later, asks for this size.
    m_ThumbnailCell = ThumbnailLayout::CellSizeFor(m_Options.m_SliderThumbnailSize);
}

void MainFrame::ClearStateIfAsked()
{
    if (!m_Options.m_ClearState)
        return;
    // With both entries gone, LoadLayout reads empty strings and returns false, and the docking
    // from DockPanes stays.
    m_Profile.Delete(SettingsKeys::kSectionWorkspace, SettingsKeys::kLayoutState);
    m_Profile.Delete(SettingsKeys::kSectionWorkspace, SettingsKeys::kLayoutGeometry);
    // The request is meant for one start. It is cleared in the options as well as in the profile,
    // otherwise WriteSettings would store it again on closing.
    m_Options.m_ClearState = false;
    m_Profile.WriteInt(SettingsKeys::kClearState, 0);
}

void MainFrame::CreateStatusBar()
{
    m_Status = new StatusIndicators(*statusBar(), m_Strings.Str(kIdlePrompt));
}

void MainFrame::CreatePanes()
{
    // Created before the panes because both player panes receive it. The callback looks the pane
    // up when called, so a pane that does not exist counts as not shown.
    m_PlayerChoice = new PlayerChoice(
        [this](PlayerChoice::Pane pane) {
            const DockPane* shown =
                m_Panes.value(pane == PlayerChoice::Pane::Vlc ? kPaneVlcPlayer : kPanePlayer);
            return shown && shown->isVisible();
        },
        this);
    for (const PaneInfo& info : kPanes) {
        DockPane* pane = nullptr;
        if (info.m_Id == kPaneText)
            pane = CreateTextPane(m_Strings.Str(info.m_Caption));
        else if (info.m_Id == kPaneVlcPlayer)
            pane = CreateVlcPlayerPane(m_Strings.Str(info.m_Caption));
        else if (info.m_Id == kPanePlayer)
            pane = new SystemPlayerPane(kPanePlayer, m_Strings.Str(info.m_Caption), &m_Doc, m_PlayerChoice,
                                        this);
        else if (info.m_Id == kPaneProperties)
            pane = CreatePropertiesPane(m_Strings.Str(info.m_Caption));
        else if (info.m_Id == kPaneThumbnails)
            pane = CreateThumbnailPane(m_Strings.Str(info.m_Caption));
        else
            pane = new DockPane(info.m_Id, m_Strings.Str(info.m_Caption), this);
        // The player pane exists only with a usable player library.
        if (!pane)
            continue;
        pane->setWindowIcon(IconSet::ForPane(info.m_Id));
        connect(pane, &QDockWidget::visibilityChanged, m_Commands, &CommandTable::ScheduleUpdate);
        m_Panes.insert(info.m_Id, pane);
    }
}

DockPane* MainFrame::CreateTextPane(const QString& caption)
{
    auto* pane = new TextPane(kPaneText, caption, TextPageServices{&m_Doc, this, m_Strings}, this);
    // An edit shows at once: in the entry's row and as the modified mark of the title.
    connect(pane, &TextPane::EntryEdited, this, [this](CatalogueEntry* entry) {
        // The position in the displayed list doubles as the row number. A negative result means
        // the entry is not displayed now, so there is no row to redraw, but the title still has to
        // be updated.
        const qsizetype row = m_Doc.DisplayedList().IndexOf(entry);
        if (row >= 0)
            m_View->RedrawRow(row);
        m_Commands->ScheduleUpdate();
    });
    return pane;
}

// Returns null without a player service, with a library that is not loaded, or when the page's
// context is incomplete. CreatePanes then leaves the pane out, and DockPanes gives its place to
// the system's player.
DockPane* MainFrame::CreateVlcPlayerPane(const QString& caption)
{
    if (!m_Player || !m_Player->IsLoaded())
        return nullptr;
    // The contexts have to be created before the check below can tell whether the page's one is
    // complete.
    m_Player->CreateContexts();
    if (!m_Player->PageContext().IsComplete())
        return nullptr;
    PlayerServices services{*m_Player,
                            m_Strings,
                            m_Profile,
                            this,
                            &m_Doc,
                            m_MediaReader,
                            [this] { return m_View->MarkedCount(); },
                            [this](const QString& path) {
                                m_Status->SetPath(path);
                            }};
    services.m_Choice = m_PlayerChoice;
    return new VlcPlayerPane(kPaneVlcPlayer, caption, services, this);
}

DockPane* MainFrame::CreatePropertiesPane(const QString& caption)
{
    // The pane reads beside the window's thread, through a library handle of its own.
    std::unique_ptr<MediaReader> reader;
    // The shared reader serves here only as a sign that media information is available; without it
    // the pane is given a null reader.
    if (m_MediaReader)
        reader = std::make_unique<MediaInfoFileReader>();
    return new PropertiesPane(kPaneProperties, caption, &m_Doc, std::move(reader), this);
}

DockPane* MainFrame::CreateThumbnailPane(const QString& caption)
{
    const auto showPath = [this](const QString& path) {
        m_Status->SetPath(path);
    };
    // Passed as a function and not as a value, so the pane gets the current size on each call,
    // including one set later by SetThumbnailCell.
    const auto cellSize = [this] {
        return m_ThumbnailCell;
    };
    const ThumbnailServices services{*m_View, *m_Messages, showPath, cellSize};
    return new ThumbnailPane(kPaneThumbnails, caption, services, this);
}

void MainFrame::SetThumbnailCell(QSize size)
{
    // Stored first, because the pane fetches the size through its callback while it lays itself
    // out. Without a thumbnail pane the new size is just remembered.
    m_ThumbnailCell = size;
    if (auto* pane = qobject_cast<ThumbnailPane*>(Pane(kPaneThumbnails)))
        pane->ApplyThumbnailSize();
}

void MainFrame::DockPanes()
{
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                   QMainWindow::AllowNestedDocks);
    // The list is the main area, from the ribbon to the status bar; the side columns run beside it.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // One player on the left, "Text" under it; the system's player joins the VLC pane as a tab, hidden
    // until ticked, so that one picture and one sound track play.
    DockPane* player = Pane(kPaneVlcPlayer) ? Pane(kPaneVlcPlayer) : Pane(kPanePlayer);
    addDockWidget(Qt::LeftDockWidgetArea, player);
    splitDockWidget(player, Pane(kPaneText), Qt::Vertical);
    // Without the VLC pane the system's player is already the main player; it must then not be
    // tabbed with itself or hidden.
    if (player != Pane(kPanePlayer)) {
        tabifyDockWidget(player, Pane(kPanePlayer));
        Pane(kPanePlayer)->hide();
        player->raise();
    }
    // The thumbnails over the properties on the right.
    addDockWidget(Qt::RightDockWidgetArea, Pane(kPaneThumbnails));
    splitDockWidget(Pane(kPaneThumbnails), Pane(kPaneProperties), Qt::Vertical);
    // Sizes can be given only after the panes have been docked, since resizeDocks works on their
    // places in the layout.
    SizeDefaultDocks();
}

// Gives the docks their default proportions from the current window size. It runs once while
// docking and again from ShowFitted if the default layout is in use and the window has been
// enlarged.
void MainFrame::SizeDefaultDocks()
{
    DockPane* player = Pane(kPaneVlcPlayer) ? Pane(kPaneVlcPlayer) : Pane(kPanePlayer);
    const QSize client = size();
    // The left column as wide as the text pane's fields need, the picture 16:9 above its controls.
    const int left = std::clamp(client.width() / 3, 460, 540);
    // At the initial 1280 by 800 the left column would be 1280 / 3 = 426 wide and is raised to
    // 460; the player's height is then 460 * 9 / 16 = 258 plus 70, which makes 328. At a width of
    // 1920 the column stops at 540.
    constexpr int kPlayerControls = 70;
    resizeDocks({player}, {left}, Qt::Horizontal);
    resizeDocks({player}, {left * 9 / 16 + kPlayerControls}, Qt::Vertical);
    // The thumbnail grid has no size of its own to ask for: two or three columns of cells.
    resizeDocks({Pane(kPaneThumbnails)}, {std::clamp(client.width() / 5, 250, 420)}, Qt::Horizontal);
    // For 1280 by 800 this gives the thumbnails a width of 1280 / 5 = 256, within the limits of
    // 250 and 420, and a height of 800 / 3 = 266.
    resizeDocks({Pane(kPaneThumbnails)}, {client.height() / 3}, Qt::Vertical);
}

void MainFrame::ShowFitted()
{
    // A window whose placement was saved comes back as it was; the first one fits the screen.
    if (m_PlacementRestored || !screen()) {
        // Also taken when no screen is known, since there is nothing to fit the window to.
        show();
        return;
    }
    const QRect available = screen()->availableGeometry();
    // Room for the window's frame, which the window manager adds around it.
    constexpr QSize kFrame(16, 40);
    // With the initial size, 1296 by 840 must be available. A 1366 by 768 screen is wide enough
    // but too low, so the window is maximised there.
    if (width() + kFrame.width() > available.width() || height() + kFrame.height() > available.height()) {
        // The screen's size also where no window manager maximises.
        setGeometry(available);
        showMaximized();
        return;
    }
    // A large screen gets most of its room: the list widens, the side columns keep their sizes.
    resize(std::max(width(), available.width() * 9 / 10), std::max(height(), available.height() * 9 / 10));
    // Subtracting the window's own centre gives the top left corner that centres it. On an
    // available area of 1920 by 1040 the window becomes 1728 by 936 and moves to 96, 52.
    move(available.center() - rect().center());
    // The docks were sized for the initial window, so the default proportions are worked out
    // again. A restored dock layout is left alone, even if it came without a placement.
    if (m_DefaultLayout)
        SizeDefaultDocks();
    show();
}

// Runs after CreateCommands so that shortcuts assigned while binding, such as the one for
// printing, are found.
void MainFrame::BindCommandKeys()
{
    // A command's key works wherever the focus is in the window, not only while a ribbon button of
    // the command is shown; the list's own keys stay the list's.
    for (int id : m_Commands->Ids()) {
        QAction* action = m_Commands->Action(id);
        // Actions without a key, or with a context other than the window's, are skipped. Adding an
        // action the window already has does no harm.
        if (!action->shortcut().isEmpty() && action->shortcutContext() == Qt::WindowShortcut)
            addAction(action);
    }
}

void MainFrame::CreateCommands()
{
    // The context refers to the view, the ribbon and the options, so these must exist before this
    // step.
    const CommandContext context{*this,       m_Doc,     *m_Commands, *m_View,  *m_Ribbon,
                                 *m_Messages, m_Strings, m_Profile,   m_Options};
    m_DocumentCommands = std::make_unique<DocumentCommands>(context);
    const ViewCommands::Services viewServices{m_FileTypes, *m_Relay, m_MediaReader, m_Player, [this] {
                                                  return m_ThumbnailCell;
                                              }};
    m_ViewCommands = std::make_unique<ViewCommands>(context, viewServices);
    // Leaves `ask` at its default of true: dropping a project onto the window offers to save a
    // modified one first.
    connect(m_ViewCommands.get(), &ViewCommands::ProjectDropped, m_DocumentCommands.get(),
            [this](const QString& path) { m_DocumentCommands->OpenProject(path); });
    m_FileTypeCommands = std::make_unique<FileTypeCommands>(context, m_FileTypes);
    m_WindowCommands = std::make_unique<WindowCommands>(context, *this, m_Player);
    m_ToolCommands = std::make_unique<ToolCommands>(context, m_Programme, m_Player);
    m_ExportCommands = std::make_unique<ExportCommands>(context);
    m_UndoCommands = std::make_unique<UndoCommands>(context);
    connect(m_Commands, &CommandTable::NotAvailable, this,
            [this] { MessageBoxes::Inform(this, u"Diese Funktion ist noch nicht verfügbar."_s); });
}

void MainFrame::RestoreLayout()
{
    // Remembered for ShowFitted, which may resize the docks only if no saved dock state was
    // applied.
    m_DefaultLayout = !LoadLayout(SettingsKeys::kSectionWorkspace);
}

void MainFrame::SaveLayout(QStringView section)
{
    // Qt returns both values as binary data, while the profile stores text. Base64 is plain ASCII,
    // so the conversion through Latin-1 loses nothing.
    m_Profile.WriteString(section, SettingsKeys::kLayoutState, QString::fromLatin1(saveState().toBase64()));
    m_Profile.WriteString(section, SettingsKeys::kLayoutGeometry,
                          QString::fromLatin1(saveGeometry().toBase64()));
}

// The result tells whether the dock state was applied; the placement is tracked separately in
// m_PlacementRestored. A missing entry is read as an empty array and skipped, so a section may
// hold one of the two.
bool MainFrame::LoadLayout(QStringView section)
{
    const auto read = [&](QStringView key) {
        return QByteArray::fromBase64(m_Profile.GetString(section, key, QString()).toLatin1());
    };
    const QByteArray geometry = read(SettingsKeys::kLayoutGeometry);
    const QByteArray state = read(SettingsKeys::kLayoutState);
    // Geometry goes first so that the docks are restored into the window's final size.
    // restoreGeometry stands on the left so that it runs even if the flag is already set, and a
    // later failure does not clear the flag.
    if (!geometry.isEmpty())
        m_PlacementRestored = restoreGeometry(geometry) || m_PlacementRestored;
    return !state.isEmpty() && restoreState(state);
}

// --- Broadcast and status ------------------------------------------------------------------------

void MainFrame::BroadcastToPanes(PaneMessage message, PaneMessageArgs& args)
{
    for (const PaneInfo& info : kPanes) {
        // Null for a pane that was left out or has not been created yet, so a broadcast during
        // construction reaches just what is there.
        if (DockPane* pane = Pane(info.m_Id))
            pane->OnPaneMessage(message, args);
    }
    if (m_View)
        m_View->OnPaneMessage(message, args);
    // Without an entry the path is emptied. The status bar is created after the view, so a valid
    // m_Status means that m_View can be used here too.
    if (message == PaneMessage::ListeToDlg && m_Status) {
        m_Status->SetPath(args.entry ? args.entry->GetFullPath(&m_Doc) : QString());
        m_PathEntry = args.entry;
        // Marks the path as checked for the present rows; ForgetPathOfHiddenEntry looks again once
        // the model's generation differs.
        m_PathGeneration = m_View->Model().Generation();
    }
    // Listeners on the relay hear of a message after the panes and the view have handled it.
    Q_EMIT m_Relay->Delivered(message, args);
    m_Commands->ScheduleUpdate();
}

void MainFrame::UpdateStatus()
{
    m_Status->SetCounts(m_View->RowCount(), m_View->MarkedCount(), m_View->Model().MissingCount());
    m_Status->SetShown(m_Doc.DisplayedList().GetSize(), m_Doc.MasterList().GetSize(),
                       m_ViewCommands->ShownBy());
    // Called on each update, but it does real work only after the rows have changed.
    ForgetPathOfHiddenEntry();
    UpdateTitle();
}

void MainFrame::ForgetPathOfHiddenEntry()
{
    // Checked once the rows changed: a search or "Nur markierte Zeilen" may have hidden the entry.
    const quint64 generation = m_View->Model().Generation();
    if (!m_PathEntry || generation == m_PathGeneration)
        return;
    // Noted before the lookup, so an entry that is still displayed is not searched for again until
    // the next change of rows.
    m_PathGeneration = generation;
    if (m_Doc.DisplayedList().IndexOf(m_PathEntry) < 0) {
        // The entry is forgotten along with its path, so showing its row again does not bring the
        // path back; that takes a new ListeToDlg message.
        m_PathEntry = nullptr;
        m_Status->SetPath({});
    }
}

void MainFrame::UpdateTitle()
{
    const QString title =
        m_Doc.GetPathName().isEmpty() ? m_Doc.GetTitle() : m_Doc.GetTitle() + u" - Lumikat"_s;
    // Updates are frequent, so the title is set only if it differs.
    if (windowTitle() != title)
        setWindowTitle(title);
}

bool MainFrame::event(QEvent* event)
{
    // Status tips go to the prompt indicator. Returning true keeps QMainWindow from showing them
    // as a temporary message, which would cover the indicators. Before the status bar exists, the
    // default handling applies.
    if (event->type() == QEvent::StatusTip && m_Status) {
        m_Status->SetPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// --- Start and close -----------------------------------------------------------------------------

void MainFrame::OpenStartProject(const QString& path)
{
    // Nothing has been edited at the start, so the question about saving is switched off.
    m_DocumentCommands->OpenProject(path, false);
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // OpenProject waits in a local event loop, so a close event can arrive while that call is
    // still running; accepting it would close the window underneath the call.
    if (m_DocumentCommands->IsLoading()) {
        // The project being read is let go; the window closes once the reading has stopped.
        m_DocumentCommands->CancelLoading();
        event->ignore();
        // Tries again after 50 milliseconds and repeats this until the loading flag is cleared.
        // With the window as context, the timer does nothing if the window is destroyed first.
        QTimer::singleShot(50, this, &QWidget::close);
        return;
    }
    // False means the user cancelled or saving failed. The window stays open, and no settings are
    // written.
    if (!m_DocumentCommands->SaveModified()) {
        event->ignore();
        return;
    }
    WriteSettings();
    event->accept();
}

void MainFrame::WriteSettings()
{
    // The slider position and the column order live in the widgets while the program runs, so they
    // are copied into the options before these are saved.
    m_Options.m_SliderThumbnailSize = m_Ribbon->ThumbnailSizePosition();
    m_Options.m_ColumnOrder = m_View->ColumnOrder();
    m_Options.Save(m_Profile);
    m_Programme.Save(m_Profile);
    m_FileTypes.Save(m_Profile);
    m_DocumentCommands->SaveRecentFiles();
    SaveLayout(SettingsKeys::kSectionWorkspace);
    // Has to come last so that it covers the values written above, the layout among them. A
    // failure is reported but does not stop the window from closing.
    if (!m_Profile.Flush())
        m_Messages->ShowMessage(m_Profile.ErrorText());
}
