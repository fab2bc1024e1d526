#pragma once

#include "core/catalogue/ProjectDocument.h"
#include "core/catalogue/ProjectLock.h"

#include <functional>
#include <QList>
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

// One option of a command: "--name VALUE" or "--name=VALUE" when it takes a value, "--name" alone
// when it is a switch. `apply` gets the value (empty for a switch); false refuses it.
struct Option
{
    QString m_Name;
    bool m_TakesValue = true;
    std::function<bool(const QString& value)> m_Apply;
};
// Takes the options of `options` out of the arguments, leaving the others in their order; false on
// an unknown option, a missing value or a value that `apply` refused.
bool TakeOptions(QStringList& args, const QList<Option>& options);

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
