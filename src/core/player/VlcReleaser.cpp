/*
 * Stops and releases players on background threads and keeps retired command queues until they
 * finish. Both lists share one mutex, and JoinAll empties them, at the latest from the destructor,
 * because destroying a std::thread that is still joinable ends the program.
 */
#include "core/player/VlcReleaser.h"

#include "core/player/VlcCommandQueue.h"

VlcReleaser::VlcReleaser() = default;

VlcReleaser::~VlcReleaser()
{
    JoinAll();
}

void VlcReleaser::Release(const VlcFunctions& functions, libvlc_media_player_t* player,
                          libvlc_instance_t* instance)
{
    if (player) {
        functions.libvlc_media_player_stop(player);
        functions.libvlc_media_player_release(player);
    }
    if (instance)
        functions.libvlc_release(instance);
}

void VlcReleaser::ReleaseLater(const VlcFunctions& functions, libvlc_media_player_t* player,
                               libvlc_instance_t* instance)
{
    if (player == nullptr && instance == nullptr)
        return;
    const std::lock_guard lock(m_Mutex);
    // The function table is captured by copy, so the thread does not depend on the caller's
    // reference staying alive.
    m_Releases.emplace_back([functions, player, instance] { Release(functions, player, instance); });
}

void VlcReleaser::AdoptQueue(std::unique_ptr<VlcCommandQueue> queue)
{
    const std::lock_guard lock(m_Mutex);
    m_Queues.push_back(std::move(queue));
}

void VlcReleaser::JoinAll()
{
    std::vector<std::thread> releases;
    std::vector<std::unique_ptr<VlcCommandQueue>> queues;
    {
        // The lock covers only the swap, so other callers are not blocked during the waits below;
        // whatever they add after it is left for the next JoinAll.
        const std::lock_guard lock(m_Mutex);
        releases.swap(m_Releases);
        queues.swap(m_Queues);
    }
    for (const auto& queue : queues)
        queue->Finish();
    for (std::thread& release : releases)
        release.join();
}
