/*
 * Builds the main window step by step and then links the document, the list, the panes and the
 * commands. Options come first, because the look, the column order and the thumbnail size depend
 * on them; the command groups come after the widgets, which they fetch from the frame.
 * Announcements go to the panes, then the list, then the status bar and the signal's listeners.
 * Changes in the list ask for a command update, and that update also refreshes counts and title.
 * Closing offers to save the project before the settings are written.
 */
#include "shell/MainFrame.h"

#include "annotate/TextPane.h"
#include "media/MediaInfoFileReader.h"
#include "platform/Profile.h"
#include "platform/SettingsKeys.h"
#include "playback/PlayerPane.h"
#include "playback/VlcLibrary.h"
#include "playback/VlcPlayerPane.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/DockPane.h"
#include "shell/DocumentCommands.h"
#include "shell/ExportCommands.h"
#include "shell/FileTypeCommands.h"
#include "shell/GuiMessages.h"
#include "shell/IconSet.h"
#include "shell/ListModel.h"
#include "shell/LumikatView.h"
#include "shell/MessageBoxes.h"
#include "shell/PropertiesPane.h"
#include "shell/RibbonBar.h"
#include "shell/StatusIndicators.h"
#include "shell/StringTable.h"
#include "shell/ViewCommands.h"
#include "shell/VisualStyles.h"
#include "shell/WindowCommands.h"
#include "thumbnails/ThumbnailPane.h"
#include "tools/ToolCommands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// The panes in the order the broadcast reaches them, with their captions' strings.
struct PaneInfo
{
    int m_Id;
    int m_Caption;
};
// Creation and broadcast both walk this table, so a new row takes part in both. A number without a
// branch of its own in CreatePanes becomes a plain CDockPane.
constexpr PaneInfo kPanes[] = {{kPaneProperties, 160},
                               {kPaneVlcPlayer, 161},
                               {kPanePlayer, 159},
                               {kPaneText, 295},
                               {kPaneThumbnails, 308}};

} // namespace

CMainFrame::CMainFrame(const CFrameServices& services, QWidget* parent)
    : QMainWindow(parent), m_Profile(services.m_Profile), m_Strings(services.m_Strings),
      m_MediaReader(services.m_MediaReader), m_Player(services.m_Player), m_Doc(services.m_ReadDrives, this),
      m_Messages(std::make_unique<CGuiMessages>(this))
{
    setObjectName(u"MAIN_LUMIKAT"_s);
    setWindowIcon(IconSet::Application());
    resize(1280, 800);
    // Has to exist before anything broadcasts, because BroadcastToPanes uses it without a null
    // check; the view and the ribbon need it as well.
    m_Commands = new CCommandTable(m_Strings, this);

    ReadOptions();
    ApplyLook(m_Options.m_ApplicationLook);
    CreateView();
    CreateRibbon();
    // Must come before RestoreLayout, which would otherwise still find the layout that is to be
    // dropped.
    ClearStateIfAsked();
    CreateStatusBar();
    CreatePanes();
    DockPanes();
    m_DocumentCommands = std::make_unique<CDocumentCommands>(*this, m_Profile);
    m_ViewCommands = std::make_unique<CViewCommands>(*this, m_MediaReader);
    m_FileTypeCommands = std::make_unique<CFileTypeCommands>(*this, m_Profile);
    m_WindowCommands = std::make_unique<CWindowCommands>(*this);
    m_ToolCommands = std::make_unique<CToolCommands>(*this);
    m_ExportCommands = std::make_unique<CExportCommands>(*this);
    connect(m_Commands, &CCommandTable::NotAvailable, this,
            [this] { MessageBoxes::Inform(this, u"Diese Funktion ist noch nicht verfügbar."_s); });
    // Qt matches the saved state to docks by object name, so the panes have to be in place
    // already. The saved layout then replaces the arrangement made by DockPanes.
    RestoreLayout();
    m_View->OnInitialUpdate(false);
    // Connected only now because UpdateStatus uses the view and the status bar without null
    // checks.
    connect(m_Commands, &CCommandTable::Updated, this, &CMainFrame::UpdateStatus);
    m_Commands->UpdateCommandUI();
}

// Qt deletes the child widgets in the base class destructor, after m_Doc and the other members are
// gone. The reset therefore has to be sent here, while document, panes and command table still
// exist.
CMainFrame::~CMainFrame()
{
    // Panes and the view point into the document's entries; they go before the document does.
    m_Doc.Broadcast(PaneMessage::ResetDlg);
}

