/*
 * Fills one folder shared by all calls; a repeated name keeps its first file, because QFile::copy
 * does not overwrite.
 */
#include "support/FixtureCopies.h"

#include <QFile>
#include <QTemporaryDir>

QStringList FixtureCopies(const QString& fixture, const QString& pattern, int count)
{
    static QTemporaryDir dir;
    QStringList copies;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(pattern.arg(i, 3, 10, QChar(u'0')));
        QFile::copy(fixture, path);
        copies.append(path);
    }
    return copies;
}
