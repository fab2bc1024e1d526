/*
 * Paints a slider and, in the same widget, a strip of ticks and numbers beneath it.
 * initStyleOption takes the strip off the height the style works with, so the painted slider,
 * HandleRect and MarkX agree on where the groove and the handle lie. LabelsHeight feeds the size
 * hint, the style option and the painting alike; without marked values it is 0 and no strip is
 * drawn.
 */
#include "gui/playback/TickLabelSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace Qt::StringLiterals;

namespace {

// The ticks, from the top of the strip below the slider: short ones at every step, long ones at the
// marked values.
constexpr int kTickTop = 1;
constexpr int kShortTickBottom = 3;
constexpr int kTickBottom = 6;

} // namespace

TickLabelSlider::TickLabelSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    // The ticks are drawn in the strip below, with the marks, the same in every style.
    setTickPosition(QSlider::NoTicks);
    // Extra height would open a gap between the slider and its marks.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TickLabelSlider::SetUp(int minimum, int maximum, int step, const QList<int>& valueLabels)
{
    setRange(minimum, maximum);
    setTickInterval(step);
    setPageStep(step);
    setSingleStep(1);
    m_ValueLabels = valueLabels;
    // The strip's height is part of the size hint and the vertical policy is fixed, so the layout
    // has to ask again.
    updateGeometry();
    update();
}

int TickLabelSlider::MarkX(int value) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = HandleRect();
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    // The handle's left edge travels this far, not the whole groove: a groove of 200 at 0 with a
    // handle of 20 puts the middle value at 90 + 10 = 100.
    const int span = groove.width() - handle.width();
    return groove.left() + handle.width() / 2 +
           QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, option.upsideDown);
}

int TickLabelSlider::SliderHeight() const
{
    return QSlider::sizeHint().height();
}

QRect TickLabelSlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TickLabelSlider::initStyleOption(QStyleOptionSlider* option) const
{
    QSlider::initStyleOption(option);
    option->rect.setHeight(qMax(0, height() - LabelsHeight()));
}

int TickLabelSlider::LabelsHeight() const
{
    // With a font 16 high this is 23: the long ticks end in row 6 of the strip and the numbers
    // start in row 7.
    return m_ValueLabels.isEmpty() ? 0 : fontMetrics().height() + kTickBottom + 1;
}

QSize TickLabelSlider::sizeHint() const
{
    const QSize hint = QSlider::sizeHint();
    return {qMax(hint.width(), 160), hint.height() + LabelsHeight()};
}

void TickLabelSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (m_ValueLabels.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int stripTop = height() - LabelsHeight();
    const int textHeight = fontMetrics().height();
    // With an interval of 0 the loop would never get past the minimum.
    if (tickInterval() > 0) {
        for (int value = minimum(); value <= maximum(); value += tickInterval()) {
            const int x = MarkX(value);
            painter.drawLine(x, stripTop + kTickTop, x, stripTop + kShortTickBottom);
        }
    }
    for (int value : m_ValueLabels) {
        const int x = MarkX(value);
        painter.drawLine(x, stripTop + kTickTop, x, stripTop + kTickBottom);
        const QString text = QString::number(value);
        const int textWidth = fontMetrics().horizontalAdvance(text);
        // Numbers near the ends stay inside the widget: at width 160, a text 24 wide marked at 155
        // starts at 136, not at 143.
        const int textLeft = qBound(0, x - textWidth / 2, qMax(0, width() - textWidth));
        painter.drawText(QRect(textLeft, height() - textHeight, textWidth, textHeight), Qt::AlignCenter,
                         text);
    }
}
