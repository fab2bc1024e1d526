#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>

// A rectangle of `colour` with a thin grey outline, so that white and pale colours stand out
// against a white list or button: the picture of a colour choice.
QIcon ColourSwatch(const QColor& colour, QSize size);
