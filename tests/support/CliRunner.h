#pragma once

#include <QString>
#include <QStringList>

// Runs lumikat-cli as a user would and collects what it printed.
struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs with XDG_CONFIG_HOME at `configHome` when given, so that the settings come from there.
CliResult RunCli(const QStringList& args, const QString& configHome = QString());
// The same through /bin/sh with `shellPrefix` before the program (e.g. "ulimit -f 1;").
CliResult RunCliInShell(const QString& shellPrefix, const QStringList& args);
// The same as the user and group `id`: a test run as root meets no folder it may not open otherwise.
CliResult RunCliAs(unsigned id, const QStringList& args, const QString& configHome);
