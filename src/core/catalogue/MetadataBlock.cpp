/*
 * Serves records from the decoded list if there is one, else from the stored bytes. Records()
 * keeps those bytes after decoding, while SetRecords() and EditRecords() drop them.
 */
#include "core/catalogue/MetadataBlock.h"

#include "core/catalogue/MetadataBlockFormat.h"

#include <utility>

namespace {

const MetadataRecords& NoRecords()
{
    // Shared by all blocks without records, so that Records() can return a reference.
    static const MetadataRecords none;
    return none;
}

} // namespace

const MetadataRecords& MetadataBlock::Records() const
{
    if (const MetadataRecords* records = m_Decoded.Value())
        return *records;
    if (m_Stored.IsEmpty())
        return NoRecords();
    return m_Decoded.Get([this] { return MetadataBlockFormat::Decode(m_Stored); });
}

qsizetype MetadataBlock::RecordCount() const
{
    if (const MetadataRecords* records = m_Decoded.Value())
        return records->size();
    return qsizetype(m_Stored.RecordCount());
}

void MetadataBlock::SetRecords(MetadataRecords records)
{
    m_Stored = StoredBlock();
    m_Decoded.Reset(new MetadataRecords(std::move(records)));
}

MetadataRecords& MetadataBlock::EditRecords()
{
    if (!m_Decoded.Value())
        m_Decoded.Reset(new MetadataRecords(m_Stored.IsEmpty() ? MetadataRecords()
                                                               : MetadataBlockFormat::Decode(m_Stored)));
    // Dropped only after decoding has read them; if kept, saving would write the old bytes and
    // lose the changes.
    m_Stored = StoredBlock();
    return *m_Decoded.Value();
}

// A decoded list left in place would hide the new bytes, as Records() and RecordCount() look there
// first.
void MetadataBlock::SetStored(StoredBlock stored)
{
    if (m_Decoded.Value()) // an exchange for every block of a project costs more than this test
        m_Decoded.Reset();
    m_Stored = std::move(stored);
}
