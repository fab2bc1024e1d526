#pragma once

// The player library's types and the signatures of its functions; the library itself is loaded at
// run time, so only the declarations are used.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <vlc/vlc.h>

#include "core/player/VlcFunctionNames.h"

// The resolved functions, each member named and typed like the library's function.
struct VlcFunctions
{
#define LUMIKAT_VLC_MEMBER(name) decltype(&::name) name = nullptr;
    LUMIKAT_VLC_FUNCTIONS(LUMIKAT_VLC_MEMBER)
    LUMIKAT_VLC_PLATFORM_FUNCTIONS(LUMIKAT_VLC_MEMBER)
#undef LUMIKAT_VLC_MEMBER
};

#pragma GCC diagnostic pop
