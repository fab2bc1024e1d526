#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs a player's blocking commands one after the other on a thread of its own. Stopping a player
// waits for its input to end, and every command that follows it would wait too; the user-interface
// thread hands them over here while the queue is busy and carries on.
class VlcCommandQueue
{
public:
    VlcCommandQueue();
    ~VlcCommandQueue();
    VlcCommandQueue(const VlcCommandQueue&) = delete;
    VlcCommandQueue& operator=(const VlcCommandQueue&) = delete;

    void Post(std::function<void()> task);
    // Whether a task is waiting or running.
    bool IsBusy() const { return m_Pending.load() > 0; }
    // Runs the tasks posted so far and ends the thread.
    void Finish();

private:
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Tasks;
    std::atomic<int> m_Pending{0};
    bool m_Quit = false;
    std::thread m_Thread;
};
