#pragma once

#include <QString>

// Shows a file in the desktop's file manager, selected; where no file manager answers on the
// session bus, its folder is opened instead.
void RevealInFileManager(const QString& path);
