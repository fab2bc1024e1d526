/*
 * Decodes numbers, length-prefixed texts and text lists from a device or a byte array. Reading
 * moves m_Pos towards m_End within m_Buffer; Fill carries the unread rest to the front and tops it
 * up from the device, while ReadRaw takes large blocks past the buffer. Lengths found in the data
 * go through CanHold before memory is allocated for them. A failure is final: Fail empties the
 * window, and later checks refuse as well. Between BeginCapture and EndCapture the raw bytes
 * passed over are kept, also across refills.
 */
#include "core/catalogue/ArchiveReader.h"

#include "core/platform/Ansi.h"

#include <algorithm>
#include <QIODevice>
#include <utility>

namespace {

// Both the least amount a refill aims for and the size from which ReadRaw bypasses the buffer.
constexpr qint64 kChunk = 1 << 20;
constexpr qsizetype kRecentTextSlots = 4096; // a power of two
constexpr qint64 kMaxSharedLength = 128;
constexpr qsizetype kRecentListCount = 8;

// Qt's general hash is several times slower on short keys; a collision here only costs an allocation.
quint64 HashBytes(const char* data, size_t size)
{
    constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ull;
    quint64 hash = size * kMultiplier;
    for (; size >= 8; data += 8, size -= 8) {
        quint64 word;
        std::memcpy(&word, data, 8);
        hash = (hash ^ word) * kMultiplier;
        // Multiplying carries changes only towards the high bits, but the table slot is taken from
        // the low ones, so the high half is folded back.
        hash ^= hash >> 32;
    }
    // The last 0 to 7 bytes, padded with zeros. The size in the starting value keeps keys apart
    // that differ only in trailing zero bytes.
    quint64 tail = 0;
    std::memcpy(&tail, data, size);
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> 29);
}

} // namespace

ArchiveReader::ArchiveReader(QIODevice& device) : m_Device(&device)
{
    if (device.isSequential()) {
        // Without a size the lengths could not be checked before allocating: read it all first.
        m_Buffer = device.readAll();
    } else {
        // Counted from the current position, since the archive may start inside the device; a
        // position behind the end gives 0.
        m_DeviceRemaining = std::max<qint64>(0, device.size() - device.pos());
    }
    m_Begin = m_Pos = m_Buffer.constData();
    m_End = m_Begin + m_Buffer.size();
}

// m_Buffer holds its own reference to the bytes, so the pointers stay valid when the caller's
// array goes away.
ArchiveReader::ArchiveReader(const QByteArray& bytes) : m_Buffer(bytes), m_ShareTexts(false)
{
    m_Begin = m_Pos = m_Buffer.constData();
    m_End = m_Begin + m_Buffer.size();
}

void ArchiveReader::Fail()
{
    m_Failed = true;
    // The consumed count is settled before the pointers are cleared. A second call adds 0, so
    // failing twice does no harm.
    m_Consumed += m_Pos - m_Begin;
    m_Begin = m_Pos = m_End = nullptr;
    m_DeviceRemaining = 0;
}

// Whether `count` items of at least `minBytes` each can still follow. A refusal also fails the
// reader, so a corrupt length ends the reading instead of causing a huge allocation. Zero items
// pass; negative counts and overflowing products do not.
bool ArchiveReader::CanHold(qint64 count, qint64 minBytes)
{
    // Called for every text read, so a multiplication rather than a division.
    qint64 bytes = 0;
    if (m_Failed || count < 0 || qMulOverflow(count, minBytes, &bytes) || bytes > Remaining()) {
        Fail();
        return false;
    }
    return true;
}

