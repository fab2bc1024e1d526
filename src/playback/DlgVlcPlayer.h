#pragma once

#include "playback/PlayerServices.h"

#include <QWidget>

class CListData;
class CVlcPlayerControls;

// The player pane's page: the video area over the bar of transport controls, playing with the page
// context of the player library.
class CDlgVlcPlayer : public QWidget
{
    Q_OBJECT

public:
    CDlgVlcPlayer(const CPlayerServices& services, QWidget* parent);

    CVlcPlayerControls& Controls() const { return *m_Controls; }
    // The entry the pane shows; the full-screen window starts with it.
    std::function<CListData*()> m_CurrentEntry;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OpenFullScreen();

    CPlayerServices m_Services;
    CVlcPlayerControls* m_Controls = nullptr;
};
