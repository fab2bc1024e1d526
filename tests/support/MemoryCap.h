#pragma once

#include <QFile>
#include <sys/resource.h>
#include <unistd.h>

// Caps this process's address space at what it uses now plus `headroom` while it lives: a fault that
// reads without end (a picture from /dev/zero) then fails an allocation instead of eating the machine.
class MemoryCap
{
public:
    explicit MemoryCap(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &m_Old);
        rlimit limit = m_Old;
        limit.rlim_cur = UsedNow() + headroom;
        if (m_Old.rlim_max != RLIM_INFINITY && limit.rlim_cur > m_Old.rlim_max)
            limit.rlim_cur = m_Old.rlim_max;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~MemoryCap() { setrlimit(RLIMIT_AS, &m_Old); }
    MemoryCap(const MemoryCap&) = delete;
    MemoryCap& operator=(const MemoryCap&) = delete;

private:
    // The address space in use, from the first field of /proc/self/statm (in pages).
    static rlim_t UsedNow()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return RLIM_INFINITY / 2;
        return rlim_t(statm.readLine().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
    }

    rlimit m_Old{};
};
