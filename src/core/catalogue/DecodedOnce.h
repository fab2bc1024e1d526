#pragma once

#include <atomic>
#include <memory>

// A value decoded from stored bytes when it is first asked for, and kept. Get() may run on several
// threads at once: the first decode is published atomically and a thread that loses the race drops
// its own copy. Reset() must not run while any other member runs. Copies copy the value.
template <typename T> class DecodedOnce
{
public:
    DecodedOnce() = default;
    DecodedOnce(const DecodedOnce& other) : m_Value(other.Copy()) {}
    DecodedOnce& operator=(const DecodedOnce& other)
    {
        if (this != &other)
            Reset(other.Copy());
        return *this;
    }
    ~DecodedOnce() { delete Value(); }

    // The value; null until it was decoded or set.
    T* Value() const { return m_Value.load(std::memory_order_acquire); }
    // The value, made by `decode()` on the first call.
    template <typename Decode> const T& Get(Decode&& decode) const
    {
        if (const T* value = Value())
            return *value;
        auto made = std::make_unique<T>(decode());
        T* first = nullptr;
        if (m_Value.compare_exchange_strong(first, made.get(), std::memory_order_acq_rel,
                                            std::memory_order_acquire))
            return *made.release();
        return *first; // another thread decoded it meanwhile
    }
    // Replaces the value; null leaves none.
    void Reset(T* value = nullptr) { delete m_Value.exchange(value, std::memory_order_acq_rel); }

private:
    T* Copy() const
    {
        const T* value = Value();
        return value ? new T(*value) : nullptr;
    }

    mutable std::atomic<T*> m_Value{nullptr};
};
