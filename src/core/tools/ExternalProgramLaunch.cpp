/*
 * Turns a program record into the values for a launch, then starts a detached process from them.
 * For only copies and splits; the file is checked in Start, at the moment it is needed.
 */
#include "core/tools/ExternalProgramLaunch.h"

#include "core/tools/ExternalProgram.h"

#include <QFileInfo>
#include <QProcess>

ExternalProgramLaunch ExternalProgramLaunch::For(const ExternalProgram& programm,
                                                 const QString& currentFolder)
{
    ExternalProgramLaunch launch;
    launch.m_Program = programm.m_Dateiname;
    // The parameters -a "b c" become two arguments, -a and b c.
    launch.m_Arguments = QProcess::splitCommand(programm.m_Parameter);
    launch.m_WorkingDirectory =
        programm.m_Arbeitsverzeichnis.isEmpty() ? currentFolder : programm.m_Arbeitsverzeichnis;
    return launch;
}

ExternalProgramLaunch::Result ExternalProgramLaunch::Start(qint64* pid) const
{
    const QFileInfo file(m_Program);
    if (m_Program.isEmpty() || !file.exists() || file.isDir())
        return Result::Missing;
    QProcess process;
    // An absolute path keeps QProcess from searching PATH for a bare file name and makes the
    // started file the one just checked.
    process.setProgram(file.absoluteFilePath());
    process.setArguments(m_Arguments);
    process.setWorkingDirectory(m_WorkingDirectory);
    // The program's own input and output stay apart from this one's.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached(pid) ? Result::Started : Result::Failed;
}
