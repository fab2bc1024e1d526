#include "app/cli/DrivesCommand.h"

#include "app/cli/CliCommon.h"
#include "platform/SystemMountTable.h"
#include "platform/Volumes.h"

using namespace Qt::StringLiterals;

namespace Cli {

int Drives(const QStringList&)
{
    QString text;
    for (const CVolumeInfo& volume : CVolumes(std::make_unique<CSystemMountTable>()).ReadVolumes()) {
        const QString hex = u"0x"_s + u"%1"_s.arg(volume.m_Serial, 8, 16, QChar(u'0')).toUpper();
        const QStringList fields{volume.m_RootPath, QString::number(volume.m_Serial), hex,
                                 volume.m_FileSystem, volume.m_Label};
        text += fields.join(u'\t') + u'\n';
    }
    PrintOut(text);
    return ok;
}

} // namespace Cli
