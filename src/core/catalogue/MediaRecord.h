#pragma once

#include "core/catalogue/DecodedOnce.h"
#include "core/catalogue/MediaProperties.h"
#include "core/catalogue/StoredSlab.h"

#include <memory>
#include <QByteArrayView>

// An entry's media properties: none, a record, or the bytes a project stored it as. A record read
// from a project stays in its stored form, in a slab of the project, until something asks for it;
// a large project thus loads without a heap block and some twenty texts per entry. Until the record
// is edited, saving writes the stored bytes back as they were.
//
// Threads: const members may run on several threads at once; the first decode is published
// atomically and a thread that loses the race drops its own copy. A non-const member must not run
// while any other member runs on the same record.
class MediaRecord
{
public:
    explicit operator bool() const { return !m_Stored.isEmpty() || m_Decoded.Value(); }
    // The properties, decoded from the stored bytes on the first call; null when there are none.
    // Valid until the next non-const call.
    const MediaProperties* Get() const;
    const MediaProperties* operator->() const { return Get(); }
    const MediaProperties& operator*() const { return *Get(); }
    // The same without keeping a decoded copy: for passing over many records once (an export), a
    // record still stored is decoded into `scratch`, which is returned then.
    const MediaProperties* Peek(MediaProperties& scratch) const;

    // The properties to change in place, empty ones if there were none; written from them from now on.
    MediaProperties& Edit();
    void Set(MediaProperties properties);
    void Clear();

    // The properties if they are decoded or set already, else null; decodes nothing.
    const MediaProperties* Decoded() const { return m_Decoded.Value(); }
    // The bytes the record was read from (see MediaRecordFormat); empty when it is written from its
    // properties.
    QByteArrayView Stored() const { return m_Stored; }
    // The slab the stored bytes lie in: whoever keeps it may read them on another thread.
    const std::shared_ptr<const StoredSlab>& Slab() const { return m_Slab; }
    // Takes bytes that the project reader has checked, lying in `slab`.
    void SetStored(std::shared_ptr<const StoredSlab> slab, QByteArrayView bytes);

private:
    std::shared_ptr<const StoredSlab> m_Slab;
    QByteArrayView m_Stored;
    DecodedOnce<MediaProperties> m_Decoded; // none until decoded or set
};
