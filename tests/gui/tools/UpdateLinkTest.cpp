// The link to the update program over its local socket, with a real started process as partner and
// this test process as the stranger.
#include "gui/tools/UpdateLink.h"

#include "core/tools/UpdateMessage.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class UpdateLinkTest : public ::testing::Test
{
protected:
    ~UpdateLinkTest() override
    {
        qunsetenv("LUMIKAT_UPDATE_PEER");
        // The copy's folder when the test left it behind.
        if (!m_Link.UpdateFile().isEmpty())
            QDir(QFileInfo(m_Link.UpdateFile()).path()).removeRecursively();
    }

    // Starts the stand-in update program with these actions; the record it got lands in RecordPath().
    void Start(const QString& actions)
    {
        qputenv("LUMIKAT_UPDATE_PEER", (u"record="_s + RecordPath() + u';' + actions).toUtf8());
        UpdateStartRecord record;
        record.m_Executable = u"/opt/lumikat/lumikat"_s;
        ASSERT_EQ(m_Link.Start(QStringLiteral(LUMIKAT_UPDATE_PEER), record),
                  UpdateLink::StartResult::Started);
        ASSERT_TRUE(QFileInfo(m_Link.UpdateFile()).isExecutable());
        m_StartedPid = m_Link.ProcessId();
    }

    QString RecordPath() const { return m_Dir.filePath(u"record.bin"_s); }
    QByteArray Record() const
    {
        QFile file(RecordPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Dir;
    UpdateLink m_Link;
    qint64 m_StartedPid = -1;
    QSignalSpy m_Deleted{&m_Link, &UpdateLink::UpdateFileDeleted};
    QSignalSpy m_Refused{&m_Link, &UpdateLink::RequestRefused};
    QSignalSpy m_Close{&m_Link, &UpdateLink::CloseRequested};
};

} // namespace

TEST_F(UpdateLinkTest, StartedProgramGetsTheRecordAndMayDeleteItsOwnCopy)
{
    Start(u"delete=self"_s);
    const QString copy = m_Link.UpdateFile();
    EXPECT_NE(QFileInfo(copy).path(), QFileInfo(QStringLiteral(LUMIKAT_UPDATE_PEER)).path())
        << "a copy in a folder of its own is started";
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Deleted.size() == 1; }, 10000));
    EXPECT_TRUE(m_Deleted.at(0).at(0).toBool());
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).path())) << "its folder goes with it";
    EXPECT_TRUE(QFile::exists(QStringLiteral(LUMIKAT_UPDATE_PEER))) << "the original stays";
    EXPECT_EQ(m_Refused.size(), 0);

    const QByteArray record = Record();
    ASSERT_EQ(record.size(), UpdateStartRecord::kSize);
    EXPECT_EQ(UpdateStartRecord::ReadText(record, UpdateStartRecord::kFolder), QFileInfo(copy).path() + u'/');
    EXPECT_EQ(UpdateStartRecord::ReadText(record, UpdateStartRecord::kExecutable), u"/opt/lumikat/lumikat"_s);
}

TEST_F(UpdateLinkTest, StartedProgramMayNotDeleteAnotherFile)
{
    const QString victim = m_Dir.filePath(u"Filme.lmk"_s);
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QSignalSpy ended(&m_Link, &UpdateLink::UpdateProgramEnded);
    Start(u"delete="_s + victim);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Refused.size() == 1; }, 10000));
    EXPECT_TRUE(QFile::exists(victim));
    // Refused, the copy ends; its folder goes then, but no file was deleted on its request.
    EXPECT_TRUE(QFile::exists(m_Link.UpdateFile()) || !ended.isEmpty());
    EXPECT_EQ(m_Deleted.size(), 0);
}

TEST_F(UpdateLinkTest, StartedProgramMayAskToClose)
{
    Start(u"close"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Close.size() == 1; }, 10000));
    EXPECT_EQ(m_Refused.size(), 0);
}