// --- Creation steps ------------------------------------------------------------------------------

void CMainFrame::ReadOptions()
{
    m_Options.Load(m_Profile);
    m_Programme.Load(m_Profile);
    m_FileTypes.Load(m_Profile);
}

// The checked number is stored, so an unknown one from the settings is replaced by the default at
// the next save.
void CMainFrame::ApplyLook(int look)
{
    m_Options.m_ApplicationLook = VisualStyles::IsLook(look) ? look : kLookDefault;
    VisualStyles::Apply(m_Options.m_ApplicationLook);
}

void CMainFrame::CreateView()
{
    m_View = new CLumikatView(m_Doc, *m_Messages, this);
    setCentralWidget(m_View);
    m_View->RestoreColumnOrder(m_Options.m_ColumnOrder);
    // Command conditions and status counts depend on the rows, so these model changes ask for a
    // new update.
    connect(m_View->model(), &QAbstractItemModel::rowsInserted, m_Commands, &CCommandTable::ScheduleUpdate);
    connect(m_View->model(), &QAbstractItemModel::rowsRemoved, m_Commands, &CCommandTable::ScheduleUpdate);
    connect(m_View->model(), &QAbstractItemModel::dataChanged, m_Commands, &CCommandTable::ScheduleUpdate);
}

void CMainFrame::CreateRibbon()
{
    m_Ribbon = new CRibbonBar(*m_Commands, m_Strings, this);
    setMenuWidget(m_Ribbon);
    m_Ribbon->SetThumbnailSizePosition(m_Options.m_SliderThumbnailSize);
    // Taken from the same slider position as the ribbon, so that the thumbnail pane, made later,
    // starts with the matching cell size.
    m_ThumbnailCell = ThumbnailCellSize(m_Options.m_SliderThumbnailSize);
}

void CMainFrame::ClearStateIfAsked()
{
    if (!m_Options.m_ClearState)
        return;
    m_Profile.Delete(SettingsKeys::kSectionWorkspace, SettingsKeys::kLayoutState);
    m_Profile.Delete(SettingsKeys::kSectionWorkspace, SettingsKeys::kLayoutGeometry);
    // The request holds for one start only. It is reset in the options as well as in the settings,
    // since WriteSettings saves the options again on closing.
    m_Options.m_ClearState = false;
    m_Profile.WriteInt(SettingsKeys::kClearState, 0);
}

void CMainFrame::CreateStatusBar()
{
    m_Status = new CStatusIndicators(*statusBar(), m_Strings.Str(kIdlePrompt));
}

void CMainFrame::CreatePanes()
{
    for (const PaneInfo& info : kPanes) {
        CDockPane* pane = nullptr;
        if (info.m_Id == kPaneText)
            pane = CreateTextPane(m_Strings.Str(info.m_Caption));
        else if (info.m_Id == kPaneVlcPlayer)
            pane = CreateVlcPlayerPane(m_Strings.Str(info.m_Caption));
        else if (info.m_Id == kPanePlayer)
            pane = new CPlayerPane(kPanePlayer, m_Strings.Str(info.m_Caption), &m_Doc, this);
        else if (info.m_Id == kPaneProperties)
            pane = CreatePropertiesPane(m_Strings.Str(info.m_Caption));
        else if (info.m_Id == kPaneThumbnails)
            pane = CreateThumbnailPane(m_Strings.Str(info.m_Caption));
        else
            pane = new CDockPane(info.m_Id, m_Strings.Str(info.m_Caption), this);
        // The player pane exists only with a usable player library.
        if (!pane)
            continue;
        pane->setWindowIcon(IconSet::ForPane(info.m_Id));
        connect(pane, &QDockWidget::visibilityChanged, m_Commands, &CCommandTable::ScheduleUpdate);
        // Pane() looks in this map, so a pane skipped above is reported as null.
        m_Panes.insert(info.m_Id, pane);
    }
}

