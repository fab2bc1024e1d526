/*
 * Runs posted tasks one after another, in posting order, on a single worker thread. Finish lets
 * the worker empty the queue before joining it.
 */
#include "playback/VlcCommandQueue.h"

CVlcCommandQueue::CVlcCommandQueue() : m_Thread([this] { Work(); }) {}

CVlcCommandQueue::~CVlcCommandQueue()
{
    Finish();
}

void CVlcCommandQueue::Post(std::function<void()> task)
{
    const std::lock_guard lock(m_Mutex);
    ++m_Pending;
    m_Tasks.push_back(std::move(task));
    m_Changed.notify_one();
}

void CVlcCommandQueue::Finish()
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Quit = true;
        m_Changed.notify_one();
    }
    if (m_Thread.joinable())
        m_Thread.join();
}

void CVlcCommandQueue::Work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_Mutex);
            m_Changed.wait(lock, [this] { return m_Quit || !m_Tasks.empty(); });
            // Woken with nothing queued means quitting; tasks still waiting run first.
            if (m_Tasks.empty())
                return;
            task = std::move(m_Tasks.front());
            m_Tasks.pop_front();
        }
        // Runs without the lock, so a task may itself post.
        task();
        --m_Pending;
    }
}
