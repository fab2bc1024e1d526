#pragma once

#include <QString>
#include <QStringList>

// The first `shown` of `lines`, one a line, followed by "… und 1.234 weitere." when there are more:
// a message box stays quick to lay out and no taller than the screen, however many files it names.
QString MessageList(const QStringList& lines, qsizetype shown);
