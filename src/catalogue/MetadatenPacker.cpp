/*
 * Rewrites a metadata block as its header followed by operations: raw runs, one-byte texts and
 * references to shared lists. Pack walks the records with a reader and passes the bounds of texts
 * and name lists to PackText and PackList. What these decline stays pending from m_BytesFrom and
 * goes out in a raw run at the next flush. Remembered lists and pieces carry over from block to
 * block, so a packer handles one block at a time.
 */
#include "catalogue/MetadatenPacker.h"

#include "catalogue/ArchiveReader.h"

#include <cstring>

namespace {

constexpr qsizetype kHeaderBytes = 4 + 4 + 8;
// Shorter lists cost less as they are than as a shared piece; longer ones are rare enough not to pay
// for being remembered.
constexpr qsizetype kMinSharedList = 32;
constexpr qsizetype kMaxSharedList = 64 * 1024;
constexpr qsizetype kRecentListCount = 16;

} // namespace

CMetadatenPacker::CMetadatenPacker() : m_Pieces(std::make_shared<CStoredBlock::Pieces>()) {}

CStoredBlock CMetadatenPacker::Pack(QByteArrayView block)
{
    m_Block = block;
    m_Packed = QByteArray();
    m_Packed.reserve(block.size() / 2 + 64);
    // Copied without a length check: the block must have at least these 16 bytes.
    m_Packed.append(block.data(), kHeaderBytes);
    m_BytesFrom = kHeaderBytes;

    CArchiveReader in(QByteArray::fromRawData(block.data(), block.size()));
    // Skips the two 32-bit versions, leaving the reader at the count. The reader starts at the
    // block's first byte, so its positions serve as offsets into m_Block.
    in.Skip(kHeaderBytes - 8);
    const qint64 count = in.ReadInt64();
    for (qint64 i = 0; i < count && !in.Failed(); ++i) {
        in.ReadInt32(); // record version
        qsizetype from = qsizetype(in.Position());
        in.SkipString();
        PackText(from, qsizetype(in.Position()));
        from = qsizetype(in.Position());
        in.SkipStringList();
        PackList(from, qsizetype(in.Position()));
        // Values are packed text by text; the list's count stays in the pending raw bytes.
        for (qint64 n = in.ReadListCount(); n > 0 && !in.Failed(); --n) {
            from = qsizetype(in.Position());
            in.SkipString();
            PackText(from, qsizetype(in.Position()));
        }
    }
    FlushBytes(block.size());
    m_Packed.squeeze();
    return CStoredBlock(std::exchange(m_Packed, QByteArray()), m_Pieces);
}

void CMetadatenPacker::FlushBytes(qsizetype upTo)
{
    // Leaves m_BytesFrom alone: the caller moves it past the text or list it writes next. With
    // m_BytesFrom 16 and upTo 40, this adds the operation, the count 24 and 24 bytes.
    if (upTo > m_BytesFrom) {
        m_Packed.append(char(CStoredBlock::opBytes));
        CStoredBlock::AppendCount(m_Packed, quint64(upTo - m_BytesFrom));
        m_Packed.append(m_Block.data() + m_BytesFrom, upTo - m_BytesFrom);
    }
}

void CMetadatenPacker::PackText(qsizetype from, qsizetype to)
{
    // The writer's form of a short text: wide marker, one-byte length, UTF-16 little-endian.
    const auto* text = reinterpret_cast<const uchar*>(m_Block.data() + from);
    const qsizetype size = to - from;
    // "Ab" is stored as FF FE FF 02 41 00 62 00: 8 bytes, which equals 4 + 2 * 2. It packs into 4
    // bytes: operation, length 2, 41, 62. A text that fails a test here stays raw.
    if (size < 4 || text[0] != 0xFF || text[1] != 0xFE || text[2] != 0xFF || text[3] == 0xFF ||
        size != 4 + 2 * qsizetype(text[3]))
        return;
    const qsizetype length = text[3];
    for (qsizetype i = 0; i < length; ++i) {
        if (text[5 + 2 * i] != 0)
            return;
    }
    FlushBytes(from);
    const qsizetype at = m_Packed.size();
    m_Packed.resize(at + 2 + length); // lengths below 128 take one byte
    char* out = m_Packed.data() + at;
    *out++ = char(CStoredBlock::opLatin1Text);
    if (length < 0x80) {
        *out++ = char(length);
    } else {
        // Goes back to just after the operation byte, because a length from 128 up takes two count
        // bytes: 200 becomes C8 01. `out` is fetched again since resizing may move the buffer.
        m_Packed.resize(at + 1);
        CStoredBlock::AppendCount(m_Packed, quint64(length));
        const qsizetype start = m_Packed.size();
        m_Packed.resize(start + length);
        out = m_Packed.data() + start;
    }
    for (qsizetype i = 0; i < length; ++i)
        out[i] = char(text[4 + 2 * i]);
    m_BytesFrom = to;
}

void CMetadatenPacker::PackList(qsizetype from, qsizetype to)
{
    const qsizetype piece = SharedPiece(m_Block.sliced(from, to - from));
    if (piece < 0)
        return;
    FlushBytes(from);
    m_Packed.append(char(CStoredBlock::opPiece));
    CStoredBlock::AppendCount(m_Packed, quint64(piece));
    m_BytesFrom = to;
}

qsizetype CMetadatenPacker::SharedPiece(QByteArrayView list)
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
    // A list pushed out of the recent ones loses its piece index too; should it recur later, it
    // starts again as unseen.
    if (recent == m_RecentLists.size()) {
        // Remembered; shared only once it comes round again.
        if (m_RecentLists.size() == kRecentListCount)
            m_RecentLists.removeLast();
        m_RecentLists.prepend({list.toByteArray()});
        return -1;
    }
    m_RecentLists.move(recent, 0);
    RecentList& found = m_RecentLists.first();
    // Second sighting: the list becomes a piece. Pieces are only ever appended, so indices in
    // blocks packed earlier stay valid.
    if (found.piece < 0) {
        found.piece = m_Pieces->size();
        m_Pieces->append(found.bytes);
    }
    return found.piece;
}
