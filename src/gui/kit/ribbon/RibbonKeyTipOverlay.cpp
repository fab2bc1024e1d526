/*
 * Paints the key tips it is given on a transparent layer above the ribbon. SetTips stores the list
 * and schedules a repaint, and paintEvent asks TipRect for each box, so positions are worked out
 * anew from the anchors and the current font. Anchors have to be in this widget's coordinates.
 */
#include "gui/kit/ribbon/RibbonKeyTipOverlay.h"

#include "gui/kit/ribbon/RibbonStyle.h"

#include <QPainter>

using namespace Qt::StringLiterals;

RibbonKeyTipOverlay::RibbonKeyTipOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ribbonKeyTips"_s);
    setAccessibleName(u"Zugriffstasten"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void RibbonKeyTipOverlay::SetTips(const QList<Tip>& tips)
{
    m_Tips = tips;
    update();
}

QRect RibbonKeyTipOverlay::TipRect(const Tip& tip) const
{
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + 2;
    // At least as wide as high, so a single narrow letter still gets a square box.
    const int width = qMax(height, metrics.horizontalAdvance(tip.m_Text) + 8);
    QRect box(0, 0, width, height);
    if (tip.m_Below) {
        // Hanging from the lower edge, clear of the element's text.
        box.moveCenter(QPoint(tip.m_Anchor.center().x(), 0));
        box.moveTop(tip.m_Anchor.bottom() - 3);
    } else {
        box.moveTopLeft(QPoint(tip.m_Anchor.left() + 2, tip.m_Anchor.center().y() - height / 2 + 3));
    }
    // Kept inside the ribbon, so an element at its edge keeps a whole tip.
    box.moveLeft(qBound(0, box.left(), qMax(0, this->width() - box.width())));
    // The inner qMax keeps the upper limit from going below 0 when the ribbon is smaller than the
    // tip. With a height of 100 and a box of 18, a top of 92 becomes 82.
    box.moveTop(qBound(0, box.top(), qMax(0, this->height() - box.height())));
    return box;
}

void RibbonKeyTipOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = palette().color(QPalette::ToolTipBase);
    const QColor text = palette().color(QPalette::ToolTipText);
    for (const Tip& tip : std::as_const(m_Tips)) {
        // The half-pixel inset puts the one-pixel outline on pixel centres, so antialiasing does
        // not blur it.
        const QRectF box = QRectF(TipRect(tip)).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(RibbonStyle::Mix(text, base, 0.45));
        painter.setBrush(base);
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(tip.m_Enabled ? text : RibbonStyle::Mix(text, base, 0.55));
        painter.drawText(box, Qt::AlignCenter, tip.m_Text);
    }
}
