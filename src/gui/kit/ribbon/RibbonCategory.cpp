/*
 * Lays out panels in a row and decides which of them have to shrink. Resizing, showing and outside
 * calls all lead to UpdateCollapse, which asks the panels for their width in each state, picks
 * states and applies them. The page also watches its panels' events, because the separating lines
 * are painted on the page and not by the panels.
 */
#include "gui/kit/ribbon/RibbonCategory.h"

#include "gui/kit/ribbon/RibbonPanel.h"
#include "gui/kit/ribbon/RibbonStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int kPanelSpacing = 7; // the line between two panels sits in the middle

} // namespace

RibbonCategory::RibbonCategory(const QString& label, QWidget* parent) : QWidget(parent), m_Label(label)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(kPanelSpacing);
    // Otherwise the layout would force its own minimum size on the page, which could then never
    // get narrow enough to make panels collapse.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addStretch(1);
}

void RibbonCategory::AddPanel(RibbonPanel* panel)
{
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    // The last layout item is the stretch from the constructor; inserting before it keeps the
    // panels at the left.
    layout->insertWidget(layout->count() - 1, panel);
    m_Panels.append(panel);
    // The lines between the panels are this page's: repaint them when a panel moves or resizes.
    panel->installEventFilter(this);
}

// Starts from fully expanded panels every time, so growing and shrinking need no separate code.
// Example: 500 available, three panels of 200 plus 7 need 621. If compact saves 80, the right one
// brings 541 and the middle one 461, which fits, so the left one stays expanded.
void RibbonCategory::UpdateCollapse()
{
    using State = RibbonPanel::State;
    const QMargins margins = layout()->contentsMargins();
    const int available = width() - margins.left() - margins.right();
    QList<State> states(m_Panels.size(), State::Expanded);
    int needed = 0;
    for (const RibbonPanel* panel : std::as_const(m_Panels))
        needed += panel->Width(State::Expanded) + kPanelSpacing;
    // From the right end, first make panels compact, then collapse them, as long as the rest does not
    // fit; a step that would not save width is skipped.
    for (State step : {State::Compact, State::Collapsed}) {
        for (qsizetype index = m_Panels.size() - 1; index >= 0 && needed > available; --index) {
            const int saved = m_Panels[index]->Width(states[index]) - m_Panels[index]->Width(step);
            if (saved > 0) {
                states[index] = step;
                needed -= saved;
            }
        }
    }
    bool changed = false;
    // SetState stands before the || so that it runs for every panel; the other way round, the
    // first change would skip the rest.
    for (qsizetype index = 0; index < m_Panels.size(); ++index)
        changed = m_Panels[index]->SetState(states[index]) || changed;
    if (changed) {
        layout()->invalidate();
        layout()->activate();
        update();
    }
}

QSize RibbonCategory::sizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    int width = margins.left() + margins.right();
    for (const RibbonPanel* panel : m_Panels)
        width += panel->Width(RibbonPanel::State::Expanded) + kPanelSpacing;
    return QSize(width, RibbonStyle::PanelHeight(fontMetrics()));
}

QSize RibbonCategory::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void RibbonCategory::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateCollapse();
}

void RibbonCategory::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A page can appear without a change of size, as when its tab is picked, so the fit is checked
    // here too.
    UpdateCollapse();
}

bool RibbonCategory::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void RibbonCategory::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(RibbonStyle::Line(palette()));
    for (const RibbonPanel* panel : std::as_const(m_Panels)) {
        if (!panel->isVisible())
            continue;
        // A panel at x 4 with width 100 has right() 103; the gap covers 104 to 110 and the line
        // goes to 107, its middle.
        const int x = panel->geometry().right() + 1 + kPanelSpacing / 2;
        painter.drawLine(x, 4, x, height() - 5);
    }
}
