#pragma once

#include "core/catalogue/BlockPacking.h"
#include "core/catalogue/MetadataPacker.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Packs the metadata blocks of a project being read on a thread of its own, so that reading the
// entries and packing their blocks, each about half the work, overlap. The reader's bytes are copied
// into a few chunks that go round between the two threads; the packed blocks reach their entries on
// the reading thread in Finish(), so the packing thread never touches an entry. Blocks are packed in
// the order they were read, which keeps the packed form the same as packing them at once.
class PackingPipeline : public BlockPacking
{
public:
    PackingPipeline();
    // Without Finish(): stops packing and gives nothing to the entries.
    ~PackingPipeline() override;
    PackingPipeline(const PackingPipeline&) = delete;
    PackingPipeline& operator=(const PackingPipeline&) = delete;

    void PackInto(MetadataBlock& target, QByteArrayView block) override;
    // Waits for the blocks still being packed and gives every target its block. Rethrows what packing
    // threw (no memory left).
    void Finish();

private:
    struct Chunk
    {
        QByteArray bytes;
        qsizetype used = 0;
        std::vector<qsizetype> sizes; // of the blocks in it, in order
    };

    std::unique_ptr<Chunk> TakeFreeChunk();
    void Hand(std::unique_ptr<Chunk> chunk);
    // Until the packing thread has packed everything handed to it.
    void WaitUntilIdle();
    void PackChunks();
    void Stop();

    MetadataPacker m_Packer; // the packing thread's only
    std::vector<MetadataBlock*> m_Targets;
    std::unique_ptr<Chunk> m_Current;
    qsizetype m_ChunkCount = 0;

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::unique_ptr<Chunk>> m_Full;
    std::vector<std::unique_ptr<Chunk>> m_Free;
    bool m_Closed = false;
    bool m_Packing = false; // the packing thread works on a chunk
    std::exception_ptr m_Error;
    // Written by the packing thread, and by the reading thread only while that one is idle.
    std::vector<StoredBlock> m_Packed;
    std::thread m_Thread;
};
