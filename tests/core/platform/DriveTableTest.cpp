// The rows of the drive information: sizes with the decimal comma, the columns a mounted volume
// fills, and bus, device and drive type read from a sysfs tree that the tests build.
#include "core/platform/DriveTable.h"

#include "core/platform/FakeMountTable.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct SizeCase
{
    quint64 bytes;
    // A plain UTF-16 literal keeps the table constexpr; the loop turns it into a QString.
    const char16_t* text;
};

// Units change at powers of 1024, and the unit is chosen before rounding: 2^20 - 1 bytes are still
// KByte and round up to 1024,00. 500'000'000'000 / 2^30 gives 465,66 GByte. TByte is the last
// unit, so the largest 64-bit value shows as 16777216,00 TByte.
constexpr SizeCase kSizes[] = {
    {0, u"0 Byte"},
    {1023, u"1023 Byte"},
    {1024, u"1,00 KByte"},
    {1536, u"1,50 KByte"},
    {(quint64(1) << 20) - 1, u"1024,00 KByte"},
    {quint64(1) << 20, u"1,00 MByte"},
    {quint64(700) << 20, u"700,00 MByte"},
    {500'000'000'000, u"465,66 GByte"},
    {quint64(1) << 40, u"1,00 TByte"},
    {3'000'000'000'000, u"2,73 TByte"},
    {~quint64(0), u"16777216,00 TByte"},
};

} // namespace

TEST(DriveTable, SizesWithTheGermanDecimalComma)
{
    for (const SizeCase& size : kSizes) {
        SCOPED_TRACE(size.bytes);
        EXPECT_EQ(DriveTable::SizeText(size.bytes), QString::fromUtf16(size.text));
    }
}

TEST(DriveTable, HeadersAndAlignment)
{
    EXPECT_EQ(DriveTable::Headers(),
              QStringList({u"LW"_s, u"Volume - Typ"_s, u"Bus / Beschreibung"_s, u"Volume - Name"_s,
                           u"Filesystem"_s, u"Komponentengröße"_s, u"Seriennummer"_s, u"Attribute"_s,
                           u"Speicher gesamt"_s, u"Speicher frei"_s}));
    // The right-aligned columns are the four that hold numbers: component size, serial number,
    // total and free space.
    QList<int> right;
    for (int column = 0; column < DriveTable::kColumnCount; ++column) {
        if (DriveTable::IsRightAligned(column))
            right.append(column);
    }
    EXPECT_EQ(right, QList<int>({5, 6, 8, 9}));
}

