/*
 * Keeps a block of records as stored bytes, as decoded records or as both, and decodes only when
 * the records are asked for. Several threads may call Records at once: an atomic pointer publishes
 * the first decoded copy. Replacing or editing one form drops the other, so neither goes stale.
 * Calls that replace the records delete the old ones, which ends references handed out earlier.
 */
#include "catalogue/Metadaten.h"

#include "catalogue/MetadatenBlock.h"

#include <memory>
#include <utility>

namespace {

const CPropValueArray& NoRecords()
{
    static const CPropValueArray none;
    return none;
}

} // namespace

CMetadaten::CMetadaten(const CMetadaten& other) : m_Kind(other.m_Kind), m_Stored(other.m_Stored)
{
    // Relaxed order is enough, as no other thread can see this object while it is being
    // constructed.
    if (const CPropValueArray* records = other.Decoded())
        m_Decoded.store(new CPropValueArray(*records), std::memory_order_relaxed);
}

CMetadaten& CMetadaten::operator=(const CMetadaten& other)
{
    if (this != &other) {
        const CPropValueArray* records = other.Decoded();
        Reset(records ? new CPropValueArray(*records) : nullptr);
        m_Kind = other.m_Kind;
        m_Stored = other.m_Stored;
    }
    return *this;
}

CMetadaten::~CMetadaten()
{
    delete Decoded();
}

void CMetadaten::Reset(CPropValueArray* records)
{
    delete m_Decoded.exchange(records, std::memory_order_acq_rel);
}

const CPropValueArray& CMetadaten::Records() const
{
    if (const CPropValueArray* records = Decoded())
        return *records;
    if (m_Stored.IsEmpty())
        return NoRecords();
    auto decoded = std::make_unique<CPropValueArray>(MetadatenBlock::Decode(m_Stored));
    CPropValueArray* first = nullptr;
    // Two threads may decode at the same time. The first to exchange hands its copy over to the
    // object; for the other, `first` receives the winner's pointer and the unique_ptr frees the
    // surplus copy.
    if (m_Decoded.compare_exchange_strong(first, decoded.get(), std::memory_order_acq_rel,
                                          std::memory_order_acquire))
        return *decoded.release();
    return *first; // another thread decoded the block meanwhile
}

qsizetype CMetadaten::RecordCount() const
{
    if (const CPropValueArray* records = Decoded())
        return records->size();
    return qsizetype(m_Stored.RecordCount());
}

void CMetadaten::SetRecords(CPropValueArray records)
{
    // MetadatenBlock::Write prefers stored bytes, so keeping them would save the old records.
    m_Stored = CStoredBlock();
    Reset(new CPropValueArray(std::move(records)));
}

CPropValueArray& CMetadaten::EditRecords()
{
    // Decoding has to come before the stored bytes are cleared, since they may be the only source
    // of the records.
    if (!Decoded())
        Reset(new CPropValueArray(m_Stored.IsEmpty() ? CPropValueArray() : MetadatenBlock::Decode(m_Stored)));
    m_Stored = CStoredBlock();
    return *Decoded();
}

void CMetadaten::SetStored(CStoredBlock stored)
{
    if (Decoded()) // an exchange for every block of a project costs more than this test
        Reset(nullptr);
    m_Stored = std::move(stored);
}