bool ArchiveReader::Fill(qint64 count)
{
    if (m_Failed || !m_Device || count > Remaining()) {
        Fail();
        return false;
    }
    // Must come before the unread bytes are moved, which overwrites the captured ones.
    KeepCaptured();
    const qint64 buffered = m_End - m_Pos;
    // Tops the buffer up to a whole chunk, or to `count` if that is more, but never past the
    // device's end: with 1 byte unread, 4 needed and 3,000,000 left in the device, 1,048,575 are
    // read.
    const qint64 wanted = std::min(std::max(count, kChunk) - buffered, m_DeviceRemaining);
    m_Consumed += m_Pos - m_Begin;
    if (m_Buffer.size() < buffered + wanted) {
        QByteArray next(std::max(buffered + wanted, kChunk), Qt::Uninitialized);
        std::memcpy(next.data(), m_Pos, size_t(buffered));
        m_Buffer.swap(next);
    } else {
        std::memmove(m_Buffer.data(), m_Pos, size_t(buffered));
    }
    char* data = m_Buffer.data();
    qint64 have = buffered;
    // A device may deliver less than asked for, so reading goes on until the amount is complete.
    while (have < buffered + wanted) {
        const qint64 got = m_Device->read(data + have, buffered + wanted - have);
        if (got <= 0) {
            // The old pointers may refer to a buffer already replaced. Equal m_Begin and m_Pos
            // also keep Fail from counting consumed bytes twice.
            m_Begin = m_Pos = data;
            m_End = data + have;
            Fail();
            return false;
        }
        have += got;
    }
    m_DeviceRemaining -= wanted;
    m_Begin = m_Pos = m_CaptureFrom = data;
    m_End = data + have;
    return true;
}

void ArchiveReader::KeepCaptured()
{
    if (m_Capturing) {
        m_Captured.append(m_CaptureFrom, m_Pos - m_CaptureFrom);
        m_CaptureFrom = m_Pos;
    }
}

void ArchiveReader::BeginCapture()
{
    m_Capturing = true;
    m_CaptureFrom = m_Pos;
    m_Captured = QByteArray(); // frees what a large capture before took
}

// The view points into m_Buffer or m_Captured, so it must be used before the next refill or
// BeginCapture. After a failure it is empty.
QByteArrayView ArchiveReader::EndCapture()
{
    m_Capturing = false;
    if (m_Failed)
        return {};
    if (m_Captured.isEmpty())
        return QByteArrayView(m_CaptureFrom, m_Pos - m_CaptureFrom);
    // Bytes that did not fit the buffer were gathered piece by piece.
    m_Captured.append(m_CaptureFrom, m_Pos - m_CaptureFrom);
    m_CaptureFrom = m_Pos;
    return m_Captured;
}

bool ArchiveReader::ReadRaw(void* destination, qint64 count)
{
    if (m_Failed || count > Remaining()) {
        Fail();
        return false;
    }
    auto* out = static_cast<char*>(destination);
    const qint64 buffered = std::min<qint64>(m_End - m_Pos, count);
    std::memcpy(out, m_Pos, size_t(buffered));
    m_Pos += buffered;
    qint64 done = buffered;
    if (done == count)
        return true;
    // A small remainder goes through the buffer, so that the reads after it find their bytes there
    // too.
    if (count - done < kChunk) {
        if (!Fill(count - done))
            return false;
        std::memcpy(out + done, m_Pos, size_t(count - done));
        m_Pos += count - done;
        return true;
    }
    // A large block goes straight from the device into its destination.
    KeepCaptured();
    while (done < count) {
        const qint64 got = m_Device->read(out + done, count - done);
        if (got <= 0) {
            Fail();
            return false;
        }
        // These bytes never pass through m_Buffer, so KeepCaptured would miss them. It ran before
        // the loop, which keeps the capture in order.
        if (m_Capturing)
            m_Captured.append(out + done, got);
        done += got;
        m_Consumed += got;
        m_DeviceRemaining -= got;
    }
    return true;
}

