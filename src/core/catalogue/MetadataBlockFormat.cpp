#include "core/catalogue/MetadataBlockFormat.h"

#include "core/catalogue/ArchiveReader.h"
#include "core/catalogue/ArchiveWriter.h"
#include "core/catalogue/MetadataBlock.h"
#include "core/catalogue/MetadataReader.h"

#include <QtEndian>

namespace MetadataBlockFormat {
namespace {

// The smallest record: version, an empty 8-bit group and two empty lists.
constexpr qint64 kMinRecordBytes = 4 + 1 + 2 + 2;
// Block version, list version, record count.
constexpr qsizetype kHeaderBytes = 4 + 4 + 8;
constexpr qsizetype kCountOffset = 8;

// The size of the block at the start of `data` if it lies wholly within `data` and writes its texts
// and lists only in the writer's forms (one-byte lengths, two-byte counts), else -1. Nearly every
// block is such a block; passing over it here takes a fraction of what the reader's checks take.
qsizetype ShortFormSize(QByteArrayView data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.data());
    const uchar* const end = p + data.size();
    if (end - p < kHeaderBytes)
        return -1;
    const qint64 count = qFromLittleEndian<qint64>(p + kCountOffset);
    p += kHeaderBytes;
    const auto text = [&] {
        if (p == end)
            return false;
        qsizetype bytes = 1 + p[0]; // 8-bit characters after a one-byte length
        if (p[0] == 0xFF) {         // the wide marker and a one-byte length
            if (end - p < 4 || p[1] != 0xFE || p[2] != 0xFF || p[3] == 0xFF)
                return false;
            bytes = 4 + 2 * qsizetype(p[3]);
        }
        if (end - p < bytes)
            return false;
        p += bytes;
        return true;
    };
    const auto list = [&] {
        if (end - p < 2)
            return false;
        const quint16 texts = qFromLittleEndian<quint16>(p);
        p += 2;
        if (texts == 0xFFFF)
            return false;
        for (quint16 i = 0; i < texts; ++i) {
            if (!text())
                return false;
        }
        return true;
    };
    for (qint64 i = 0; i < count; ++i) {
        if (end - p < 4)
            return -1;
        p += 4; // record version
        if (!text() || !list() || !list())
            return -1;
    }
    return p - reinterpret_cast<const uchar*>(data.data());
}

} // namespace

QByteArrayView Read(ArchiveReader& in)
{
    const QByteArrayView buffered = in.Buffered();
    const qsizetype size = ShortFormSize(buffered);
    if (size >= 0) {
        in.Skip(size);
        return buffered.first(size);
    }
    in.BeginCapture();
    in.ReadInt32(); // block version
    in.ReadInt32(); // list version
    const qint64 count = in.ReadInt64();
    if (count > 0 && in.CanHold(count, kMinRecordBytes)) {
        for (qint64 i = 0; i < count && !in.Failed(); ++i) {
            in.ReadInt32(); // record version
            in.SkipString();
            in.SkipStringList();
            in.SkipStringList();
        }
    }
    return in.EndCapture();
}

void Write(ArchiveWriter& out, const MetadataBlock& block)
{
    if (!block.Stored().IsEmpty()) {
        if (block.Stored().IsWriterForm())
            block.Stored().WriteTo(out);
        else
            WriteAnew(out, block);
        return;
    }
    const MetadataRecords& records = block.Records();
    out.WriteInt32(1);
    out.WriteInt32(1);
    out.WriteInt64(records.size());
    for (const MetadataRecord& record : records) {
        out.WriteInt32(1);
        out.WriteString(record.m_Gruppe);
        out.WriteStringList(record.m_Namen);
        out.WriteStringList(record.m_Werte);
    }
}

void WriteAnew(ArchiveWriter& out, const MetadataBlock& block)
{
    // Text by text, so that a block of millions of texts needs no more memory than its bytes.
    out.WriteInt32(1);
    out.WriteInt32(1);
    out.WriteInt64(block.RecordCount());
    MetadataReader reader(block);
    while (reader.NextRecord()) {
        out.WriteInt32(1);
        out.WriteString(reader.Group());
        for (int list = 0; list < 2; ++list) {
            const qsizetype count = reader.NextList();
            out.WriteListCount(count);
            for (qsizetype i = 0; i < count; ++i)
                out.WriteString(reader.NextText());
        }
    }
}

MetadataRecords Decode(const StoredBlock& stored)
{
    ArchiveReader in(stored.Bytes());
    in.ReadInt32(); // block version
    in.ReadInt32(); // list version
    const qint64 count = in.ReadInt64();
    MetadataRecords records;
    if (count <= 0 || !in.CanHold(count, kMinRecordBytes))
        return records;
    records.reserve(count);
    for (qint64 i = 0; i < count && !in.Failed(); ++i) {
        in.ReadInt32(); // record version
        MetadataRecord record;
        record.m_Gruppe = in.ReadString();
        // Records usually carry the same names (every GPS sample the same six): one shared copy.
        record.m_Namen = in.ReadSharedStringList();
        record.m_Werte = in.ReadStringList();
        records.append(std::move(record));
    }
    return records;
}

} // namespace MetadataBlockFormat