CDockPane* CMainFrame::CreateTextPane(const QString& caption)
{
    auto* pane = new CTextPane(kPaneText, caption, CTextPageServices{&m_Doc, this, m_Strings}, this);
    // An edit shows at once: in the entry's row and as the modified mark of the title.
    connect(pane, &CTextPane::EntryEdited, this, [this](CListData* entry) {
        // The edited entry may not be in the displayed list; then there is no row to redraw, but
        // the command update still follows.
        const qsizetype row = m_Doc.DisplayedList().IndexOf(entry);
        if (row >= 0)
            m_View->RedrawRow(row);
        m_Commands->ScheduleUpdate();
    });
    return pane;
}

// Gives null when there is no library, when it is not loaded, or when its page context is
// incomplete after CreateContexts. The contexts are requested only from a loaded library.
CDockPane* CMainFrame::CreateVlcPlayerPane(const QString& caption)
{
    if (!m_Player || !m_Player->IsLoaded())
        return nullptr;
    m_Player->CreateContexts();
    if (!m_Player->PageContext().IsComplete())
        return nullptr;
    const CPlayerServices services{*m_Player,
                                   m_Strings,
                                   m_Profile,
                                   this,
                                   &m_Doc,
                                   m_MediaReader,
                                   [this] { return m_View->MarkedCount(); },
                                   [this](const QString& path) {
                                       m_Status->SetPath(path);
                                   }};
    return new CVlcPlayerPane(kPaneVlcPlayer, caption, services, this);
}

CDockPane* CMainFrame::CreatePropertiesPane(const QString& caption)
{
    // The pane reads beside the window's thread, through a library handle of its own.
    std::unique_ptr<CMediaReader> reader;
    // The window's own reader serves only as a sign that the library is available; without it the
    // pane receives a null reader.
    if (m_MediaReader)
        reader = std::make_unique<CMediaInfoFileReader>();
    return new CPropertiesPane(kPaneProperties, caption, &m_Doc, std::move(reader), this);
}

CDockPane* CMainFrame::CreateThumbnailPane(const QString& caption)
{
    const auto showPath = [this](const QString& path) {
        m_Status->SetPath(path);
    };
    // Passed as a function, so the pane sees the current size after SetThumbnailCell has changed
    // it.
    const auto cellSize = [this] {
        return m_ThumbnailCell;
    };
    const CThumbnailServices services{*m_View, *m_Messages, showPath, cellSize};
    return new CThumbnailPane(kPaneThumbnails, caption, services, this);
}

void CMainFrame::SetThumbnailCell(QSize size)
{
    // Stored before the pane is told, because the pane fetches the size through the function given
    // to it. Without a thumbnail pane only the value changes.
    m_ThumbnailCell = size;
    if (auto* pane = qobject_cast<CThumbnailPane*>(Pane(kPaneThumbnails)))
        pane->ApplyThumbnailSize();
}

// Arranges the default layout. Only the VLC pane may be missing; the others are used without a
// check.
void CMainFrame::DockPanes()
{
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                   QMainWindow::AllowNestedDocks);
    addDockWidget(Qt::LeftDockWidgetArea, Pane(kPanePlayer));
    addDockWidget(Qt::TopDockWidgetArea, Pane(kPaneText));
    addDockWidget(Qt::TopDockWidgetArea, Pane(kPaneThumbnails));
    // A split needs its first pane docked already, so the player pane is added before the
    // properties pane goes below it and the VLC pane beside it.
    splitDockWidget(Pane(kPanePlayer), Pane(kPaneProperties), Qt::Vertical);
    if (CDockPane* vlc = Pane(kPaneVlcPlayer))
        splitDockWidget(Pane(kPanePlayer), vlc, Qt::Horizontal);
    // With the constructor's 1280 by 800 the player pane is asked to take 426 by 400 and the
    // thumbnails a width of 320.
    const QSize client = size();
    resizeDocks({Pane(kPanePlayer)}, {client.width() / 3}, Qt::Horizontal);
    resizeDocks({Pane(kPanePlayer)}, {client.height() / 2}, Qt::Vertical);
    // The thumbnail grid has no size of its own to ask for: a few columns of cells beside the text.
    resizeDocks({Pane(kPaneThumbnails)}, {client.width() / 4}, Qt::Horizontal);
}

void CMainFrame::RestoreLayout()
{
    LoadLayout(SettingsKeys::kSectionWorkspace);
}

