// The player library binding: finding and loading the library, its contexts and their options, and
// playing files through a context with the real library.
#include "core/player/VlcLibrary.h"

#include "core/platform/Profile.h"
#include "core/platform/SettingsKeys.h"
#include "core/playback/OverlayOptions.h"
#include "core/player/VlcArgList.h"
#include "support/TestFiles.h"
#include "support/VlcTestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

struct VlcLibraryTest : testing::Test
{
    // Runs after the members are built but before any context exists; contexts are made by
    // CreateContexts.
    VlcLibraryTest() { UseHeadlessPlayer(); }

    // The real library with its contexts made.
    VlcContext& LoadedPage()
    {
        // An expectation, since an assertion cannot be used in a function that returns a value.
        // After a failure the test goes on with an incomplete context.
        EXPECT_TRUE(m_Library.Load(u"libvlc.so.5"_s));
        m_Library.CreateContexts();
        EXPECT_TRUE(m_Library.PageContext().IsComplete());
        return m_Library.PageContext();
    }

    QTemporaryDir m_Dir;
    // The order of the members matters: the profile's path comes from the folder above, and the
    // library below is given the profile.
    Profile m_Profile{m_Dir.filePath(u"Lumikat.ini"_s)};
    VlcLibrary m_Library{m_Profile};
};

libvlc_state_t State(const VlcContext& context)
{
    // Calls go through the context's table of loaded functions, not through a linked library.
    return context.Fn().libvlc_media_player_get_state(context.Player());
}

