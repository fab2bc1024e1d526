#pragma once

#include "catalogue/PropValue.h"
#include "catalogue/StoredBlock.h"

class CArchiveReader;
class CArchiveWriter;
class CMetadaten;

// The stored form of a metadata block: block version, list version, a 64-bit record count, then per
// record its version, the group text, the list of names and the list of values.
namespace MetadatenBlock {

// The bytes of the next block, checked the way decoding it reads it: a length that runs past the end
// of the data fails the reader where decoding would have failed. Valid until the next read; empty when
// the reader failed.
QByteArrayView Read(CArchiveReader& in);
// The stored bytes when the block has them, else the block encoded from its records.
void Write(CArchiveWriter& out, const CMetadaten& block);

CPropValueArray Decode(const CStoredBlock& stored);

} // namespace MetadatenBlock
