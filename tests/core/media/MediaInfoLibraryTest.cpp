/*
 * Checks how the MediaInfo binding loads its library and how a reader uses it. The load tests
 * steer the choice through the environment variable, while the last test passes the fake's path
 * directly. There a control object opens the same module, so both share one call log. That log is
 * then read for the number and order of calls.
 */
#include "core/media/MediaInfoLibrary.h"
#include "core/media/FakeMediaInfoControl.h"
#include "core/media/MediaInfoReader.h"
#include "core/media/MediaInfoTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LoadCase
{
    const char* what;
    QByteArray libraryPath;
    bool loaded;
    // Compared only if the library loads, so the values of the failing cases have no effect.
    int missingFunctions;
};

} // namespace

// The library is found through LUMIKAT_MEDIAINFO_LIB, as the program finds it.
TEST(MediaInfoLibrary, LoadsOnlyALibraryWithTheFunctionsAReadCalls)
{
    // The binding looks for 28 functions. The complete fake exports New, Delete, Open, Close and
    // Get, which leaves 28 - 5 = 23 missing and still loads.
    const LoadCase cases[] = {
        {"system library", "libmediainfo.so.0", true, 0},
        {"fake with the five functions", FAKE_MEDIAINFO_LIB, true, 28 - 5},
        {"fake without MediaInfo_Get", FAKE_MEDIAINFO_WITHOUT_GET_LIB, false, 28 - 4},
        {"no such file", "/nonexistent/libmediainfo.so.0", false, 0},
        {"not a library", MediaFixture(u"h264-aac.mp4"_s).toUtf8(), false, 0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be set before the library is built, which picks its path then.
        const ScopedEnvironment environment("LUMIKAT_MEDIAINFO_LIB", c.libraryPath);
        MediaInfoLibrary library;
        EXPECT_EQ(library.IsLoaded(), c.loaded);
        if (c.loaded) {
            EXPECT_EQ(library.MissingFunctionCount(), c.missingFunctions);
        }
    }
}

TEST(MediaInfoLibrary, AnEmptyOverrideMeansTheSystemLibrary)
{
    const ScopedEnvironment environment("LUMIKAT_MEDIAINFO_LIB", QByteArray());
    EXPECT_EQ(MediaInfoLibrary::DefaultLibraryPath(), u"libmediainfo.so.0"_s);
    EXPECT_TRUE(MediaInfoLibrary().IsLoaded());
}

TEST(MediaInfoLibrary, ReadsWithoutALibraryChangeNothing)
{
    const ScopedEnvironment environment("LUMIKAT_MEDIAINFO_LIB", "/nonexistent/libmediainfo.so.0");
    MediaInfoLibrary library;
    ASSERT_FALSE(library.IsLoaded());
    MediaInfoReader reader(library);
    const int modes[] = {MediaInfoReader::kFullRead, MediaInfoReader::kDurationOnly,
                         MediaInfoReader::kFullRead | MediaInfoReader::kDurationOnly};
    for (int mode : modes) {
        // Starts from a filled record, so a reader that cleared fields would be noticed too.
        MediaProperties record = FilledRecord();
        reader.ReadMediaInfo(MediaFixture(u"h264-aac.mp4"_s), mode, record);
        EXPECT_EQ(record, FilledRecord()) << mode;
    }
    // Direct calls must also be harmless without a library: Get answers with an empty text.
    library.Open(MediaFixture(u"h264-aac.mp4"_s));
    EXPECT_EQ(library.Get(MediaInfoLibrary::General, u"FileSize"_s), QString());
    library.Close();
}

TEST(MediaInfoLibrary, OneHandleServesEveryReadAndIsDeletedOnRelease)
{
    FakeMediaInfoControl fake(FAKE_MEDIAINFO_LIB);
    ASSERT_TRUE(fake.IsLoaded());
    // The fake keeps its state for as long as the module is loaded, so earlier calls could
    // otherwise spoil the counts.
    fake.Reset();
    {
        // The inner block destroys the reader and then the library, so the log read after it
        // includes the Delete.
        MediaInfoLibrary library(QString::fromUtf8(FAKE_MEDIAINFO_LIB));
        MediaInfoReader reader(library);
        MediaProperties record;
        for (int i = 0; i < 3; ++i)
            reader.ReadMediaInfo(u"/tmp/film.mp4"_s, MediaInfoReader::kDurationOnly, record);
        EXPECT_FALSE(fake.Log().contains(u"Delete"_s));
    }
    const QStringList log = fake.Log();
    EXPECT_EQ(log.count(u"New"_s), 1);
    EXPECT_EQ(log.first(), u"New"_s);
    EXPECT_EQ(log.count(u"Open /tmp/film.mp4"_s), 3);
    EXPECT_EQ(log.count(u"Close"_s), 3);
    EXPECT_EQ(log.count(u"Delete"_s), 1);
    EXPECT_EQ(log.last(), u"Delete"_s);
    // The fake marks calls with any other handle than the one New gave.
    EXPECT_TRUE(log.filter(u"fremder Handle"_s).isEmpty()) << log.join(u'\n').toStdString();
}
