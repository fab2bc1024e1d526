#pragma once

#include "core/player/VlcFunctions.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class VlcCommandQueue;

// Where replaced players go to be stopped and released: stopping can wait for the library's input to
// end, so it happens on threads of their own. The library waits for them before it is unloaded.
class VlcReleaser
{
public:
    VlcReleaser();
    ~VlcReleaser();
    VlcReleaser(const VlcReleaser&) = delete;
    VlcReleaser& operator=(const VlcReleaser&) = delete;

    // Stops and releases a player and its instance; either may be null.
    static void Release(const VlcFunctions& functions, libvlc_media_player_t* player,
                        libvlc_instance_t* instance);

    // Releases a player and its instance on a thread of its own.
    void ReleaseLater(const VlcFunctions& functions, libvlc_media_player_t* player,
                      libvlc_instance_t* instance);
    // Keeps a replaced player's command queue until it has run its last command.
    void AdoptQueue(std::unique_ptr<VlcCommandQueue> queue);
    // Waits until every queue has run out and every release has ended.
    void JoinAll();

private:
    std::mutex m_Mutex;
    std::vector<std::thread> m_Releases;
    std::vector<std::unique_ptr<VlcCommandQueue>> m_Queues;
};
