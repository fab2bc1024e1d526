#include "gui/playback/VlcPlayerPage.h"

#include "gui/playback/PlayerButton.h"

#include "core/player/VlcLibrary.h"
#include "gui/playback/FullScreenPlayerDialog.h"
#include "gui/playback/VlcPlayerControls.h"

#include <QResizeEvent>

namespace {

constexpr int kBarTop = 45;

} // namespace

VlcPlayerPage::VlcPlayerPage(const PlayerServices& services, QWidget* parent)
    : QWidget(parent), m_Services(services)
{
    m_Controls = new VlcPlayerControls(services, services.m_Library.PageContext(), false, this);
    m_Controls->m_CurrentEntry = [this] {
        return m_CurrentEntry ? m_CurrentEntry() : nullptr;
    };
    m_Controls->m_OpenFullScreen = [this] {
        OpenFullScreen();
    };
    connect(&services.m_Library, &VlcLibrary::ContextsCreated, m_Controls,
            &VlcPlayerControls::OnContextsCreated);
    setMinimumSize(440, 120);
    setFocusPolicy(Qt::StrongFocus);
    // The page draws no focus of its own: the focus it takes (F6, a click on the picture) goes to
    // play/pause, whose frame shows it and whose Space plays and pauses.
    setFocusProxy(m_Controls->m_PlayPause);
    m_Controls->LayoutControls(width(), height(), kBarTop);
}

void VlcPlayerPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_Controls->LayoutControls(event->size().width(), event->size().height(), kBarTop);
}

void VlcPlayerPage::OpenFullScreen()
{
    // The dialog's exec keeps the event loop running, so these timers would otherwise go on
    // polling the stopped player behind it.
    m_Controls->StopTimers();
    FullScreenPlayerDialog fullScreen(m_Services, m_CurrentEntry ? m_CurrentEntry() : nullptr,
                                      m_Controls->Path(), window());
    // The page stops as its stop button does: play and full screen stay at hand.
    m_Controls->Stop();
    fullScreen.exec();
    m_Controls->StartPolling();
}
