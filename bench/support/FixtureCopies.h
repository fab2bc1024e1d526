#pragma once

#include <QString>
#include <QStringList>

// `count` copies of a test fixture in a temporary folder that lives as long as the program, named
// from `pattern` with a three-digit number for %1 ("film-%1.mp4"), so that every read opens a file
// of its own.
QStringList FixtureCopies(const QString& fixture, const QString& pattern, int count);
