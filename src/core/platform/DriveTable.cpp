/*
 * Turns mount records into the text rows of a drive table. Rows picks the records that count as
 * storage, and Row fills one list indexed by the Column enum: type and bus come from sysfs below
 * m_SysRoot, sizes from QStorageInfo, label and file system from the record. DiskFolder is the
 * shared step, mapping a device path to the sysfs folder of its whole disk, which DriveType,
 * BusName and Description then read. No reading is kept, so a new call asks the system again.
 */
#include "core/platform/DriveTable.h"

#include "core/platform/TextForms.h"
#include "core/platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A missing, unreadable or empty attribute gives the same empty text, so callers cannot tell these
// apart. simplified() removes the newline at the end and collapses the padding inside fixed-width
// names.
QString ReadSysText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).simplified();
}

bool IsNetworkShare(const MountRecord& record)
{
    static const QStringList kNetworkTypes{u"nfs"_s,   u"nfs4"_s, u"cifs"_s,       u"smb3"_s,
                                           u"smbfs"_s, u"9p"_s,   u"fuse.sshfs"_s, u"afs"_s};
    // The last test catches the "host:path" form of a source: "server:/export" has a colon and no
    // leading slash, while "/dev/sdb1" starts with a slash and does not match.
    return kNetworkTypes.contains(record.m_FileSystem) || record.m_Device.startsWith(u"//"_s) ||
           (!record.m_Device.startsWith(u'/') && record.m_Device.contains(u':'));
}

QString ComponentLength(const QString& rootPath)
{
#ifdef Q_OS_UNIX
    // pathconf() returns -1 both on failure and when there is no limit; either leaves the cell
    // empty.
    const long length = ::pathconf(QFile::encodeName(rootPath).constData(), _PC_NAME_MAX);
    return length > 0 ? QString::number(length) : QString();
#else
    Q_UNUSED(rootPath);
    return u"255"_s;
#endif
}

} // namespace

DriveTable::DriveTable(QString sysRoot) : m_SysRoot(std::move(sysRoot)) {}

QStringList DriveTable::Headers()
{
    // The order must match the Column enum, because Row fills its cells by those indexes.
    return {u"LW"_s,
            u"Volume - Typ"_s,
            u"Bus / Beschreibung"_s,
            u"Volume - Name"_s,
            u"Filesystem"_s,
            u"Komponentengröße"_s,
            u"Seriennummer"_s,
            u"Attribute"_s,
            u"Speicher gesamt"_s,
            u"Speicher frei"_s};
}

bool DriveTable::IsRightAligned(int column)
{
    return column == kKomponente || column == kSeriennummer || column == kGesamt || column == kFrei;
}

QList<QStringList> DriveTable::Rows(const MountTable& table) const
{
    QList<QStringList> rows;
    for (const MountRecord& record : table.MountedFileSystems()) {
        if (Volumes::IsStorage(record))
            rows.append(Row(record));
    }
    return rows;
}

QStringList DriveTable::Row(const MountRecord& record) const
{
    // Starts with kColumnCount empty texts, so a column that gets no value stays blank and the
    // others keep their places.
    QStringList row(kColumnCount);
    const QString root =
        record.m_MountPoint.endsWith(u'/') ? record.m_MountPoint : record.m_MountPoint + u'/';
    row[kLw] = root;
    row[kTyp] = DriveType(record);
    row[kBus] = BusAndDescription(record);
    const QStorageInfo storage(root);
    // A volume that cannot be queried still gets a row, with only its root, type and bus filled.
    if (!storage.isValid() || !storage.isReady())
        return row;
    row[kName] = record.m_Label;
    row[kFilesystem] = record.m_FileSystem;
    row[kKomponente] = ComponentLength(root);
    if (const std::optional<quint32> serial = Volumes::SerialOf(record))
        row[kSeriennummer] = QString::number(*serial);
    // QStorageInfo reports an unknown size as -1; without the clamp the cast to unsigned would
    // turn it into an enormous number.
    row[kGesamt] = SizeText(quint64(qMax<qint64>(0, storage.bytesTotal())));
    row[kFrei] = SizeText(quint64(qMax<qint64>(0, storage.bytesFree())));
    return row;
}

QString DriveTable::SizeText(quint64 bytes)
{
    static constexpr struct
    {
        int shift;
        QStringView unit;
    } kUnits[] = {{40, u" TByte"}, {30, u" GByte"}, {20, u" MByte"}, {10, u" KByte"}};
    // Runs from the largest unit down, so the first match wins: 1536 is below the limits of TByte,
    // GByte and MByte, reaches 1 << 10 and is shown as 1536 / 1024 = 1.5 KByte.
    for (const auto& unit : kUnits) {
        if (bytes >= quint64(1) << unit.shift)
            return FormatDecimal(double(bytes) / double(quint64(1) << unit.shift), 2) + unit.unit.toString();
    }
    return QString::number(bytes) + u" Byte"_s;
}

