#include "app/cli/CliCommon.h"

#include "core/catalogue/ProjectFile.h"
#include "core/platform/SystemMountTable.h"
#include "core/platform/Volumes.h"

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

bool IsOption(const QString& arg, const QString& name)
{
    return arg == name || arg.startsWith(name + u'=');
}

bool TakeValue(QStringList& args, qsizetype i, const QString& name, QString& value)
{
    if (args[i] == name) {
        if (i + 1 >= args.size())
            return false;
        value = args.takeAt(i + 1);
    } else {
        value = args[i].mid(name.size() + 1);
    }
    args.removeAt(i);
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
    for (CatalogueEntry* entry : doc.MasterList())
        doc.DisplayedList().Add(entry);
    return true;
}

bool LockProject(ProjectLock& lock)
{
    if (lock.Lock() != ProjectLock::Result::InUse)
        return true;
    PrintError(lock.InUseMessage());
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
