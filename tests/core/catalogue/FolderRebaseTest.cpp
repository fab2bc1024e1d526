// Stored folders moved onto the place where their volume is mounted today, and the serial of a path.
#include "core/catalogue/FolderRebase.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/FakeMountTable.h"
#include "core/platform/Volumes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// FolderDriveParts works on the text alone and returns every front part that could have been the
// old mount point, the shorter reading first. An empty list means that the text offers no reading,
// as for a home folder, a network share or an empty string.
TEST(FolderRebase, OldMountPointReadings)
{
    // Under /media and /mnt the mount point may lie at either of two depths, so
    // "/media/anna/STICK/Filme/" yields "/media/anna" and "/media/anna/STICK". Under /run/media
    // only the form with two more names counts, which is why "/run/media/anna/" yields nothing.
    // "/mediathek/Filme/" guards the border of a name: a bare text prefix "/media" must not match.
    // The drive letter keeps the case it was stored in.
    const std::pair<QString, QStringList> cases[] = {
        {u"E:\\Filme\\"_s, {u"E:"_s}},
        {u"e:\\"_s, {u"e:"_s}},
        {u"/media/anna/STICK/Filme/"_s, {u"/media/anna"_s, u"/media/anna/STICK"_s}},
        {u"/media/usb0/"_s, {u"/media/usb0"_s}},
        {u"/run/media/anna/STICK/Filme/"_s, {u"/run/media/anna/STICK"_s}},
        {u"/run/media/anna/"_s, {}},
        {u"/mnt/STICK/Filme/"_s, {u"/mnt"_s, u"/mnt/STICK"_s}},
        {u"/mnt/"_s, {u"/mnt"_s}},
        {u"/home/anna/Videos/"_s, {}},
        {u"/mediathek/Filme/"_s, {}},
        {u"\\\\server\\share\\"_s, {}},
        {QString(), {}},
    };
    for (const auto& [folder, parts] : cases)
        EXPECT_EQ(FolderDriveParts(folder), parts) << folder.toStdString();
}

