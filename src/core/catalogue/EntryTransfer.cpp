/*
 * Turns entries into a byte payload and back, and into the URI texts that other programs read.
 * Encode() and Decode() rely on ProjectFile for the single records and add only the leading count.
 * The path functions work on plain strings: FilePaths() supplies what UriList() and
 * GnomeCopiedFiles() format, and PathsOfUriList() reads such a list back.
 */
#include "core/catalogue/EntryTransfer.h"

#include "core/catalogue/ArchiveReader.h"
#include "core/catalogue/ArchiveWriter.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/MetadataPacker.h"
#include "core/catalogue/ProjectFile.h"
#include "core/catalogue/SlabArena.h"

#include <QBuffer>
#include <QSysInfo>
#include <QtEndian>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace EntryTransfer {

QString MimeType()
{
    return u"application/x-qt-windows-mime;value=\"LUMIKAT_CLIPFORMAT_FILELISTE\""_s;
}

QByteArray Encode(const QList<CatalogueEntry*>& entries, DriveProvider* drives)
{
    QByteArray payload;
    QBuffer buffer(&payload);
    buffer.open(QIODevice::WriteOnly);
    ArchiveWriter out(buffer);
    out.WriteInt32(qint32(entries.size()));
    for (CatalogueEntry* entry : entries)
        ProjectFile::WriteEntry(out, *entry, drives);
    // The writer holds bytes back in its own buffer, so the payload is complete only after this.
    out.Flush();
    return payload;
}

bool Decode(const QByteArray& payload, std::vector<std::unique_ptr<CatalogueEntry>>& entries,
            qint64* failedAt, const DecodeProgress& progress)
{
    QByteArray bytes = payload; // shared, not copied: the buffer only reads
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ArchiveReader in(buffer);
    MetadataPacker packer;
    SlabArena arena;
    // A payload shorter than four bytes fails here already: the count reads as 0, the loop is
    // passed over and the check after it returns false.
    const qint32 count = in.ReadInt32(); // a negative count reads nothing, as in a project file
    // Each entry is made only once the one before was read completely, so a count that the bytes
    // cannot hold costs one failed read and no memory.
    const CatalogueEntry* previous = nullptr;
    for (qint32 i = 0; i < count && !in.Failed(); ++i) {
        auto entry = std::make_unique<CatalogueEntry>();
        ProjectFile::ReadEntry(in, *entry, packer, previous, &arena);
        // The half-read entry is dropped with its pointer; only complete ones reach the caller.
        if (in.Failed())
            break;
        // The pointer stays valid when the vector grows, since the entries themselves do not move.
        previous = entry.get();
        entries.push_back(std::move(entry));
        // First asked after 4096 entries, then after 8192. Entries read up to a stop stay in the
        // list.
        if (progress && (i + 1) % kDecodeProgressStep == 0 && !progress(i + 1)) {
            if (failedAt)
                *failedAt = -1;
            return false;
        }
    }
    if (in.Failed()) {
        if (failedAt)
            *failedAt = in.Position();
        return false;
    }
    return true;
}

qint32 DeclaredCount(const QByteArray& payload)
{
    return payload.size() < qsizetype(sizeof(qint32)) ? 0 : qFromLittleEndian<qint32>(payload.constData());
}

QString BrokenMessage(qint64 failedAt, qsizetype kept)
{
    QString text = u"Die eingefügten Daten sind beschädigt oder stammen nicht von Lumikat.\n"
                   u"Die Daten ab Byte %1 passen nicht zum Ende der Daten."_s.arg(failedAt);
    // With nothing kept, the message ends after the byte offset.
    if (kept == 1)
        text += u"\nDer Eintrag davor wurde eingefügt."_s;
    else if (kept > 1)
        text += u"\nDie %1 Einträge davor wurden eingefügt."_s.arg(kept);
    return text;
}

QStringList FilePaths(const QList<CatalogueEntry*>& entries, DriveProvider* drives)
{
    QStringList paths;
    paths.reserve(entries.size());
    for (CatalogueEntry* entry : entries) {
        QString path = entry->GetFullPath(drives);
        // A path such as "D:\Filme\a.avi" is left out, so the result can be shorter than `entries`
        // and its positions need not match.
        if (path.startsWith(u'/'))
            paths.append(std::move(path));
    }
    return paths;
}

QByteArray UriList(const QStringList& paths)
{
    QByteArray list;
    for (const QString& path : paths)
        list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    return list;
}

QByteArray GnomeCopiedFiles(const QStringList& paths)
{
    QByteArray text = "copy";
    // The line break goes before each URI, so the text ends without one; no paths give just
    // "copy".
    for (const QString& path : paths)
        text += '\n' + QUrl::fromLocalFile(path).toEncoded();
    return text;
}

QStringList PathsOfUriList(const QByteArray& uriList)
{
    QStringList paths;
    for (const QByteArray& line : uriList.split('\n')) {
        // Trimming takes off the CR left by the split, so lists with bare LF are read as well.
        const QByteArray uri = line.trimmed();
        if (uri.isEmpty() || uri.startsWith('#'))
            continue;
        QUrl url = QUrl::fromEncoded(uri);
        if (!url.isLocalFile())
            continue;
        // "file://localhost/..." is this machine too; a file on another host is no path here.
        const QString host = url.host();
        if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 || host == QSysInfo::machineHostName())
            url.setHost(QString());
        else if (!host.isEmpty())
            continue;
        paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace EntryTransfer
