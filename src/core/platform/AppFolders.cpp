/*
 * Creates folders from paths and supplies the per-user data folder through the same routine. A
 * path is checked for stray blanks before the disk is consulted, so one with such a blank is
 * refused even when the folder exists.
 */
#include "core/platform/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

bool IsSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

bool HasBlankBesideSeparator(const QString& path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!IsSeparator(path[i]))
            continue;
        // "a /b" and "a/ b" are refused, "a b/c" passes; the index tests cover a separator at
        // either end.
        if ((i > 0 && path[i - 1] == u' ') || (i + 1 < path.size() && path[i + 1] == u' '))
            return true;
    }
    return false;
}

QString WithoutTrailingSeparators(QString path)
{
    // Stops at one character, so the root "/" survives.
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(QDir::separator())))
        path.chop(1);
    return path;
}

} // namespace

bool CreateFolderPath(const QString& path)
{
    if (path.isEmpty() || path.endsWith(u' ') || HasBlankBesideSeparator(path))
        return false;
    const QString folder = WithoutTrailingSeparators(path);
    if (QFileInfo(folder).isDir())
        return true;
    // mkpath creates the missing parents one by one; a file standing in the way makes it fail.
    return QDir().mkpath(folder);
}

QString ApplicationDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + u"/Lumikat"_s;
    CreateFolderPath(folder);
    return folder;
}
