/*
 * Copies incoming blocks into chunks, queues full chunks in m_Full for the packing thread and gets
 * them back through m_Free. Each block adds one target and, once packed, one result in the same
 * order, so Finish() can pair the two by index. The targets are kept as bare pointers and must
 * stay alive and in place until then.
 */
#include "core/catalogue/PackingPipeline.h"

#include "core/catalogue/MetadataBlock.h"

#include <cstring>
#include <system_error>

namespace {

// Chunks stay in the caches between the threads.
constexpr qsizetype kChunkBytes = 1 << 20;
// Bounds the copies to 4 x 1 MiB; with all four under way the reading thread waits in
// TakeFreeChunk().
constexpr qsizetype kMaxChunks = 4;

} // namespace

PackingPipeline::PackingPipeline()
{
    // Nothing reserved for the blocks to come: a count in a damaged file may claim millions.
    try {
        m_Thread = std::thread([this] { PackChunks(); });
    } catch (const std::system_error&) {
        // No thread to be had: every block is packed as it comes.
    }
}

PackingPipeline::~PackingPipeline()
{
    Stop();
}

void PackingPipeline::Stop()
{
    // Not joinable when no thread was started or an earlier Stop() joined it, so the destructor
    // may follow Finish().
    if (!m_Thread.joinable())
        return;
    {
        const std::lock_guard lock(m_Mutex);
        m_Closed = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void PackingPipeline::PackInto(MetadataBlock& target, QByteArrayView block)
{
    if (!m_Thread.joinable()) {
        m_Packer.PackInto(target, block);
        return;
    }
    m_Targets.push_back(&target);
    if (block.size() > kChunkBytes) {
        // A copy would double the memory a huge block takes: packed here, in its turn, once the
        // packing thread has done the blocks before it.
        if (m_Current)
            Hand(std::move(m_Current));
        // From here to the next Hand() the packing thread has nothing to do, which lets this
        // thread use m_Packer and m_Packed without the lock.
        WaitUntilIdle();
        m_Packed.push_back(m_Packer.Pack(block));
        return;
    }
    // A block is never split over two chunks: with 1,000,000 bytes used, 48,576 are left, so a
    // block of 50,000 starts a new chunk. Moving from m_Current leaves it null, which the next
    // test relies on.
    if (m_Current && m_Current->bytes.size() - m_Current->used < block.size())
        Hand(std::move(m_Current));
    if (!m_Current)
        m_Current = TakeFreeChunk();
    std::memcpy(m_Current->bytes.data() + m_Current->used, block.data(), size_t(block.size()));
    m_Current->used += block.size();
    m_Current->sizes.push_back(block.size());
}

std::unique_ptr<PackingPipeline::Chunk> PackingPipeline::TakeFreeChunk()
{
    std::unique_lock lock(m_Mutex);
    if (m_Free.empty() && m_ChunkCount < kMaxChunks) {
        ++m_ChunkCount;
        auto chunk = std::make_unique<Chunk>();
        chunk->bytes = QByteArray(kChunkBytes, Qt::Uninitialized);
        return chunk;
    }
    m_Changed.wait(lock, [this] { return !m_Free.empty(); });
    std::unique_ptr<Chunk> chunk = std::move(m_Free.back());
    m_Free.pop_back();
    return chunk;
}

void PackingPipeline::WaitUntilIdle()
{
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Full.empty() && !m_Packing; });
    if (m_Error)
        std::rethrow_exception(m_Error);
}

void PackingPipeline::Hand(std::unique_ptr<Chunk> chunk)
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Full.push_back(std::move(chunk));
    }
    m_Changed.notify_all();
}

void PackingPipeline::PackChunks()
{
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [this] { return m_Closed || !m_Full.empty(); });
        // Closing alone does not end the loop: chunks still queued are packed first, and Finish()
        // counts on that.
        if (m_Full.empty())
            return;
        std::unique_ptr<Chunk> chunk = std::move(m_Full.front());
        m_Full.pop_front();
        m_Packing = true;
        lock.unlock();
        // After an error the chunks still go round, only unpacked; otherwise the reading thread
        // could wait forever for a free one.
        if (!m_Error) {
            try {
                const char* block = chunk->bytes.constData();
                for (const qsizetype size : chunk->sizes) {
                    m_Packed.push_back(m_Packer.Pack(QByteArrayView(block, size)));
                    block += size;
                }
            } catch (...) {
                m_Error = std::current_exception();
            }
        }
        chunk->used = 0;
        chunk->sizes.clear();
        lock.lock();
        m_Packing = false;
        m_Free.push_back(std::move(chunk));
        m_Changed.notify_all();
    }
}

void PackingPipeline::Finish()
{
    if (m_Current)
        Hand(std::move(m_Current));
    Stop();
    // The thread has been joined, so no lock is needed. Throwing before the loop means that no
    // target gets a block when one failed.
    if (m_Error)
        std::rethrow_exception(m_Error);
    for (size_t i = 0; i < m_Targets.size(); ++i)
        m_Targets[i]->SetStored(std::move(m_Packed[i]));
}
