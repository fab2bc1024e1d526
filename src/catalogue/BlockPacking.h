#pragma once

#include <QByteArrayView>

class CMetadaten;

// Where the project reader hands the metadata blocks it has read and checked: they are packed for
// keeping (see CMetadatenPacker), at once or on a thread of their own (see CPackingPipeline).
class CBlockPacking
{
public:
    virtual ~CBlockPacking() = default;
    // Gives `target` the packed form of the whole block `block`, now or at the latest when reading
    // ends. The bytes need to stay valid only during the call.
    virtual void PackInto(CMetadaten& target, QByteArrayView block) = 0;
};
