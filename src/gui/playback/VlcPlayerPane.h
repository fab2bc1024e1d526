#pragma once

#include "gui/kit/DockPane.h"
#include "gui/playback/PlayerServices.h"

class VlcPlayerPage;

// The pane "VLC Player": plays the entry the list announces while the pane is visible, answers the
// scene page's position requests and stops before the list's entries change.
class VlcPlayerPane : public DockPane
{
    Q_OBJECT

public:
    VlcPlayerPane(int id, const QString& caption, const PlayerServices& services, QWidget* parent);

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;
    // Plays the current entry, or ends playback when it has no file.
    void LoadCurrentEntry();

    VlcPlayerPage* Page() const { return m_Page; }

private:
    PlayerServices m_Services;
    VlcPlayerPage* m_Page = nullptr;
};
