/*
 * Keeps a record as stored bytes, as a decoded object or as both, and decodes on demand. Get()
 * leaves the bytes in place, so saving can still copy them. Edit() and Set() drop them, which
 * makes the decoded object the only source.
 */
#include "core/catalogue/MediaRecord.h"

#include "core/catalogue/MediaRecordFormat.h"

#include <utility>

const MediaProperties* MediaRecord::Get() const
{
    if (const MediaProperties* properties = m_Decoded.Value())
        return properties;
    if (m_Stored.isEmpty())
        return nullptr;
    return &m_Decoded.Get([this] { return MediaRecordFormat::Decode(m_Stored); });
}

const MediaProperties* MediaRecord::Peek(MediaProperties& scratch) const
{
    if (const MediaProperties* properties = m_Decoded.Value())
        return properties;
    if (m_Stored.isEmpty())
        return nullptr;
    // A later Peek() with the same scratch may overwrite this result.
    MediaRecordFormat::DecodeInto(m_Stored, scratch);
    return &scratch;
}

MediaProperties& MediaRecord::Edit()
{
    if (!m_Decoded.Value())
        m_Decoded.Reset(new MediaProperties(m_Stored.isEmpty() ? MediaProperties()
                                                               : MediaRecordFormat::Decode(m_Stored)));
    // Released only after Decode() above has read m_Stored, which points into the slab.
    m_Slab.reset();
    m_Stored = {};
    return *m_Decoded.Value();
}

void MediaRecord::Set(MediaProperties properties)
{
    m_Slab.reset();
    m_Stored = {};
    m_Decoded.Reset(new MediaProperties(std::move(properties)));
}

void MediaRecord::Clear()
{
    m_Slab.reset();
    m_Stored = {};
    m_Decoded.Reset();
}

// An old decoded object left here would hide the new bytes from Get().
void MediaRecord::SetStored(std::shared_ptr<const StoredSlab> slab, QByteArrayView bytes)
{
    if (m_Decoded.Value()) // an exchange for every entry of a project costs more than this test
        m_Decoded.Reset();
    m_Slab = std::move(slab);
    m_Stored = bytes;
}
