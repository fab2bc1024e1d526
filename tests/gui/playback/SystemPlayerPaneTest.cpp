// The pane "Medienwiedergabe (System)": it plays the entry the list announces with the system's
// media framework, answers the scene page's position requests and says in a line of its own why a
// file does not play.
#include "support/FrameFixture.h"

#include "core/catalogue/CatalogueEntry.h"
#include "gui/kit/CommandIds.h"
#include "gui/playback/SystemPlayerPane.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString kMediaDir = QStringLiteral(LUMIKAT_TEST_DATA "/media/");

bool HasLoaded(const QMediaPlayer* player)
{
    if (!player)
        return false;
    switch (player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return player->duration() > 0;
    default:
        return false;
    }
}

// Nothing plays: the player was never made or holds no file.
bool Closed(const SystemPlayerPane& pane)
{
    return pane.LoadedPath().isEmpty() && (!pane.Player() || pane.Player()->source().isEmpty());
}

bool Playing(const SystemPlayerPane& pane)
{
    return pane.Player() && pane.Player()->playbackState() == QMediaPlayer::PlayingState;
}

class SystemPlayerPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Pane = std::make_unique<SystemPlayerPane>(CommandIds::kPanePlayer, u"Medienwiedergabe (System)"_s,
                                                    nullptr);
    }

    // An entry for a file in `folder`.
    CatalogueEntry& Entry(const QString& fileName, const QString& folder = kMediaDir)
    {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Verzeichnis = folder;
        entry->m_Dateiname = fileName;
        m_Entries.push_back(std::move(entry));
        return *m_Entries.back();
    }

    void Announce(CatalogueEntry* entry)
    {
        PaneMessageArgs args{entry, nullptr};
        m_Pane->OnPaneMessage(entry ? PaneMessage::ListeToDlg : PaneMessage::ResetDlg, args);
    }

    qint64 Request(PositionRequest::Mode mode, qint64 position)
    {
        PositionRequest request{mode, position};
        PaneMessageArgs args{nullptr, &request};
        m_Pane->OnPaneMessage(PaneMessage::GetSetPosition, args);
        return request.m_Position;
    }

    void ShowPane()
    {
        m_Pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Pane.get()));
    }

    // Shows the pane and plays the fixture until the player knows its length.
    void Play(const QString& fileName)
    {
        if (!m_Pane->isVisible())
            ShowPane();
        Announce(&Entry(fileName));
        ASSERT_TRUE(QTest::qWaitFor([&] { return HasLoaded(m_Pane->Player()); }, 10000))
            << m_Pane->Message().toStdString();
    }

    std::vector<std::unique_ptr<CatalogueEntry>> m_Entries;
    std::unique_ptr<SystemPlayerPane> m_Pane;
};

TEST_F(SystemPlayerPaneTest, PlaysTheFixturesTheListAnnounces)
{
    const QString fixtures[] = {u"h264-aac.mp4"_s, u"video-only.mp4"_s, u"Überraschung äöü.mp4"_s,
                                u"audio.wav"_s};
    for (const QString& fileName : fixtures) {
        SCOPED_TRACE(fileName.toStdString());
        Play(fileName);
        EXPECT_EQ(m_Pane->LoadedPath(), kMediaDir + fileName);
        EXPECT_EQ(m_Pane->Player()->error(), QMediaPlayer::NoError);
        EXPECT_TRUE(m_Pane->Message().isEmpty());
        EXPECT_EQ(m_Pane->PositionSlider()->maximum(), m_Pane->Player()->duration());
    }
}

TEST_F(SystemPlayerPaneTest, AnswersPositionRequestsInMilliseconds)
{
    Play(u"h264-aac.mp4"_s);
    m_Pane->Player()->pause();
    // A jump from the scene page's "Go", then its "..." reads the position back.
    EXPECT_EQ(Request(PositionRequest::setPosition, 500), 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Pane->Player()->position() == 500; }, 5000))
        << m_Pane->Player()->position();
    EXPECT_EQ(Request(PositionRequest::getPosition, -1), 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Pane->PositionSlider()->value() == 500; }, 5000));
    EXPECT_EQ(m_Pane->TimeLabel()->text(), u"0:00 / 0:01"_s);
    // No position to jump to leaves the player where it is.
    Request(PositionRequest::setPosition, -1);
    EXPECT_EQ(Request(PositionRequest::getPosition, -1), 500);
}

