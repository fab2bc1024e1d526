#include "core/catalogue/MetadataPacker.h"

#include "core/catalogue/Latin1Utf16.h"
#include "core/catalogue/MetadataBlock.h"

#include <algorithm>
#include <cstring>
#include <QtEndian>

namespace {

constexpr qsizetype kHeaderBytes = 4 + 4 + 8;
constexpr qsizetype kCountOffset = 8;
// Shorter lists cost less as they are than as a shared piece; longer ones are rare enough not to pay
// for being remembered.
constexpr qsizetype kMinSharedList = 32;
constexpr qsizetype kMaxSharedList = 64 * 1024;
constexpr qsizetype kRecentListCount = 16;
constexpr qsizetype kMaxNumber = 10; // a 64-bit number in groups of 7 bits
constexpr qsizetype kFirstBuffer = 64 * 1024;
constexpr qsizetype kMaxKeptBuffer = 1024 * 1024;

// Whether `block` is exactly what the writer writes for the records it holds: versions 1, every text
// wide and every length and count in the shortest form that holds it. Walks the block without making
// anything, however many texts it holds.
bool IsWriterForm(QByteArrayView block)
{
    const auto* p = reinterpret_cast<const uchar*>(block.data());
    const uchar* const end = p + block.size();
    const auto take = [&](qsizetype bytes) {
        if (end - p < bytes)
            return false;
        p += bytes;
        return true;
    };
    const auto text = [&] {
        if (end - p < 4 || p[0] != 0xFF || p[1] != 0xFE || p[2] != 0xFF)
            return false;
        p += 3;
        quint64 length = *p++;
        if (length == 0xFF) {
            if (end - p < 2)
                return false;
            length = qFromLittleEndian<quint16>(p);
            p += 2;
            if (length == 0xFFFF) {
                if (end - p < 4)
                    return false;
                length = qFromLittleEndian<quint32>(p);
                p += 4;
                if (length < 0xFFFE || length == 0xFFFFFFFFu)
                    return false;
            } else if (length < 0xFF || length > 0xFFFD) {
                return false;
            }
        }
        return length <= quint64(end - p) / 2 && take(qsizetype(length) * 2);
    };
    const auto list = [&] {
        if (end - p < 2)
            return false;
        quint64 count = qFromLittleEndian<quint16>(p);
        p += 2;
        if (count == 0xFFFF) {
            if (end - p < 4)
                return false;
            count = qFromLittleEndian<quint32>(p);
            p += 4;
            if (count < 0xFFFF)
                return false;
        }
        for (quint64 i = 0; i < count; ++i) {
            if (!text())
                return false;
        }
        return true;
    };
    if (end - p < kHeaderBytes || qFromLittleEndian<qint32>(p) != 1 || qFromLittleEndian<qint32>(p + 4) != 1)
        return false;
    const qint64 count = qFromLittleEndian<qint64>(p + kCountOffset);
    p += kHeaderBytes;
    if (count < 0)
        return false;
    for (qint64 i = 0; i < count; ++i) {
        if (end - p < 4 || qFromLittleEndian<qint32>(p) != 1)
            return false;
        p += 4;
        if (!text() || !list() || !list())
            return false;
    }
    return p == end;
}

// The header the writer puts before no records.
bool IsWrittenEmpty(QByteArrayView block)
{
    static const char empty[kHeaderBytes] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return block.size() == kHeaderBytes && std::memcmp(block.data(), empty, kHeaderBytes) == 0;
}

} // namespace

MetadataPacker::MetadataPacker()
    : m_Pieces(std::make_shared<StoredPieces>()), m_Arena(m_Pieces), m_Buffer(kFirstBuffer, Qt::Uninitialized)
{}

void MetadataPacker::StartOutput()
{
    m_Out = m_Buffer.data();
    m_OutEnd = m_Out + m_Buffer.size();
}