TEST(FolderRebase, RebaseOntoTodaysMountPoint)
{
    // What exists on the volume mounted today at /media/bob/STICK2 (and on drive F: of a Windows port).
    const QSet<QString> existing = {
        u"/media/bob/STICK2/"_s,
        u"/media/bob/STICK2/Filme/"_s,
        u"/media/bob/STICK2/Filme/Urlaub/"_s,
        u"/media/bob/STICK2/Urlaub/"_s,
        u"F:\\Filme\\"_s,
    };
    // The probe compares exact text, so RebaseFolder has to ask with the separators of the new
    // root and with a closing one. "F:/Filme/" or "F:\\Filme" would count as absent.
    const FolderProbe exists = [&](const QString& folder) {
        return existing.contains(folder);
    };
    struct Case
    {
        QString folder;
        QString root;
        QString rebased;
    };
    // Where two readings fit, the shorter old mount point wins. "/media/usb0/Filme/Urlaub/" could
    // leave "Filme/Urlaub/" or, read one level deeper, just "Urlaub/"; both exist on the volume,
    // and the first is expected. For "/media/anna/STICK/Filme/" the first reading would need
    // "STICK/Filme/" on the volume, which is absent, so the second one applies. STICK20 shows that
    // a folder is already in place only if the root matches up to its closing separator.
    const Case cases[] = {
        // Windows folders: the drive is certain, nothing is looked up.
        {u"E:\\Filme\\"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/"_s},
        {u"E:\\"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/"_s},
        {u"E:\\Nicht da\\"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Nicht da/"_s},
        {u"E:\\Filme\\"_s, u"/"_s, u"/Filme/"_s},
        {u"E:\\Filme\\Urlaub\\"_s, u"F:\\"_s, u"F:\\Filme\\Urlaub\\"_s},
        // Linux folders under an old mount point, read in the way the volume confirms.
        {u"/media/anna/STICK/Filme/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/"_s},
        {u"/media/anna/STICK/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/"_s},
        {u"/media/usb0/Filme/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/"_s},
        {u"/media/usb0/Filme/Urlaub/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/Urlaub/"_s},
        {u"/run/media/anna/STICK/Urlaub/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Urlaub/"_s},
        {u"/mnt/Filme/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/"_s},
        {u"/mnt/STICK/Filme/Urlaub/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/Urlaub/"_s},
        {u"/media/anna/STICK/Filme/"_s, u"F:\\"_s, u"F:\\Filme\\"_s},
        {u"/media/bob/STICK20/Filme/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/"_s},
        // Unchanged: already there, no reading fits, no old mount point to be told.
        {u"/media/bob/STICK2/Filme/"_s, u"/media/bob/STICK2/"_s, u"/media/bob/STICK2/Filme/"_s},
        {u"/home/anna/Filme/"_s, u"/"_s, u"/home/anna/Filme/"_s},
        {u"/media/anna/STICK/Weg/"_s, u"/media/bob/STICK2/"_s, u"/media/anna/STICK/Weg/"_s},
        {u"/home/anna/Filme/"_s, u"/media/bob/STICK2/"_s, u"/home/anna/Filme/"_s},
        {u"/media/anna/STICK/Filme/"_s, QString(), u"/media/anna/STICK/Filme/"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RebaseFolder(c.folder, c.root, exists), c.rebased)
            << c.folder.toStdString() << " onto " << c.root.toStdString();
    }
}

TEST(FolderRebase, EntriesFollowTheirVolume)
{
    // Today's mount points are folders of a temporary directory, so that the volumes can be looked at.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stick = dir.filePath(u"media/bob/STICK2"_s);
    const QString disk = dir.filePath(u"run/media/bob/PLATTE"_s);
    // Creating the subfolders also creates the mount point above them. They must really exist,
    // since the Linux readings are confirmed by looking at the volume.
    ASSERT_TRUE(QDir().mkpath(stick + u"/Filme/Urlaub"_s));
    ASSERT_TRUE(QDir().mkpath(disk + u"/Serien"_s));
    // The short id "ABCD-1234" turns into the serial 0xABCD1234 by dropping its dash, whereas
    // "foobar" is no such number and gets a hashed serial.
    auto table = std::make_unique<FakeMountTable>(MountRecordList{
        MountedDevice(u"/"_s, u"ext4"_s, u"3e6be9de-8139-11d1-9106-a43f08d823a6"_s),
        MountedDevice(stick, u"vfat"_s, u"ABCD-1234"_s, u"STICK2"_s),
        MountedDevice(disk, u"ext4"_s, u"foobar"_s, u"PLATTE"_s),
    });
    Volumes volumes(std::move(table));
    const quint32 diskSerial = Volumes::HashUuid(u"foobar");

    struct Case
    {
        const char* what;
        QString folder;
        quint32 serial;
        QString resolved;
    };
    // The serial picks the volume and its mount point becomes the new root. With 0, or with a
    // serial that no mounted volume has, there is no root and the stored folder comes back as it
    // was.
    const Case cases[] = {
        {"Windows folder onto today's mount point", u"E:\\Filme\\Urlaub\\"_s, 0xABCD1234,
         stick + u"/Filme/Urlaub/"_s},
        {"old Linux mount point", u"/media/anna/STICK/Filme/"_s, 0xABCD1234, stick + u"/Filme/"_s},
        {"old one-level mount point", u"/media/usb0/Filme/Urlaub/"_s, 0xABCD1234,
         stick + u"/Filme/Urlaub/"_s},
        {"hashed serial", u"/media/anna/PLATTE/Serien/"_s, diskSerial, disk + u"/Serien/"_s},
        {"already under the mount point", stick + u"/Filme/"_s, 0xABCD1234, stick + u"/Filme/"_s},
        {"serial 0 is never re-based", u"E:\\Filme\\"_s, 0, u"E:\\Filme\\"_s},
        {"volume not mounted", u"E:\\Filme\\"_s, 0x12345678, u"E:\\Filme\\"_s},
        {"folder not on the volume", u"/media/anna/STICK/Weg/"_s, 0xABCD1234, u"/media/anna/STICK/Weg/"_s},
    };
    for (const Case& c : cases) {
        CatalogueEntry entry;
        entry.m_Verzeichnis = c.folder;
        entry.m_VolumeSerial = c.serial;
        entry.m_Dateiname = u"a.mp4"_s;
        // The order of the three checks matters: the first call moves the folder, the second check
        // sees that the move was written into the entry, and the third resolves the moved folder
        // again, which must not shift it a second time.
        EXPECT_EQ(entry.GetResolvedFolder(&volumes), c.resolved) << c.what;
        EXPECT_EQ(entry.m_Verzeichnis, c.resolved) << c.what << ": the entry keeps it";
        EXPECT_EQ(entry.GetFullPath(&volumes), c.resolved + u"a.mp4"_s) << c.what << ": stable";
    }
}

TEST(FolderRebase, SerialOfPath)
{
    // The list holds nested mount points, one mount point twice with different serials, and drives
    // written with either slash and either case.
    const DriveInfoList drives = {
        {u"/"_s, 1},   {u"/media/anna/STICK/"_s, 2}, {u"/media/anna/STICK/innen/"_s, 3}, {u"E:\\"_s, 4},
        {u"f:/"_s, 5}, {u"/media/anna/STICK/"_s, 6},
    };
    // The longest mount point containing the path wins, so a file under "innen" gets 3 and not 2
    // or 1. Of the two equal STICK records the earlier one counts, giving 2 rather than 6. STICKER
    // falls back to "/", because a match must end at a folder border. Drive G:, the share and the
    // relative path are not caught by "/" and give 0.
    const std::pair<QString, quint32> cases[] = {
        {u"/home/anna/a.mp4"_s, 1},
        {u"/media/anna/STICK/Filme/a.mp4"_s, 2},
        {u"/media/anna/STICK"_s, 2},
        {u"/media/anna/STICK/"_s, 2},
        {u"/media/anna/STICKER/a.mp4"_s, 1},
        {u"/media/anna/STICK/innen/a.mp4"_s, 3},
        {u"e:\\Filme\\a.mp4"_s, 4},
        {u"E:/Filme/a.mp4"_s, 4},
        {u"F:\\a.mp4"_s, 5},
        {u"G:\\a.mp4"_s, 0},
        {u"\\\\server\\share\\a.mp4"_s, 0},
        {u"Filme/a.mp4"_s, 0},
        {QString(), 0},
    };
    for (const auto& [path, serial] : cases)
        EXPECT_EQ(SerialOfPath(path, drives), serial) << path.toStdString();

    // Without "/" in the list nothing catches the path, and 0 stands for an unknown volume, the
    // value with which an entry is never moved.
    EXPECT_EQ(SerialOfPath(u"/home/anna/a.mp4"_s, {{u"/media/anna/STICK/"_s, 2}}), 0u)
        << "on no known volume";
    EXPECT_EQ(SerialOfPath(u"/home/anna/a.mp4"_s, {}), 0u);
}