TEST_F(SystemPlayerPaneTest, AMissingFileClosesWhatPlayedAndSaysSo)
{
    Play(u"h264-aac.mp4"_s);
    Announce(&Entry(u"fehlt.mp4"_s));
    EXPECT_TRUE(m_Pane->LoadedPath().isEmpty());
    EXPECT_TRUE(Closed(*m_Pane));
    EXPECT_EQ(m_Pane->Player()->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_EQ(m_Pane->Message(), u"Die Datei wurde nicht gefunden:\n"_s + kMediaDir + u"fehlt.mp4"_s);
    // Nothing plays, so the scene page's question stays unanswered.
    EXPECT_EQ(Request(PositionRequest::getPosition, -1), -1);
}

TEST_F(SystemPlayerPaneTest, AResetClosesWhatPlayedWithoutAMessage)
{
    Play(u"h264-aac.mp4"_s);
    Announce(nullptr);
    EXPECT_TRUE(Closed(*m_Pane));
    EXPECT_TRUE(m_Pane->Message().isEmpty());
    EXPECT_EQ(Request(PositionRequest::getPosition, -1), -1);
}

// Starting the media framework takes a moment; a window that shows no film does not wait for it.
TEST_F(SystemPlayerPaneTest, StartsTheMediaFrameworkOnlyForAFileToPlay)
{
    ShowPane();
    Announce(nullptr);
    Announce(&Entry(u"fehlt.mp4"_s));
    Announce(&Entry(QString(), kMediaDir + u"dvd/"_s));
    EXPECT_EQ(m_Pane->Player(), nullptr);
    // The transport row does nothing harmful meanwhile.
    m_Pane->PlayPauseButton()->click();
    m_Pane->StopButton()->click();
    m_Pane->PositionSlider()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(m_Pane->Player(), nullptr);
    EXPECT_EQ(m_Pane->TimeLabel()->text(), u"0:00 / 0:00"_s);
    Play(u"h264-aac.mp4"_s);
    EXPECT_NE(m_Pane->Player(), nullptr);
}

TEST_F(SystemPlayerPaneTest, AHiddenPaneLoadsNothingAndPlaysTheEntryWhenShown)
{
    Announce(&Entry(u"h264-aac.mp4"_s));
    EXPECT_TRUE(Closed(*m_Pane));
    EXPECT_EQ(Request(PositionRequest::getPosition, -1), -1);
    ShowPane();
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasLoaded(m_Pane->Player()); }, 10000));
    EXPECT_EQ(m_Pane->LoadedPath(), kMediaDir + u"h264-aac.mp4"_s);
    EXPECT_GE(Request(PositionRequest::getPosition, -1), 0);
    // Hidden again, it lets go of the file and answers no more.
    m_Pane->hide();
    EXPECT_TRUE(Closed(*m_Pane));
    EXPECT_EQ(Request(PositionRequest::getPosition, -1), -1);
}

// Files that do not play: the pane says why in its own line, without a box, and plays the next
// good file as before.
TEST_F(SystemPlayerPaneTest, FilesThatDoNotPlayAreReportedInThePaneWhichStaysUsable)
{
    QTemporaryDir dir;
    QFile empty(dir.filePath(u"leer.mp4"_s));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(dir.filePath(u"text.mp4"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(u"pipe.mp4"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, dir.filePath(u"null.mp4"_s)));
    const QString notRegular =
        u"Die Datei kann nicht wiedergegeben werden.\n„%1“ ist keine gewöhnliche Datei, "_s;
    struct Case
    {
        QString m_Folder;
        QString m_FileName;
        QString m_Reason;
    };
    const Case cases[] = {
        {kMediaDir, u"kein-video.mp4"_s, u"Die Datei kann nicht wiedergegeben werden.\n"_s},
        {dir.path() + u'/', u"text.mp4"_s, u"Die Datei kann nicht wiedergegeben werden.\n"_s},
        {dir.path() + u'/', u"leer.mp4"_s, u"Die Datei ist leer:\n"_s},
        {kMediaDir + u"dvd/"_s, QString(), u"Ein Ordner kann hier nicht wiedergegeben werden:\n"_s},
        {dir.path() + u'/', u"pipe.mp4"_s, notRegular + u"sondern eine benannte Pipe (FIFO)."_s},
        {dir.path() + u'/', u"null.mp4"_s, notRegular + u"sondern ein zeichenorientiertes Gerät."_s},
    };
    ShowPane();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_FileName.toStdString());
        CatalogueEntry& entry = Entry(c.m_FileName, c.m_Folder);
        const QString path = entry.GetFullPath(nullptr);
        Announce(&entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Pane->Message().isEmpty(); }, 10000));
        EXPECT_EQ(m_Pane->Message(), c.m_Reason.contains(u"%1"_s) ? c.m_Reason.arg(path) : c.m_Reason + path);
        EXPECT_EQ(Request(PositionRequest::getPosition, -1), -1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Playing(*m_Pane); }, 5000));

        Play(u"h264-aac.mp4"_s);
        EXPECT_TRUE(m_Pane->Message().isEmpty());
    }
}

