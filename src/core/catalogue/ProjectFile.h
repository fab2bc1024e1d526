#pragma once

#include "core/platform/DriveInfo.h"

#include <atomic>
#include <functional>
#include <QString>

class ArchiveReader;
class ArchiveWriter;
class CatalogueEntry;
class EntryList;
class BlockPacking;
class SlabArena;
class QIODevice;

// The ".pkat" project file: list version 4, the entry count and the entries of the master list.
// Reading accepts entry versions 1 to 9 and media versions 1 to 3; writing always writes entry
// version 9 and media version 3.
namespace ProjectFile {

constexpr qint32 kListVersion = 4;
constexpr qint32 kEntryVersion = 9;

// One entry record; used by the project file and by the clipboard payload.
void ReadEntry(ArchiveReader& in, CatalogueEntry& entry);
// The same for a run of entries: their metadata blocks go to `packing`, their media records to
// `arena` (may be null: decoded at once), and texts equal to the same field of the entry read before
// (`previous`, may be null) share its copy.
void ReadEntry(ArchiveReader& in, CatalogueEntry& entry, BlockPacking& packing,
               const CatalogueEntry* previous, SlabArena* arena);
void WriteEntry(ArchiveWriter& out, CatalogueEntry& entry, DriveProvider* drives);

// What a long read or write on a worker tells and is told: the share done so far, in percent, each
// time it grows, and whether to stop.
struct Progress
{
    std::function<void(int percent)> m_Percent;
    const std::atomic_bool* m_Cancel = nullptr;

    bool Cancelled() const { return m_Cancel && m_Cancel->load(std::memory_order_relaxed); }
};

// Appends the entries of a whole project to `entries`. On failure `entries` is left empty and
// `failedAt` tells the byte offset where the data stopped making sense.
// With `progress`, a cancelled read leaves `entries` empty and returns false as well.
bool Read(QIODevice& device, EntryList& entries, qint64* failedAt = nullptr,
          const Progress* progress = nullptr);
// The folders are resolved through `drives` (may be null) as they are written. A cancelled write
// returns false.
bool Write(QIODevice& device, const EntryList& entries, DriveProvider* drives,
           const Progress* progress = nullptr);

// The same on a named file, with German messages for the user. Saving goes through a temporary file
// that replaces the old one only once everything was written.
// A cancelled load or save returns false with an empty `error`; a cancelled save leaves the old file.
bool Load(const QString& path, EntryList& entries, QString& error, const Progress* progress = nullptr);
bool Save(const QString& path, const EntryList& entries, DriveProvider* drives, QString& error,
          const Progress* progress = nullptr);

} // namespace ProjectFile
