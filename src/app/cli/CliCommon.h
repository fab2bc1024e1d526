#pragma once

#include <QString>
#include <QStringList>

class CListDataArray;

namespace Cli {

// Exit codes of lumikat-cli.
enum ExitCode : int
{
    ok = 0,
    usage = 1,       // unknown command or wrong arguments
    loadFailed = 2,  // a project could not be read
    writeFailed = 3, // a file could not be written
};

void PrintOut(const QString& text);
void PrintError(const QString& text);

// Loads a project for a command; prints the reason and returns false when it cannot be read.
bool LoadProject(const QString& path, CListDataArray& entries);

} // namespace Cli
