#pragma once

#include "core/catalogue/ProjectDocument.h"
#include "core/catalogue/ProjectLock.h"

#include <QString>
#include <QStringList>

class EntryList;

namespace Cli {

// Exit codes of lumikat-cli.
enum ExitCode : int
{
    ok = 0,
    usage = 1,       // unknown command or wrong arguments
    loadFailed = 2,  // a project could not be read
    writeFailed = 3, // a file could not be written
    toolFailed = 4,  // an outside program (ExifTool) could not be started; nothing was changed
    projectBusy = 5, // another program is changing the project; nothing was changed
};

void PrintOut(const QString& text);
// A text as one output line: tab, carriage return and line feed are written as "\t", "\r" and "\n",
// so that a name holding them cannot split or shift the line.
QString OneLine(QString text);
void PrintError(const QString& text);

// Loads a project for a command; prints the reason and returns false when it cannot be read.
bool LoadProject(const QString& path, EntryList& entries);

// Whether `arg` is the option `name`, as "--name" or "--name=VALUE".
bool IsOption(const QString& arg, const QString& name);
// Takes the option `name` at position i, with its value from "--name VALUE" or "--name=VALUE", off
// the arguments; false when the value is missing.
bool TakeValue(QStringList& args, qsizetype i, const QString& name, QString& value);

// The volumes mounted now, for a document's drive list.
ProjectDocument::DriveReader SystemDrives();
// Opens a project as the window shows it after loading, every entry displayed; prints the reason
// and returns false when it cannot be read.
bool OpenProject(ProjectDocument& doc, const QString& path);
// Takes the lock of a project a command is about to change, before it is loaded; prints why and
// returns false when another program holds it. Where no lock file can be made the command goes on:
// its save then fails with the reason.
bool LockProject(ProjectLock& lock);
// Saves the document under the lock the command took with LockProject; prints the reason and
// returns false when it cannot be written.
bool SaveProject(ProjectDocument& doc, const QString& path);

} // namespace Cli
