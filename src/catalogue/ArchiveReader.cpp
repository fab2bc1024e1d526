/*
 * Reads typed values, strings and lists from a binary archive through a buffer. The unread part of
 * the buffer runs from m_Pos to m_End, m_DeviceRemaining counts what the device still holds, and
 * Fill moves bytes from there into the buffer. Lengths and counts come from the archive itself, so
 * they are checked against the bytes left before memory is allocated for them. A failure is final:
 * later reads fail as well, so a caller may read a whole record and ask once at the end.
 */
#include "catalogue/ArchiveReader.h"

#include "platform/Ansi.h"

#include <QHashFunctions>
#include <QIODevice>
#include <algorithm>

namespace {

constexpr qint64 kChunk = 1 << 20;
constexpr qsizetype kRecentTextSlots = 4096; // a power of two
constexpr qint64 kMaxSharedLength = 128;
constexpr qsizetype kRecentListCount = 8;

} // namespace

CArchiveReader::CArchiveReader(QIODevice& device) : m_Device(device)
{
    if (device.isSequential()) {
        // Without a size the lengths could not be checked before allocating: read it all first.
        m_Buffer = device.readAll();
    } else {
        m_DeviceRemaining = std::max<qint64>(0, device.size() - device.pos());
    }
    m_Begin = m_Pos = m_Buffer.constData();
    m_End = m_Begin + m_Buffer.size();
}

// Empties the window and the device count, so that nothing can be read afterwards. The bytes used
// so far are added to m_Consumed first; a second call finds an empty window and adds nothing.
void CArchiveReader::Fail()
{
    m_Failed = true;
    m_Consumed += m_Pos - m_Begin;
    m_Begin = m_Pos = m_End = nullptr;
    m_DeviceRemaining = 0;
}

// Dividing the remaining bytes instead of multiplying the count avoids an overflow with a huge
// count. With 5 bytes left, 3 wide characters fail, because 5 / 2 is 2.
bool CArchiveReader::CanHold(qint64 count, qint64 minBytes)
{
    if (m_Failed || count < 0 || count > Remaining() / minBytes) {
        Fail();
        return false;
    }
    return true;
}

// Brings at least `count` unread bytes together in the buffer and reads ahead up to kChunk when
// the device has them. The contents move, so pointers into the buffer do not survive the call.
bool CArchiveReader::Fill(qint64 count)
{
    if (m_Failed || count > Remaining()) {
        Fail();
        return false;
    }
    const qint64 buffered = m_End - m_Pos;
    // With 10 bytes still buffered, a count of 100 and plenty on the device, this is 1048576 - 10
    // = 1048566 bytes.
    const qint64 wanted = std::min(std::max(count, kChunk) - buffered, m_DeviceRemaining);
    m_Consumed += m_Pos - m_Begin;
    if (m_Buffer.size() < buffered + wanted) {
        QByteArray next(std::max(buffered + wanted, kChunk), Qt::Uninitialized);
        std::memcpy(next.data(), m_Pos, size_t(buffered));
        m_Buffer.swap(next);
    } else {
        // The unread bytes may overlap their new place at the front, so this cannot be memcpy.
        std::memmove(m_Buffer.data(), m_Pos, size_t(buffered));
    }
    char* data = m_Buffer.data();
    qint64 have = buffered;
    while (have < buffered + wanted) {
        const qint64 got = m_Device.read(data + have, buffered + wanted - have);
        // The device gave less than its size promised. Begin and position are set equal because
        // the used bytes were already added to m_Consumed above, and Fail would add them again.
        if (got <= 0) {
            m_Begin = m_Pos = data;
            m_End = data + have;
            Fail();
            return false;
        }
        have += got;
    }
    m_DeviceRemaining -= wanted;
    m_Begin = m_Pos = data;
    m_End = data + have;
    return true;
}

bool CArchiveReader::ReadRaw(void* destination, qint64 count)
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
    // A short remainder goes through the buffer, so that the reads that follow find their bytes
    // there.
    if (count - done < kChunk) {
        if (!Fill(count - done))
            return false;
        std::memcpy(out + done, m_Pos, size_t(count - done));
        m_Pos += count - done;
        return true;
    }
    // A large block goes straight from the device into its destination.
    while (done < count) {
        const qint64 got = m_Device.read(out + done, count - done);
        if (got <= 0) {
            Fail();
            return false;
        }
        done += got;
        // These bytes bypass the window, so they are counted here and not by the next Fill.
        m_Consumed += got;
        m_DeviceRemaining -= got;
    }
    return true;
}

