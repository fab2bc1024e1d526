/*
 * One mutex guards the task list and the quit flag, while the pending count is atomic so that
 * IsBusy() needs no lock.
 */
#include "core/player/VlcCommandQueue.h"

VlcCommandQueue::VlcCommandQueue() : m_Thread([this] { Work(); }) {}

VlcCommandQueue::~VlcCommandQueue()
{
    Finish();
}

void VlcCommandQueue::Post(std::function<void()> task)
{
    const std::lock_guard lock(m_Mutex);
    ++m_Pending;
    m_Tasks.push_back(std::move(task));
    m_Changed.notify_one();
}

void VlcCommandQueue::Finish()
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Quit = true;
        m_Changed.notify_one();
    }
    if (m_Thread.joinable())
        m_Thread.join();
}

void VlcCommandQueue::Work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_Mutex);
            m_Changed.wait(lock, [this] { return m_Quit || !m_Tasks.empty(); });
            // Quitting takes effect only once the list is empty, so tasks already posted still
            // run.
            if (m_Tasks.empty())
                return;
            task = std::move(m_Tasks.front());
            m_Tasks.pop_front();
        }
        task();
        // Counted down after the task has run, so a running task still counts as busy.
        --m_Pending;
    }
}
