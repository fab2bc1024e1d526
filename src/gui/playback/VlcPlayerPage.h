#pragma once

#include "gui/playback/PlayerServices.h"

#include <QWidget>

class CatalogueEntry;
class VlcPlayerControls;

// The player pane's page: the video area over the bar of transport controls, playing with the page
// context of the player library.
class VlcPlayerPage : public QWidget
{
    Q_OBJECT

public:
    VlcPlayerPage(const PlayerServices& services, QWidget* parent);

    VlcPlayerControls& Controls() const { return *m_Controls; }
    // The entry the pane shows; the full-screen window starts with it.
    std::function<CatalogueEntry*()> m_CurrentEntry;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OpenFullScreen();

    PlayerServices m_Services;
    VlcPlayerControls* m_Controls = nullptr;
};