TEST_F(VlcLibraryTest, LoadsOnlyALibraryWithEveryFunctionOfTheTable)
{
    struct Case
    {
        QString path;
        bool loaded;
        QStringList missing;
    };
    // One library object goes through all cases in turn, so a failed load must also clear what the
    // last one left: the third follows two good ones, and the fourth must not keep the missing
    // name of the third. The fourth also leaves nothing loaded for the check after the loop.
    const Case cases[] = {
        {u"libvlc.so.5"_s, true, {}},
        {QStringLiteral(FAKE_VLC_LIB), true, {}},
        {QStringLiteral(FAKE_VLC_WITHOUT_ONE_LIB), false, {u"libvlc_audio_set_callbacks"_s}},
        {m_Dir.filePath(u"gibt-es-nicht.so"_s), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(m_Library.Load(c.path), c.loaded);
        EXPECT_EQ(m_Library.IsLoaded(), c.loaded);
        EXPECT_EQ(m_Library.MissingFunctions(), c.missing);
    }
    // Nothing is created from a library that did not load.
    m_Library.CreateContexts();
    EXPECT_FALSE(m_Library.PageContext().IsComplete());
}

TEST_F(VlcLibraryTest, AcceptsAsPlayerFolderOnlyOneWithBothFilesAndThePlugins)
{
    struct Case
    {
        const char* name;
        QStringList files;
        bool plugins;
        bool accepted;
    };
    // Each refused folder lacks at least one of the three parts. The files are created empty, so
    // their names are enough for a folder to be accepted.
    const Case cases[] = {
        {"komplett", {u"libvlc.so.5"_s, u"libvlccore.so.9"_s}, true, true},
        {"ohne-plugins", {u"libvlc.so.5"_s, u"libvlccore.so.9"_s}, false, false},
        {"ohne-core", {u"libvlc.so.5"_s}, true, false},
        {"ohne-libvlc", {u"libvlccore.so.9"_s}, true, false},
        {"leer", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = m_Dir.filePath(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        for (const QString& file : c.files) {
            QFile touch(folder + u'/' + file);
            ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
        }
        if (c.plugins)
            QDir().mkpath(folder + u"/plugins"_s);
        EXPECT_EQ(VlcLibrary::IsPlayerFolder(folder), c.accepted);
        // The folder is passed without a closing slash and comes back with one; a refused folder
        // gives an empty text.
        EXPECT_EQ(VlcLibrary::FindPlayerFolder(folder), c.accepted ? folder + u'/' : QString());
    }
    EXPECT_TRUE(VlcLibrary::FindPlayerFolder(m_Dir.filePath(u"gibt-es-nicht"_s)).isEmpty());
}

TEST(VlcLibrary, FileVersionIsReadOffTheLibrarysFileName)
{
    QTemporaryDir dir;
    // Up to four numeric parts are read, filled up with zeros and joined by commas: 5.6.1 becomes
    // 5,6,1,0. Of the two libvlccore names one has five parts and the other a letter, so no
    // version is left for that library.
    for (const char* name :
         {"libvlc.so.5.6.1", "libvlccore.so.9.0.1.2.7", "libvlccore.so.9.x", "libfoo.so.1.2"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    // The usual short link lies beside the real file and must not win, or the version would lack
    // its 6 and 1.
    ASSERT_TRUE(QFile::link(dir.filePath(u"libvlc.so.5.6.1"_s), dir.filePath(u"libvlc.so.5"_s)));
    EXPECT_EQ(VlcLibrary::FileVersion(dir.path(), u"libvlc"_s), u"5,6,1,0"_s);
    EXPECT_EQ(VlcLibrary::FileVersion(dir.path(), u"libvlccore"_s), QString())
        << "more than four parts, or no numbers";
    EXPECT_EQ(VlcLibrary::FileVersion(dir.filePath(u"fehlt"_s), u"libvlc"_s), QString());
}

TEST_F(VlcLibraryTest, HandsTheOverlayOptionsToTheContextsOnlyWhenTheNameIsShown)
{
    VlcContext& page = LoadedPage();
    // With nothing set in the profile the name is switched off, and no font or colour option is
    // passed at all.
    EXPECT_EQ(page.Options(), (QStringList{u"--ignore-config"_s, u"--no-video-title-show"_s,
                                           u"--vout=dummy"_s, u"--aout=dummy"_s}));

    OverlayOptions overlay;
    overlay.m_Font = u"DejaVu Sans"_s;
    overlay.m_Bold = true;
    overlay.WriteOverlayOptions(m_Profile);
    m_Profile.WriteInt(SettingsKeys::kShowDateiname, 1);
    // Options are fixed when a context is made, so the changed settings take effect only by making
    // the contexts again.
    m_Library.CreateContexts();

    // The order counts in this comparison: the overlay options stand between the switch that shows
    // the name and the two dummy outputs.
    QStringList expected{u"--ignore-config"_s, u"--video-title-show"_s};
    overlay.AppendOverlayOptions(expected);
    expected << u"--vout=dummy"_s << u"--aout=dummy"_s;
    for (VlcContext* context : {&m_Library.PageContext(), &m_Library.FullScreenContext()}) {
        EXPECT_EQ(context->Options(), expected);
        // The library took every option: an unknown one would have failed the instance.
        EXPECT_TRUE(context->IsComplete());
    }
}

TEST_F(VlcLibraryTest, KeepsVolumeMuteAndPathWhenTheContextsAreMadeAgain)
{
    // This reference stays valid when the contexts are made again; the player inside it is what
    // gets replaced.
    VlcContext& page = LoadedPage();
    page.m_Volume = 150;
    page.m_Mute = true;
    page.Open(MediaFixture(u"h264-aac.mp4"_s));
    // Kept for comparison alone. It must not be called through after the contexts are made again.
    libvlc_media_player_t* before = page.Player();
    m_Library.CreateContexts();
    EXPECT_NE(page.Player(), before);
    EXPECT_EQ(page.m_Volume, 150);
    EXPECT_TRUE(page.m_Mute);
    EXPECT_EQ(page.Path(), MediaFixture(u"h264-aac.mp4"_s));
}

// Names that a file address must escape, and names beyond ASCII, play like any other.
TEST_F(VlcLibraryTest, PlaysFilesToTheirEndWhateverTheirNames)
{
    VlcContext& page = LoadedPage();
    // In a file address "#" begins a fragment and "%" an escape, so the second name would point
    // elsewhere if passed on as it is.
    for (const QString& name : {u"h264-aac.mp4"_s, u"Film #1 100% ä.mp4"_s, u"Überraschung äöü.mp4"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = m_Dir.filePath(name);
        // Copying does not overwrite an existing file, so any earlier one has to go first.
        QFile::remove(path);
        // The name beginning with "Film" has no fixture of its own and borrows the contents of
        // h264-aac.mp4.
        ASSERT_TRUE(QFile::copy(MediaFixture(name.startsWith(u"Film"_s) ? u"h264-aac.mp4"_s : name), path));
        ASSERT_TRUE(page.Open(path));
        ASSERT_EQ(page.Fn().libvlc_media_player_play(page.Player()), 0);
        // Waiting for an error as well ends the wait at once when playing fails, and the next line
        // then shows which state was reached.
        ASSERT_TRUE(PollFor([&] { return State(page) == libvlc_Playing || State(page) == libvlc_Error; }));
        EXPECT_EQ(State(page), libvlc_Playing);
        ASSERT_TRUE(PollFor([&] { return State(page) == libvlc_Ended || State(page) == libvlc_Error; }));
        EXPECT_EQ(State(page), libvlc_Ended);
    }
}

TEST_F(VlcLibraryTest, EndsInAnErrorForFilesThatAreMissingOrNoMedia)
{
    VlcContext& page = LoadedPage();
    QFile empty(m_Dir.filePath(u"leer.mp4"_s));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (const QString& path :
         {m_Dir.filePath(u"gibt-es-nicht.mp4"_s), MediaFixture(u"kein-video.mp4"_s), empty.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        // Opening succeeds even for a path that does not exist; the failure shows only once the
        // file is played.
        ASSERT_TRUE(page.Open(path));
        page.Fn().libvlc_media_player_play(page.Player());
        // Either state is accepted as the end. The length of 0 checked next shows that there was
        // nothing to play.
        ASSERT_TRUE(PollFor([&] { return State(page) == libvlc_Ended || State(page) == libvlc_Error; }));
        EXPECT_EQ(page.Fn().libvlc_media_player_get_length(page.Player()), 0);
        page.Fn().libvlc_media_player_stop(page.Player());
    }
}

TEST_F(VlcLibraryTest, WritesThePictureShownAsPngAndFailsWithoutAPicture)
{
    VlcContext& page = LoadedPage();
    const QString target = m_Dir.filePath(u"bild.png"_s);
    // Nothing has been opened yet, so there is no picture to write, and the call reports that with
    // -1.
    EXPECT_EQ(page.TakeSnapshot(target, 0, 0), -1);

    ASSERT_TRUE(page.Open(MediaFixture(u"Überraschung äöü.mp4"_s)));
    page.Fn().libvlc_media_player_play(page.Player());
    // A time above zero shows that playback is under way; asking for the picture right after the
    // start could come too early.
    ASSERT_TRUE(PollFor([&] { return page.Fn().libvlc_media_player_get_time(page.Player()) > 0; }));
    // Zero for width and height keeps the picture's own size, which the header is checked for
    // below.
    ASSERT_EQ(page.TakeSnapshot(target, 0, 0), 0);
    QFile picture(target);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // A PNG file begins with 8 bytes of signature, then 4 of chunk length and 4 of chunk type. The
    // width is therefore at byte 16 and the height at byte 20, and 24 bytes cover both.
    const QByteArray header = picture.read(24);
    EXPECT_TRUE(header.startsWith("\x89PNG\r\n\x1a\n"));
    // The header chunk's width and height, big-endian.
    EXPECT_EQ(qFromBigEndian<quint32>(header.constData() + 16), 176u);
    EXPECT_EQ(qFromBigEndian<quint32>(header.constData() + 20), 144u);
}

TEST(VlcArgList, KeepsEachOptionAsUtf8ForTheLibrary)
{
    VlcArgList list;
    list.Add(QStringList{u"--ignore-config"_s, u"--freetype-font=Überschrift Größer"_s});
    // Stops the test before the entries are read by index if one is missing.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_STREQ(list.Argv()[0], "--ignore-config");
    // The umlauts and the sharp s take two bytes each in UTF-8, so decoding the entry as UTF-8
    // must give back the same text; a conversion to Latin-1 would not.
    EXPECT_EQ(QString::fromUtf8(list.Argv()[1]), u"--freetype-font=Überschrift Größer"_s);
}

} // namespace
