// The entry's derived values: type, resolved folder and full path; what the lists own.
#include "support/ProjectFixtures.h"

#include "core/catalogue/ListColumns.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Hands back a fixed drive list, so that a volume serial resolves the same way on any machine.
// DriveList returns a reference to the member, so it is valid only as long as this object.
class FixedDrives : public DriveProvider
{
public:
    explicit FixedDrives(DriveInfoList drives) : m_Drives(std::move(drives)) {}
    const DriveInfoList& DriveList() override { return m_Drives; }

private:
    DriveInfoList m_Drives;
};

} // namespace

TEST(CatalogueEntry, TypeOfFileName)
{
    // The type is what follows the last dot, in its original case: "film.tar.gz" gives "gz". No
    // dot, or a dot at the very end, gives an empty type; only an empty name gives "DVD".
    const std::pair<QString, QString> cases[] = {
        {u"film.tar.gz"_s, u"gz"_s}, {u"film"_s, QString()},      {QString(), u"DVD"_s},
        {u"a.MP4"_s, u"MP4"_s},      {u".hidden"_s, u"hidden"_s}, {u"ende."_s, QString()},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(CatalogueEntry::TypeOfFileName(name), type) << name.toStdString();
}

TEST(CatalogueEntry, ResolvedFolderFollowsTheVolume)
{
    FixedDrives drives({{u"C:\\"_s, 0x1111}, {u"F:\\"_s, 0xABCD1234}});
    CatalogueEntry entry;
    entry.m_Verzeichnis = u"E:\\Filme\\Urlaub\\"_s;
    entry.m_Dateiname = u"a.avi"_s;

    EXPECT_EQ(entry.GetFullPath(nullptr), u"E:\\Filme\\Urlaub\\a.avi"_s) << "no document: unchanged";
    EXPECT_EQ(entry.GetFullPath(&drives), u"E:\\Filme\\Urlaub\\a.avi"_s) << "serial 0: never re-based";

    // This case has to come before the matching serial: a successful lookup overwrites the stored
    // folder, and "E:" would then be gone.
    entry.m_VolumeSerial = 0x99;
    EXPECT_EQ(entry.GetResolvedFolder(&drives), u"E:\\Filme\\Urlaub\\"_s) << "volume not mounted";

    entry.m_VolumeSerial = 0xABCD1234;
    // Serial 0xABCD1234 belongs to F:, so only the drive changes and the rest of the folder stays.
    // The call also writes the new folder into the entry; the clone saved below relies on that.
    EXPECT_EQ(entry.GetFullPath(&drives), u"F:\\Filme\\Urlaub\\a.avi"_s);
    EXPECT_EQ(entry.m_Verzeichnis, u"F:\\Filme\\Urlaub\\"_s) << "the entry keeps the new folder";

    // Saved with the new drive.
    EntryList entries(true);
    entries.Add(entry.Clone());
    EntryList read(true);
    ASSERT_TRUE(ReadProjectBytes(WriteProjectBytes(entries), read));
    EXPECT_EQ(read[0]->m_Verzeichnis, u"F:\\Filme\\Urlaub\\"_s);
}

TEST(CatalogueEntry, DvdEntryFullPathIsTheFolder)
{
    CatalogueEntry dvd;
    // Only the folder is set, which is enough for IsDvd. With no file name to append, the full
    // path keeps its closing slash.
    dvd.m_Verzeichnis = u"/media/anna/DVD/VIDEO_TS/"_s;
    EXPECT_TRUE(dvd.IsDvd());
    EXPECT_EQ(dvd.GetFullPath(nullptr), u"/media/anna/DVD/VIDEO_TS/"_s);
}

TEST(CatalogueEntry, CloneIsDeep)
{
    auto original = MakeFullEntry(3);
    auto copy = original->Clone();
    ExpectSameEntry(*original, *copy);
    // Media data is read through -> but written through Edit(). A clone that left both entries on
    // one media record would make the original read 1 instead of 1920 below.
    copy->m_Media.Edit().m_Width = 1;
    copy->m_Szenen[0].m_Beschreibung = u"geändert"_s;
    EXPECT_EQ(original->m_Media->m_Width, 1920);
    EXPECT_EQ(original->m_Szenen[0].m_Beschreibung, u"Ankunft"_s);
}

TEST(EntryList, OnlyTheOwningListDeletes)
{
    EntryList master(true);
    EntryList displayed(false);
    for (int i = 0; i < 3; ++i) {
        master.Add(MakeFullEntry(i));
        // The constructor flag decides ownership: master holds the objects, displayed gets the
        // same raw pointers.
        displayed.Add(master[i]);
    }
    // Had either removal deleted its entry, the checks on master would read freed memory.
    displayed.RemoveAt(1);
    displayed.RemoveAll();
    // The entries are still alive and intact in the master list.
    ASSERT_EQ(master.GetSize(), 3);
    EXPECT_EQ(master[1]->m_Szenen.size(), 3);
    EXPECT_EQ(master.IndexOf(master[2]), 2);
    // The owning list destroys the entry here, which is fine because displayed no longer points to
    // it.
    master.RemoveAt(0);
    EXPECT_EQ(master.GetSize(), 2);
}

// A DVD folder entry has no file name; its row shows the disc's folder instead, and the entry
// keeps its empty name.
TEST(CatalogueEntry, DvdRowsShowTheDiscsFolderName)
{
    // The last folder part is shown, but a closing VIDEO_TS, in upper or lower case, gives way to
    // the folder above it. With nothing above, as in "/VIDEO_TS/", that name itself is shown.
    const struct
    {
        QString folder;
        QString shown;
    } cases[] = {
        {u"/media/filme/Urlaub 2003/VIDEO_TS/"_s, u"Urlaub 2003"_s},
        {u"/media/filme/Urlaub 2003/video_ts/"_s, u"Urlaub 2003"_s},
        {u"/media/HOCHZEIT_DISC/"_s, u"HOCHZEIT_DISC"_s},
        {u"/VIDEO_TS/"_s, u"VIDEO_TS"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        CatalogueEntry entry;
        entry.m_Verzeichnis = c.folder;
        entry.m_Typ = u"DVD"_s;
        EXPECT_EQ(ListColumns::CellText(entry, 0, nullptr), c.shown);
        EXPECT_TRUE(entry.m_Dateiname.isEmpty());
    }
    CatalogueEntry file;
    file.m_Verzeichnis = u"/media/filme/"_s;
    file.m_Dateiname = u"a.mp4"_s;
    file.m_Typ = u"MP4"_s;
    EXPECT_EQ(ListColumns::CellText(file, 0, nullptr), u"a.mp4"_s);
}