StoredBlock MetadataPacker::Pack(QByteArrayView block)
{
    m_In = block.data();
    m_InEnd = m_In + block.size();
    if (IsWrittenEmpty(block))
        return {};
    if (PackBlock() && m_In == m_InEnd)
        return Packed();
    // Lengths or counts in their longer forms: kept as they are, written straight into the slab, as
    // such a block may be large.
    const qsizetype rest = block.size() - kHeaderBytes;
    char number[kMaxNumber];
    const qsizetype numberSize = PutNumber(number, quint64(rest)) - number;
    const qsizetype size = kHeaderBytes + 1 + numberSize + rest;
    char* const place = m_Arena.Place(size);
    char* out = place;
    std::memcpy(out, block.data(), kHeaderBytes);
    out += kHeaderBytes;
    *out++ = StoredBlock::opBytes;
    std::memcpy(out, number, size_t(numberSize));
    std::memcpy(out + numberSize, block.data() + kHeaderBytes, size_t(rest));
    return StoredBlock(m_Arena.Slab(), place, size, IsWriterForm(block));
}

StoredBlock MetadataPacker::Packed()
{
    const qsizetype size = m_Out - m_Buffer.constData();
    char* place = m_Arena.Place(size);
    std::memcpy(place, m_Buffer.constData(), size_t(size));
    if (m_Buffer.size() > kMaxKeptBuffer) // after a large block
        m_Buffer = QByteArray(kFirstBuffer, Qt::Uninitialized);
    return StoredBlock(m_Arena.Slab(), place, size, m_WriterForm);
}

void MetadataPacker::PackInto(MetadataBlock& target, QByteArrayView block)
{
    target.SetStored(Pack(block));
}

bool MetadataPacker::PackBlock()
{
    StartOutput();
    if (m_InEnd - m_In < kHeaderBytes)
        return false;
    const qint64 count = qFromLittleEndian<qint64>(m_In + kCountOffset);
    // The writer writes versions 1 and the number of records (a negative count reads as none).
    m_WriterForm =
        qFromLittleEndian<qint32>(m_In) == 1 && qFromLittleEndian<qint32>(m_In + 4) == 1 && count >= 0;
    std::memcpy(Room(kHeaderBytes), m_In, kHeaderBytes);
    m_Out += kHeaderBytes;
    m_In += kHeaderBytes;
    m_BytesFrom = m_In;
    for (qint64 i = 0; i < count; ++i) {
        if (m_InEnd - m_In < 4)
            return false;
        m_WriterForm = m_WriterForm && qFromLittleEndian<qint32>(m_In) == 1;
        m_In += 4; // record version
        if (!PackText(true) || !PackNames() || !PackList(true))
            return false;
    }
    PutBytes(m_In);
    return true;
}

bool MetadataPacker::PackText(bool pack)
{
    if (m_In == m_InEnd)
        return false;
    const auto* text = reinterpret_cast<const uchar*>(m_In);
    if (text[0] < 0xFF) { // 8-bit characters with a one-byte length, which the writer writes wide
        if (m_InEnd - m_In < 1 + text[0])
            return false;
        m_WriterForm = false;
        m_In += 1 + text[0];
        return true;
    }
    // Wide marker and a one-byte length, UTF-16 little-endian: the writer's form of a short text.
    if (m_InEnd - m_In < 4 || text[1] != 0xFE || text[2] != 0xFF || text[3] == 0xFF)
        return false;
    const qsizetype length = text[3];
    if (m_InEnd - m_In < 4 + 2 * length)
        return false;
    const uchar* characters = text + 4;
    if (pack && Latin1Utf16::IsLatin1(characters, length)) {
        // Written here rather than through PutBytes() and PutOp(): this runs for nearly every text.
        const qsizetype raw = m_In - m_BytesFrom;
        char* out = Room(2 * (1 + kMaxNumber) + raw + length);
        if (raw > 0) {
            *out++ = StoredBlock::opBytes;
            out = PutNumber(out, quint64(raw));
            std::memcpy(out, m_BytesFrom, size_t(raw));
            out += raw;
        }
        *out++ = StoredBlock::opLatin1Text;
        out = PutNumber(out, quint64(length));
        Latin1Utf16::Narrow(characters, length, out);
        m_Out = out + length;
        m_BytesFrom = m_In + 4 + 2 * length;
    }
    m_In += 4 + 2 * length;
    return true;
}

