#include "core/catalogue/MetadataBlock.h"

#include "core/catalogue/MetadataBlockFormat.h"

#include <memory>
#include <utility>

namespace {

const MetadataRecords& NoRecords()
{
    static const MetadataRecords none;
    return none;
}

} // namespace

MetadataBlock::MetadataBlock(const MetadataBlock& other) : m_Kind(other.m_Kind), m_Stored(other.m_Stored)
{
    if (const MetadataRecords* records = other.Decoded())
        m_Decoded.store(new MetadataRecords(*records), std::memory_order_relaxed);
}

MetadataBlock& MetadataBlock::operator=(const MetadataBlock& other)
{
    if (this != &other) {
        const MetadataRecords* records = other.Decoded();
        Reset(records ? new MetadataRecords(*records) : nullptr);
        m_Kind = other.m_Kind;
        m_Stored = other.m_Stored;
    }
    return *this;
}

MetadataBlock::~MetadataBlock()
{
    delete Decoded();
}

void MetadataBlock::Reset(MetadataRecords* records)
{
    delete m_Decoded.exchange(records, std::memory_order_acq_rel);
}

const MetadataRecords& MetadataBlock::Records() const
{
    if (const MetadataRecords* records = Decoded())
        return *records;
    if (m_Stored.IsEmpty())
        return NoRecords();
    auto decoded = std::make_unique<MetadataRecords>(MetadataBlockFormat::Decode(m_Stored));
    MetadataRecords* first = nullptr;
    if (m_Decoded.compare_exchange_strong(first, decoded.get(), std::memory_order_acq_rel,
                                          std::memory_order_acquire))
        return *decoded.release();
    return *first; // another thread decoded the block meanwhile
}

qsizetype MetadataBlock::RecordCount() const
{
    if (const MetadataRecords* records = Decoded())
        return records->size();
    return qsizetype(m_Stored.RecordCount());
}

void MetadataBlock::SetRecords(MetadataRecords records)
{
    m_Stored = StoredBlock();
    Reset(new MetadataRecords(std::move(records)));
}

MetadataRecords& MetadataBlock::EditRecords()
{
    if (!Decoded())
        Reset(new MetadataRecords(m_Stored.IsEmpty() ? MetadataRecords()
                                                     : MetadataBlockFormat::Decode(m_Stored)));
    m_Stored = StoredBlock();
    return *Decoded();
}

void MetadataBlock::SetStored(StoredBlock stored)
{
    if (Decoded()) // an exchange for every block of a project costs more than this test
        Reset(nullptr);
    m_Stored = std::move(stored);
}
