// Broken and hostile project files fail cleanly, leave no entries and allocate nothing absurd.
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The start of a current entry up to its description.
ByteBuilder EntryHead()
{
    // The project's own start is included, with an entry count of 1. Callers append the remaining
    // fields in stored order up to the one they want to falsify.
    return ByteBuilder().I32(4).I32(1).I32(9).WStr(u"/v/"_s).WStr(u"a.mp4"_s);
}

} // namespace

TEST(ProjectFileBroken, EveryTruncationFailsAndLeavesNoEntries)
{
    // With two entries, a cut inside the second one also shows that the first, already read in
    // full, is not left behind.
    EntryList entries(true);
    entries.Add(MakeFullEntry(1));
    entries.Add(MakeFullEntry(2));
    const QByteArray bytes = WriteProjectBytes(entries);
    // The full length is left out, as that is the undamaged project.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        EntryList read(true);
        EXPECT_FALSE(ReadProjectBytes(bytes.left(length), read)) << length;
        EXPECT_EQ(read.GetSize(), 0) << length;
    }
}

TEST(ProjectFileBroken, ClaimsBeyondTheEndFailWithoutAllocating)
{
    // Each input stops right after the false number, so nothing backs the claim. Lengths widen
    // step by step: 0xFF leads to 16 bits, 0xFFFF to 32 and -1, all bits set, to 64. The wide
    // length 0x7FFFFFF0 would also pass 32 signed bits once doubled into bytes.
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"entry count", ByteBuilder().I32(4).I32(0x7FFFFFFF).Data()},
        {"wide string length 32-bit", EntryHead().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).I32(0x7FFFFFF0).Data()},
        {"8-bit string length 64-bit",
         EntryHead().U8(0xFF).U16(0xFFFF).I32(-1).I64(0x7FFFFFFFFFFFFFFF).Data()},
        {"negative 64-bit string length", EntryHead().U8(0xFF).U16(0xFFFF).I32(-1).I64(-5).Data()},
        {"scene count",
         EntryHead().WStr({}).WStr({}).WStr({}).I32(0).Dbl(0).I32(0).I32(1).I32(0x7FFFFFFF).Data()},
        {"thumbnail size",
         EntryHead().WStr({}).WStr({}).WStr({}).I32(0).Dbl(0).I32(0).I32(1).I32(0).U8(0).I32(0).I32(-1).Data()},
        {"metadata count",
         EntryHead()
             .WStr({}).WStr({}).WStr({}).I32(0).Dbl(0).I32(0).I32(1).I32(0).U8(0).I32(0).I32(0)
             .I32(1).I32(1).I64(0x7FFFFFFFFFFFFFFF).Data()},
        {"string list count",
         EntryHead()
             .WStr({}).WStr({}).WStr({}).I32(0).Dbl(0).I32(0).I32(1).I32(0).U8(0).I32(0).I32(0)
             .I32(1).I32(1).I64(1).I32(1).WStr({}).U16(0xFFFF).I32(-1).Data()},
    };
    // clang-format on
    for (const Case& c : cases) {
        EntryList read(true);
        EXPECT_FALSE(ReadProjectBytes(c.bytes, read)) << c.what;
        EXPECT_EQ(read.GetSize(), 0) << c.what;
    }
}

TEST(ProjectFileBroken, NegativeCountsReadNothing)
{
    // Negative counts of entries, scenes and metadata records mean none, and the load succeeds. A
    // negative thumbnail size, text length or list count is refused, as the cases above show.
    EntryList read(true);
    EXPECT_TRUE(ReadProjectBytes(ByteBuilder().I32(4).I32(-3).Data(), read));
    EXPECT_EQ(read.GetSize(), 0);

    // clang-format off
    const QByteArray negativeBlocks = EntryHead()
                                          .WStr({}).WStr({}).WStr({}).I32(0).Dbl(0).I32(0)
                                          .I32(1).I32(-2) // scenes
                                          .U8(0).I32(0).I32(0)
                                          .I32(1).I32(1).I64(-1) // camera data
                                          .EmptyMetadata()
                                          .Data();
    // clang-format on
    ASSERT_TRUE(ReadProjectBytes(negativeBlocks, read));
    // One entry proves that reading went on at the right place after the negative counts. Stopping
    // here otherwise also keeps read[0] below from reaching into an empty list.
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_TRUE(read[0]->m_Szenen.isEmpty());
    EXPECT_TRUE(read[0]->m_Kameradaten.Records().isEmpty());
}

TEST(ProjectFileBroken, LoadMessagesAreGerman)
{
    QTemporaryDir dir;
    EntryList entries(true);
    QString error;
    EXPECT_FALSE(ProjectFile::Load(dir.filePath(u"gibt-es-nicht.pkat"_s), entries, error));
    EXPECT_TRUE(error.contains(u"kann nicht geöffnet werden"_s)) << error.toStdString();

    const QString broken = dir.filePath(u"kaputt.pkat"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One entry is announced, but the file ends after that entry's first number.
    file.write(ByteBuilder().I32(4).I32(1).I32(9).Data());
    // Closing writes out what is buffered; without it Load could find an empty file.
    file.close();
    // The same error string is passed again, so the checks below also show that the message of the
    // first failure was replaced.
    EXPECT_FALSE(ProjectFile::Load(broken, entries, error));
    EXPECT_TRUE(error.contains(u"ist beschädigt oder kein Lumikat-Projekt"_s)) << error.toStdString();
    EXPECT_TRUE(error.contains(u"kaputt.pkat"_s));
}