// Qt delivers state and geometry as binary data; Base64 turns them into text that fits a settings
// string. LoadLayout reverses this.
void CMainFrame::SaveLayout(QStringView section)
{
    m_Profile.WriteString(section, SettingsKeys::kLayoutState, QString::fromLatin1(saveState().toBase64()));
    m_Profile.WriteString(section, SettingsKeys::kLayoutGeometry,
                          QString::fromLatin1(saveGeometry().toBase64()));
}

// Geometry goes first, so the docks are laid out in a window that already has its final size. The
// result speaks only for the docking state: false if none is stored or Qt rejects it, even when
// the geometry was applied.
bool CMainFrame::LoadLayout(QStringView section)
{
    const auto read = [&](QStringView key) {
        return QByteArray::fromBase64(m_Profile.GetString(section, key, QString()).toLatin1());
    };
    const QByteArray geometry = read(SettingsKeys::kLayoutGeometry);
    const QByteArray state = read(SettingsKeys::kLayoutState);
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    return !state.isEmpty() && restoreState(state);
}

void CMainFrame::ShowPlayerMissing()
{
    MessageBoxes::Inform(this, m_Strings.Str(382));
}

QSize CMainFrame::ThumbnailCellSize(int position)
{
    // Positions outside 0 to 4 are clamped, and fractions of a pixel are dropped: position 3 gives
    // 120 by 67 (from 67.5), position 9 counts as 4 and gives 160 by 90.
    static const double factors[] = {0.5, 0.75, 1.0, 1.5, 2.0};
    const double factor = factors[std::clamp(position, 0, 4)];
    return QSize(int(80 * factor), int(45 * factor));
}

// --- Broadcast and status ------------------------------------------------------------------------

void CMainFrame::BroadcastToPanes(PaneMessage message, PaneMessageArgs& args)
{
    // Walks kPanes rather than m_Panes, because the map would order the panes by number. All
    // receivers share one args object, so what one of them changes is seen by those after it.
    for (const PaneInfo& info : kPanes) {
        if (CDockPane* pane = Pane(info.m_Id))
            pane->OnPaneMessage(message, args);
    }
    // View and status bar are checked for null because an announcement can arrive while the window
    // is still being built.
    if (m_View)
        m_View->OnPaneMessage(message, args);
    // Only this message changes the path shown; without an entry the path is cleared.
    if (message == PaneMessage::ListeToDlg && m_Status)
        m_Status->SetPath(args.entry ? args.entry->GetFullPath(&m_Doc) : QString());
    Q_EMIT PaneMessageBroadcast(message, args);
    m_Commands->ScheduleUpdate();
}

void CMainFrame::UpdateStatus()
{
    m_Status->SetCounts(m_View->RowCount(), m_View->MarkedCount(), m_View->Model().MissingCount());
    UpdateTitle();
}

void CMainFrame::UpdateTitle()
{
    const QString title =
        m_Doc.GetPathName().isEmpty() ? m_Doc.GetTitle() : m_Doc.GetTitle() + u" - Lumikat"_s;
    // This runs after every command update, so the title is set only when its text differs.
    if (windowTitle() != title)
        setWindowTitle(title);
}

bool CMainFrame::event(QEvent* event)
{
    // Status tips are taken here, before QMainWindow would show them as a temporary message that
    // covers the status bar's normal widgets.
    if (event->type() == QEvent::StatusTip && m_Status) {
        m_Status->SetPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// --- Start and close -----------------------------------------------------------------------------

void CMainFrame::OpenStartProject(const QString& path)
{
    m_DocumentCommands->OpenProject(path, false);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // If SaveModified returns false, the window stays open and no settings are written.
    if (!m_DocumentCommands->SaveModified()) {
        event->ignore();
        return;
    }
    WriteSettings();
    event->accept();
}

void CMainFrame::WriteSettings()
{
    // Slider position and column order live in the widgets while the program runs, so they are
    // copied into the options before those are saved.
    m_Options.m_SliderThumbnailSize = m_Ribbon->ThumbnailSizePosition();
    m_Options.m_ColumnOrder = m_View->ColumnOrder();
    m_Options.Save(m_Profile);
    m_Programme.Save(m_Profile);
    m_FileTypes.Save(m_Profile);
    m_DocumentCommands->SaveRecentFiles();
    SaveLayout(SettingsKeys::kSectionWorkspace);
    // Flushed last, so that the layout and the recent files are included. A failure is only
    // reported; closing goes on.
    if (!m_Profile.Flush())
        m_Messages->ShowMessage(m_Profile.ErrorText());
}