TEST(DriveTable, RowsOfTheMountedVolumes)
{
    QTemporaryDir stick;
    ASSERT_TRUE(stick.isValid());
    // This folder is never created, so the record that uses it as mount point has no volume to
    // query, like a drive without a disc.
    const QString missing = stick.filePath(u"nicht-eingehängt"_s);
    FakeMountTable table({
        {u"/proc"_s, u"proc"_s, u"proc"_s, {}, {}, 0},
        MountedDevice(stick.path(), u"vfat"_s, u"ABCD-1234"_s, u"STICK"_s),
        {u"/mnt/filme"_s, u"server:/export/filme"_s, u"nfs4"_s, {}, {}, 0},
        {missing, u"/dev/sr0"_s, u"iso9660"_s, {}, {}, 0},
    });
    // The sysfs root points at a folder that does not exist, so the result cannot depend on a real
    // /dev/sdb1 of the machine running the test. Four records give three rows, because the proc
    // record is left out; the stick therefore comes first.
    const QList<QStringList> rows = DriveTable(stick.filePath(u"kein-sysfs"_s)).Rows(table);
    ASSERT_EQ(rows.size(), 3);

    const QStringList& volume = rows[0];
    ASSERT_EQ(volume.size(), DriveTable::kColumnCount);
    // The mount point is shown with a closing slash that the record itself does not have.
    EXPECT_EQ(volume[DriveTable::kLw], stick.path() + u'/');
    EXPECT_EQ(volume[DriveTable::kTyp], u"Festplatte"_s);
    EXPECT_EQ(volume[DriveTable::kBus], QString()) << "no sysfs to ask";
    EXPECT_EQ(volume[DriveTable::kName], u"STICK"_s);
    EXPECT_EQ(volume[DriveTable::kFilesystem], u"vfat"_s);
    bool isNumber = false;
    EXPECT_GT(volume[DriveTable::kKomponente].toInt(&isNumber), 0);
    EXPECT_TRUE(isNumber) << volume[DriveTable::kKomponente].toStdString();
    // The UUID is read as one unsigned hexadecimal number without its dash. The value is above
    // 2^31, so a signed 32-bit conversion would show it as negative.
    EXPECT_EQ(volume[DriveTable::kSeriennummer], u"2882343476"_s); // 0xABCD1234
    EXPECT_EQ(volume[DriveTable::kAttribute], QString());
    // The total size stays the same between two queries and can be compared exactly. The free
    // space may change in between, so that column is only checked for being filled.
    const QStorageInfo storage(stick.path());
    EXPECT_EQ(volume[DriveTable::kGesamt], DriveTable::SizeText(quint64(storage.bytesTotal())));
    EXPECT_TRUE(volume[DriveTable::kGesamt].contains(u','));
    EXPECT_FALSE(volume[DriveTable::kFrei].isEmpty());

    // Neither share nor empty drive can be read: their type only.
    EXPECT_EQ(rows[1], QStringList({u"/mnt/filme/"_s, u"Netzlaufwerk"_s, {}, {}, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(rows[2], QStringList({missing + u'/', u"CD - Laufwerk"_s, {}, {}, {}, {}, {}, {}, {}, {}}));
}

namespace {

// A disk as sysfs shows it: the device path below /sys/devices, the files of the disk and of its
// device, and the partition that is mounted.
struct SysfsDisk
{
    const char16_t* devicePath; // below devices/, ending in the disk's folder
    const char16_t* partition;  // empty: the disk itself is mounted
    bool removable;
    // File names and contents relative to the device folder. The contents keep the padding blanks
    // and line ends of sysfs, which the expected descriptions no longer have.
    QList<std::pair<QString, QString>> deviceFiles;
    // The expected results of DriveType and, in the next field, of BusAndDescription.
    const char16_t* type;
    const char16_t* bus;
};

// ASSERT_TRUE returns from the function it stands in, so this must return void; a failed open ends
// only this function, and the caller goes on.
void WriteFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Builds the disk under `sys` and returns the device name that a mount record names.
QString MakeDisk(const QString& sys, const SysfsDisk& disk)
{
    // QFile::link below takes the target first and the link's name second.
    const QString diskFolder = sys + u"/devices/"_s + QString::fromUtf16(disk.devicePath);
    const QString diskName = QFileInfo(diskFolder).fileName();
    const QString partition = QString::fromUtf16(disk.partition);
    WriteFile(diskFolder + u"/removable"_s, disk.removable ? u"1\n"_s : u"0\n"_s);
    // The device's files live in the folder above "block/", as the kernel lays them out.
    const QString deviceFolder = QFileInfo(QFileInfo(diskFolder).path()).path();
    // For ".../0:0:0:0/block/sda" the two path() steps above strip "sda" and "block", so the files
    // land in "0:0:0:0", and the disk's "device" link leads there.
    for (const auto& [name, text] : disk.deviceFiles)
        WriteFile(deviceFolder + u'/' + name, text);
    QFile::link(deviceFolder, diskFolder + u"/device"_s);
    QString node = diskFolder;
    QString name = diskName;
    // A partition gets its own folder inside the disk's folder. "removable" and "device" exist
    // only one level up, so a lookup that starts at sdb1 has to climb to sdb to find them.
    if (!partition.isEmpty()) {
        node = diskFolder + u'/' + partition;
        name = partition;
        WriteFile(node + u"/partition"_s, u"1\n"_s);
    }
    QDir().mkpath(sys + u"/class/block"_s);
    // The class folder is flat and holds links by device name. The link's target keeps the long
    // path with parts such as "usb2" or "ata1", which the name alone does not tell.
    QFile::link(node, sys + u"/class/block/"_s + name);
    return u"/dev/"_s + name;
}

} // namespace

TEST(DriveTable, BusDeviceAndTypeFromSysfs)
{
    // The cases differ in what decides the result. sr0 is marked removable and still counts as a
    // CD drive, and it is ATAPI where sda, also below an ata port, is serial ATA. An NVMe disk has
    // no known bus but keeps its description. vda has no device files and vdb only a numeric
    // vendor id, so both show the bus alone, without the slash.
    const SysfsDisk disks[] = {
        {u"pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb",
         u"sdb1",
         true,
         {{u"vendor"_s, u"SanDisk \n"_s}, {u"model"_s, u"Cruzer Blade    \n"_s}, {u"rev"_s, u"1.00\n"_s}},
         u"Wechselmedium",
         u"USB / SanDisk Cruzer Blade 1.00"},
        {u"pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda",
         u"sda2",
         false,
         {{u"vendor"_s, u"ATA     \n"_s}, {u"model"_s, u"Samsung SSD 870\n"_s}, {u"rev"_s, u"SVT01B6Q\n"_s}},
         u"Festplatte",
         u"serial ATA / ATA Samsung SSD 870 SVT01B6Q"},
        {u"pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sr0",
         u"",
         true,
         {{u"vendor"_s, u"HL-DT-ST\n"_s}, {u"model"_s, u"DVDRAM GH24NSD1\n"_s}},
         u"CD - Laufwerk",
         u"ATAPI / HL-DT-ST DVDRAM GH24NSD1"},
        {u"platform/fe320000.mmc/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0",
         u"mmcblk0p1",
         false,
         {{u"type"_s, u"SD\n"_s}, {u"name"_s, u"SC32G\n"_s}, {u"serial"_s, u"0x1234abcd\n"_s}},
         u"Festplatte",
         u"SD Karte / SC32G 0x1234abcd"},
        {u"pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0/block/nvme0n1",
         u"nvme0n1p3",
         false,
         {{u"model"_s, u"Samsung SSD 980 1TB\n"_s},
          {u"firmware_rev"_s, u"1B4QFXO7\n"_s},
          {u"serial"_s, u"S64ANS0T\n"_s}},
         u"Festplatte",
         u"unbekannt / Samsung SSD 980 1TB 1B4QFXO7 S64ANS0T"},
        {u"pci0000:00/0000:00:02.0/virtio1/block/vda", u"", false, {}, u"Festplatte", u"unbekannt"},
        {u"pci0000:00/0000:00:03.0/virtio2/block/vdb",
         u"vdb1",
         false,
         {{u"vendor"_s, u"0x1af4\n"_s}},
         u"Festplatte",
         u"unbekannt"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The table is made before the first disk exists, so it has to read sysfs at the time of the
    // query and not in its constructor.
    const DriveTable table(dir.path());
    for (const SysfsDisk& disk : disks) {
        const QString device = MakeDisk(dir.path(), disk);
        SCOPED_TRACE(device.toStdString());
        // Only the device name changes from case to case; mount point and file system stay the
        // same, so differing results come from the sysfs tree.
        const MountRecord record{u"/media/x"_s, device, u"ext4"_s, {}, {}, 0};
        EXPECT_EQ(table.BusAndDescription(record), QString::fromUtf16(disk.bus));
        EXPECT_EQ(table.DriveType(record), QString::fromUtf16(disk.type));
    }
}
