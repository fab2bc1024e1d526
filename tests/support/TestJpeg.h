#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// A thumbnail as the program stores one: JPEG bytes of a picture of one colour. Entries in window tests
// hold real pictures, since the thumbnail pane reports bytes it cannot decode.
inline QByteArray TestJpeg(QColor colour, QSize size = QSize(80, 45))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 99);
    return bytes;
}
