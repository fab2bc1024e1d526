#include "core/catalogue/MediaRecord.h"

#include "core/catalogue/MediaRecordFormat.h"

#include <utility>

MediaRecord::MediaRecord(const MediaRecord& other) : m_Slab(other.m_Slab), m_Stored(other.m_Stored)
{
    if (const MediaProperties* properties = other.Decoded())
        m_Decoded.store(new MediaProperties(*properties), std::memory_order_relaxed);
}

MediaRecord& MediaRecord::operator=(const MediaRecord& other)
{
    if (this != &other) {
        const MediaProperties* properties = other.Decoded();
        Reset(properties ? new MediaProperties(*properties) : nullptr);
        m_Slab = other.m_Slab;
        m_Stored = other.m_Stored;
    }
    return *this;
}

MediaRecord::~MediaRecord()
{
    delete Decoded();
}

void MediaRecord::Reset(MediaProperties* properties)
{
    delete m_Decoded.exchange(properties, std::memory_order_acq_rel);
}

const MediaProperties* MediaRecord::Get() const
{
    if (const MediaProperties* properties = Decoded())
        return properties;
    if (m_Stored.isEmpty())
        return nullptr;
    auto decoded = std::make_unique<MediaProperties>(MediaRecordFormat::Decode(m_Stored));
    MediaProperties* first = nullptr;
    if (m_Decoded.compare_exchange_strong(first, decoded.get(), std::memory_order_acq_rel,
                                          std::memory_order_acquire))
        return decoded.release();
    return first; // another thread decoded the record meanwhile
}

const MediaProperties* MediaRecord::Peek(MediaProperties& scratch) const
{
    if (const MediaProperties* properties = Decoded())
        return properties;
    if (m_Stored.isEmpty())
        return nullptr;
    MediaRecordFormat::DecodeInto(m_Stored, scratch);
    return &scratch;
}

MediaProperties& MediaRecord::Edit()
{
    if (!Decoded())
        Reset(new MediaProperties(m_Stored.isEmpty() ? MediaProperties()
                                                     : MediaRecordFormat::Decode(m_Stored)));
    m_Slab.reset();
    m_Stored = {};
    return *Decoded();
}

void MediaRecord::Set(MediaProperties properties)
{
    m_Slab.reset();
    m_Stored = {};
    Reset(new MediaProperties(std::move(properties)));
}

void MediaRecord::Clear()
{
    m_Slab.reset();
    m_Stored = {};
    Reset(nullptr);
}

void MediaRecord::SetStored(std::shared_ptr<const StoredSlab> slab, QByteArrayView bytes)
{
    if (Decoded()) // an exchange for every entry of a project costs more than this test
        Reset(nullptr);
    m_Slab = std::move(slab);
    m_Stored = bytes;
}
