#pragma once

#include <QString>

// The program's per-user data folder (without a trailing separator), created when missing. It
// follows the application and organisation names of QCoreApplication; when the system names no
// data folder, "Lumikat" below the temporary folder is used.
QString ApplicationDataFolder();

// Creates a folder and all missing parents; true when the folder exists afterwards. A path with a
// blank directly before or after a separator ("/" or "\"), or ending in a blank, is refused: such
// names are nearly always typing slips and are awkward to remove again.
bool CreateFolderPath(const QString& path);
