/*
 * Joins a scroll bar and a thumbnail grid in one docked pane and keeps both in step with the list.
 * List messages arrive in OnPaneMessage and become scroll or repaint calls on the grid, while
 * resizing or showing the host widget reaches LayOut through the event filter. The grid reports
 * back through callbacks for the path display, broken pictures and mouse presses.
 */
#include "gui/thumbnails/ThumbnailPane.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/platform/UserMessages.h"
#include "gui/list/CatalogueView.h"
#include "gui/thumbnails/ThumbnailGrid.h"
#include "gui/thumbnails/ThumbnailGridAccessible.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

using namespace Qt::StringLiterals;

ThumbnailPane::ThumbnailPane(int id, const QString& caption, const ThumbnailServices& services,
                             QWidget* parent)
    : DockPane(id, caption, parent), m_Services(services)
{
    ThumbnailGridAccessible::InstallFactory();
    m_Host = new QWidget(this);
    m_Host->setMinimumSize(60, 40);
    m_ScrollBar = new QScrollBar(Qt::Vertical, m_Host);
    m_ScrollBar->setObjectName(u"ThumbnailScrollBar"_s);
    // The scroll bar has to exist first, as the grid takes a reference to it.
    m_Grid = new ThumbnailGrid(services.m_View, *m_ScrollBar, m_Host);
    m_Grid->setAccessibleName(caption);
    m_Grid->m_ShowPath = services.m_ShowPath;
    m_Grid->m_ReportBroken = [this](const QStringList& paths) {
        ReportBroken(paths);
    };
    m_Grid->m_PressChanged = [this](bool pressed) {
        SetMayFloat(!pressed);
    };
    connect(m_ScrollBar, &QScrollBar::valueChanged, m_Grid, qOverload<>(&QWidget::update));
    m_Host->installEventFilter(this);
    setWidget(m_Host);
    ApplyThumbnailSize();
}

void ThumbnailPane::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    DockPane::OnPaneMessage(message, args);
    // A hidden pane skips the work; the Show event later runs LayOut, which updates the scroll bar
    // and repaints.
    if (!isVisible())
        return;
    switch (message) {
    case PaneMessage::ListeChange:
        m_Grid->UpdateScrollBar();
        m_Grid->update();
        break;
    case PaneMessage::ListeMark:
        // A mark set by a click in the grid itself must not scroll it, or the pictures would move
        // under the mouse. Without an entry -1 is passed, as in ApplyThumbnailSize.
        if (!m_Grid->InOwnClick())
            m_Grid->EnsureVisible(
                args.entry ? m_Services.m_View.Document().DisplayedList().IndexOf(args.entry) : -1);
        m_Grid->update();
        break;
    case PaneMessage::ThumbnailCreated:
        m_Grid->update();
        break;
    default:
        break;
    }
}

void ThumbnailPane::ApplyThumbnailSize()
{
    m_Grid->SetCellSize(m_Services.m_CellSize());
    LayOut();
    m_Grid->EnsureVisible(-1);
    m_Grid->repaint();
}

bool ThumbnailPane::eventFilter(QObject* watched, QEvent* event)
{
    // A pane shown again may have missed list changes while it was hidden.
    if (watched == m_Host && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        LayOut();
    return DockPane::eventFilter(watched, event);
}

void ThumbnailPane::LayOut()
{
    const QSize client = m_Host->size();
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_ScrollBar);
    // With a host 300 wide and a bar of 16, the bar starts at 284 and the grid is 284 wide. A host
    // narrower than the bar gives the grid width 0, not a negative one.
    m_ScrollBar->setGeometry(client.width() - scrollBarWidth, 0, scrollBarWidth, client.height());
    m_Grid->setGeometry(0, 0, std::max(0, client.width() - scrollBarWidth), client.height());
    m_Grid->SetClientSize(client, scrollBarWidth);
    m_Grid->UpdateScrollBar();
    m_Grid->update();
}

void ThumbnailPane::SetMayFloat(bool mayFloat)
{
    if (mayFloat == m_MayFloat)
        return;
    m_MayFloat = mayFloat;
    // Only the floatable flag changes; the other features stay as they are.
    setFeatures(mayFloat ? features() | QDockWidget::DockWidgetFloatable
                         : features() & ~QDockWidget::DockWidgetFloatable);
}

void ThumbnailPane::ReportBroken(const QStringList& paths)
{
    // The same "Fehler 1" as ever, but once for each broken picture and with the files it concerns.
    m_Services.m_Messages.ShowMessage(u"Fehler 1\n"_s + paths.join(u'\n'));
}
