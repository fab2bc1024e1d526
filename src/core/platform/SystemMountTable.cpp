#include "core/platform/SystemMountTable.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

#ifdef Q_OS_LINUX
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#endif

using namespace Qt::StringLiterals;

namespace {

struct MountLine
{
    MountRecord record;
    quint32 major = 0;
    quint32 minor = 0;
};

// The bytes behind escapes such as "\040" (octal, mountinfo) or "\x20" (hex, udev link names).
QByteArray DecodeEscapes(const QByteArray& text, const QByteArray& introducer, int digitCount, int base)
{
    QByteArray decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QByteArray digits = text.mid(i + introducer.size(), digitCount);
        bool ok = false;
        const bool escaped = text.mid(i, introducer.size()) == introducer && digits.size() == digitCount;
        const int value = escaped ? digits.toInt(&ok, base) : -1;
        if (ok && value >= 0 && value < 256) {
            decoded += char(value);
            i += introducer.size() + digitCount;
        } else {
            decoded += text[i++];
        }
    }
    return decoded;
}

// mountinfo writes blanks, tabs, newlines and backslashes of paths as "\040", "\011", "\012", "\134".
QString DecodeMountInfoPath(const QByteArray& field)
{
    return QFile::decodeName(DecodeEscapes(field, QByteArrayLiteral("\\"), 3, 8));
}

// "36 35 98:0 /root /mnt/point rw,noatime master:1 - ext3 /dev/sda1 rw": the optional fields end at
// the lone "-", after which come the type and the source.
std::optional<MountLine> ParseLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"), 6);
    if (separator < 0 || separator + 2 >= fields.size())
        return std::nullopt;
    const QList<QByteArray> device = fields[2].split(':');
    if (device.size() != 2)
        return std::nullopt;
    MountLine parsed;
    parsed.major = device[0].toUInt();
    parsed.minor = device[1].toUInt();
    parsed.record.m_MountPoint = DecodeMountInfoPath(fields[4]);
    parsed.record.m_FileSystem = QString::fromUtf8(fields[separator + 1]);
    parsed.record.m_Device = DecodeMountInfoPath(fields[separator + 2]);
    return parsed;
}

QList<MountLine> ParseLines(const QByteArray& text)
{
    QList<MountLine> lines;
    for (const QByteArray& line : text.split('\n')) {
        if (std::optional<MountLine> parsed = ParseLine(line))
            lines.append(*parsed);
    }
    return lines;
}

MountRecordList FromStorageInfo()
{
    MountRecordList records;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        records.append({storage.rootPath(), QString::fromUtf8(storage.device()),
                        QString::fromUtf8(storage.fileSystemType()), QString(), storage.name(), 0});
    }
    return records;
}

#ifdef Q_OS_LINUX

using DeviceNames = QHash<quint64, QString>;

// The links of /dev/disk/by-uuid or by-label by the device number they point at; empty when the
// folder is missing, as in containers.
DeviceNames ReadDiskLinks(const QString& folder)
{
    DeviceNames names;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat target;
        if (::stat(QFile::encodeName(dir.filePath(name)).constData(), &target) == 0 &&
            S_ISBLK(target.st_mode))
            names.insert(target.st_rdev, SystemMountTable::DecodeUdevName(QFile::encodeName(name)));
    }
    return names;
}

// The source's own device number where it is a device file: btrfs shows a made-up one in mountinfo.
quint64 DeviceNumberOf(const MountLine& line)
{
    struct stat source;
    const QByteArray path = QFile::encodeName(line.record.m_Device);
    if (path.startsWith("/dev/") && ::stat(path.constData(), &source) == 0 && S_ISBLK(source.st_mode))
        return source.st_rdev;
    return makedev(line.major, line.minor);
}

// The kernel's new_encode_dev, which many file systems put into f_fsid.
quint32 EncodedDeviceNumber(quint32 major, quint32 minor)
{
    return (minor & 0xffu) | (major << 8) | ((minor & ~0xffu) << 12);
}

quint64 FsidOf(const MountLine& line)
{
    struct statfs info;
    if (::statfs(QFile::encodeName(line.record.m_MountPoint).constData(), &info) != 0)
        return 0;
    quint32 halves[2];
    static_assert(sizeof(info.f_fsid) == sizeof(halves));
    std::memcpy(halves, &info.f_fsid, sizeof(halves));
    // An fsid that is just the device number names the port the stick sits in, not the stick: another
    // stick in the same port would take over its entries. Such a file system has no usable fsid.
    if (halves[1] == 0 && halves[0] == EncodedDeviceNumber(line.major, line.minor))
        return 0;
    return quint64(halves[1]) << 32 | halves[0];
}

MountRecordList FromMountInfo(const QByteArray& text)
{
    const DeviceNames uuids = ReadDiskLinks(u"/dev/disk/by-uuid"_s);
    const DeviceNames labels = ReadDiskLinks(u"/dev/disk/by-label"_s);
    MountRecordList records;
    for (MountLine& line : ParseLines(text)) {
        // Looking at an automount point mounts it, perhaps from a server that does not answer.
        if (line.record.m_FileSystem == u"autofs"_s)
            continue;
        // Containers lay single files such as /etc/hosts over others; no place to keep media.
        if (!QFileInfo(line.record.m_MountPoint).isDir())
            continue;
        const quint64 device = DeviceNumberOf(line);
        line.record.m_Uuid = uuids.value(device);
        line.record.m_Label = labels.value(device);
        if (line.record.m_Uuid.isEmpty())
            line.record.m_Fsid = FsidOf(line);
        records.append(line.record);
    }
    return records;
}

#endif

} // namespace

MountRecordList SystemMountTable::MountedFileSystems() const
{
#ifdef Q_OS_LINUX
    QFile mountInfo(u"/proc/self/mountinfo"_s);
    if (mountInfo.open(QIODevice::ReadOnly))
        return FromMountInfo(mountInfo.readAll());
#endif
    return FromStorageInfo();
}

MountRecordList SystemMountTable::ParseMountInfo(const QByteArray& text)
{
    MountRecordList records;
    for (const MountLine& line : ParseLines(text))
        records.append(line.record);
    return records;
}

QString SystemMountTable::DecodeUdevName(const QByteArray& name)
{
    return QString::fromUtf8(DecodeEscapes(name, QByteArrayLiteral("\\x"), 2, 16));
}
