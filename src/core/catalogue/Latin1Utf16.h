#pragma once

#include <QtEndian>

// Texts of characters below U+0100 between their UTF-16 little-endian form (as project files store
// them) and one byte per character, four characters at a time; the last four of a text overlap the
// ones before, so that no text needs a loop for its tail.
namespace Latin1Utf16 {

// Whether all `length` characters at `utf16` lie below U+0100.
inline bool IsLatin1(const uchar* utf16, qsizetype length)
{
    if (length < 4) {
        uchar high = 0;
        for (qsizetype i = 0; i < length; ++i)
            high |= utf16[2 * i + 1];
        return high == 0;
    }
    constexpr quint64 kHighBytes = 0xFF00FF00FF00FF00ull;
    quint64 high = qFromLittleEndian<quint64>(utf16 + 2 * (length - 4)) & kHighBytes;
    for (qsizetype i = 0; i + 4 <= length; i += 4)
        high |= qFromLittleEndian<quint64>(utf16 + 2 * i) & kHighBytes;
    return high == 0;
}

inline quint32 NarrowFour(const uchar* utf16)
{
    quint64 word = qFromLittleEndian<quint64>(utf16);
    word = (word | (word >> 8)) & 0x0000FFFF0000FFFFull;
    return quint32((word | (word >> 16)) & 0x00000000FFFFFFFFull);
}

inline quint64 WidenFour(const char* latin1)
{
    quint64 word = qFromLittleEndian<quint32>(latin1);
    word = (word | (word << 16)) & 0x0000FFFF0000FFFFull;
    return (word | (word << 8)) & 0x00FF00FF00FF00FFull;
}

// One byte per character at `out` from the UTF-16 at `utf16`, which IsLatin1() accepted.
inline void Narrow(const uchar* utf16, qsizetype length, char* out)
{
    if (length < 4) {
        for (qsizetype i = 0; i < length; ++i)
            out[i] = char(utf16[2 * i]);
        return;
    }
    for (qsizetype i = 0; i + 4 <= length; i += 4)
        qToLittleEndian(NarrowFour(utf16 + 2 * i), out + i);
    qToLittleEndian(NarrowFour(utf16 + 2 * (length - 4)), out + length - 4);
}

// UTF-16 little-endian at `out`, two bytes per character.
inline void Widen(const char* latin1, qsizetype length, char* out)
{
    if (length < 4) {
        for (qsizetype i = 0; i < length; ++i) {
            out[2 * i] = latin1[i];
            out[2 * i + 1] = 0;
        }
        return;
    }
    for (qsizetype i = 0; i + 4 <= length; i += 4)
        qToLittleEndian(WidenFour(latin1 + i), out + 2 * i);
    qToLittleEndian(WidenFour(latin1 + length - 4), out + 2 * (length - 4));
}

} // namespace Latin1Utf16
