/*
 * Runs lumikat-cli for the tests and collects its exit code and both output streams. Both entry
 * points end in Run(), one starting the program directly, the other through a shell.
 */
#include "CliRunner.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

CliResult Run(const QString& program, const QStringList& args, const QString& configHome = QString())
{
    QProcess process;
    if (!configHome.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, configHome);
        process.setProcessEnvironment(env);
    }
    process.start(program, args);
    process.waitForFinished(120'000);
    CliResult result;
    // A crash has no usable exit code and is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace

CliResult RunCli(const QStringList& args, const QString& configHome)
{
    return Run(QStringLiteral(LUMIKAT_CLI), args, configHome);
}

CliResult RunCliInShell(const QString& shellPrefix, const QStringList& args)
{
    // The arguments reach the program as positional parameters, never as shell text.
    const QString script = shellPrefix + u" exec \"$0\" \"$@\""_s;
    // The program path becomes "$0" and the arguments "$@"; exec replaces the shell, so the exit
    // code is the program's own.
    return Run(u"/bin/sh"_s, QStringList{u"-c"_s, script, QStringLiteral(LUMIKAT_CLI)} + args);
}
