/*
 * Draws a horizontal slider with numbered marks under it. SetUp stores the values to mark, the
 * size hints reserve a strip for them at the bottom, and painting places each mark in that strip
 * with MarkX. Without marked values it paints and measures like a plain slider, apart from a
 * minimum preferred width.
 */
#include "playback/MySliderCtrlText.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The marks keep clear of the handle's half width at either end of the groove.
constexpr int kInsetLeft = 13;
constexpr int kInsetRight = 14;
constexpr int kTickTop = 4;
constexpr int kTickBottom = 9;

} // namespace

CMySliderCtrlText::CMySliderCtrlText(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksAbove);
}

void CMySliderCtrlText::SetUp(int minimum, int maximum, int step, const QList<int>& valueLabels)
{
    setRange(minimum, maximum);
    setTickInterval(step);
    setPageStep(step);
    setSingleStep(1);
    m_ValueLabels = valueLabels;
    // The labels enter the size hints, so the layout has to ask for them again.
    updateGeometry();
    update();
}

int CMySliderCtrlText::MarkX(int value) const
{
    const int left = kInsetLeft;
    const int right = width() - kInsetRight;
    // An empty range would divide by zero below.
    if (maximum() == minimum())
        return left;
    // Scales linearly, in 64 bits so that the product cannot overflow. At width 187 and range 0 to
    // 100, the ends are 13 and 173, and 50 lands on 13 + 160 * 50 / 100 = 93.
    return left + int(qint64(right - left) * (value - minimum()) / (maximum() - minimum()));
}

int CMySliderCtrlText::LabelsHeight() const
{
    return m_ValueLabels.isEmpty() ? 0 : fontMetrics().height() + kTickBottom;
}

QSize CMySliderCtrlText::sizeHint() const
{
    const QSize hint = QSlider::sizeHint();
    return {qMax(hint.width(), 160), hint.height() + LabelsHeight()};
}

QSize CMySliderCtrlText::minimumSizeHint() const
{
    const QSize hint = QSlider::minimumSizeHint();
    return {hint.width(), hint.height() + LabelsHeight()};
}

void CMySliderCtrlText::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (m_ValueLabels.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    const int textHeight = fontMetrics().height();
    // The tick ends where the text begins: with height 60 and text height 16 it runs from 39 to
    // 44.
    const int tickTop = height() - textHeight - kTickBottom + kTickTop;
    for (int value : m_ValueLabels) {
        const int x = MarkX(value);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawLine(x, tickTop, x, tickTop + kTickBottom - kTickTop);
        const QString text = QString::number(value);
        const int textWidth = fontMetrics().horizontalAdvance(text);
        // Centres the number under its tick but keeps it inside the widget; the inner qMax keeps
        // the upper bound from going negative when the text is wider than the slider.
        const int textLeft = qBound(0, x - textWidth / 2, qMax(0, width() - textWidth));
        painter.drawText(QRect(textLeft, height() - textHeight, textWidth, textHeight), Qt::AlignCenter,
                         text);
    }
}
