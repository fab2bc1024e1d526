/*
 * Splits the command line into the project for this window and further projects, each of which
 * gets a process of its own.
 */
#include "platform/StartArguments.h"

#include <QFileInfo>
#include <QProcess>

CStartArguments::CStartArguments(const QStringList& arguments)
{
    if (arguments.size() > 1)
        m_Project = arguments.at(1);
    if (arguments.size() > 2)
        m_FurtherProjects = arguments.mid(2);
}

QStringList CStartArguments::StartFurtherWindows(const QString& program, const Starter& start) const
{
    QStringList failed;
    for (const QString& project : m_FurtherProjects) {
        // The path is made absolute against this process's current directory; a failed project is
        // reported as it was typed.
        if (!start(program, {QFileInfo(project).absoluteFilePath()}))
            failed.append(project);
    }
    return failed;
}

bool CStartArguments::StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
