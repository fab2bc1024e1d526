#include "catalogue/ListDataArray.h"
#include "catalogue/ProjectFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QBuffer>
#include <QByteArray>

// Any input must either be refused cleanly or survive a write/read/write cycle: once the reader has
// accepted a project, what the writer makes of it must read back and write out to the same bytes.

namespace {

[[noreturn]] void Die(const char* what)
{
    std::fprintf(stderr, "fuzz_project_reader: %s\n", what);
    std::abort();
}

bool ReadAll(const QByteArray& bytes, CListDataArray& entries, qint64* failedAt)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        Die("cannot open the input buffer");
    return ProjectFile::Read(buffer, entries, failedAt);
}

QByteArray WriteAll(const CListDataArray& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !ProjectFile::Write(buffer, entries, nullptr))
        Die("writing to memory failed");
    buffer.close();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    CListDataArray first(true);
    qint64 failedAt = -1;
    if (!ReadAll(input, first, &failedAt)) {
        if (!first.IsEmpty())
            Die("a failed read left entries behind");
        if (failedAt < 0 || failedAt > qint64(size))
            Die("the failure offset lies outside the input");
        return 0;
    }

    const QByteArray written = WriteAll(first);
    CListDataArray second(true);
    if (!ReadAll(written, second, &failedAt))
        Die("the written project does not read back");
    if (second.GetSize() != first.GetSize())
        Die("the written project reads back with another number of entries");
    if (WriteAll(second) != written)
        Die("writing the project read back gives other bytes");
    return 0;
}
