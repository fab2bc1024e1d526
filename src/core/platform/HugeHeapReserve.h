#pragma once

#include <QtGlobal>

// While it lives, the next `bytes` by which the heap grows come in transparent huge pages. Reading a
// large project makes a million small allocations (texts, entries); the first touch of every fresh
// 4 KiB page of the heap costs a page fault, which on a virtual machine took longer than reading the
// file. With 2 MiB pages one fault serves 512 of them. Memory reserved and not used is never touched,
// so it costs no resident memory; when the object ends, the heap may give it back as usual.
// Works with glibc's allocator, one at a time; elsewhere it does nothing.
class HugeHeapReserve
{
public:
    explicit HugeHeapReserve(qint64 bytes);
    ~HugeHeapReserve();
    Q_DISABLE_COPY_MOVE(HugeHeapReserve)

private:
    bool m_Reserved = false;
};
