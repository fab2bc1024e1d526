#pragma once

#include <QString>
#include <QStringList>

class ExternalProgram;

// How an external program is started: its file as the program, its parameters split as a command
// line would split them (quotes keep blanks together), in its working folder. It is started directly,
// never through a shell, so neither a blank in a path nor a character of the parameters can make it
// run anything else.
struct ExternalProgramLaunch
{
    enum class Result
    {
        Started,
        Missing, // the program's file is gone: nothing was started
        Failed,  // it could not be started (not executable, working folder gone, ...)
    };

    // `currentFolder` serves when the program names no working folder.
    static ExternalProgramLaunch For(const ExternalProgram& programm, const QString& currentFolder);

    // Starts the program as a process of its own that outlives this one; `pid` receives its id.
    Result Start(qint64* pid = nullptr) const;

    QString m_Program;
    QStringList m_Arguments;
    QString m_WorkingDirectory;
};
