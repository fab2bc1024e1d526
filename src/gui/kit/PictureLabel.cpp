/*
 * Shows one picture, or one square frame of a strip, in a label that paints itself. The loaded
 * picture and the frame number determine the source rectangle, from which sizeHint and paintEvent
 * both derive the scaled target, so layout and drawing agree. The alignment only moves the target
 * sideways.
 */
#include "gui/kit/PictureLabel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {}

void PictureLabel::SetFrame(int frame)
{
    m_Frame = frame;
    updateGeometry();
    update();
}

void PictureLabel::SetAlignment(int alignment)
{
    m_Alignment = alignment;
    // Only a repaint is needed, as the alignment does not change the size hint.
    update();
}

void PictureLabel::LoadPicture(int number)
{
    SetPicture(QImage(u":/pictures/%1.png"_s.arg(number)));
}

void PictureLabel::SetPicture(const QImage& picture)
{
    m_Picture = picture;
    updateGeometry();
    update();
}

QRect PictureLabel::SourceRect(const QSize& pictureSize, int frame)
{
    if (frame < 0)
        return QRect(QPoint(0, 0), pictureSize);
    // The frame's side is the strip's height: in a 96 by 32 strip, frame 2 starts at x = 64 and is
    // 32 by 32.
    const int side = pictureSize.height();
    return QRect(frame * side, 0, side, side);
}

QRect PictureLabel::TargetRect(const QSize& sourceSize, int clientWidth, int alignment, int dpiX, int dpiY)
{
    // Multiplied before dividing, so 33 pixels at 120 dpi give 3960 / 96 = 41.
    const QSize drawn(sourceSize.width() * dpiX / 96, sourceSize.height() * dpiY / 96);
    const int x = alignment == AlignRight ? clientWidth - drawn.width() : 0;
    return QRect(QPoint(x, 0), drawn);
}

QSize PictureLabel::sizeHint() const
{
    if (IsEmpty())
        return QSize(0, 0);
    const QSize source = SourceRect(m_Picture.size(), m_Frame).size();
    // Only the size is used here, so client width 0 will do.
    return TargetRect(source, 0, AlignLeft, logicalDpiX(), logicalDpiY()).size();
}

void PictureLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (IsEmpty())
        return;
    const QRect source = SourceRect(m_Picture.size(), m_Frame);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(TargetRect(source.size(), width(), m_Alignment, logicalDpiX(), logicalDpiY()),
                      m_Picture, source);
}
