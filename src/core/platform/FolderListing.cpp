/*
 * Reads one folder through a single directory stream and sorts its names into items and
 * undecodable ones. Read clears the results of the previous call first, so one object can serve
 * many folders in turn. Each name is decoded and, if that succeeds, checked for leading to a
 * folder.
 */
#include "core/platform/FolderListing.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <QStringDecoder>
#include <sys/stat.h>

namespace {

bool IsAscii(const char* name, size_t& length)
{
    bool ascii = true;
    size_t i = 0;
    // Runs on past the first non-ASCII byte because the caller needs the full length either way.
    for (; name[i] != 0; ++i)
        ascii = ascii && quint8(name[i]) < 0x80;
    length = i;
    return ascii;
}

// Whether the item leads to a folder. Most file systems say what an item is in the listing itself;
// a link, or a file system that answers "unknown", needs a look at what the name leads to.
bool LeadsToFolder(int folderFd, const dirent& item)
{
    if (item.d_type == DT_DIR)
        return true;
    if (item.d_type != DT_LNK && item.d_type != DT_UNKNOWN)
        return false;
    struct stat info = {};
    // The name is resolved relative to the open folder, so no full path is built. Flag 0 follows
    // links; one that leads nowhere fails and counts as no folder.
    return ::fstatat(folderFd, item.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

QString FolderItem::Suffix() const
{
    const qsizetype dot = m_Name.lastIndexOf(u'.');
    // "a.tar.gz" gives "gz", ".profile" gives "profile", and "name." gives an empty text.
    return dot < 0 ? QString() : m_Name.mid(dot + 1);
}

bool FolderListing::Read(const QString& folder)
{
    m_Error.clear();
    m_Items.clear();
    m_Undecodable.clear();
    m_Device = m_Inode = 0;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing) {
        m_Error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The descriptor belongs to the stream and is closed with it by closedir, so it must not be
    // closed separately.
    const int fd = ::dirfd(listing);
    struct stat self = {};
    if (::fstat(fd, &self) == 0) {
        m_Device = quint64(self.st_dev);
        m_Inode = quint64(self.st_ino);
    }
    while (const dirent* item = ::readdir(listing)) {
        const char* name = item->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        size_t length = 0;
        QString decoded;
        if (IsAscii(name, length)) {
            decoded = QString::fromLatin1(name, qsizetype(length));
        } else {
            // Stateless makes a sequence cut off at the end of the name an error instead of being
            // held back for more input.
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            decoded = decoder(QByteArrayView(name, qsizetype(length)));
            if (decoder.hasError()) {
                m_Undecodable.append(decoded);
                continue;
            }
        }
        m_Items.append({std::move(decoded), LeadsToFolder(fd, *item)});
    }
    ::closedir(listing);
    return true;
}
