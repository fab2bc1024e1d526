#pragma once

#include "core/catalogue/DecodedOnce.h"
#include "core/catalogue/MetadataRecord.h"
#include "core/catalogue/StoredBlock.h"

// A block of metadata records: kind 1 holds camera data, kind 2 geo data (one record per GPS sample).
//
// A block read from a project keeps the bytes it was stored as (checked while loading) and decodes
// them on the first call of Records(); a large project thus loads without building thousands of texts
// per entry that most sessions never look at. Until the records are replaced or edited, saving writes
// the stored bytes back as they were.
//
// Threads: const members may run on several threads at once; the first decode is published
// atomically and a thread that loses the race drops its own copy. A non-const member must not run
// while any other member runs on the same block. A reference from Records() stays valid until the
// next non-const call.
class MetadataBlock
{
public:
    enum Kind : qint32
    {
        kamera = 1,
        geo = 2
    };

    explicit MetadataBlock(qint32 kind) : m_Kind(kind) {}

    qint32 Kind() const { return m_Kind; }
    // The records, decoded from the stored bytes on the first call.
    const MetadataRecords& Records() const;
    // Without decoding: stored blocks carry their count in front.
    qsizetype RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }

    // Replaces the records; the block is written from them from now on.
    void SetRecords(MetadataRecords records);
    // The records to change in place; the block is written from them from now on.
    MetadataRecords& EditRecords();

    // The bytes the block was read from; empty when it is written from its records.
    const StoredBlock& Stored() const { return m_Stored; }
    // Takes a block that the project reader has checked.
    void SetStored(StoredBlock stored);

private:
    qint32 m_Kind;
    StoredBlock m_Stored;
    // None until decoded, or until records are set on a block that was not read.
    DecodedOnce<MetadataRecords> m_Decoded;
};
