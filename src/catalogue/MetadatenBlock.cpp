#include "catalogue/MetadatenBlock.h"

#include "catalogue/ArchiveReader.h"
#include "catalogue/ArchiveWriter.h"
#include "catalogue/Metadaten.h"
#include "catalogue/MetadatenPacker.h"

namespace MetadatenBlock {
namespace {

// The smallest record: version, an empty 8-bit group and two empty lists.
constexpr qint64 kMinRecordBytes = 4 + 1 + 2 + 2;

} // namespace

CStoredBlock Read(CArchiveReader& in, CMetadatenPacker& packer)
{
    // Nearly every block lies within the reader's buffer in the writer's forms: packed where it lies.
    CStoredBlock packed;
    const qsizetype size = packer.PackWhole(in.Buffered(), packed);
    if (size >= 0) {
        in.Skip(size);
        return packed;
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
    const QByteArrayView block = in.EndCapture();
    if (in.Failed())
        return {};
    return packer.Pack(block);
}

void Write(CArchiveWriter& out, const CMetadaten& block)
{
    if (!block.Stored().IsEmpty()) {
        block.Stored().WriteTo(out);
        return;
    }
    const CPropValueArray& records = block.Records();
    out.WriteInt32(1);
    out.WriteInt32(1);
    out.WriteInt64(records.size());
    for (const CPropValue& record : records) {
        out.WriteInt32(1);
        out.WriteString(record.m_Gruppe);
        out.WriteStringList(record.m_Namen);
        out.WriteStringList(record.m_Werte);
    }
}

CPropValueArray Decode(const CStoredBlock& stored)
{
    CArchiveReader in(stored.Bytes());
    in.ReadInt32(); // block version
    in.ReadInt32(); // list version
    const qint64 count = in.ReadInt64();
    CPropValueArray records;
    if (count <= 0 || !in.CanHold(count, kMinRecordBytes))
        return records;
    records.reserve(count);
    for (qint64 i = 0; i < count && !in.Failed(); ++i) {
        in.ReadInt32(); // record version
        CPropValue record;
        record.m_Gruppe = in.ReadString();
        // Records usually carry the same names (every GPS sample the same six): one shared copy.
        record.m_Namen = in.ReadSharedStringList();
        record.m_Werte = in.ReadStringList();
        records.append(std::move(record));
    }
    return records;
}

} // namespace MetadatenBlock