double ArchiveReader::ReadDouble()
{
    const quint64 bits = Read<quint64>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Each length field that is all ones hands over to the next wider one: byte, word, 32 bits, 64
// bits. A first word of 0xFFFE marks two-byte characters, and the length starts again with a byte.
// A wide text of 300 characters thus begins FF, FE FF, FF, 2C 01. The 64-bit form can come out
// negative, which CanHold rejects.
qint64 ArchiveReader::ReadStringLength(bool& wide)
{
    wide = false;
    const quint8 first = ReadByte();
    if (first < 0xFF)
        return first;
    quint16 word = ReadWord();
    if (word == 0xFFFE) {
        wide = true;
        const quint8 length = ReadByte();
        if (length < 0xFF)
            return length;
        word = ReadWord();
    }
    if (word < 0xFFFF)
        return word;
    const quint32 dword = ReadUInt32();
    if (dword < 0xFFFFFFFFu)
        return dword;
    return ReadInt64();
}

QString ArchiveReader::ReadString()
{
    return ReadText(m_ShareTexts);
}

QString ArchiveReader::ReadText(bool share)
{
    bool wide = false;
    const qint64 length = ReadStringLength(wide);
    if (length == 0 || !CanHold(length, wide ? 2 : 1))
        return {};
    if (!wide)
        return ReadAnsiText(length);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (share && length <= kMaxSharedLength && m_End - m_Pos >= length * 2)
        return SharedText(length);
#endif
    return ReadWideText(length);
}

QString ArchiveReader::ReadAnsiText(qint64 length)
{
    if (m_End - m_Pos >= length) {
        QString text = DecodeAnsi(m_Pos, length);
        m_Pos += length;
        return text;
    }
    const QByteArray bytes = ReadBytes(length);
    return DecodeAnsi(bytes.constData(), bytes.size());
}

QString ArchiveReader::ReadWideText(qint64 length)
{
    QString text(length, Qt::Uninitialized);
    if (!ReadRaw(text.data(), length * 2))
        return {};
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (QChar& c : text)
        c = QChar(qFromLittleEndian(c.unicode()));
#endif
    return text;
}

// The caller has made sure that the whole text lies in the buffer; the bytes are hashed and
// compared in place.
QString ArchiveReader::SharedText(qint64 length)
{
    // A direct-mapped table of the texts met last, keyed by a hash of their bytes. A text is kept for
    // sharing only once its hash has come round a second time: texts that never repeat (coordinates,
    // times) then cost no more than before, and a miss never touches the memory of an old text.
    if (m_RecentTexts.isEmpty())
        m_RecentTexts.resize(kRecentTextSlots);
    const auto bytes = size_t(length) * 2;
    const quint64 hash = HashBytes(m_Pos, bytes);
    RecentText& slot = m_RecentTexts[qsizetype(hash & (kRecentTextSlots - 1))];
    if (slot.hash == hash && slot.text.size() == length &&
        std::memcmp(slot.text.constData(), m_Pos, bytes) == 0) {
        m_Pos += bytes;
        return slot.text;
    }
    QString text(length, Qt::Uninitialized);
    std::memcpy(text.data(), m_Pos, bytes);
    m_Pos += bytes;
    // The first meeting stores only the hash, the second finds it and stores the text, and from
    // the third on the stored text is returned, unless another hash has taken the slot in between.
    if (slot.hash == hash) {
        slot.text = text;
    } else {
        slot.hash = hash;
        slot.text.clear();
    }
    return text;
}

void ArchiveReader::ReadStringInto(QString& text)
{
    bool wide = false;
    const qint64 length = ReadStringLength(wide);
    if (length == 0 || !CanHold(length, wide ? 2 : 1)) {
        text.resize(0);
        return;
    }
    if (!wide) {
        text = ReadAnsiText(length);
        return;
    }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Texts read into the same place often repeat (a field from record to record): left as they are.
    const auto bytes = size_t(length) * 2;
    if (text.size() == length && m_End - m_Pos >= qint64(bytes) &&
        std::memcmp(text.constData(), m_Pos, bytes) == 0) {
        m_Pos += bytes;
        return;
    }
    // Shrinking keeps the capacity, so a reused text seldom needs new memory.
    text.resize(length);
    if (!ReadRaw(text.data(), length * 2))
        text.resize(0);
#else
    text = ReadWideText(length);
#endif
}

// True only when the short form below was skipped; false does not mean failure, as longer and
// narrow texts are skipped with false too.
bool ArchiveReader::SkipString()
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // The writer's form of a short text: wide marker and a one-byte length.
    if (m_End - m_Pos >= 4) {
        const auto* header = reinterpret_cast<const uchar*>(m_Pos);
        // A length byte of 5 gives 4 + 10 = 14 bytes. 0xFF is no length but announces a wider
        // field, so it is left to the general path.
        const qint64 bytes = 4 + 2 * qint64(header[3]);
        if (header[0] == 0xFF && header[1] == 0xFE && header[2] == 0xFF && header[3] < 0xFF &&
            m_End - m_Pos >= bytes) {
            m_Pos += bytes;
            return true;
        }
    }
#endif
    bool wide = false;
    const qint64 length = ReadStringLength(wide);
    if (length == 0 || !CanHold(length, wide ? 2 : 1))
        return false;
    const qint64 bytes = wide ? length * 2 : length;
    if (m_End - m_Pos >= bytes)
        m_Pos += bytes;
    else
        Skip(bytes);
    return false;
}

