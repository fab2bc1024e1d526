#include "gui/kit/IconSet.h"

#include "gui/kit/CommandIds.h"

#include <algorithm>
#include <iterator>
#include <QApplication>
#include <QFile>

using namespace Qt::StringLiterals;

// The resource lives in a static library: naming its initialiser keeps the linker from dropping it.
// Declared at global scope, as the macro's extern declaration must name the global function.
static void RegisterIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace IconSet {

namespace {

using namespace CommandIds;

struct Picture
{
    int m_Id;
    const char16_t* m_Name;
};

// Every command the ribbon, its menus and the quick access toolbar show with a picture.
constexpr Picture kCommandPictures[] = {
    // Application menu and quick access toolbar.
    {kFileNew, u"document-new"},
    {kFileOpen, u"document-open"},
    {kFileSave, u"document-save"},
    {kFileSaveAs, u"document-save-as"},
    {kExport, u"lumikat-export"},
    {kExportCsv, u"lumikat-export-csv"},
    {kPrint, u"document-print"},
    {kPrintDirect, u"lumikat-print-quick"},
    {kPrintPreview, u"document-print-preview"},
    {kPrintSetup, u"document-page-setup"},
    {kFileClose, u"window-close"},
    {kAppExit, u"application-exit"},
    {kAbout, u"help-about"},
    {kUndo, u"edit-undo"},
    {kRedo, u"edit-redo"},
    // "Startseite": clipboard, views, actions.
    {kAddFiles, u"lumikat-add-files"},
    {kAddFolder, u"lumikat-add-folder"},
    {kPaste, u"edit-paste"},
    {kCut, u"edit-cut"},
    {kCopy, u"edit-copy"},
    {kClearClipboard, u"edit-clear"},
    {kViewSave1, u"lumikat-view-save"},
    {kViewSave2, u"lumikat-view-save"},
    {kViewLoad1, u"lumikat-view-load"},
    {kViewLoad2, u"lumikat-view-load"},
    {kViewOriginal, u"lumikat-view-original"},
    {kSearch, u"edit-find"},
    {kReplace, u"edit-find-replace"},
    {kGroupTexts, u"lumikat-group-texts"},
    {kProgramsMenu, u"lumikat-programs"},
    {kListMenu, u"lumikat-list-menu"},
    // "Dateitypen".
    {kFileTypesAll, u"lumikat-mark-all"},
    {kFileTypesNone, u"lumikat-mark-none"},
    {kFileTypesDialog, u"lumikat-file-types"},
    // "Bearbeiten".
    {kRefresh, u"view-refresh"},
    {kExistenceTest, u"lumikat-existence-test"},
    {kRefreshDrives, u"lumikat-refresh-drives"},
    {kMakeThumbnails, u"lumikat-thumbnails"},
    // "Metadaten".
    {kCameraData, u"lumikat-camera-data"},
    {kGeoData, u"lumikat-geo-data"},
    {kShowGeoData, u"lumikat-show-map"},
    {kGpxOutput, u"lumikat-gpx"},
    // "Extras".
    {kSoftwareUpdate, u"lumikat-software-update"},
    {kDrives, u"drive-harddisk"},
    {kOptions, u"lumikat-options"},
    {kFileNameOptions, u"lumikat-file-name-options"},
    // The list's commands (list menu and context menu).
    {kMarkAll, u"lumikat-mark-all"},
    {kMarkNone, u"lumikat-mark-none"},
    {kMarkInvert, u"lumikat-mark-invert"},
    {kRemoveMarked, u"lumikat-remove-rows"},
    {kReveal, u"lumikat-reveal"},
    {kCopyCell, u"edit-copy"},
    {kShowOnlyMarked, u"lumikat-show-marked"},
    {kShowAll, u"lumikat-show-all"},
    // Program menu.
    {kProgramManagement, u"lumikat-program-management"},
};

constexpr Picture kPanePictures[] = {
    {kPanePlayer, u"lumikat-pane-player"},         {kPaneProperties, u"lumikat-pane-properties"},
    {kPaneVlcPlayer, u"lumikat-pane-vlc"},         {kPaneText, u"lumikat-pane-text"},
    {kPaneThumbnails, u"lumikat-pane-thumbnails"},
};

// A collapsed panel shows one picture; most reuse the picture of the panel's main command.
constexpr Picture kPanelPictures[] = {
    {275, u"edit-paste"},              // Zwischenablage
    {290, u"lumikat-layout"},          // Ansicht
    {293, u"lumikat-panes"},           // Fenster
    {391, u"edit-find"},               // Aktionen
    {281, u"lumikat-file-types"},      // Dateitypen
    {375, u"lumikat-list"},            // Liste
    {425, u"lumikat-pane-thumbnails"}, // Miniaturfenster
    {395, u"lumikat-on-add"},          // Beim Hinzufügen von Dateien
    {420, u"document-open"},           // Beim Öffnen eines Projektes
    {438, u"lumikat-camera-data"},     // Kameradaten
    {439, u"lumikat-geo-data"},        // Geodaten
    {408, u"lumikat-software-update"}, // Softwareupdate
    {411, u"help-about"},              // Informationen
    {431, u"lumikat-options"},         // Optionen
    {433, u"lumikat-pane-vlc"},        // VLC Player
};

template <std::size_t N> QString Lookup(const Picture (&table)[N], int id)
{
    const auto it =
        std::find_if(std::begin(table), std::end(table), [id](const Picture& p) { return p.m_Id == id; });
    return it == std::end(table) ? QString() : QString::fromUtf16(it->m_Name);
}

bool IsOwnPicture(const QString& name)
{
    return name == u"lumikat"_s || name.startsWith(u"lumikat-"_s);
}

} // namespace

QString CommandIconName(int commandId)
{
    return Lookup(kCommandPictures, commandId);
}

QString PaneIconName(int paneId)
{
    return Lookup(kPanePictures, paneId);
}

QString PanelIconName(int panelLabelString)
{
    return Lookup(kPanelPictures, panelLabelString);
}

QIcon ForCommand(int commandId)
{
    return Named(CommandIconName(commandId));
}

QIcon ForPane(int paneId)
{
    return Named(PaneIconName(paneId));
}

QIcon ForPanel(int panelLabelString)
{
    return Named(PanelIconName(panelLabelString));
}

QIcon Application()
{
    return Named(u"lumikat"_s);
}

QIcon Named(const QString& name)
{
    static const bool registered = (RegisterIconResource(), true);
    Q_UNUSED(registered);
    if (name.isEmpty())
        return {};
    const QString bundled = u":/icons/"_s + name + u".svg"_s;
    const QIcon fallback = QFile::exists(bundled) ? QIcon(bundled) : QIcon();
    if (IsOwnPicture(name))
        return fallback;
    return QIcon::fromTheme(name, fallback);
}

QIcon Themed(const QString& name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

} // namespace IconSet
