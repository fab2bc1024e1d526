/*
 * Reads and writes the project format: a list version, a count, then the entries one after
 * another, each with its own version number. Load and Save deal with the file and the messages,
 * and hand an open device to Read and Write, which loop over ReadEntry and WriteEntry. There are
 * no field tags, so reader and writer must keep exactly the same order of fields. Progress and
 * cancelling run through PercentSteps in both directions; a cancelled run returns false like a
 * failed one, and Load and Save tell the two apart by an empty error text.
 */
#include "core/catalogue/ProjectFile.h"

#include "core/catalogue/ArchiveReader.h"
#include "core/catalogue/ArchiveWriter.h"
#include "core/catalogue/EntryList.h"
#include "core/catalogue/MediaRecordFormat.h"
#include "core/catalogue/MetadataBlockFormat.h"
#include "core/catalogue/MetadataPacker.h"
#include "core/catalogue/PackingPipeline.h"
#include "core/catalogue/SlabArena.h"
#include "core/platform/FileKinds.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace ProjectFile {
namespace {

// The smallest records the reader can meet, to refuse counts the remaining bytes cannot hold.
constexpr qint64 kMinEntryBytes = 4 + 5 * 1 + 8; // version 1: five empty 8-bit strings and 8 bytes
// Scene version, begin and end at 4 bytes each and 1 byte for an empty text: 13 bytes. A count of
// 1000 scenes therefore needs at least 13000 bytes to follow.
constexpr qint64 kMinSceneBytes = 4 + 4 + 4 + 1;

// Appends to the scenes already there. A count of zero or less, or one the remaining bytes cannot
// hold, adds nothing and reserves no memory.
void ReadScenes(ArchiveReader& in, SceneList& scenes)
{
    in.ReadInt32(); // block version
    const qint32 count = in.ReadInt32();
    if (count <= 0 || !in.CanHold(count, kMinSceneBytes))
        return;
    scenes.reserve(scenes.size() + count);
    for (qint32 i = 0; i < count && !in.Failed(); ++i) {
        in.ReadInt32(); // scene version
        Scene scene;
        scene.m_Begin = in.ReadInt32();
        scene.m_End = in.ReadInt32();
        scene.m_Beschreibung = in.ReadString();
        scenes.append(std::move(scene));
    }
}

void WriteScenes(ArchiveWriter& out, const SceneList& scenes)
{
    out.WriteInt32(1);
    out.WriteInt32(qint32(scenes.size()));
    for (const Scene& scene : scenes) {
        out.WriteInt32(1);
        out.WriteInt32(scene.m_Begin);
        out.WriteInt32(scene.m_End);
        out.WriteString(scene.m_Beschreibung);
    }
}

// Reports the share of `total` that `done` is whenever it reached the next percent; checked every
// few hundred entries, so that the reports cost nothing beside the reading.
class PercentSteps
{
public:
    // The total may be in any unit as long as Step is given the same one: Read counts bytes, Write
    // counts entries. The progress pointer may be null; then nothing is reported and Step lets the
    // caller go on.
    PercentSteps(const Progress* progress, qint64 total) : m_Progress(progress), m_Total(total) {}

    static constexpr qint32 kEntriesPerCheck = 256;

    // False once the caller is to stop.
    bool Step(qint64 done)
    {
        if (!m_Progress)
            return true;
        // With a total of 2000, done = 512 gives 25. A total of 0, as for an empty list or a
        // sequential device, gives 100 at the first step.
        const int percent = m_Total > 0 ? int(qMin<qint64>(100, done * 100 / m_Total)) : 100;
        if (percent > m_Reported && m_Progress->m_Percent) {
            m_Reported = percent;
            m_Progress->m_Percent(percent);
        }
        // Asked at each step, also when the percentage has not moved, so cancelling does not wait
        // for the next percent.
        return !m_Progress->Cancelled();
    }

private:
    const Progress* m_Progress;
    qint64 m_Total;
    // Below 0, so that the first step already reports 0 percent.
    int m_Reported = -1;
};

QString CorruptMessage(const QString& path, qint64 position)
{
    return QStringLiteral("Die Datei „%1“ ist beschädigt oder kein Lumikat-Projekt.\n"
                          "Die Daten ab Byte %2 passen nicht zum Ende der Datei.")
        .arg(QDir::toNativeSeparators(path), QString::number(position));
}

} // namespace

