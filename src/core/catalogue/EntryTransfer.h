#pragma once

#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class DriveProvider;
class CatalogueEntry;

// What travels when entries are copied, cut or dragged: whole entries in the program's own format
// (an int32 count followed by the entry records of the project file, without a list version), and
// the plain file paths as a URI list for file managers and other programs.
namespace EntryTransfer {

// The MIME name of the own format.
QString MimeType();
// The list of file paths in the freedesktop form, and the marker file managers paste "copied" files by.
inline constexpr char kUriListMime[] = "text/uri-list";
inline constexpr char kGnomeCopiedFilesMime[] = "x-special/gnome-copied-files";

// The own payload of `entries` in their order; folders are resolved through `drives` (may be null).
QByteArray Encode(const QList<CatalogueEntry*>& entries, DriveProvider* drives);

// Told the number of entries read now and then while a large payload is read; false stops reading.
using DecodeProgress = std::function<bool(qsizetype read)>;
// How many entries are read between two calls of the progress function.
inline constexpr qsizetype kDecodeProgressStep = 4096;

// Appends the entries of a payload to `entries`. A payload that ends early or does not make sense
// returns false and keeps the entries read completely before the failure; `failedAt` tells the byte
// offset where the data stopped making sense. The count is never trusted for allocating anything.
// Stopped by `progress`, it returns false with `failedAt` at -1.
bool Decode(const QByteArray& payload, std::vector<std::unique_ptr<CatalogueEntry>>& entries,
            qint64* failedAt = nullptr, const DecodeProgress& progress = {});
// The number of entries a payload says it holds (nothing is trusted of it beyond showing progress).
qint32 DeclaredCount(const QByteArray& payload);
// The German message for a payload that Decode refused, with the number of entries kept.
QString BrokenMessage(qint64 failedAt, qsizetype kept);

// The full paths of `entries` that can stand in a URI list: absolute local paths (a folder of a
// Windows drive that is not mounted names no file here). A DVD-folder entry gives its folder.
QStringList FilePaths(const QList<CatalogueEntry*>& entries, DriveProvider* drives);
// "file://" URIs, one a line ended by CR LF, percent-encoded as UTF-8.
QByteArray UriList(const QStringList& paths);
// The same paths for a file manager's paste: "copy", then one URI a line.
QByteArray GnomeCopiedFiles(const QStringList& paths);
// The local paths named by a URI list; comment lines and URIs of other schemes are passed over.
QStringList PathsOfUriList(const QByteArray& uriList);

} // namespace EntryTransfer
