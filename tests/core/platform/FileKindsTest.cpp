// Telling regular files from FIFOs, devices, sockets and folders, through symbolic links.
#include "core/platform/FileKinds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using FileKinds::Kind;

namespace {

// A listening-free UNIX socket bound to `path`; the descriptor stays open for the test's run.
int BindSocket(const QString& path)
{
    // Returns -1 when the socket cannot be made, the path is too long or the bind fails. The
    // caller closes the descriptor.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name must be strictly shorter than sun_path, so that the zeroed address leaves a
    // terminating zero after the copied bytes.
    if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path))
        return -1;
    std::copy(name.begin(), name.end(), address.sun_path);
    // The bind is what creates the socket file at the path; listening is not needed for that.
    return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 ? fd : -1;
}

} // namespace

TEST(FileKinds, KindsOfPaths)
{
    QTemporaryDir dir;
    // Paths are built from UTF-16 literals below the temporary folder, which is removed together
    // with its contents when the test ends.
    const auto path = [&](const char16_t* name) {
        return dir.filePath(QString::fromUtf16(name));
    };
    {
        QFile file(path(u"datei.pkat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(path(u"ordner")));
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test;
    // the kind has to be found without one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"fifo")).constData(), 0600), 0);
    const int socket = BindSocket(path(u"sock"));
    ASSERT_GE(socket, 0);
    ASSERT_TRUE(QFile::link(path(u"datei.pkat"), path(u"zur-datei")));
    // A link to a link: the whole chain has to be followed, not just its first step.
    ASSERT_TRUE(QFile::link(path(u"zur-datei"), path(u"zum-verweis")));
    // A symbolic link can be made without its target existing. This one dangles and counts as
    // missing, although the link itself is there.
    ASSERT_TRUE(QFile::link(path(u"fehlt"), path(u"ins-leere")));
    ASSERT_TRUE(QFile::link(path(u"ordner"), path(u"zum-ordner")));
    ASSERT_TRUE(QFile::link(path(u"fifo"), path(u"zur-fifo")));
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, path(u"zum-geraet")));

    const struct
    {
        QString path;
        Kind kind;
        // Not the same as being Regular: missing paths, the empty path and dangling links are fine
        // too, and so is a path whose kind cannot be found out.
        bool fine; // IsRegularFileOrMissing
    } cases[] = {
        {path(u"datei.pkat"), Kind::Regular, true},
        {path(u"fehlt"), Kind::Missing, true},
        {QString(), Kind::Missing, true},
        {path(u"ordner"), Kind::Directory, false},
        {path(u"fifo"), Kind::Fifo, false},
        {path(u"sock"), Kind::Socket, false},
        {u"/dev/null"_s, Kind::CharacterDevice, false},
        {u"/dev/zero"_s, Kind::CharacterDevice, false},
        {path(u"zur-datei"), Kind::Regular, true},
        {path(u"zum-verweis"), Kind::Regular, true},
        {path(u"ins-leere"), Kind::Missing, true},
        {path(u"zum-ordner"), Kind::Directory, false},
        {path(u"zur-fifo"), Kind::Fifo, false},
        {path(u"zum-geraet"), Kind::CharacterDevice, false},
        // Below a regular file nothing can be looked at; opening such a path fails on its own.
        {path(u"datei.pkat/x"), Kind::Unknown, true},
    };
    // Both functions are asked about the same path, so the kind and the yes-or-no answer cannot
    // drift apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(FileKinds::KindOf(c.path), c.kind);
        EXPECT_EQ(FileKinds::IsRegularFileOrMissing(c.path), c.fine);
    }
    ::close(socket);
}

TEST(FileKinds, MessagesNameTheKind)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"fifo"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The message quotes the path as it was passed and names the kind with its German article. The
    // temporary folder's path is only known at run time, hence the placeholders.
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        {u"/dev/null"_s,
         u"„/dev/null“ ist keine gewöhnliche Datei, sondern ein zeichenorientiertes Gerät."_s},
        {fifo, u"„%1“ ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)."_s.arg(fifo)},
        {dir.path(), u"„%1“ ist keine gewöhnliche Datei, sondern ein Verzeichnis."_s.arg(dir.path())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileKinds::NonRegularFileMessage(c.path), c.message);
}
