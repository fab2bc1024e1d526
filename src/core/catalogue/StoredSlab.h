#pragma once

#include <memory>
#include <QByteArray>
#include <QList>

// The pieces that packed metadata blocks of one project share (see MetadataPacker).
using StoredPieces = QList<QByteArray>;

// Memory for the packed metadata blocks of one project, laid one after the other, in huge pages where
// it is large enough (see HugePageMemory). A slab lives as long as a block in it; it is written only
// while the project is read.
class StoredSlab
{
public:
    StoredSlab(qsizetype capacity, std::shared_ptr<const StoredPieces> pieces);
    ~StoredSlab();
    StoredSlab(const StoredSlab&) = delete;
    StoredSlab& operator=(const StoredSlab&) = delete;

    // Room for `size` bytes, or null when the slab has not that much left.
    char* Take(qsizetype size);
    const StoredPieces& Pieces() const { return *m_Pieces; }

private:
    char* m_Memory;
    qsizetype m_Capacity;
    qsizetype m_Used = 0;
    std::shared_ptr<const StoredPieces> m_Pieces;
};
