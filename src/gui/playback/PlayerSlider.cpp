/*
 * Paints a horizontal slider by hand while QSlider keeps the range, the value and the input
 * handling. The geometry starts from the widget's height: it gives a base thumb width, that gives
 * the channel's inset, and the channel gives the thumb's centre. Painting takes the centre from
 * ThumbCenter(), so callers of that method get the position that is drawn.
 */
#include "gui/playback/PlayerSlider.h"

#include "gui/kit/DialogBase.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr QRgb kOutline = 0xFF808080;
constexpr QRgb kChannel = 0xFFC80000;
constexpr QRgb kPlayed = 0xFF0000FF;
constexpr QRgb kThumb = 0xFF00FF00;
constexpr int kChannelHeight = 6;

} // namespace

PlayerSlider::PlayerSlider(int maximum, const QString& toolTip, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(0, maximum);
    setPageStep(1);
    setSingleStep(1);
    setFocusPolicy(Qt::StrongFocus);
    DialogBase::AddToolTip(this, toolTip);
    setAccessibleName(toolTip);
}

int PlayerSlider::ThumbWidth() const
{
    return qMax(4, height() / 3);
}

QRect PlayerSlider::ChannelRect() const
{
    // The inset is half the drawn ellipse plus one pixel, so the thumb stays inside the widget at
    // both ends. At height 24 the base width is 8, the ellipse 20 wide and the inset 11.
    const int inset = ThumbWidth() * 5 / 4 + 1;
    return QRect(inset, (height() - kChannelHeight) / 2, qMax(1, width() - 2 * inset), kChannelHeight);
}

int PlayerSlider::ThumbCenter() const
{
    const QRect channel = ChannelRect();
    return channel.left() + QStyle::sliderPositionFromValue(minimum(), maximum(), value(), channel.width());
}

void PlayerSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect channel = ChannelRect();
    painter.setPen(QColor::fromRgb(kOutline));
    painter.setBrush(QColor::fromRgb(kChannel));
    // drawRect with a one-pixel pen paints one pixel beyond the given size, hence the smaller
    // rectangle.
    painter.drawRect(channel.adjusted(0, 0, -1, -1));
    const int center = ThumbCenter();
    painter.fillRect(
        QRect(channel.left() + 1, channel.top() + 1, center - channel.left() - 1, channel.height() - 2),
        QColor::fromRgb(kPlayed));
    // The thumb: as high as the control's thumb less two pixels and two and a half times as wide.
    const int thumbHeight = height() - 2;
    const int thumbWidth = ThumbWidth() * 5 / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kThumb));
    painter.drawEllipse(
        QRect(center - thumbWidth / 2, channel.center().y() - thumbHeight / 2, thumbWidth, thumbHeight));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
