#pragma once

#include <QList>
#include <QString>

// The manual page of lumikat-cli. Its calls are the lines of the command table that --help prints,
// handed in by that table, so the page and --help cannot tell different stories; the page adds what
// each command does, the exit codes, the files and the environment. The build writes it with
// "lumikat-cli --man de" and "lumikat-cli --man en".
namespace Cli {

// A command's name and its call as --help prints it after "lumikat-cli ".
struct CommandSynopsis
{
    QString name;
    QString synopsis;
};

// The page in man(7) form, German for "de" and English for "en". Empty, with `error` set, for
// another language or for a command the page has no description of.
QString ManualPage(const QString& language, const QList<CommandSynopsis>& commands, QString& error);

// A text as roff prints it: backslashes and hyphens escaped, a "." or "'" at a line's start guarded.
QString RoffText(const QString& text);

} // namespace Cli
