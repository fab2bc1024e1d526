// A stand-in for the player library that exports every name of its table as an empty function;
// built complete and without libvlc_audio_set_callbacks (FAKE_WITHOUT_ONE), a function the program
// never calls but still requires. Loading is all the tests do with it.

#include "core/player/VlcFunctionNames.h"

#ifdef FAKE_WITHOUT_ONE
// Exported under another name, so the library lacks the real one.
#define libvlc_audio_set_callbacks libvlc_audio_set_callbacks_left_out
#endif

#define FAKE_EXPORT(name)                                                                                    \
    extern "C" __attribute__((visibility("default"))) void name() {}

LUMIKAT_VLC_FUNCTIONS(FAKE_EXPORT)
LUMIKAT_VLC_PLATFORM_FUNCTIONS(FAKE_EXPORT)