// For a single entry outside a list: no previous entry to share strings with, and no arena.
void ReadEntry(ArchiveReader& in, CatalogueEntry& entry)
{
    MetadataPacker packer;
    ReadEntry(in, entry, packer, nullptr, nullptr);
}

// The version decides how far the record reaches; each later version added fields behind the older
// ones. Version 5, for example, has date, media and scenes, and reading stops before the byte for
// m_Herkunft. Fields a record lacks keep the values the entry came with.
void ReadEntry(ArchiveReader& in, CatalogueEntry& entry, BlockPacking& packing,
               const CatalogueEntry* previous, SlabArena* arena)
{
    static const CatalogueEntry none;
    const CatalogueEntry& p = previous ? *previous : none;
    const qint32 version = in.ReadInt32();
    entry.m_Verzeichnis = in.ReadString(p.m_Verzeichnis);
    entry.m_Dateiname = in.ReadOwnString();
    // Records up to version 3 have 8 bytes here that are not used; they must be stepped over, or
    // the texts after them would be read from the wrong place.
    if (version <= 3)
        in.Skip(8);
    entry.m_Beschreibung = in.ReadString(p.m_Beschreibung);
    entry.m_Personen = in.ReadString(p.m_Personen);
    entry.m_Orte = in.ReadString(p.m_Orte);
    // The type is not stored in the file but worked out from the name, so it needs the name read
    // above.
    entry.m_Typ = CatalogueEntry::TypeOfFileName(entry.m_Dateiname);
    if (version > 1) {
        entry.m_Datum.m_status = in.ReadInt32();
        entry.m_Datum.m_dt = in.ReadDouble();
    }
    // The flag is consumed whether or not a media record follows it.
    if (version > 2 && in.ReadInt32() == 1)
        MediaRecordFormat::Read(in, entry.m_Media, p.m_Media, arena);
    if (version > 4)
        ReadScenes(in, entry.m_Szenen);
    if (version > 5)
        entry.m_Herkunft = in.ReadByte();
    if (version > 6)
        entry.m_VolumeSerial = in.ReadUInt32();
    if (version > 7)
        entry.m_Thumbnail = in.ReadBytes(in.ReadUInt32());
    if (version > 8) {
        // Kept as stored until something asks for the records; checked here all the same, so that
        // a damaged block refuses the project now rather than failing later in the window.
        for (MetadataBlock* block : {&entry.m_Kameradaten, &entry.m_Geodaten}) {
            const QByteArrayView bytes = MetadataBlockFormat::Read(in);
            if (in.Failed())
                return;
            packing.PackInto(*block, bytes);
        }
    }
}

// The counterpart of ReadEntry for the newest version. A new field belongs at the end, together
// with a higher kEntryVersion and a matching version test in ReadEntry; otherwise older projects
// would be read out of step.
void WriteEntry(ArchiveWriter& out, CatalogueEntry& entry, DriveProvider* drives)
{
    out.WriteInt32(kEntryVersion);
    out.WriteString(entry.GetResolvedFolder(drives));
    out.WriteString(entry.m_Dateiname);
    out.WriteString(entry.m_Beschreibung);
    out.WriteString(entry.m_Personen);
    out.WriteString(entry.m_Orte);
    out.WriteInt32(entry.m_Datum.m_status);
    out.WriteDouble(entry.m_Datum.m_dt);
    out.WriteInt32(entry.m_Media ? 1 : 0);
    if (entry.m_Media)
        MediaRecordFormat::Write(out, entry.m_Media);
    WriteScenes(out, entry.m_Szenen);
    out.WriteByte(entry.m_Herkunft);
    out.WriteUInt32(entry.m_VolumeSerial);
    out.WriteUInt32(entry.ThumbnailSize());
    out.WriteBytes(entry.m_Thumbnail);
    MetadataBlockFormat::Write(out, entry.m_Kameradaten);
    MetadataBlockFormat::Write(out, entry.m_Geodaten);
}

