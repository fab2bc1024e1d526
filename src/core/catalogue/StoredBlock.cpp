/*
 * Gives a packed metadata block back as its original bytes, either as a byte array or straight
 * into an archive. Both ways share one walk over the packed operations, which passes each run to
 * one of two callbacks, for raw bytes or for a wide text. The record count comes from the unpacked
 * header alone, so asking for it expands nothing.
 */
#include "core/catalogue/StoredBlock.h"

#include "core/catalogue/ArchiveWriter.h"
#include "core/catalogue/Latin1Utf16.h"

#include <algorithm>
#include <QtEndian>

namespace {

constexpr qsizetype kHeaderBytes = 4 + 4 + 8;
constexpr qsizetype kCountOffset = 8;

quint64 ReadCount(const char*& p)
{
    // Seven bits a byte, lowest group first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*p++);
        value |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

} // namespace

qint64 StoredBlock::RecordCount() const
{
    if (m_Size < kHeaderBytes)
        return 0;
    return std::max<qint64>(0, qFromLittleEndian<qint64>(m_Data + kCountOffset));
}

template <typename Raw, typename Latin1Text>
void StoredBlock::Expand(Raw&& raw, Latin1Text&& latin1Text) const
{
    if (m_Size == 0)
        return;
    const char* p = m_Data;
    const char* const end = p + m_Size;
    raw(p, kHeaderBytes);
    p += kHeaderBytes;
    while (p < end) {
        const char op = *p++;
        const auto value = qsizetype(ReadCount(p));
        if (op == opPiece) {
            const QByteArray& piece = m_Slab->Pieces().at(value);
            raw(piece.constData(), piece.size());
        } else {
            // Here the number counts payload bytes that must be skipped afterwards; a piece's
            // number is an index with nothing behind it.
            if (op == opBytes)
                raw(p, value);
            else
                latin1Text(p, value);
            p += value;
        }
    }
}

QByteArray StoredBlock::Bytes() const
{
    QByteArray bytes;
    bytes.reserve(m_Size);
    Expand([&](const char* data, qsizetype size) { bytes.append(data, size); },
           [&](const char* text, qsizetype length) {
               // A text of 5 characters becomes these 4 bytes and 10 bytes of UTF-16; the length
               // has to fit the single last byte.
               const char header[4] = {char(0xFF), char(0xFE), char(0xFF), char(length)};
               bytes.append(header, 4);
               const qsizetype at = bytes.size();
               bytes.resize(at + 2 * length);
               Latin1Utf16::Widen(text, length, bytes.data() + at);
           });
    return bytes;
}

void StoredBlock::WriteTo(ArchiveWriter& out) const
{
    Expand([&](const char* data, qsizetype size) { out.WriteRaw(data, size); },
           [&](const char* text, qsizetype length) { out.WriteLatin1String(QByteArrayView(text, length)); });
}
