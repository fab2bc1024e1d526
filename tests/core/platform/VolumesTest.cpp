// The drive list made from the mounted file systems: which count, their serials and root paths.
#include "core/platform/Volumes.h"
#include "core/platform/FakeMountTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the drive list a fixed set of mount records, so the results do not depend on the machine
// running the test.
Volumes VolumesOf(MountRecordList records)
{
    return Volumes(std::make_unique<FakeMountTable>(std::move(records)));
}

} // namespace

TEST(Volumes, SerialOfEachKindOfFileSystem)
{
    struct Case
    {
        const char* what;
        QString uuid;
        quint64 fsid;
        // Without a value the file system has no serial, and ReadVolumes then leaves it out.
        std::optional<quint32> serial;
    };
    // The shape of the UUID picks the rule: four hex digits, a dash and four more are the serial
    // itself, 16 hex digits give their low half, and other text is hashed. Without a UUID the two
    // halves of the fsid are combined by exclusive or, so 0x811 with an empty high half stays
    // 0x811. The last two cases call the hash for their expected value, so they show which rule
    // was taken, not that the hash is right.
    const Case cases[] = {
        {"FAT as Windows shows it", u"ABCD-1234"_s, 0, 0xABCD1234},
        {"exFAT, lower-case digits", u"6f3a-0c1e"_s, 0, 0x6F3A0C1E},
        {"NTFS: the low 32 bits of its 64-bit serial", u"0A3C5F2E3C5F15D7"_s, 0, 0x3C5F15D7},
        {"ext4: FNV-1a of the UUID", u"3e6be9de-8139-11d1-9106-a43f08d823a6"_s, 0, 0xF6F2A478},
        {"the hash ignores case", u"3E6BE9DE-8139-11D1-9106-A43F08D823A6"_s, 0, 0xF6F2A478},
        {"FNV-1a test vector", u"foobar"_s, 0, 0xBF9CF968},
        {"a UUID wins over the fsid", u"ABCD-1234"_s, 0x2afaa7aa8bd09d0bu, 0xABCD1234},
        {"no UUID: both fsid halves", QString(), 0x2afaa7aa8bd09d0bu, 0x2afaa7aau ^ 0x8bd09d0bu},
        {"no UUID: fsid with a low half only", QString(), 0x811u, 0x811u},
        {"neither: left out", QString(), 0, std::nullopt},
        {"nine characters, not FAT's shape", u"ABCD_1234"_s, 0, Volumes::HashUuid(u"ABCD_1234")},
        {"16 characters, not all hex", u"0A3C5F2E3C5F15DX"_s, 0, Volumes::HashUuid(u"0A3C5F2E3C5F15DX")},
    };
    for (const Case& c : cases) {
        // The type is vfat in every case, even for the NTFS and ext4 ones, so a rule chosen by
        // file system name instead of by UUID would fail here.
        const MountRecord record{
            u"/media/anna/STICK"_s, u"/dev/sdb1"_s, u"vfat"_s, c.uuid, QString(), c.fsid};
        EXPECT_EQ(Volumes::SerialOf(record), c.serial) << c.what;
        const VolumeInfoList volumes = VolumesOf({record}).ReadVolumes();
        EXPECT_EQ(volumes.size(), c.serial ? 1 : 0) << c.what;
    }
}

