#pragma once

// What the browser engine of the map window needs before the application object exists: shared
// OpenGL contexts, and, for a program run as root, Chromium without its sandbox (Chromium refuses
// to start its sandbox as root). A sandbox setting the user made stays as it is.
// Returns whether it switched the sandbox off.
bool PrepareWebEngine(bool runningAsRoot);

// Whether this process runs with the rights of root.
bool RunningAsRoot();
