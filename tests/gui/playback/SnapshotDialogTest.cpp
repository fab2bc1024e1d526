// The snapshot: the dialog "Schnappschuss" and its settings, and the picture written in the format
// the file name asks for.
#include "gui/playback/PlayerFrameFixture.h"

#include "core/playback/SnapshotKeys.h"
#include "gui/playback/PlayerButton.h"
#include "gui/playback/SnapshotDialog.h"
#include "gui/playback/SnapshotFile.h"
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"

#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using Snapshot = PlayerFrameFixture;

TEST_F(Snapshot, DialogKeepsTheEntriesAsTypedAndAppendsBmpWithoutExtension)
{
    {
        SnapshotDialog dialog(m_Profile, m_Strings);
        EXPECT_TRUE(dialog.m_Dateiname->text().isEmpty());
        BoxAnswerer answerer(u"OK"_s);
        // An empty name is refused: accept() shows string 422 in a box, which the answerer closes
        // with OK.
        dialog.accept();
        EXPECT_EQ(answerer.Texts(), QStringList{m_Strings.Str(422)});
        EXPECT_FALSE(m_Profile.GetString(SnapshotKeys::kDateiname) == u"x"_s);

        dialog.m_Dateiname->setText(Path(u"bild"_s));
        dialog.m_Breite->setText(u"320"_s);
        // Text without a leading number counts as 0, so Height() is 0 below, while the typed "abc"
        // is still what gets stored.
        dialog.m_Hoehe->setText(u"abc"_s);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Path(), Path(u"bild.bmp"_s));
        EXPECT_EQ(dialog.Width(), 320);
        EXPECT_EQ(dialog.Height(), 0);
    }
    // Read after the dialog is gone: the profile holds the typed "bild", not the "bild.bmp" that
    // Path() returned.
    EXPECT_EQ(m_Profile.GetString(SnapshotKeys::kDateiname), Path(u"bild"_s));
    EXPECT_EQ(m_Profile.GetString(SnapshotKeys::kBreite), u"320"_s);
    EXPECT_EQ(m_Profile.GetString(SnapshotKeys::kHoehe), u"abc"_s);
    SnapshotDialog again(m_Profile, m_Strings);
    EXPECT_EQ(again.m_Dateiname->text(), Path(u"bild"_s));
    EXPECT_EQ(again.m_Breite->text(), u"320"_s);
    EXPECT_EQ(again.m_Hoehe->text(), u"abc"_s);
    EXPECT_EQ(SnapshotDialog::LeadingNumber(u"12px"_s), 12);
    // A name that has its extension comes back unchanged, here below a folder with a dot of its
    // own.
    EXPECT_EQ(SnapshotDialog::SnapshotPath(Path(u"a.b/bild.png"_s)), Path(u"a.b/bild.png"_s));
}

// The button, the dialog and the file, for each kind of name.
TEST_F(Snapshot, WritesThePictureInTheFormatOfTheExtension)
{
    OpenProject({{u"a.mp4"_s, u"Überraschung äöü.mp4"_s, 2000}});
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    const VlcContext& context = m_Player.PageContext();
    // The playing state alone does not mean that the film has moved on; a time above 0 does. The
    // pause then keeps the two-second film from ending while the cases run.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return context.Fn().libvlc_media_player_get_time(context.Player()) > 0; }));
    context.Fn().libvlc_media_player_set_pause(context.Player(), 1);
    ASSERT_TRUE(WaitForState(libvlc_Paused));

    struct Case
    {
        QString name;
        QString width;
        // Empty when the snapshot is expected to fail; the loop branches on it.
        QString written;
        QByteArray format;
        QSize size;
    };
    // The film is 176 x 144. With only a width given the height follows in proportion: 88 * 144 /
    // 176 = 72. A name without extension is written as bmp, and the unknown "xyz" writes nothing.
    const Case cases[] = {
        {u"bild.png"_s, QString(), u"bild.png"_s, "png", {176, 144}},
        {u"bild.jpg"_s, u"88"_s, u"bild.jpg"_s, "jpeg", {88, 72}},
        {u"bild"_s, QString(), u"bild.bmp"_s, "bmp", {176, 144}},
        {u"bild.tif"_s, QString(), u"bild.tif"_s, "tiff", {176, 144}},
        {u"bild.xyz"_s, QString(), QString(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        BoxAnswerer answerer(u"OK"_s);
        // Fills in the dialog before the answerer presses OK. For the failure box the cast gives
        // null, and there is nothing to fill in.
        answerer.m_BeforeClick = [&] {
            auto* dialog = qobject_cast<SnapshotDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->m_Dateiname->setText(Path(c.name));
            // The dialog opens with the entries stored last, so each case sets its width even when
            // it is empty; otherwise the 88 of the jpg case would carry over.
            dialog->m_Breite->setText(c.width);
            dialog->m_Hoehe->clear();
        };
        Controls().m_Snapshot->click();
        if (c.written.isEmpty()) {
            // The dialog, then the failure.
            ASSERT_EQ(answerer.m_Seen.size(), 2);
            EXPECT_EQ(answerer.m_Seen[1].text, m_Strings.Str(423));
            EXPECT_FALSE(QFile::exists(Path(c.name)));
            continue;
        }
        ASSERT_EQ(answerer.m_Seen.size(), 1);
        // Opens the written file itself, so format and size come from the picture and not from the
        // dialog.
        QImageReader reader(Path(c.written));
        EXPECT_EQ(reader.format(), c.format);
        EXPECT_EQ(reader.size(), c.size);
    }
}

TEST(SnapshotFile, OffersOnlyFormatsThatCanBeWritten)
{
    const QStringList filters = SnapshotFile::SaveFilter().split(u";;"_s);
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_EQ(filters.last(), u"Alle Dateien (*)"_s);
    QStringList offered;
    // Leaves out the last filter, which stands for all files and names no format.
    for (const QString& filter : filters.mid(0, filters.size() - 1)) {
        // Takes what follows "(*." and drops the closing bracket: "(*.png)" gives "png)" and then
        // "png".
        const QString extension = filter.section(u"(*."_s, 1).chopped(1);
        EXPECT_TRUE(SnapshotFile::IsWritableFormat(u"bild."_s + extension)) << filter.toStdString();
        offered.append(extension);
    }
    for (const QString& extension : {u"bmp"_s, u"jpg"_s, u"png"_s, u"tif"_s})
        EXPECT_TRUE(offered.contains(extension)) << extension.toStdString();
    // Gif is offered exactly when Qt can write it, so the expectation follows the installed image
    // plugins.
    EXPECT_EQ(offered.contains(u"gif"_s), QImageWriter::supportedImageFormats().contains("gif"));
}

TEST_F(Snapshot, FailsWithoutAPicture)
{
    OpenProject({{u"a.mp3"_s, u"audio-only.mp3"_s, 1044}});
    // Tried twice: first with nothing playing, then with a sound file playing, which has a running
    // player but no picture.
    EXPECT_FALSE(SnapshotFile::Write(m_Player.PageContext(), Path(u"bild.png"_s), 0, 0));
    ClickRow(0);
    ASSERT_TRUE(WaitForState(libvlc_Playing));
    EXPECT_FALSE(SnapshotFile::Write(m_Player.PageContext(), Path(u"bild.png"_s), 0, 0));
    EXPECT_FALSE(QFile::exists(Path(u"bild.png"_s)));
}

} // namespace
