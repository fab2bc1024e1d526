/*
 * Hosts the transport controls in the player pane, lays them out again on each resize and hands
 * playback over to a modal full-screen window. The controls reach back into the pane through two
 * callbacks set in the constructor.
 */
#include "playback/DlgVlcPlayer.h"

#include "playback/DlgVlcPlayerVollbild.h"
#include "playback/VlcLibrary.h"
#include "playback/VlcPlayerControls.h"

#include <QResizeEvent>

namespace {

constexpr int kBarTop = 45;

} // namespace

CDlgVlcPlayer::CDlgVlcPlayer(const CPlayerServices& services, QWidget* parent)
    : QWidget(parent), m_Services(services)
{
    m_Controls = new CVlcPlayerControls(services, services.m_Library.PageContext(), false, this);
    // Looks up the pane's callback at each call, so the owner may set it after construction; until
    // then the entry is null.
    m_Controls->m_CurrentEntry = [this] {
        return m_CurrentEntry ? m_CurrentEntry() : nullptr;
    };
    m_Controls->m_OpenFullScreen = [this] {
        OpenFullScreen();
    };
    connect(&services.m_Library, &CVlcLibrary::ContextsCreated, m_Controls,
            &CVlcPlayerControls::OnContextsCreated);
    setMinimumSize(440, 120);
    setFocusPolicy(Qt::StrongFocus);
    m_Controls->LayoutControls(width(), height(), kBarTop);
}

void CDlgVlcPlayer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_Controls->LayoutControls(event->size().width(), event->size().height(), kBarTop);
}

void CDlgVlcPlayer::OpenFullScreen()
{
    // The pane's timers stay stopped while the full-screen window is open. Entry and path are read
    // before ShowNoFile changes the pane's display, and polling resumes only when exec returns.
    m_Controls->StopTimers();
    CDlgVlcPlayerVollbild fullScreen(m_Services, m_CurrentEntry ? m_CurrentEntry() : nullptr,
                                     m_Controls->Path(), window());
    m_Controls->ShowNoFile();
    m_Controls->EnableControls(false);
    fullScreen.exec();
    m_Controls->StartPolling();
}
