/*
 * Fills a pixmap with the colour, then frames it and wraps it as an icon.
 */
#include "gui/kit/ColourSwatch.h"

#include <QPainter>
#include <QPixmap>

QIcon ColourSwatch(const QColor& colour, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // The outline drawn is one pixel larger than its rectangle: a 16 × 16 swatch needs 15 × 15.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}
