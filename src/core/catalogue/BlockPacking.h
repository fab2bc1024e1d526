#pragma once

#include <QByteArrayView>

class MetadataBlock;

// Where the project reader hands the metadata blocks it has read and checked: they are packed for
// keeping (see MetadataPacker), at once or on a thread of their own (see PackingPipeline).
class BlockPacking
{
public:
    virtual ~BlockPacking() = default;
    // Gives `target` the packed form of the whole block `block`, now or at the latest when reading
    // ends. The bytes need to stay valid only during the call.
    virtual void PackInto(MetadataBlock& target, QByteArrayView block) = 0;
};
