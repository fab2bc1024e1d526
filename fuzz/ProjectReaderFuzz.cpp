#include "core/catalogue/EntryList.h"
#include "core/catalogue/MetadataReader.h"
#include "core/catalogue/ProjectFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QBuffer>
#include <QByteArray>

// Any input must either be refused cleanly or survive a write/read/write cycle: once the reader has
// accepted a project, what the writer makes of it must read back and write out to the same bytes.
// Metadata blocks kept as stored must decode to as many records as their header counts, walk text by
// text to the same records, and write from their decoded records what reads back as them.

namespace {

[[noreturn]] void Die(const char* what)
{
    std::fprintf(stderr, "fuzz_project_reader: %s\n", what);
    std::abort();
}

bool ReadAll(const QByteArray& bytes, EntryList& entries, qint64* failedAt)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        Die("cannot open the input buffer");
    return ProjectFile::Read(buffer, entries, failedAt);
}

QByteArray WriteAll(const EntryList& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !ProjectFile::Write(buffer, entries, nullptr))
        Die("writing to memory failed");
    buffer.close();
    return bytes;
}

MetadataRecords Walked(const MetadataBlock& block)
{
    MetadataRecords records;
    MetadataReader reader(block);
    while (reader.NextRecord()) {
        MetadataRecord record{reader.Group(), {}, {}};
        for (QStringList* list : {&record.m_Namen, &record.m_Werte}) {
            for (qsizetype n = reader.NextList(); n > 0; --n)
                list->append(reader.NextText());
        }
        records.append(std::move(record));
    }
    return records;
}

void CheckBlocks(const EntryList& entries)
{
    EntryList decoded(true);
    for (const CatalogueEntry* entry : entries) {
        for (const MetadataBlock* block : {&entry->m_Kameradaten, &entry->m_Geodaten}) {
            if (Walked(*block) != block->Records())
                Die("a stored block walks to other records than it decodes to");
            if (block->Records().size() != block->RecordCount())
                Die("a stored block decodes to another number of records than it counts");
        }
        auto copy = entry->Clone();
        copy->m_Kameradaten.SetRecords(entry->m_Kameradaten.Records());
        copy->m_Geodaten.SetRecords(entry->m_Geodaten.Records());
        decoded.Add(std::move(copy));
    }
    EntryList reread(true);
    qint64 failedAt = -1;
    if (!ReadAll(WriteAll(decoded), reread, &failedAt) || reread.GetSize() != entries.GetSize())
        Die("decoded records written out do not read back");
    for (qsizetype i = 0; i < entries.GetSize(); ++i) {
        if (reread[i]->m_Kameradaten.Records() != entries[i]->m_Kameradaten.Records() ||
            reread[i]->m_Geodaten.Records() != entries[i]->m_Geodaten.Records())
            Die("decoded records written out read back as others");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    EntryList first(true);
    qint64 failedAt = -1;
    if (!ReadAll(input, first, &failedAt)) {
        if (!first.IsEmpty())
            Die("a failed read left entries behind");
        if (failedAt < 0 || failedAt > qint64(size))
            Die("the failure offset lies outside the input");
        return 0;
    }

    CheckBlocks(first);
    const QByteArray written = WriteAll(first);
    EntryList second(true);
    if (!ReadAll(written, second, &failedAt))
        Die("the written project does not read back");
    if (second.GetSize() != first.GetSize())
        Die("the written project reads back with another number of entries");
    if (WriteAll(second) != written)
        Die("writing the project read back gives other bytes");
    return 0;
}
