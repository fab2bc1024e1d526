// The catalogue list as the CSV export sees it: the displayed rows only, the columns in their
// on-screen order, every cell as the list shows it.
#include "support/DocFixture.h"

#include "core/catalogue/ListColumns.h"
#include "core/export/CsvWriter.h"
#include "core/export/ListColumnsSource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Builds documents with a few entries and checks that the export source returns the texts the
// on-screen list would show. DocFixture supplies the document; the source takes the displayed
// list, the document and, if the order is not the default one, the column numbers in their order
// on screen. Expected cells come from ListColumns itself or are written out as literals.
TEST(ListColumnsSource, DefaultOrderShowsEveryColumnAsTheList)
{
    DocFixture f;
    f.AddNamedEntries(4);
    CatalogueEntry& entry = *f.m_Doc.DisplayedList().GetAt(2);
    entry.m_Media.Edit().m_Width = 1920;
    entry.m_Media.Edit().m_FrameRate = 29.97;

    const ListColumnsSource source(f.m_Doc.DisplayedList(), &f.m_Doc);
    ASSERT_EQ(source.ColumnCount(), ListColumns::kCount);
    ASSERT_EQ(source.RowCount(), 4);
    for (int column = 0; column < ListColumns::kCount; ++column) {
        EXPECT_EQ(source.Header(column), ListColumns::Header(column));
        EXPECT_EQ(source.CellText(2, column), ListColumns::CellText(entry, column, &f.m_Doc)) << column;
    }
    // Literal texts in addition to the comparison above, which would not notice a mistake made by
    // both sides. The frame rate has a decimal comma.
    EXPECT_EQ(source.CellText(2, 6), u"1920"_s);
    EXPECT_EQ(source.CellText(2, 8), u"29,97"_s);
}

TEST(ListColumnsSource, FollowsTheOnScreenOrderAndTheDisplayedRows)
{
    DocFixture f;
    f.AddNamedEntries(100);
    EntryList& displayed = f.m_Doc.DisplayedList();
    displayed.Assign({displayed[70], displayed[3], displayed[41]}); // a search that found three

    // The position in this list is the export column and the number is the list column, so list
    // column 2, "Typ", comes first.
    const ListColumnsSource source(displayed, &f.m_Doc, {2, 0, 12, 1});
    CsvOptions options;
    options.m_Enclose.reset();
    const QStringList lines = CsvWriter(options).Text(source).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], u"Typ;Dateiname;Anz. Geodaten;Verzeichnis"_s);
    EXPECT_EQ(lines[1], u"mp4;70.mp4;0;/nirgends/"_s);
    EXPECT_EQ(lines[2], u"mp4;3.mp4;0;/nirgends/"_s);
    EXPECT_EQ(lines[3], u"mp4;41.mp4;0;/nirgends/"_s);
}

TEST(ListColumnsSource, FoldersAreShownOnTheDriveThatCarriesThemNow)
{
    DocFixture f;
    // The serial number matches the entry's, so "E:\Filme\" loses its drive letter, gets this
    // mount folder in front and has its backslashes turned into slashes.
    f.m_Drives = {{u"/media/anna/STICK/"_s, 0xABCD1234u}};
    auto entry = std::make_unique<CatalogueEntry>();
    entry->m_Dateiname = u"a.mp4"_s;
    entry->m_Verzeichnis = u"E:\\Filme\\"_s;
    entry->m_VolumeSerial = 0xABCD1234u;
    // The displayed list takes a plain pointer, so it has to be filled before std::move empties
    // the unique_ptr.
    f.m_Doc.DisplayedList().Add(entry.get());
    f.m_Doc.MasterList().Add(std::move(entry));

    const ListColumnsSource source(f.m_Doc.DisplayedList(), &f.m_Doc);
    EXPECT_EQ(source.CellText(0, 1), u"/media/anna/STICK/Filme/"_s);
}