TEST_F(SystemPlayerPaneTest, TheTransportRowIsNamedAndDrivesThePlayer)
{
    Play(u"h264-aac.mp4"_s);
    QToolButton* playPause = m_Pane->PlayPauseButton();
    if (m_Pane->Player()->playbackState() != QMediaPlayer::PlayingState) {
        EXPECT_EQ(playPause->accessibleName(), u"Wiedergabe"_s);
        playPause->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_Pane->Player()->playbackState() == QMediaPlayer::PlayingState; }));
    }
    EXPECT_EQ(playPause->accessibleName(), u"Pause"_s);
    EXPECT_EQ(playPause->toolTip(), u"Pause"_s);
    playPause->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_Pane->Player()->playbackState() == QMediaPlayer::PausedState; }));
    EXPECT_EQ(playPause->accessibleName(), u"Wiedergabe"_s);
    EXPECT_EQ(m_Pane->StopButton()->accessibleName(), u"Stopp"_s);
    m_Pane->StopButton()->click();
    EXPECT_EQ(m_Pane->Player()->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_EQ(m_Pane->PositionSlider()->accessibleName(), u"Position"_s);
    EXPECT_EQ(m_Pane->accessibleName(), u"Medienwiedergabe (System)"_s);

    // Keys on the slider move the film.
    m_Pane->PositionSlider()->setFocus();
    QTest::keyClick(m_Pane->PositionSlider(), Qt::Key_End);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_Pane->Player()->position() >= m_Pane->Player()->duration() - 100; }));
}

// In the main window the pane stands under its number with the caption of this platform, and the
// frame's broadcast of a position request reaches it.
class PlayerPaneInFrame : public ::testing::Test, public FrameFixture
{};

// In the main window the pane stands under its number with this platform's caption; a click into the
// list plays the row's file, and the frame's broadcast of the scene page's requests reaches the pane.
TEST_F(PlayerPaneInFrame, PlaysTheClickedRowAndAnswersTheBroadcast)
{
    const QString project = WriteProject(u"spielen.pkat"_s, {{u"h264-aac.mp4"_s, 1000}}, false);
    ASSERT_TRUE(QFile::copy(kMediaDir + u"h264-aac.mp4"_s, Path(u"h264-aac.mp4"_s)));
    ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(project));
    auto* pane = qobject_cast<SystemPlayerPane*>(m_Frame->Pane(CommandIds::kPanePlayer));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->windowTitle(), u"Medienwiedergabe (System)"_s);
    m_Frame->show();
    m_Frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Frame.get()));
    ASSERT_TRUE(pane->isVisible());

    CatalogueView& view = m_Frame->View();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.model()->index(0, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasLoaded(pane->Player()); }, 10000))
        << pane->Message().toStdString();
    EXPECT_EQ(pane->LoadedPath(), Path(u"h264-aac.mp4"_s));
    pane->Player()->pause();

    PositionRequest jump{PositionRequest::setPosition, 300};
    PaneMessageArgs setArgs{nullptr, &jump};
    m_Frame->BroadcastToPanes(PaneMessage::GetSetPosition, setArgs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->Player()->position() == 300; }, 5000));
    PositionRequest ask{PositionRequest::getPosition, -1};
    PaneMessageArgs getArgs{nullptr, &ask};
    m_Frame->BroadcastToPanes(PaneMessage::GetSetPosition, getArgs);
    EXPECT_EQ(ask.m_Position, 300);

    PaneMessageArgs reset;
    m_Frame->BroadcastToPanes(PaneMessage::ResetDlg, reset);
    EXPECT_TRUE(Closed(*pane));
}

} // namespace
