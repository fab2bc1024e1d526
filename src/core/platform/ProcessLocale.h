#pragma once

// The media-information library turns wide-character file names into bytes through the process's
// LC_CTYPE, so names with umlauts only open under a UTF-8 character type. Sets LC_CTYPE to "C.UTF-8"
// when the current one is not UTF-8; other categories stay as they are. Call it after the
// QCoreApplication is constructed, because that constructor sets the locale from the environment again.
// Returns whether LC_CTYPE is UTF-8 afterwards.
bool EnsureUtf8CType();
