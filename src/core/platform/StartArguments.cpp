/*
 * Splits the command line into the first project and the rest, and launches one process per
 * remaining project through a replaceable starter.
 */
#include "core/platform/StartArguments.h"

#include <QFileInfo>
#include <QProcess>

StartArguments::StartArguments(const QStringList& arguments)
{
    if (arguments.size() > 1)
        m_Project = arguments.at(1);
    if (arguments.size() > 2)
        m_FurtherProjects = arguments.mid(2);
}

QStringList StartArguments::StartFurtherWindows(const QString& program, const Starter& start) const
{
    QStringList failed;
    for (const QString& project : m_FurtherProjects) {
        // A failed start is noted under the name as given, and the loop goes on with the next
        // project.
        if (!start(program, {QFileInfo(project).absoluteFilePath()}))
            failed.append(project);
    }
    return failed;
}

bool StartArguments::StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
