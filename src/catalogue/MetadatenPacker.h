#pragma once

#include "catalogue/StoredBlock.h"

#include <QByteArrayView>
#include <QList>

// Packs the metadata blocks of one project as they are read (see CStoredBlock). A list of names that
// comes round a second time becomes a piece shared by every block of the project that holds it;
// a text written wide whose characters all lie below U+0100 is kept at one byte per character.
// Everything else stays as it is, so the packed form always gives back the bytes it was made from.
class CMetadatenPacker
{
public:
    CMetadatenPacker();

    // `block` must hold one whole block that the project reader has checked.
    CStoredBlock Pack(QByteArrayView block);

private:
    struct RecentList
    {
        QByteArray bytes;
        qsizetype piece = -1; // not yet shared
    };

    // A text or list at [from, to) of the block is written as an operation instead of as it is.
    void PackText(qsizetype from, qsizetype to);
    void PackList(qsizetype from, qsizetype to);
    void FlushBytes(qsizetype upTo);
    qsizetype SharedPiece(QByteArrayView list);

    std::shared_ptr<CStoredBlock::Pieces> m_Pieces;
    QList<RecentList> m_RecentLists; // most recently used first
    // The block being packed.
    QByteArrayView m_Block;
    QByteArray m_Packed;
    qsizetype m_BytesFrom = 0; // start of the bytes not yet written to m_Packed
};