void ArchiveReader::SkipStringList()
{
    const qint64 count = ReadListCount();
    if (count == 0 || !CanHold(count, 1))
        return;
    for (qint64 i = 0; i < count && !m_Failed; ++i)
        SkipString();
}

qint64 ArchiveReader::ReadListCount()
{
    const qint64 count = ReadWord();
    return count == 0xFFFF ? ReadUInt32() : count;
}

QStringList ArchiveReader::ReadStringList()
{
    const qint64 count = ReadListCount();
    QStringList list;
    if (count == 0 || !CanHold(count, 1))
        return list;
    // Every text takes at least one byte, so the check above bounds this reservation by the bytes
    // that remain.
    list.reserve(count);
    for (qint64 i = 0; i < count && !m_Failed; ++i)
        list.append(ReadString());
    return list;
}

// Moves on only when the next text is exactly `text` in its short wide form. Otherwise the
// position stays, so the caller can read the text normally; a text cut off by the buffer's end
// counts as no match.
bool ArchiveReader::SkipIfNext(const QString& text)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const qsizetype length = text.size();
    if (length >= 0xFF)
        return false;
    const auto bytes = size_t(length) * 2;
    if (m_End - m_Pos < qsizetype(4 + bytes))
        return false;
    const auto* header = reinterpret_cast<const uchar*>(m_Pos);
    if (header[0] != 0xFF || header[1] != 0xFE || header[2] != 0xFF || header[3] != length ||
        std::memcmp(m_Pos + 4, text.constData(), bytes) != 0)
        return false;
    m_Pos += 4 + bytes;
    return true;
#else
    Q_UNUSED(text);
    return false;
#endif
}

QStringList ArchiveReader::ReadSharedStringList()
{
    const qint64 count = ReadListCount();
    if (count == 0 || !CanHold(count, 1))
        return {};
    // Compared on the bytes against the last list of the same length, so that a repeated list costs
    // neither allocations nor reference counting for its texts.
    qsizetype recent = 0;
    while (recent < m_RecentLists.size() && m_RecentLists.at(recent).size() != count)
        ++recent;
    QStringList list;
    qint64 i = 0;
    if (recent < m_RecentLists.size()) {
        const QStringList& candidate = m_RecentLists.at(recent);
        while (i < count && SkipIfNext(candidate.at(i)))
            ++i;
        if (i == count) {
            // Moving a hit to the front makes the list dropped from the back the one unused for
            // longest.
            m_RecentLists.move(recent, 0);
            return m_RecentLists.constFirst();
        }
        // The matching start is already consumed and is taken over: after A, B, C, a list A, B, D
        // reuses two texts and reads only D.
        list = candidate.first(i);
    }
    list.reserve(count);
    for (; i < count && !m_Failed; ++i)
        list.append(ReadString());
    if (m_RecentLists.size() == kRecentListCount)
        m_RecentLists.removeLast();
    m_RecentLists.prepend(list);
    return list;
}

QByteArray ArchiveReader::ReadBytes(qint64 count)
{
    if (count <= 0 || !CanHold(count, 1))
        return {};
    QByteArray bytes(count, Qt::Uninitialized);
    if (!ReadRaw(bytes.data(), count))
        return {};
    return bytes;
}

void ArchiveReader::Skip(qint64 count)
{
    if (!CanHold(count, 1))
        return;
    while (count > 0 && !m_Failed) {
        // Refills by at most a chunk, so a long skip does not enlarge the buffer. Reading instead
        // of seeking also lets a running capture receive the skipped bytes.
        if (m_Pos == m_End && !Fill(std::min(count, kChunk)))
            return;
        const qint64 step = std::min<qint64>(count, m_End - m_Pos);
        m_Pos += step;
        count -= step;
    }
}
