/*
 * Supplies what the commands share: output in UTF-8, the parsing of options, and opening, locking
 * and saving a project. The project helpers follow one pattern: they print the reason on standard
 * error themselves and return false, so a caller just picks its exit code. A command that changes
 * a project calls LockProject, then OpenProject, then SaveProject.
 */
#include "app/cli/CliCommon.h"

#include "core/catalogue/ProjectFile.h"
#include "core/platform/SystemMountTable.h"
#include "core/platform/Volumes.h"

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace Cli {

void PrintOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void PrintError(const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

bool LoadProject(const QString& path, EntryList& entries)
{
    QString error;
    if (ProjectFile::Load(path, entries, error))
        return true;
    PrintError(error);
    return false;
}

namespace {

// Whether `arg` is `option`: "--name", or "--name=VALUE" for an option with a value.
bool Names(const Option& option, const QString& arg)
{
    // "--types=AVI" matches an option with a value; "--no-date=x" does not match a switch and ends
    // as an unknown option.
    return arg == option.m_Name || (option.m_TakesValue && arg.startsWith(option.m_Name + u'='));
}

} // namespace

bool TakeOptions(QStringList& args, const QList<Option>& options)
{
    // The index moves on past plain arguments alone; removing an option brings the next argument
    // to the same index.
    for (qsizetype i = 0; i < args.size();) {
        const QString arg = args[i];
        // A path that begins with "--" is taken for an option too; written as "./--name" it
        // passes.
        if (!arg.startsWith(u"--"_s)) {
            ++i;
            continue;
        }
        const auto option =
            std::find_if(options.begin(), options.end(), [&arg](const Option& o) { return Names(o, arg); });
        if (option == options.end())
            return false;
        QString value;
        if (arg != option->m_Name) {
            value = arg.mid(option->m_Name.size() + 1);
        } else if (option->m_TakesValue) {
            if (i + 1 >= args.size())
                return false;
            // The value behind the option goes first, while index i still points at the option
            // itself. It is taken as it stands, even if it begins with "--".
            value = args.takeAt(i + 1);
        }
        args.removeAt(i);
        if (!option->m_Apply(value))
            return false;
    }
    return true;
}

ProjectDocument::DriveReader SystemDrives()
{
    return [] {
        return Volumes::ToDriveList(Volumes(std::make_unique<SystemMountTable>()).ReadVolumes());
    };
}

bool OpenProject(ProjectDocument& doc, const QString& path)
{
    QString error;
    if (!doc.OnOpenDocument(path, error)) {
        PrintError(error);
        return false;
    }
    // Loading is followed by filling the displayed list here, in the order of the master list.
    for (CatalogueEntry* entry : doc.MasterList())
        doc.DisplayedList().Add(entry);
    return true;
}

bool LockProject(ProjectLock& lock)
{
    const ProjectLock::Result result = lock.Lock();
    if (result == ProjectLock::Result::Taken || result == ProjectLock::Result::NotPossible)
        return true;
    PrintError(lock.Message(result));
    return false;
}

bool SaveProject(ProjectDocument& doc, const QString& path)
{
    QString error;
    if (doc.SaveLocked(path, error))
        return true;
    PrintError(error);
    return false;
}

QString OneLine(QString text)
{
    text.replace(u'\t', u"\\t"_s);
    text.replace(u'\r', u"\\r"_s);
    text.replace(u'\n', u"\\n"_s);
    return text;
}

} // namespace Cli
