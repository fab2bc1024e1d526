#pragma once

#include <functional>
#include <QString>
#include <QStringList>

// The projects the program is started with. A file manager hands over every project chosen at once
// (the desktop entry's "lumikat %F"): the first opens in this program's window, each further one in
// a program of its own, started without waiting for it, so that every project gets its own window.
// Several windows run side by side; no window hands its projects to another.
class StartArguments
{
public:
    // Starts `program` with `arguments` and does not wait for it; false when it could not start.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // `arguments` as the program got them, its own name first.
    explicit StartArguments(const QStringList& arguments);

    // The project of this program's window; empty for a new project.
    const QString& Project() const { return m_Project; }
    // The projects that get windows of their own, in the order they were given.
    const QStringList& FurtherProjects() const { return m_FurtherProjects; }

    // Starts `program` once per further project, with that project's absolute path as its only
    // argument (so a name starting with "-" is not taken for an option). Returns the projects
    // whose program could not be started.
    QStringList StartFurtherWindows(const QString& program, const Starter& start = StartDetached) const;

    // QProcess::startDetached.
    static bool StartDetached(const QString& program, const QStringList& arguments);

private:
    QString m_Project;
    QStringList m_FurtherProjects;
};
