// The heap reserve taken for loading a project: the reserve itself must cost no resident memory (a
// 500 MB project would otherwise take twice its memory), and the heap must serve and give back as usual.
#include "core/platform/HugeHeapReserve.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <unistd.h>
#include <vector>

namespace {

// Resident bytes of this process, from /proc; 0 where there is none.
qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

TEST(HugeHeapReserve, UnusedReserveCostsNoResidentMemoryAndTheHeapServesAsBefore)
{
    constexpr qint64 kReserve = qint64(512) << 20;
    const qint64 before = ResidentBytes();
    if (before == 0)
        GTEST_SKIP() << "no /proc/self/statm";
    {
        const HugeHeapReserve reserve(kReserve);
        EXPECT_LT(ResidentBytes() - before, qint64(16) << 20);

        // What a load does: a great many small allocations, written to.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 100'000; ++i) {
            blocks.push_back(std::make_unique<char[]>(200));
            blocks.back()[199] = char(i);
        }
        EXPECT_EQ(blocks[77'777][199], char(77'777));
        EXPECT_LT(ResidentBytes() - before, qint64(64) << 20) << "20 MB used of the reserve";
    }
    // Once the reserve ended, blocks of a megabyte come from the system again and go back to it when
    // freed, instead of staying with the heap for ever.
    const qint64 afterReserve = ResidentBytes();
    {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 96; ++i) {
            blocks.push_back(std::make_unique<char[]>(1 << 20));
            for (int page = 0; page < (1 << 20); page += 4096)
                blocks.back()[page] = 1;
        }
    }
    EXPECT_LT(ResidentBytes() - afterReserve, qint64(32) << 20);
}
