/*
 * Prints the mounted volumes as a tab-separated table, built as one text and handed to PrintOut in
 * a single call.
 */
#include "app/cli/DrivesCommand.h"

#include "app/cli/CliCommon.h"
#include "core/platform/SystemMountTable.h"
#include "core/platform/Volumes.h"

using namespace Qt::StringLiterals;

namespace Cli {

int Drives(const QStringList&)
{
    QString text;
    for (const VolumeInfo& volume : Volumes(std::make_unique<SystemMountTable>()).ReadVolumes()) {
        // toUpper covers the padded digits but not the prefix: serial 6699 becomes "0x00001A2B".
        const QString hex = u"0x"_s + u"%1"_s.arg(volume.m_Serial, 8, 16, QChar(u'0')).toUpper();
        const QStringList fields{volume.m_RootPath, QString::number(volume.m_Serial), hex,
                                 volume.m_FileSystem, volume.m_Label};
        text += fields.join(u'\t') + u'\n';
    }
    PrintOut(text);
    return ok;
}

} // namespace Cli
