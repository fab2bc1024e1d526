/*
 * Splits a stored folder into its drive part and the rest, and puts the rest behind another root.
 * A folder without a recognised drive part gives an empty text, which RebaseFolder takes as a sign
 * to change nothing.
 */
#include "catalogue/FolderRebase.h"

namespace {

bool HasWindowsDrive(const QString& folder)
{
    return folder.size() >= 2 && folder[1] == u':' && folder[0].isLetter();
}

// The first `depth` components below `prefix`, when the folder has them and something follows.
QString MountPointBelow(const QString& folder, QStringView prefix, int depth)
{
    if (!folder.startsWith(prefix))
        return {};
    qsizetype end = prefix.size();
    for (int i = 0; i < depth; ++i) {
        end = folder.indexOf(u'/', end);
        if (end < 0)
            return {};
        ++end;
    }
    // For "/media/anna/STICK/Filme/" and depth 2 the search starts at 7, meets slashes at 11 and
    // 17, and returns the first 17 characters, "/media/anna/STICK".
    return folder.left(end - 1);
}

} // namespace

QString FolderDrivePart(const QString& folder)
{
    if (HasWindowsDrive(folder))
        return folder.left(2);
    if (!folder.startsWith(u'/'))
        return {};
    if (QString mount = MountPointBelow(folder, u"/run/media/", 2); !mount.isEmpty())
        return mount;
    if (QString mount = MountPointBelow(folder, u"/media/", 2); !mount.isEmpty())
        return mount;
    return MountPointBelow(folder, u"/mnt/", 1);
}

QString RebaseFolder(const QString& folder, const QString& rootPath)
{
    const QString drive = FolderDrivePart(folder);
    if (drive.isEmpty() || rootPath.isEmpty())
        return folder;
    QString directory = folder.mid(drive.size());
    // "E:\Filme\" with the root "/mnt/usb/" becomes "/mnt/usb/Filme/". The root "/" leaves an
    // empty drive, which also counts as Linux.
    const QString newDrive = rootPath.left(rootPath.size() - 1);
    if (newDrive.startsWith(u'/') || newDrive.isEmpty())
        directory.replace(u'\\', u'/');
    return newDrive + directory;
}
