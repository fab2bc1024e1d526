#pragma once

#include <memory>
#include <QByteArray>
#include <QList>

// The pieces that packed metadata blocks of one project share (see CMetadatenPacker).
using CStoredPieces = QList<QByteArray>;

// Memory for the packed metadata blocks of one project, laid one after the other, in huge pages where
// it is large enough (see HugePageMemory). A slab lives as long as a block in it; it is written only
// while the project is read.
class CStoredSlab
{
public:
    CStoredSlab(qsizetype capacity, std::shared_ptr<const CStoredPieces> pieces);
    ~CStoredSlab();
    CStoredSlab(const CStoredSlab&) = delete;
    CStoredSlab& operator=(const CStoredSlab&) = delete;

    // Room for `size` bytes, or null when the slab has not that much left.
    char* Take(qsizetype size);
    const CStoredPieces& Pieces() const { return *m_Pieces; }

private:
    char* m_Memory;
    qsizetype m_Capacity;
    qsizetype m_Used = 0;
    std::shared_ptr<const CStoredPieces> m_Pieces;
};