double CArchiveReader::ReadDouble()
{
    const quint64 bits = Read<quint64>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The length grows in steps, the highest value of each size leading on to the next: FF, 012C gives
// 300 bytes. The word FFFE marks wide text and starts again with a byte, so FF, FFFE, 05 gives 5
// wide characters. The last step can yield a negative number, which CanHold refuses.
qint64 CArchiveReader::ReadStringLength(bool& wide)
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

QString CArchiveReader::ReadString()
{
    bool wide = false;
    const qint64 length = ReadStringLength(wide);
    if (length == 0 || !CanHold(length, wide ? 2 : 1))
        return {};
    if (!wide) {
        // Text that lies wholly in the buffer is decoded in place; otherwise its bytes are
        // collected first.
        if (m_End - m_Pos >= length) {
            QString text = DecodeAnsi(m_Pos, length);
            m_Pos += length;
            return text;
        }
        const QByteArray bytes = ReadBytes(length);
        return DecodeAnsi(bytes.constData(), bytes.size());
    }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (length <= kMaxSharedLength && m_End - m_Pos >= length * 2)
        return SharedText(length);
#endif
    QString text(length, Qt::Uninitialized);
    if (!ReadRaw(text.data(), length * 2))
        return {};
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (QChar& c : text)
        c = QChar(qFromLittleEndian(c.unicode()));
#endif
    return text;
}

QString CArchiveReader::SharedText(qint64 length)
{
    // A direct-mapped table of the texts met last: a text that repeats within a few thousand others
    // costs a hash and a compare instead of an allocation.
    if (m_RecentTexts.isEmpty())
        m_RecentTexts.resize(kRecentTextSlots);
    const auto bytes = size_t(length) * 2;
    QString& slot = m_RecentTexts[qsizetype(qHashBits(m_Pos, bytes) & (kRecentTextSlots - 1))];
    if (slot.size() != length || std::memcmp(slot.constData(), m_Pos, bytes) != 0) {
        // A new string replaces the old one in the slot, so texts handed out earlier keep their
        // characters.
        slot = QString(length, Qt::Uninitialized);
        std::memcpy(slot.data(), m_Pos, bytes);
    }
    m_Pos += bytes;
    return slot;
}

QStringList CArchiveReader::ReadStringList()
{
    qint64 count = ReadWord();
    if (count == 0xFFFF)
        count = ReadUInt32();
    QStringList list;
    // Even an empty string takes one length byte, so a count above the bytes left cannot be right.
    if (count == 0 || !CanHold(count, 1))
        return list;
    list.reserve(count);
    for (qint64 i = 0; i < count && !m_Failed; ++i)
        list.append(ReadString());
    return list;
}

// Returns equal lists as copies that share one memory block. The last kRecentListCount different
// lists are kept with the latest used in front, and the one at the back makes room for a new one.
QStringList CArchiveReader::ReadSharedStringList()
{
    QStringList list = ReadStringList();
    if (list.isEmpty())
        return list;
    for (qsizetype i = 0; i < m_RecentLists.size(); ++i) {
        if (m_RecentLists.at(i) == list) {
            m_RecentLists.move(i, 0);
            return m_RecentLists.constFirst();
        }
    }
    if (m_RecentLists.size() == kRecentListCount)
        m_RecentLists.removeLast();
    m_RecentLists.prepend(list);
    return list;
}

QByteArray CArchiveReader::ReadBytes(qint64 count)
{
    if (count <= 0 || !CanHold(count, 1))
        return {};
    QByteArray bytes(count, Qt::Uninitialized);
    if (!ReadRaw(bytes.data(), count))
        return {};
    return bytes;
}

void CArchiveReader::Skip(qint64 count)
{
    // Skipping past the end is a failure, not a stop at the end.
    if (!CanHold(count, 1))
        return;
    while (count > 0 && !m_Failed) {
        if (m_Pos == m_End && !Fill(std::min(count, kChunk)))
            return;
        const qint64 step = std::min<qint64>(count, m_End - m_Pos);
        m_Pos += step;
        count -= step;
    }
}
