#include "app/cli/CliCommon.h"

#include "catalogue/ProjectFile.h"

#include <cstdio>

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

bool LoadProject(const QString& path, CListDataArray& entries)
{
    QString error;
    if (ProjectFile::Load(path, entries, error))
        return true;
    PrintError(error);
    return false;
}

} // namespace Cli