bool MetadataPacker::PackList(bool pack)
{
    if (m_InEnd - m_In < 2)
        return false;
    const quint16 count = qFromLittleEndian<quint16>(m_In);
    if (count == 0xFFFF) // a 32-bit count follows
        return false;
    m_In += 2;
    for (quint16 i = 0; i < count; ++i) {
        if (!PackText(pack))
            return false;
    }
    return true;
}

bool MetadataPacker::PackNames()
{
    const char* from = m_In;
    // Bytes equal to a whole list met before read as that list, so a repeated list needs no walk.
    qsizetype piece = RepeatedPiece();
    if (piece < 0) {
        const bool blockSoFar = m_WriterForm;
        m_WriterForm = true;
        if (!PackList(false))
            return false;
        // Only lists in the writer's form are shared, so that a list found again is in that form too.
        if (m_WriterForm)
            piece = SharedPiece(QByteArrayView(from, m_In - from));
        m_WriterForm = m_WriterForm && blockSoFar;
    }
    if (piece >= 0) {
        PutBytes(from);
        PutOp(StoredBlock::opPiece, quint64(piece));
        m_BytesFrom = m_In;
    }
    return true;
}

void MetadataPacker::Grow(qsizetype size)
{
    const qsizetype used = m_Out - m_Buffer.constData();
    m_Buffer.resize(std::max(used + size, 2 * m_Buffer.size() + 4096));
    m_Out = m_Buffer.data() + used;
    m_OutEnd = m_Buffer.data() + m_Buffer.size();
}

void MetadataPacker::PutOp(char op, quint64 value)
{
    char* out = Room(1 + kMaxNumber);
    *out++ = op;
    m_Out = PutNumber(out, value);
}

void MetadataPacker::PutBytes(const char* upTo)
{
    const qsizetype size = upTo - m_BytesFrom;
    if (size <= 0)
        return;
    PutOp(StoredBlock::opBytes, quint64(size));
    std::memcpy(Room(size), m_BytesFrom, size_t(size));
    m_Out += size;
    m_BytesFrom = upTo;
}

qsizetype MetadataPacker::RepeatedPiece()
{
    for (qsizetype recent = 0; recent < m_RecentLists.size(); ++recent) {
        const RecentList& list = m_RecentLists.at(recent);
        const qsizetype size = list.bytes.size();
        if (list.piece >= 0 && m_InEnd - m_In >= size &&
            std::memcmp(list.bytes.constData(), m_In, size_t(size)) == 0) {
            m_In += size;
            if (recent > 0)
                m_RecentLists.move(recent, 0);
            return m_RecentLists.constFirst().piece;
        }
    }
    return -1;
}

qsizetype MetadataPacker::SharedPiece(QByteArrayView list)
{
    if (list.size() < kMinSharedList || list.size() > kMaxSharedList)
        return -1;
    qsizetype recent = 0;
    for (; recent < m_RecentLists.size(); ++recent) {
        const QByteArray& bytes = m_RecentLists.at(recent).bytes;
        if (bytes.size() == list.size() &&
            std::memcmp(bytes.constData(), list.data(), size_t(list.size())) == 0)
            break;
    }
    if (recent == m_RecentLists.size()) {
        // Remembered; shared only once it comes round again.
        if (m_RecentLists.size() == kRecentListCount)
            m_RecentLists.removeLast();
        m_RecentLists.prepend({list.toByteArray()});
        return -1;
    }
    if (recent > 0)
        m_RecentLists.move(recent, 0);
    RecentList& found = m_RecentLists.first();
    if (found.piece < 0) {
        found.piece = m_Pieces->size();
        m_Pieces->append(found.bytes);
    }
    return found.piece;
}
