#include "core/catalogue/ProjectFileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <sys/stat.h>

namespace {

constexpr qint64 kHashedEnd = 1024 * 1024;

// Hashes the first and the last megabyte of an open file of `size` bytes (all of a smaller one).
QByteArray HashOfEnds(QFile& file, qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QByteArray head = file.read(kHashedEnd);
    if (head.size() != qMin(size, kHashedEnd))
        return {};
    hash.addData(head);
    if (size > kHashedEnd) {
        const qint64 tailStart = qMax(kHashedEnd, size - kHashedEnd);
        if (!file.seek(tailStart))
            return {};
        const QByteArray tail = file.read(size - tailStart);
        if (tail.size() != size - tailStart)
            return {};
        hash.addData(tail);
    }
    return hash.result();
}

} // namespace

ProjectFileStamp ProjectFileStamp::Of(const QString& path)
{
    ProjectFileStamp stamp;
    QFile file(path);
    // Only a regular file is opened: a FIFO would block, a device never end.
    struct stat info
    {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(QIODevice::ReadOnly))
        return stamp;
    // The numbers come from the open file, so that they and the hash belong to the same file even
    // when it is replaced meanwhile.
    if (::fstat(file.handle(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.m_Size = info.st_size;
    stamp.m_ModifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.m_Device = info.st_dev;
    stamp.m_Inode = info.st_ino;
    stamp.m_Hash = HashOfEnds(file, info.st_size);
    return stamp;
}
