/*
 * Measures and paints the category tabs itself, while QTabBar keeps handling selection, keys and
 * scrolling. Widths come from the regular font, so the tabs keep their places when the current one
 * turns bold.
 */
#include "gui/kit/ribbon/RibbonTabBar.h"

#include "gui/kit/ribbon/RibbonStyle.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kPadding = 9;
constexpr int kMarkHeight = 3;

} // namespace

RibbonTabBar::RibbonTabBar(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setDocumentMode(true);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

QSize RibbonTabBar::tabSizeHint(int index) const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize label = metrics.size(Qt::TextShowMnemonic, tabText(index));
    // A label of 40 by 16 pixels gives a tab of 58 by 29: 9 pixels on either side, 10 in height
    // and 3 for the mark.
    return QSize(label.width() + 2 * kPadding, label.height() + 10 + kMarkHeight);
}

QSize RibbonTabBar::minimumTabSizeHint(int index) const
{
    // The minimum equals the full size, so tabs are not squeezed; a bar that is too narrow scrolls
    // instead.
    return tabSizeHint(index);
}

void RibbonTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < count(); ++index)
        PaintTab(painter, index);
}

void RibbonTabBar::PaintTab(QPainter& painter, int index) const
{
    const QRect tab = tabRect(index);
    const bool current = index == currentIndex();
    // The pointer is looked up while painting, so no hovered index has to be kept up to date.
    const bool hovered = underMouse() && tab.contains(mapFromGlobal(QCursor::pos()));
    if (hovered && !current) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(RibbonStyle::Hover(palette()));
        painter.drawRoundedRect(QRectF(tab).adjusted(2, 3, -2, -1), 3, 3);
    }

    QStyleOption option;
    option.initFrom(this);
    // The style decides whether shortcut letters are underlined at the moment; either flag keeps
    // the ampersand itself out of the text.
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this);
    const int flags = Qt::AlignCenter | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
    const QRect textRect = tab.adjusted(0, 0, 0, -kMarkHeight);
    QFont font = this->font();
    font.setBold(current);
    painter.setFont(font);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, tabText(index));

    if (current) {
        // The mark spans the text, the width it has in the regular (not bold) font.
        const int width = fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width();
        // QRect's bottom is its last pixel row, hence the + 1. In a tab 58 wide and 29 high at the
        // origin, a text of 40 gets a mark from x 8 to 48 and y 26 to 29.
        const QRectF mark(tab.center().x() - width / 2.0, tab.bottom() + 1 - kMarkHeight, width, kMarkHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawRoundedRect(mark, 1.5, 1.5);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textRect.adjusted(4, 3, -4, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}
