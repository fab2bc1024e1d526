#include "support/CliRunner.h"

#include <functional>
#include <grp.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

CliResult Run(const QString& program, const QStringList& args, const QString& configHome = QString(),
              const std::function<void()>& childSetup = {})
{
    QProcess process;
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    if (!configHome.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, configHome);
        process.setProcessEnvironment(env);
    }
    process.start(program, args);
    process.waitForFinished(120'000);
    CliResult result;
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
    return Run(u"/bin/sh"_s, QStringList{u"-c"_s, script, QStringLiteral(LUMIKAT_CLI)} + args);
}

CliResult RunCliAs(unsigned id, const QStringList& args, const QString& configHome)
{
    // The build folder may lie where the other user cannot reach it (a checkout under /root): the
    // program runs from a copy in a folder every user may enter.
    QTemporaryDir copyDir(QDir::tempPath() + u"/lumikat-cli-XXXXXX"_s);
    const QString copy = copyDir.filePath(u"lumikat-cli"_s);
    if (!QFile::copy(QStringLiteral(LUMIKAT_CLI), copy) ||
        !QFile::setPermissions(copyDir.path(), QFileDevice::Permissions(0x7755)) ||
        !QFile::setPermissions(copy, QFileDevice::Permissions(0x7755)))
        return CliResult{-1, QString(), u"Das Programm konnte nicht kopiert werden."_s};
    return Run(copy, args, configHome, [id] {
        // Group first: once the user is changed, the group may no longer be.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(id)) != 0 || ::setuid(uid_t(id)) != 0)
            ::_exit(127);
    });
}
