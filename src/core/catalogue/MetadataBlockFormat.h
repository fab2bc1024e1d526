#pragma once

#include "core/catalogue/MetadataRecord.h"
#include "core/catalogue/StoredBlock.h"

class ArchiveReader;
class ArchiveWriter;
class MetadataBlock;

// The stored form of a metadata block: block version, list version, a 64-bit record count, then per
// record its version, the group text, the list of names and the list of values.
namespace MetadataBlockFormat {

// The bytes of the next block, checked the way decoding it reads it: a length that runs past the end
// of the data fails the reader where decoding would have failed. Valid until the next read; empty when
// the reader failed.
QByteArrayView Read(ArchiveReader& in);
// The stored bytes when the block has them in the writer's form, else the block encoded as the writer
// writes it.
void Write(ArchiveWriter& out, const MetadataBlock& block);
// A stored block in the writer's form, walked text by text without decoding it into records.
void WriteAnew(ArchiveWriter& out, const MetadataBlock& block);

MetadataRecords Decode(const StoredBlock& stored);

} // namespace MetadataBlockFormat
