#pragma once

#include "core/catalogue/BlockPacking.h"
#include "core/catalogue/SlabArena.h"
#include "core/catalogue/StoredBlock.h"

#include <QByteArrayView>
#include <QList>

// Packs the metadata blocks of one project as they are read (see StoredBlock). A list of names that
// comes round a second time becomes a piece shared by every block of the project that holds it;
// a text written wide whose characters all lie below U+0100 is kept at one byte per character.
// Everything else stays as it is, so the packed form always gives back the bytes it was made from.
class MetadataPacker : public BlockPacking
{
public:
    MetadataPacker();

    // Packs a whole block that the project reader has checked; a block in other forms is kept as it is.
    StoredBlock Pack(QByteArrayView block);
    void PackInto(MetadataBlock& target, QByteArrayView block) override;

private:
    struct RecentList
    {
        QByteArray bytes;
        qsizetype piece = -1; // not yet shared
    };

    // Packs from m_In up to the end of the block; false when the block does not end within the data or
    // uses other forms.
    bool PackBlock();
    // Passes over a text, packing it when `pack` and it is a wide text of Latin-1 characters.
    bool PackText(bool pack);
    bool PackList(bool pack);
    bool PackNames();
    // The piece of a shared list whose bytes follow at m_In, passed over; -1 if there is none.
    qsizetype RepeatedPiece();
    qsizetype SharedPiece(QByteArrayView list);
    // The packed block, placed into the slab.
    StoredBlock Packed();
    static char* PutNumber(char* out, quint64 value)
    {
        for (; value >= 0x80; value >>= 7)
            *out++ = char(0x80 | (value & 0x7F));
        *out++ = char(value);
        return out;
    }

    // Output: raw bytes of the block from m_BytesFrom to `upTo`, and operations.
    void PutBytes(const char* upTo);
    void PutOp(char op, quint64 value);
    char* Room(qsizetype size)
    {
        if (m_OutEnd - m_Out < size)
            Grow(size);
        return m_Out;
    }
    void Grow(qsizetype size);
    void StartOutput();

    std::shared_ptr<StoredPieces> m_Pieces;
    SlabArena m_Arena;               // where packed blocks are placed
    QList<RecentList> m_RecentLists; // most recently used first
    // Input: the bytes being read and their end.
    const char* m_In = nullptr;
    const char* m_InEnd = nullptr;
    const char* m_BytesFrom = nullptr; // the first byte not yet written out
    // Output, kept from block to block; the packed block is copied out at its size.
    QByteArray m_Buffer;
    bool m_WriterForm = true; // the block is as the writer writes it, so far
    char* m_Out = nullptr;
    char* m_OutEnd = nullptr;
};