TEST(Volumes, OnlyFileSystemsThatStoreFiles)
{
    // A value other than zero gives the records without a UUID a serial too. Those missing from
    // the result were therefore dropped for their kind, not for want of a serial.
    const quint64 fsid = 0x1234;
    // Neither the device nor a "fuse" in the type decides alone: fuseblk on a real device stays
    // while fuse.gvfsd-fuse goes, and the nfs4 and cifs shares stay without a device under /dev.
    const MountRecordList records = {
        {u"/proc"_s, u"proc"_s, u"proc"_s, QString(), QString(), fsid},
        {u"/sys"_s, u"sysfs"_s, u"sysfs"_s, QString(), QString(), fsid},
        {u"/sys/fs/cgroup/cpu"_s, u"cgroup"_s, u"cgroup"_s, QString(), QString(), fsid},
        {u"/dev/pts"_s, u"devpts"_s, u"devpts"_s, QString(), QString(), fsid},
        {u"/dev"_s, u"udev"_s, u"devtmpfs"_s, QString(), QString(), fsid},
        {u"/run"_s, u"tmpfs"_s, u"tmpfs"_s, QString(), QString(), fsid},
        {u"/run/user/1000"_s, u"none"_s, u"tmpfs"_s, QString(), QString(), fsid},
        {u"/"_s, u"overlay"_s, u"overlay"_s, QString(), QString(), fsid},
        {u"/run/user/1000/gvfs"_s, u"gvfsd-fuse"_s, u"fuse.gvfsd-fuse"_s, QString(), QString(), fsid},
        {u"/media/anna/STICK"_s, u"/dev/sdb1"_s, u"vfat"_s, u"ABCD-1234"_s, u"STICK"_s, 0},
        {u"/media/anna/WIN"_s, u"/dev/sdc1"_s, u"fuseblk"_s, u"0A3C5F2E3C5F15D7"_s, u"WIN"_s, 0},
        {u"/srv/filme"_s, u"nas:/export/filme"_s, u"nfs4"_s, QString(), QString(), fsid},
        {u"/mnt/share"_s, u"//nas/filme"_s, u"cifs"_s, QString(), QString(), fsid},
    };
    QStringList roots;
    for (const VolumeInfo& volume : VolumesOf(records).ReadVolumes())
        roots.append(volume.m_RootPath);
    // The order is that of the mount table, and each root path ends in a slash.
    EXPECT_EQ(roots, (QStringList{u"/media/anna/STICK/"_s, u"/media/anna/WIN/"_s, u"/srv/filme/"_s,
                                  u"/mnt/share/"_s}));
}

TEST(Volumes, RecordsOfTheDriveList)
{
    // The third mount point already ends in a slash and must not get a second one.
    const VolumeInfoList volumes =
        VolumesOf({
                      MountedDevice(u"/"_s, u"ext4"_s, u"foobar"_s),
                      MountedDevice(u"/media/anna/MEIN STICK"_s, u"vfat"_s, u"ABCD-1234"_s, u"MEIN STICK"_s),
                      MountedDevice(u"/mnt/platte/"_s, u"xfs"_s, u"a"_s),
                  })
            .ReadVolumes();
    ASSERT_EQ(volumes.size(), 3);
    EXPECT_EQ(volumes[0].m_RootPath, u"/"_s) << "the root keeps its single slash";
    EXPECT_EQ(volumes[1].m_RootPath, u"/media/anna/MEIN STICK/"_s);
    EXPECT_EQ(volumes[2].m_RootPath, u"/mnt/platte/"_s);
    EXPECT_EQ(volumes[1].m_Serial, 0xABCD1234u);
    EXPECT_EQ(volumes[1].m_FileSystem, u"vfat"_s);
    EXPECT_EQ(volumes[1].m_Label, u"MEIN STICK"_s);

    const DriveInfoList drives = Volumes::ToDriveList(volumes);
    ASSERT_EQ(drives.size(), 3);
    EXPECT_EQ(drives[1].m_RootPath, u"/media/anna/MEIN STICK/"_s);
    EXPECT_EQ(drives[1].m_Serial, 0xABCD1234u);
    // The FNV-1a hash of the lower-case "a". Letters are thus folded to lower case before hashing;
    // folding to upper case would change this value.
    EXPECT_EQ(drives[2].m_Serial, 0xE40C292Cu);
}

TEST(Volumes, DriveListIsKeptUntilRefreshedAndReadWhenEmpty)
{
    auto owned = std::make_unique<FakeMountTable>();
    // The list takes ownership of the table below. This pointer stays usable as long as the list
    // lives and lets the test change the mounts behind its back.
    FakeMountTable* table = owned.get();
    Volumes volumes(std::move(owned));

    EXPECT_TRUE(volumes.DriveList().isEmpty());
    // No refresh follows this change, so the next lookup has to read the table by itself.
    table->m_Records.append(MountedDevice(u"/media/anna/STICK"_s, u"vfat"_s, u"ABCD-1234"_s));
    ASSERT_EQ(volumes.DriveList().size(), 1) << "an empty list is read again at the next lookup";

    table->m_Records.append(MountedDevice(u"/media/anna/PLATTE"_s, u"ext4"_s, u"foobar"_s));
    EXPECT_EQ(volumes.DriveList().size(), 1) << "kept until refreshed";
    volumes.Refresh();
    EXPECT_EQ(volumes.DriveList().size(), 2);

    table->m_Records.clear();
    volumes.Refresh();
    EXPECT_TRUE(volumes.DriveList().isEmpty()) << "an unplugged stick leaves the list";
}