TEST_F(UpdateLinkTest, StrangerIsRefusedBeforeItCanAsk)
{
    EXPECT_TRUE(m_Link.ServerName().isEmpty()) << "no socket before the first start";
    Start(QString());
    EXPECT_TRUE(m_Link.ServerName().startsWith(QDir::tempPath())) << m_Link.ServerName().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Record().size() == UpdateStartRecord::kSize; }, 10000));

    // This process did not start itself: it gets neither the record nor a say.
    QLocalSocket stranger;
    stranger.connectToServer(m_Link.ServerName());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stranger.state() == QLocalSocket::ConnectedState; }, 5000));
    stranger.write(
        UpdateMessage{UpdateMessage::kDeleteFile, UpdateMessage::PathData(m_Link.UpdateFile())}.Encode());
    stranger.write(UpdateMessage{UpdateMessage::kClose, {}}.Encode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stranger.state() == QLocalSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(stranger.readAll().isEmpty());
    EXPECT_EQ(m_Refused.size(), 1);
    QTest::qWait(200);
    EXPECT_TRUE(QFile::exists(m_Link.UpdateFile()));
    EXPECT_EQ(m_Deleted.size(), 0);
    EXPECT_EQ(m_Close.size(), 0);
}

// Sets the id the next process gets, as far as the system lets a test do that (root, own id space).
bool NextProcessId(qint64 pid)
{
    QFile lastPid(u"/proc/sys/kernel/ns_last_pid"_s);
    return lastPid.open(QIODevice::WriteOnly) && lastPid.write(QByteArray::number(pid - 1)) > 0;
}

// Once the started copy has ended, its folder goes, whether it asked or not, and a process that later
// got the same id is a stranger.
TEST_F(UpdateLinkTest, AnEndedProgramsFolderGoesAndItsIdCountsNoMore)
{
    QSignalSpy ended(&m_Link, &UpdateLink::UpdateProgramEnded);
    Start(u"litter;leave"_s);
    const QString folder = QFileInfo(m_Link.UpdateFile()).path();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, 10000));
    EXPECT_FALSE(QFileInfo::exists(folder)) << "removed with what the program left there";
    EXPECT_EQ(Record().size(), UpdateStartRecord::kSize);

    // Another program with the ended one's id asks to close the window.
    const qint64 endedPid = m_StartedPid;
    QProcess impostor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LUMIKAT_UPDATE_PEER"_s, u"close"_s);
    impostor.setProcessEnvironment(env);
    if (!NextProcessId(endedPid))
        GTEST_SKIP() << "the next process id cannot be chosen here";
    impostor.start(QStringLiteral(LUMIKAT_UPDATE_PEER), {m_Link.ServerName()});
    ASSERT_TRUE(impostor.waitForStarted());
    if (impostor.processId() != endedPid) {
        impostor.kill();
        impostor.waitForFinished();
        GTEST_SKIP() << "another process took the id first";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return impostor.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(impostor.exitCode(), 4) << "it got no start record";
    EXPECT_GE(m_Refused.size(), 1);
    QTest::qWait(100);
    EXPECT_EQ(m_Close.size(), 0);
}

TEST(UpdateLink, WithoutUsableProgramNothingStarts)
{
    UpdateLink link;
    EXPECT_EQ(link.Start(QString(), {}), UpdateLink::StartResult::NoProgram);
    EXPECT_EQ(link.Start(u"/nicht/da/aktualo"_s, {}), UpdateLink::StartResult::NoProgram);

    QTemporaryDir dir;
    QFile plain(dir.filePath(u"aktualo"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QStringList before = QDir::temp().entryList({u"lumikat-update-*"_s}, QDir::Dirs);
    EXPECT_EQ(link.Start(plain.fileName(), {}), UpdateLink::StartResult::StartFailed);
    EXPECT_EQ(QDir::temp().entryList({u"lumikat-update-*"_s}, QDir::Dirs), before)
        << "its copy is removed again";
    EXPECT_TRUE(link.UpdateFile().isEmpty());

    // Every link has a socket of its own, also within one process.
    UpdateLink second;
    EXPECT_EQ(second.Start(plain.fileName(), {}), UpdateLink::StartResult::StartFailed);
    EXPECT_FALSE(second.ServerName().isEmpty());
    EXPECT_NE(second.ServerName(), link.ServerName());
}
