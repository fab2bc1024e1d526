/*
 * Draws a tool button entirely by itself from the palette's highlight colours, without asking the
 * style, and opens the attached menu from the keyboard as well as by click. The size hint and the
 * painting share the same padding and gap, so the two must be changed together.
 */
#include "gui/kit/ribbon/RibbonApplicationButton.h"

#include "gui/kit/ribbon/RibbonStyle.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPadding = 10;
constexpr int kGap = 6;

} // namespace

RibbonApplicationButton::RibbonApplicationButton(QWidget* parent) : QToolButton(parent)
{
    // The menu opens on pressing the button, without a separate arrow or delay.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(RibbonStyle::kSmallIcon, RibbonStyle::kSmallIcon));
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the pointed colour in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
}

QSize RibbonApplicationButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // With a 60 pixel text and a 16 pixel icon the width is 20 + 60 + 16 + 6 = 102.
    int width = 2 * kPadding + metrics.horizontalAdvance(text());
    if (!icon().isNull())
        width += iconSize().width() + kGap;
    return QSize(width, qMax(metrics.height(), iconSize().height()) + 12);
}

QSize RibbonApplicationButton::minimumSizeHint() const
{
    return sizeHint();
}

void RibbonApplicationButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Highlight);
    // Tested before the pointer, so the button stays dark while its menu is open.
    if (isDown() || (menu() && menu()->isVisible()))
        fill = fill.darker(115);
    else if (underMouse())
        fill = RibbonStyle::PointedHighlight(palette());
    QPainterPath shape;
    // The half pixel inset keeps the antialiased edge inside the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.fillPath(shape, fill);

    const QColor textColour = palette().color(QPalette::HighlightedText);
    if (hasFocus()) {
        painter.setPen(QPen(textColour, 1, Qt::DotLine));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    }
    QRect content = rect().adjusted(kPadding, 0, -kPadding, 0);
    if (!icon().isNull()) {
        const QRect iconRect(content.left(), (height() - iconSize().height()) / 2, iconSize().width(),
                             iconSize().height());
        icon().paint(&painter, iconRect);
        // QRect::right() is the last pixel inside the icon, hence the extra 1 before the gap.
        content.setLeft(iconRect.right() + 1 + kGap);
    }
    painter.setPen(textColour);
    painter.drawText(content, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextHideMnemonic, text());
}

void RibbonApplicationButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (menu() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)) {
        // Returns only once the menu has closed. Without a menu these keys go on to the base
        // class, as Space does in either case.
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}
