/*
 * Asks the C library which character set LC_CTYPE uses and switches only if it is not UTF-8, then
 * asks again instead of relying on setlocale() alone.
 */
#include "core/platform/ProcessLocale.h"

#include <QByteArray>

#include <clocale>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#endif

namespace {

bool IsUtf8CType()
{
#ifdef Q_OS_UNIX
    const char* codeSet = nl_langinfo(CODESET);
    return qstricmp(codeSet, "UTF-8") == 0 || qstricmp(codeSet, "utf8") == 0;
#else
    // Elsewhere the library takes wide-character names as they are.
    return true;
#endif
}

} // namespace

bool EnsureUtf8CType()
{
    if (IsUtf8CType())
        return true;
    return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && IsUtf8CType();
}
