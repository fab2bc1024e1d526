// The messages on the update socket and what a request may do.
#include "core/tools/UpdateMessage.h"
#include "core/tools/UpdateMessageReader.h"
#include "core/tools/UpdateRequestCheck.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Verdict = UpdateRequestCheck::Verdict;

// Checks the path of an update request: bytes become messages in UpdateMessageReader, and
// UpdateRequestCheck then decides from the sender's process id and the message what may happen.
// The reader is fed byte by byte and with an oversized header; the check gets a table of senders
// and paths. The last tests cover the folder removed afterwards and the way the sender's id is
// found from a socket. This path is the one file the partner may have deleted.
const QString kCopy = u"/tmp/lumikat-update-Xy12ab/aktualo"_s;

UpdateMessage DeleteRequest(const QString& path)
{
    return UpdateMessage{UpdateMessage::kDeleteFile, UpdateMessage::PathData(path)};
}

} // namespace

TEST(UpdateMessage, ReaderTakesMessagesInPiecesAndRefusesHugeOnes)
{
    const UpdateMessage first = DeleteRequest(u"/tmp/ä ö/datei"_s);
    const UpdateMessage second{UpdateMessage::kClose, {}};
    const QByteArray stream = first.Encode() + second.Encode();

    UpdateMessageReader reader;
    QList<UpdateMessage> received;
    // One byte at a time: every split of a header or of the data.
    for (char byte : stream) {
        reader.Append(QByteArray(1, byte));
        // Asks until nothing is left, since one Append can complete a message. An incomplete one
        // gives no value and stays in the reader until more bytes come.
        while (std::optional<UpdateMessage> message = reader.Next())
            received.append(*message);
    }
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].m_Identifier, UpdateMessage::kDeleteFile);
    EXPECT_EQ(UpdateMessage::PathOf(received[0].m_Data), u"/tmp/ä ö/datei"_s);
    EXPECT_EQ(received[1].m_Identifier, UpdateMessage::kClose);
    EXPECT_TRUE(received[1].m_Data.isEmpty());

    // A size beyond any real message: the reader stops for good instead of collecting memory.
    UpdateMessageReader huge;
    QByteArray header = UpdateMessage{UpdateMessage::kDeleteFile, {}}.Encode();
    // The size of the data lies in header bytes 4 to 7. Setting the outermost two makes it huge
    // whichever end counts most.
    header[4] = char(0xFF);
    header[7] = char(0x7F);
    huge.Append(header);
    // The header alone is enough for the refusal; the reader does not wait for the announced data.
    EXPECT_FALSE(huge.Next());
    EXPECT_TRUE(huge.IsBroken());
    huge.Append(second.Encode());
    // The bytes appended last are a valid message, but a broken reader has lost its place in the
    // stream and gives out nothing more.
    EXPECT_FALSE(huge.Next());
}

TEST(UpdateMessage, PathWithoutTerminatorNamesNoFile)
{
    QByteArray data = UpdateMessage::PathData(kCopy);
    EXPECT_EQ(UpdateMessage::PathOf(data), kCopy);
    // The terminator takes two bytes. Without it the path may have been cut short, so it counts as
    // no path at all.
    data.chop(2);
    EXPECT_TRUE(UpdateMessage::PathOf(data).isEmpty());
    EXPECT_TRUE(UpdateMessage::PathOf(QByteArray(3, 'a')).isEmpty());
}

TEST(UpdateRequestCheck, OnlyTheStartedProcessMayAskAndOnlyForItsOwnFile)
{
    constexpr qint64 kPartner = 4242;
    const UpdateRequestCheck check(kPartner, kCopy, u"/tmp"_s);
    struct Case
    {
        const char* name;
        qint64 sender;
        UpdateMessage message;
        Verdict expected;
    };
    // The sender is judged before the content: a stranger is refused even for "close". Paths are
    // compared in cleaned form, so "./x/../aktualo" is still the partner's own file. An unknown
    // identifier from the partner is ignored, not refused.
    const Case cases[] = {
        {"own file", kPartner, DeleteRequest(kCopy), Verdict::DeleteFile},
        {"own file, roundabout path", kPartner, DeleteRequest(u"/tmp/lumikat-update-Xy12ab/./x/../aktualo"_s),
         Verdict::DeleteFile},
        {"close", kPartner, UpdateMessage{UpdateMessage::kClose, {}}, Verdict::Close},
        {"unknown identifier", kPartner, UpdateMessage{7, {}}, Verdict::Ignored},
        {"stranger, own file", 4243, DeleteRequest(kCopy), Verdict::Refused},
        {"stranger, close", 4243, UpdateMessage{UpdateMessage::kClose, {}}, Verdict::Refused},
        {"unknown sender", -1, DeleteRequest(kCopy), Verdict::Refused},
        {"another file", kPartner, DeleteRequest(u"/home/anna/Filme.lmk"_s), Verdict::Refused},
        {"another file in the folder", kPartner, DeleteRequest(u"/tmp/lumikat-update-Xy12ab/andere"_s),
         Verdict::Refused},
        {"the folder", kPartner, DeleteRequest(u"/tmp/lumikat-update-Xy12ab"_s), Verdict::Refused},
        {"relative path", kPartner, DeleteRequest(u"aktualo"_s), Verdict::Refused},
        {"no terminator", kPartner,
         UpdateMessage{UpdateMessage::kDeleteFile, UpdateMessage::PathData(kCopy).chopped(2)},
         Verdict::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check.Check(c.sender, c.message), c.expected) << c.name;

    // Before any start nobody may ask anything.
    const UpdateRequestCheck none;
    // The values -1, 0 and the empty path are what an unset check might hold itself. They must not
    // count as a match.
    EXPECT_EQ(none.Check(-1, UpdateMessage{UpdateMessage::kClose, {}}), Verdict::Refused);
    EXPECT_EQ(none.Check(0, DeleteRequest(QString())), Verdict::Refused);
}

TEST(UpdateRequestCheck, FolderToRemoveIsNeverTheTemporaryFolder)
{
    EXPECT_EQ(UpdateRequestCheck(1, kCopy, u"/tmp"_s).FolderToRemove(), u"/tmp/lumikat-update-Xy12ab"_s);
    // The file lies directly in the temporary folder, so no folder may be named for removal. The
    // slash at the end of "/tmp/" must not hide that the two are the same.
    EXPECT_TRUE(UpdateRequestCheck(1, u"/tmp/aktualo"_s, u"/tmp/"_s).FolderToRemove().isEmpty());
}

TEST(UpdateRequestCheck, PeerProcessIdComesFromTheKernel)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // Both ends of the pair belong to this process, so the peer's id is our own.
    EXPECT_EQ(UpdateRequestCheck::PeerProcessId(pair[0]), qint64(getpid()));
    close(pair[0]);
    close(pair[1]);
    EXPECT_EQ(UpdateRequestCheck::PeerProcessId(-1), -1);
    // No descriptor may be opened between the close and this call: the system could give out the
    // same number again, and the query would then reach a live one.
    EXPECT_EQ(UpdateRequestCheck::PeerProcessId(pair[0]), -1) << "a closed descriptor";
}
