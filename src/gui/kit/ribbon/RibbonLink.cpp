/*
 * Draws a tool button as plain link text. Both size hints are taken from the text alone, and
 * paintEvent draws everything itself without the style's button drawing, so neither frame nor
 * button background appears.
 */
#include "gui/kit/ribbon/RibbonLink.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

RibbonLink::RibbonLink(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

QSize RibbonLink::sizeHint() const
{
    const QSize label = fontMetrics().size(Qt::TextShowMnemonic, text());
    // The spare pixels leave room between the text and the focus frame, which paintEvent draws one
    // pixel inside the edge.
    return QSize(label.width() + 8, label.height() + 6);
}

QSize RibbonLink::minimumSizeHint() const
{
    return sizeHint();
}

void RibbonLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font = this->font();
    font.setUnderline(isEnabled() || underMouse());
    painter.setFont(font);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    QColor colour = palette().color(group, isEnabled() ? QPalette::Link : QPalette::WindowText);
    // While the button is held down, this replaces the colour chosen above.
    if (isDown())
        colour = palette().color(QPalette::LinkVisited);
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
