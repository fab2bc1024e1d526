#include "core/platform/Volumes.h"

using namespace Qt::StringLiterals;

namespace {

bool IsHexText(QStringView text)
{
    for (QChar c : text) {
        if (!c.isDigit() && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F'))
            return false;
    }
    return !text.isEmpty();
}

quint32 HexValue(QStringView hex)
{
    return hex.toString().toUInt(nullptr, 16);
}

// blkid prints the 32-bit serial of FAT and exFAT as "ABCD-1234", and NTFS's 64-bit serial as 16
// hex digits. The shape decides, not the type name: ntfs-3g and exfat-fuse mounts say "fuseblk".
bool IsFatSerial(QStringView uuid)
{
    return uuid.size() == 9 && uuid[4] == u'-' && IsHexText(uuid.left(4)) && IsHexText(uuid.mid(5));
}

bool IsNtfsSerial(QStringView uuid)
{
    return uuid.size() == 16 && IsHexText(uuid);
}

QString RootPathOf(const QString& mountPoint)
{
    return mountPoint.endsWith(u'/') ? mountPoint : mountPoint + u'/';
}

} // namespace

Volumes::Volumes(std::unique_ptr<MountTable> table) : m_Table(std::move(table)) {}

VolumeInfoList Volumes::ReadVolumes() const
{
    VolumeInfoList volumes;
    for (const MountRecord& record : m_Table->MountedFileSystems()) {
        if (!IsStorage(record))
            continue;
        const std::optional<quint32> serial = SerialOf(record);
        if (!serial)
            continue;
        volumes.append({RootPathOf(record.m_MountPoint), *serial, record.m_FileSystem, record.m_Label});
    }
    return volumes;
}

const DriveInfoList& Volumes::DriveList()
{
    if (m_Drives.isEmpty())
        Refresh();
    return m_Drives;
}

void Volumes::Refresh()
{
    m_Drives = ToDriveList(ReadVolumes());
}

DriveInfoList Volumes::ToDriveList(const VolumeInfoList& volumes)
{
    DriveInfoList drives;
    drives.reserve(volumes.size());
    for (const VolumeInfo& volume : volumes)
        drives.append({volume.m_RootPath, volume.m_Serial});
    return drives;
}

bool Volumes::IsStorage(const MountRecord& record)
{
    // A file system that keeps files somewhere names where: a device file or a network share
    // ("server:/export", "//server/share"). Those the kernel makes up in memory (proc, sysfs, cgroup,
    // devpts, tmpfs, overlay, ...) name no place, just a word such as "proc", "tmpfs" or "none".
    const QString& source = record.m_Device;
    return source.startsWith(u"/dev/"_s) || source.startsWith(u"//"_s) || source.contains(u':');
}

std::optional<quint32> Volumes::SerialOf(const MountRecord& record)
{
    if (!record.m_Uuid.isEmpty())
        return SerialFromUuid(record.m_Uuid);
    if (record.m_Fsid != 0)
        return SerialFromFsid(record.m_Fsid);
    return std::nullopt;
}

quint32 Volumes::SerialFromUuid(QStringView uuid)
{
    // FAT, exFAT and NTFS get the number Windows shows for them, so that projects made on Windows
    // find their volumes here.
    if (IsFatSerial(uuid))
        return HexValue(uuid.left(4)) << 16 | HexValue(uuid.mid(5));
    if (IsNtfsSerial(uuid))
        return HexValue(uuid.mid(8));
    return HashUuid(uuid);
}

quint32 Volumes::SerialFromFsid(quint64 fsid)
{
    // Both halves count: ext4 spreads its UUID over them, others put a device number in the low one.
    return quint32(fsid) ^ quint32(fsid >> 32);
}

quint32 Volumes::HashUuid(QStringView uuid)
{
    // Serials are stored in projects: this hash must never change.
    quint32 hash = 2166136261u;
    for (const char byte : uuid.toString().toLower().toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}
