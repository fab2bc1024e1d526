#include "core/catalogue/FolderRebase.h"

#include <QFileInfo>

namespace {

bool HasWindowsDrive(QStringView path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

// The mount point `depth` folder levels below `prefix` ("/media/" + 2 gives "/media/anna/STICK"),
// or the prefix itself without its "/" for depth 0; empty when the folder is not that deep.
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
    return folder.left(end - 1);
}

// The folder with its first `driveLength` characters replaced by `newDrive`, in that drive's separators.
QString MoveOnto(const QString& folder, qsizetype driveLength, const QString& newDrive)
{
    QString directory = folder.mid(driveLength);
    if (HasWindowsDrive(newDrive))
        directory.replace(u'/', u'\\');
    else
        directory.replace(u'\\', u'/');
    return newDrive + directory;
}

bool IsWindowsRoot(QStringView root, QStringView drive)
{
    return root.size() == 3 && (root[2] == u'\\' || root[2] == u'/') &&
           root.left(2).compare(drive, Qt::CaseInsensitive) == 0;
}

} // namespace

bool FolderExists(const QString& folder)
{
    return QFileInfo(folder).isDir();
}

// A Linux folder does not say where its volume was mounted. These are the places where desktops and
// people mount removable media:
//   /run/media/<user>/<name>   udisks2 on Fedora, Arch
//   /media/<name>              usbmount, fstab entries, older desktops
//   /media/<user>/<name>       udisks2 on Debian, Ubuntu
//   /mnt, /mnt/<name>          mounted by hand
// "/media/a/b/" and "/mnt/a/" can be read both ways, so every reading is offered.
QStringList FolderDriveParts(const QString& folder)
{
    if (HasWindowsDrive(folder))
        return {folder.left(2)};
    struct Convention
    {
        QStringView prefix;
        int depth;
    };
    static const Convention conventions[] = {
        {u"/run/media/", 2}, {u"/media/", 1}, {u"/media/", 2}, {u"/mnt/", 0}, {u"/mnt/", 1},
    };
    QStringList parts;
    for (const Convention& convention : conventions) {
        if (QString part = MountPointBelow(folder, convention.prefix, convention.depth); !part.isEmpty())
            parts.append(part);
    }
    return parts;
}

// A Windows folder's drive is certain and is replaced as it is. For a Linux folder a wrong reading of
// its old mount point would add or drop a folder level, and that would be saved. So each reading is
// tried, shortest first, and the first under which the rest of the folder exists on the volume now is
// taken: the more of the stored path is found again, the surer the match (cutting "/media/usb0/Filme"
// off "/media/usb0/Filme/" leaves the volume's root, which always exists). When none fits, the folder
// stays: the entry shows as missing and nothing is lost.
QString RebaseFolder(const QString& folder, const QString& rootPath, const FolderProbe& exists)
{
    if (rootPath.isEmpty())
        return folder;
    const QString newDrive = rootPath.left(rootPath.size() - 1);
    if (HasWindowsDrive(folder))
        return MoveOnto(folder, 2, newDrive);
    if (folder.startsWith(rootPath))
        return folder;
    for (const QString& drive : FolderDriveParts(folder)) {
        QString moved = MoveOnto(folder, drive.size(), newDrive);
        if (exists(moved))
            return moved;
    }
    return folder;
}

quint32 SerialOfPath(const QString& path, const DriveInfoList& drives)
{
    if (HasWindowsDrive(path)) {
        for (const DriveInfo& drive : drives) {
            if (IsWindowsRoot(drive.m_RootPath, QStringView(path).left(2)))
                return drive.m_Serial;
        }
        return 0;
    }
    if (!path.startsWith(u'/'))
        return 0;
    // Mount points nest ("/" holds "/media/anna/STICK"): the deepest one holds the path.
    const QString folder = path.endsWith(u'/') ? path : path + u'/';
    const DriveInfo* holder = nullptr;
    for (const DriveInfo& drive : drives) {
        const bool longer = !holder || drive.m_RootPath.size() > holder->m_RootPath.size();
        if (longer && folder.startsWith(drive.m_RootPath))
            holder = &drive;
    }
    return holder ? holder->m_Serial : 0;
}