// On cancelling or damage the whole list is emptied, including entries it held before the call.
// Only damage sets failedAt, which may be null.
bool Read(QIODevice& device, EntryList& entries, qint64* failedAt, const Progress* progress)
{
    ArchiveReader in(device);
    PercentSteps steps(progress, device.isSequential() ? 0 : device.size());
    bool cancelled = !steps.Step(0);
    in.ReadInt32(); // list version
    const qint32 count = in.ReadInt32();
    if (count > 0 && in.CanHold(count, kMinEntryBytes)) {
        entries.Reserve(entries.GetSize() + count);
        // It is handed references to blocks inside the entries. Being local to this branch, it is
        // gone before the RemoveAll calls below delete those entries.
        PackingPipeline packing;
        SlabArena arena;
        const CatalogueEntry* previous = nullptr;
        for (qint32 i = 0; i < count && !in.Failed() && !cancelled; ++i) {
            // Steps fall on entries 256, 512 and so on; entry 0 is covered by the Step(0) above.
            if (i % PercentSteps::kEntriesPerCheck == 0 && i > 0)
                cancelled = !steps.Step(in.Position());
            auto entry = std::make_unique<CatalogueEntry>();
            ReadEntry(in, *entry, packing, previous, &arena);
            // Files of one kind usually follow each other: one copy of their type.
            if (previous && entry->m_Typ == previous->m_Typ)
                entry->m_Typ = previous->m_Typ;
            // Stays valid after the move below, because that passes on the ownership and leaves
            // the entry at its address.
            previous = entry.get();
            entries.Add(std::move(entry));
        }
        if (!in.Failed() && !cancelled)
            packing.Finish();
    }
    if (cancelled) {
        entries.RemoveAll();
        return false;
    }
    if (in.Failed()) {
        entries.RemoveAll();
        if (failedAt)
            *failedAt = in.Position();
        return false;
    }
    // The answer is ignored: everything is read, so cancelling now comes too late.
    steps.Step(device.isSequential() ? 0 : device.size());
    return true;
}

// Stopping or failing leaves a partial record on the device; the caller has to discard it, as Save
// does by not committing.
bool Write(QIODevice& device, const EntryList& entries, DriveProvider* drives, const Progress* progress)
{
    ArchiveWriter out(device);
    PercentSteps steps(progress, entries.GetSize());
    if (!steps.Step(0))
        return false;
    out.WriteInt32(kListVersion);
    out.WriteInt32(qint32(entries.GetSize()));
    for (qsizetype i = 0; i < entries.GetSize(); ++i) {
        if (i % PercentSteps::kEntriesPerCheck == 0 && i > 0 && !steps.Step(i))
            return false;
        WriteEntry(out, *entries[i], drives);
    }
    // The writer has a buffer of its own, so its last bytes must reach the device before Save
    // commits.
    if (!out.Flush())
        return false;
    steps.Step(entries.GetSize());
    return true;
}

bool Load(const QString& path, EntryList& entries, QString& error, const Progress* progress)
{
    // Checked before opening: a FIFO would block in open() and /dev/zero would be read for ever.
    if (!FileKinds::IsRegularFileOrMissing(path)) {
        error = QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden.\n%2")
                    .arg(QDir::toNativeSeparators(path), FileKinds::NonRegularFileMessage(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden.\n%2")
                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    qint64 position = 0;
    if (!Read(file, entries, &position, progress)) {
        // An empty error tells the caller that the user cancelled and there is no fault to show.
        error = progress && progress->Cancelled() ? QString() : CorruptMessage(path, position);
        return false;
    }
    return true;
}

bool Save(const QString& path, const EntryList& entries, DriveProvider* drives, QString& error,
          const Progress* progress)
{
    // QSaveFile would rename its temporary file over a device node or a FIFO.
    if (!FileKinds::IsRegularFileOrMissing(path)) {
        error = QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden.\n%2")
                    .arg(QDir::toNativeSeparators(path), FileKinds::NonRegularFileMessage(path));
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile may report a short final write as a successful commit, which
    // would replace the project with a cut-off copy. The writer buffers on its own.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !Write(file, entries, drives, progress) ||
        !file.commit()) {
        const bool cancelled = progress && progress->Cancelled();
        error = cancelled ? QString()
                          : QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden.\n%2")
                                .arg(QDir::toNativeSeparators(path), file.errorString());
        // Comes after the error text is taken. The temporary file is discarded and the project
        // file at the path stays as it was.
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace ProjectFile