QString DriveTable::DriveType(const MountRecord& record) const
{
    // Shares and memory file systems are recognised by the record alone and go first, since they
    // need no disk folder.
    if (IsNetworkShare(record))
        return u"Netzlaufwerk"_s;
    if (record.m_FileSystem == u"tmpfs"_s || record.m_FileSystem == u"ramfs"_s)
        return u"RAM - Laufwerk"_s;
    const QString disk = DiskFolder(record.m_Device);
    // Judges a partition by the name of its whole disk, "sdb" for "/dev/sdb1". When sysfs does not
    // know the device, the last part of its own path is used.
    const QString name = QFileInfo(disk.isEmpty() ? record.m_Device : disk).fileName();
    if (name.startsWith(u"sr"_s) || record.m_FileSystem == u"iso9660"_s || record.m_FileSystem == u"udf"_s)
        return u"CD - Laufwerk"_s;
    if (name.startsWith(u"zram"_s) || name.startsWith(u"ram"_s))
        return u"RAM - Laufwerk"_s;
    // Comes after the optical test, so a source outside /dev holding iso9660 or udf still counts
    // as a CD drive; the rest of them get no type.
    if (!record.m_Device.startsWith(u"/dev/"_s))
        return {};
    if (!disk.isEmpty() && ReadSysText(disk + u"/removable"_s) == u"1"_s)
        return u"Wechselmedium"_s;
    return u"Festplatte"_s;
}

QString DriveTable::BusAndDescription(const MountRecord& record) const
{
    // A volume whose device cannot be asked (a share, a drive without medium) has nothing to say here.
    const QString disk = DiskFolder(record.m_Device);
    if (disk.isEmpty())
        return {};
    const QString description = Description(disk);
    const QString bus = BusName(disk);
    // BusName gives at least "unbekannt" once there is a disk folder, so the separator never
    // follows an empty text.
    return description.isEmpty() ? bus : bus + u" / "_s + description;
}

QString DriveTable::DiskFolder(const QString& device) const
{
    if (!device.startsWith(u"/dev/"_s))
        return {};
    // /dev/disk/by-label/..., /dev/mapper/... are links to the device node that sysfs names.
    const QString node = QFileInfo(device).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist; the name is then taken from the
    // device text, so the lookup in sysfs works without a device node.
    const QString name = QFileInfo(node.isEmpty() ? device : node).fileName();
    // Entries in class/block are links into the device tree. Resolving them matters to BusName,
    // which reads the controllers from the real path.
    QString folder = QFileInfo(m_SysRoot + u"/class/block/"_s + name).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    // A partition's folder holds a file "partition" and lies inside that of its disk, so
    // .../block/sdb/sdb1 becomes .../block/sdb.
    if (QFileInfo::exists(folder + u"/partition"_s))
        folder = QFileInfo(folder).path();
    return folder;
}

QString DriveTable::BusName(const QString& diskFolder) const
{
    const QString name = QFileInfo(diskFolder).fileName();
    // The path of the disk in the device tree names the controllers between it and the machine.
    const QString path = diskFolder.mid(QFileInfo(m_SysRoot).canonicalFilePath().size()) + u'/';
    // The order of these tests decides the result: the path of a USB or ATA disk also contains
    // "/host" and "/target", so plain SCSI may only be tried after the more specific buses.
    if (path.contains(u"/usb"_s))
        return u"USB"_s;
    if (path.contains(u"/fw"_s) || path.contains(u"/firewire"_s))
        return u"IEEE 1394"_s;
    if (path.contains(u"/session"_s))
        return u"iSCSI"_s;
    if (path.contains(u"/ata"_s))
        return name.startsWith(u"sr"_s) ? u"ATAPI"_s : u"serial ATA"_s;
    if (path.contains(u"/mmc"_s)) {
        const QString type = ReadSysText(diskFolder + u"/device/type"_s);
        return type == u"MMC"_s ? u"Multimedia Karte"_s : u"SD Karte"_s;
    }
    if (name.startsWith(u"md"_s))
        return u"RAID"_s;
    if (path.contains(u"/end_device-"_s) || path.contains(u"/sas_"_s))
        return u"serial-attached SCSI"_s;
    if (path.contains(u"/host"_s) && path.contains(u"/target"_s))
        return u"SCSI"_s;
    return u"unbekannt"_s;
}

QString DriveTable::Description(const QString& diskFolder)
{
    const QString device = diskFolder + u"/device/"_s;
    // Returns the first non-empty text among alternative attributes, as kinds of device name them
    // differently, such as "model" or "name".
    const auto first = [](const QStringList& paths) {
        for (const QString& path : paths) {
            const QString text = ReadSysText(path);
            if (!text.isEmpty())
                return text;
        }
        return QString();
    };
    // Virtual disks name their vendor by its PCI number ("0x1af4"), which says nothing to a reader.
    QString vendor = first({device + u"vendor"_s});
    if (vendor.startsWith(u"0x"_s))
        vendor.clear();
    const QStringList parts{vendor, first({device + u"model"_s, device + u"name"_s}),
                            first({device + u"rev"_s, device + u"firmware_rev"_s}),
                            first({device + u"serial"_s, diskFolder + u"/serial"_s})};
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            present.append(part);
    }
    return present.join(u' ');
}
