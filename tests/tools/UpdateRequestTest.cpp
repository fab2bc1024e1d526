// The messages on the update socket and what a request may do.
#include "tools/UpdateMessage.h"
#include "tools/UpdateMessageReader.h"
#include "tools/UpdateRequestCheck.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Verdict = CUpdateRequestCheck::Verdict;

// The one file the checks below may allow. It lies in a folder of its own below /tmp, which the
// test of the folder to remove relies on.
const QString kCopy = u"/tmp/lumikat-update-Xy12ab/aktualo"_s;

CUpdateMessage DeleteRequest(const QString& path)
{
    return CUpdateMessage{CUpdateMessage::kDeleteFile, CUpdateMessage::PathData(path)};
}

} // namespace

TEST(UpdateMessage, ReaderTakesMessagesInPiecesAndRefusesHugeOnes)
{
    // The blank and the umlauts check that a path survives encoding and decoding beyond plain
    // ASCII.
    const CUpdateMessage first = DeleteRequest(u"/tmp/ä ö/datei"_s);
    const CUpdateMessage second{CUpdateMessage::kClose, {}};
    // Back to back with nothing between them, so the reader has to find the border from the first
    // message's header.
    const QByteArray stream = first.Encode() + second.Encode();

    CUpdateMessageReader reader;
    QList<CUpdateMessage> received;
    // One byte at a time: every split of a header or of the data.
    for (char byte : stream) {
        reader.Append(QByteArray(1, byte));
        // Next() gives nothing until a message is complete, so most bytes add none to the list.
        while (std::optional<CUpdateMessage> message = reader.Next())
            received.append(*message);
    }
    // ASSERT, because the lines below index the list.
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].m_Identifier, CUpdateMessage::kDeleteFile);
    EXPECT_EQ(CUpdateMessage::PathOf(received[0].m_Data), u"/tmp/ä ö/datei"_s);
    EXPECT_EQ(received[1].m_Identifier, CUpdateMessage::kClose);
    EXPECT_TRUE(received[1].m_Data.isEmpty());

    // A size beyond any real message: the reader stops for good instead of collecting memory.
    CUpdateMessageReader huge;
    QByteArray header = CUpdateMessage{CUpdateMessage::kDeleteFile, {}}.Encode();
    // Bytes 4 to 7 hold the size, low byte first. Setting the first and last of them makes it
    // 0x7F0000FF, about 2.1 billion and still positive as a signed 32-bit number.
    header[4] = char(0xFF);
    header[7] = char(0x7F);
    huge.Append(header);
    EXPECT_FALSE(huge.Next());
    EXPECT_TRUE(huge.IsBroken());
    // A well-formed message after the bad header must not revive the reader.
    huge.Append(second.Encode());
    EXPECT_FALSE(huge.Next());
}

TEST(UpdateMessage, PathWithoutTerminatorNamesNoFile)
{
    QByteArray data = CUpdateMessage::PathData(kCopy);
    EXPECT_EQ(CUpdateMessage::PathOf(data), kCopy);
    // Removes the two-byte terminator. The path's characters are all still there, yet the result
    // must be empty.
    data.chop(2);
    EXPECT_TRUE(CUpdateMessage::PathOf(data).isEmpty());
    // An odd number of bytes cannot be a row of two-byte characters.
    EXPECT_TRUE(CUpdateMessage::PathOf(QByteArray(3, 'a')).isEmpty());
}

TEST(UpdateRequestCheck, OnlyTheStartedProcessMayAskAndOnlyForItsOwnFile)
{
    constexpr qint64 kPartner = 4242;
    const CUpdateRequestCheck check(kPartner, kCopy, u"/tmp"_s);
    struct Case
    {
        const char* name;
        qint64 sender;
        CUpdateMessage message;
        Verdict expected;
    };
    // Only the partner gets anything but Refused. Paths are compared by the file they lead to, so
    // the one with "./x/.." counts as the own file, while its folder and its neighbour do not. An
    // unknown identifier from the partner is merely ignored.
    const Case cases[] = {
        {"own file", kPartner, DeleteRequest(kCopy), Verdict::DeleteFile},
        {"own file, roundabout path", kPartner, DeleteRequest(u"/tmp/lumikat-update-Xy12ab/./x/../aktualo"_s),
         Verdict::DeleteFile},
        {"close", kPartner, CUpdateMessage{CUpdateMessage::kClose, {}}, Verdict::Close},
        {"unknown identifier", kPartner, CUpdateMessage{7, {}}, Verdict::Ignored},
        {"stranger, own file", 4243, DeleteRequest(kCopy), Verdict::Refused},
        {"stranger, close", 4243, CUpdateMessage{CUpdateMessage::kClose, {}}, Verdict::Refused},
        {"unknown sender", -1, DeleteRequest(kCopy), Verdict::Refused},
        {"another file", kPartner, DeleteRequest(u"/home/anna/Filme.lmk"_s), Verdict::Refused},
        {"another file in the folder", kPartner, DeleteRequest(u"/tmp/lumikat-update-Xy12ab/andere"_s),
         Verdict::Refused},
        {"the folder", kPartner, DeleteRequest(u"/tmp/lumikat-update-Xy12ab"_s), Verdict::Refused},
        {"relative path", kPartner, DeleteRequest(u"aktualo"_s), Verdict::Refused},
        {"no terminator", kPartner,
         CUpdateMessage{CUpdateMessage::kDeleteFile, CUpdateMessage::PathData(kCopy).chopped(2)},
         Verdict::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check.Check(c.sender, c.message), c.expected) << c.name;

    // Before any start nobody may ask anything.
    const CUpdateRequestCheck none;
    // -1 is also what PeerProcessId returns on failure, so an unknown sender must not match a
    // check that has no partner yet.
    EXPECT_EQ(none.Check(-1, CUpdateMessage{CUpdateMessage::kClose, {}}), Verdict::Refused);
    // Likewise, an empty path must not pass as the file of a check that has none.
    EXPECT_EQ(none.Check(0, DeleteRequest(QString())), Verdict::Refused);
}

TEST(UpdateRequestCheck, FolderToRemoveIsNeverTheTemporaryFolder)
{
    EXPECT_EQ(CUpdateRequestCheck(1, kCopy, u"/tmp"_s).FolderToRemove(), u"/tmp/lumikat-update-Xy12ab"_s);
    // The copy lies directly in the temporary folder here, so there is nothing to remove. The
    // trailing slash must not hide that "/tmp/" and "/tmp" are the same folder.
    EXPECT_TRUE(CUpdateRequestCheck(1, u"/tmp/aktualo"_s, u"/tmp/"_s).FolderToRemove().isEmpty());
}

TEST(UpdateRequestCheck, PeerProcessIdComesFromTheKernel)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // This process made both ends of the pair, so the peer's id is its own.
    EXPECT_EQ(CUpdateRequestCheck::PeerProcessId(pair[0]), qint64(getpid()));
    close(pair[0]);
    close(pair[1]);
    EXPECT_EQ(CUpdateRequestCheck::PeerProcessId(-1), -1);
    // The variable keeps its number after close(). No descriptor may be opened in between, or the
    // number could be in use again.
    EXPECT_EQ(CUpdateRequestCheck::PeerProcessId(pair[0]), -1) << "a closed descriptor";
}
