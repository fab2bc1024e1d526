/*
 * Derives missing menu texts from the path: "/opt/a/tool" gives "tool" and the full path as
 * tooltip.
 */
#include "core/tools/ExternalProgram.h"

#include <QFileInfo>

void ExternalProgram::FillEmptyTexts()
{
    if (m_Dateiname.isEmpty())
        return;
    if (m_Menutext.isEmpty())
        m_Menutext = QFileInfo(m_Dateiname).fileName();
    if (m_Tooltip.isEmpty())
        m_Tooltip = m_Dateiname;
}
