/*
 * Ties the list's pane messages to the player page. Both an announcement and the pane becoming
 * visible lead to LoadCurrentEntry, which turns the current entry into a path and then plays it or
 * shows a note. A reset ends playback even while the pane is hidden, whereas position requests are
 * answered only while it is visible.
 */
#include "gui/playback/VlcPlayerPane.h"

#include "core/catalogue/CatalogueEntry.h"
#include "gui/playback/PlayerChoice.h"
#include "gui/playback/VlcPlayerControls.h"
#include "gui/playback/VlcPlayerPage.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

VlcPlayerPane::VlcPlayerPane(int id, const QString& caption, const PlayerServices& services, QWidget* parent)
    : DockPane(id, caption, parent), m_Services(services)
{
    m_Page = new VlcPlayerPage(services, this);
    // The page asks at the moment it needs the entry, so it follows the list without keeping a
    // pointer to an entry that may go.
    m_Page->m_CurrentEntry = [this] {
        return CurrentEntry();
    };
    setWidget(m_Page);
    if (m_Services.m_Choice) {
        // Only the choice of another pane matters here; choosing this one starts nothing by
        // itself.
        connect(m_Services.m_Choice, &PlayerChoice::Chosen, this, [this](PlayerChoice::Pane pane) {
            if (pane != PlayerChoice::Pane::Vlc)
                m_Page->Controls().PauseIfPlaying();
        });
    }
    // Shown again (also as the front tab of a docking group): it plays what the list shows now.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            LoadCurrentEntry();
    });
}

void VlcPlayerPane::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    DockPane::OnPaneMessage(message, args);
    VlcPlayerControls& controls = m_Page->Controls();
    switch (message) {
    case PaneMessage::ListeToDlg:
        if (isVisible())
            LoadCurrentEntry();
        break;
    case PaneMessage::ResetDlg:
        // Also while hidden: the entries may go next, and "play all" walks rows that may change.
        if (controls.PlayAll())
            controls.SetPlayAll(false);
        controls.ShowNoFile();
        break;
    case PaneMessage::GetSetPosition:
        if (isVisible() && args.request)
            controls.OnPositionRequest(*static_cast<PositionRequest*>(args.request));
        break;
    default:
        break;
    }
}

void VlcPlayerPane::LoadCurrentEntry()
{
    CatalogueEntry* entry = CurrentEntry();
    const QString path = entry ? entry->GetFullPath(m_Services.m_Drives) : QString();
    VlcPlayerControls& controls = m_Page->Controls();
    // The same file announced again plays on undisturbed.
    if (!path.isEmpty() && path == controls.Path())
        return;
    // No entry and an entry without a path both arrive here as an empty path. The size test also
    // asks for a regular file, so a folder that reports size 0 still reaches PlayFile. Without a
    // PlayerChoice the last argument is false.
    if (path.isEmpty())
        controls.ShowNoFile();
    else if (!QFileInfo::exists(path))
        controls.ShowNoFile(u"Die Datei wurde nicht gefunden:\n"_s + path);
    else if (QFileInfo(path).size() == 0 && QFileInfo(path).isFile())
        controls.ShowNoFile(u"Die Datei ist leer:\n"_s + path);
    else
        controls.PlayFile(entry, path,
                          m_Services.m_Choice && !m_Services.m_Choice->Plays(PlayerChoice::Pane::Vlc));
}
