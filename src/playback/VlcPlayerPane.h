#pragma once

#include "playback/PlayerServices.h"
#include "shell/DockPane.h"

class CDlgVlcPlayer;

// The pane "VLC Player": plays the entry the list announces while the pane is visible, answers the
// scene page's position requests and stops before the list's entries change.
class CVlcPlayerPane : public CDockPane
{
    Q_OBJECT

public:
    CVlcPlayerPane(int id, const QString& caption, const CPlayerServices& services, QWidget* parent);

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;
    // Plays the current entry, or ends playback when it has no file.
    void LoadCurrentEntry();

    CDlgVlcPlayer* Page() const { return m_Page; }

private:
    CPlayerServices m_Services;
    CDlgVlcPlayer* m_Page = nullptr;
};
