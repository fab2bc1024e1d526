#pragma once

#include <QByteArrayView>

class ArchiveReader;
class ArchiveWriter;
class MediaRecord;
struct MediaProperties;
class SlabArena;

// The stored form of an entry's media properties: the record version (1 to 3; the writer writes 3),
// then the properties as numbers and texts, version 2 adding the file's modification date and
// version 3 its name.
namespace MediaRecordFormat {

constexpr qint32 kVersion = 3;

// Reads the next record into `record`. A record exactly as the writer writes it is checked, copied into
// `arena` as it is and decoded when first asked for; without an arena, or in another form (an older
// version, 8-bit texts), it is decoded now, texts equal to those of `previous` sharing its copies, and
// saving writes it anew.
void Read(ArchiveReader& in, MediaRecord& record, const MediaRecord& previous, SlabArena* arena);
// The stored bytes when the record has them, else the record encoded from its properties.
void Write(ArchiveWriter& out, const MediaRecord& record);

MediaProperties Decode(QByteArrayView stored);
// The same into `m`, reusing the memory of its texts.
void DecodeInto(QByteArrayView stored, MediaProperties& m);

} // namespace MediaRecordFormat
