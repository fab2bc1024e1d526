// Reading this machine's mount table: the mountinfo text, udev's link names, and a real run.
#include "core/platform/SystemMountTable.h"
#include "core/platform/Volumes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SystemMountTable, ParsesMountInfo)
{
    // The number of fields before the lone dash varies ("shared:1 master:2", "shared:7" or none),
    // so type and device have to be found from the dash on. Octal escapes stand for characters:
    // \040 is a space, \134 a backslash. The empty line, the one without a dash and the one with
    // nothing after it give no record, so nine lines make six records. The last line has no line
    // break and still counts.
    const QByteArray text = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                            "28 1 254:0 / / rw,relatime shared:1 master:2 - ext4 /dev/vda rw\n"
                            "40 28 8:17 / /media/anna/MEIN\\040STICK rw,nosuid shared:7 - vfat /dev/sdb1 rw\n"
                            "41 28 8:33 / /media/anna/a\\134b rw - ntfs3 /dev/sdc1 rw\n"
                            "42 28 0:50 / /mnt/share rw - cifs //nas/Filme\\040HD rw\n"
                            "\n"
                            "kaputt ohne Trenner\n"
                            "43 28 8:49 / /mnt/x rw -\n"
                            "44 28 0:55 /sub /srv/bind rw - ext4 /dev/sdd1 rw";
    const MountRecordList records = SystemMountTable::ParseMountInfo(text);
    struct Expected
    {
        QString mountPoint;
        QString device;
        QString fileSystem;
    };
    const Expected expected[] = {
        {u"/proc"_s, u"proc"_s, u"proc"_s},
        {u"/"_s, u"/dev/vda"_s, u"ext4"_s},
        {u"/media/anna/MEIN STICK"_s, u"/dev/sdb1"_s, u"vfat"_s},
        {u"/media/anna/a\\b"_s, u"/dev/sdc1"_s, u"ntfs3"_s},
        {u"/mnt/share"_s, u"//nas/Filme HD"_s, u"cifs"_s},
        {u"/srv/bind"_s, u"/dev/sdd1"_s, u"ext4"_s},
    };
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(records[i].m_MountPoint, expected[i].mountPoint);
        EXPECT_EQ(records[i].m_Device, expected[i].device);
        EXPECT_EQ(records[i].m_FileSystem, expected[i].fileSystem);
        // The text carries no UUID, so parsing alone leaves this field empty.
        EXPECT_TRUE(records[i].m_Uuid.isEmpty());
    }
}

TEST(SystemMountTable, DecodesUdevLinkNames)
{
    // Escapes are turned into bytes before the text is read as UTF-8: \xc3\xb6 are two escapes but
    // one letter. Bytes that are already UTF-8 pass through, and an escape that is cut short or
    // not hexadecimal stays as written.
    const std::pair<QByteArray, QString> cases[] = {
        {"STICK", u"STICK"_s},         {"MEIN\\x20STICK", u"MEIN STICK"_s},
        {"a\\x2fb", u"a/b"_s},         {"Ferien\\x20Sch\\xc3\\xb6n", u"Ferien Schön"_s},
        {"Sch\xc3\xb6n", u"Schön"_s},  {"halb\\x2", u"halb\\x2"_s},
        {"kein\\xzz", u"kein\\xzz"_s},
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ(SystemMountTable::DecodeUdevName(name), label) << name.constData();
}

TEST(SystemMountTable, ReadsThisMachine)
{
    // Containers have no /dev/disk/by-uuid and few real mounts: the list may be short or empty.
    const MountRecordList records = SystemMountTable().MountedFileSystems();
    // What is mounted differs by machine, so just the shape of the paths is checked, and an empty
    // list passes.
    for (const MountRecord& record : records)
        EXPECT_TRUE(record.m_MountPoint.startsWith(u'/')) << record.m_MountPoint.toStdString();
    const VolumeInfoList volumes = Volumes(std::make_unique<SystemMountTable>()).ReadVolumes();
    for (const VolumeInfo& volume : volumes)
        EXPECT_TRUE(volume.m_RootPath.endsWith(u'/')) << volume.m_RootPath.toStdString();
}
