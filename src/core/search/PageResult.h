#pragma once

#include <QtGlobal>

// What a search page says about one entry: the low word is 1 when the entry passes the page, the high
// word is 1 when the page has no text criteria at all.
namespace PageResult {

constexpr quint32 Make(bool noTextCriteria, bool passes)
{
    return (noTextCriteria ? 0x10000u : 0u) + (passes ? 1u : 0u);
}
constexpr bool Passes(quint32 result)
{
    return (result & 0xFFFFu) != 0;
}
constexpr bool HasNoTextCriteria(quint32 result)
{
    return (result >> 16) != 0;
}

} // namespace PageResult
