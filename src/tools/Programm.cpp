/*
 * Derives a missing menu text or tooltip from the program's file name.
 */
#include "tools/Programm.h"

#include <QFileInfo>

void CProgramm::FillEmptyTexts()
{
    if (m_Dateiname.isEmpty())
        return;
    if (m_Menutext.isEmpty())
        m_Menutext = QFileInfo(m_Dateiname).fileName();
    if (m_Tooltip.isEmpty())
        m_Tooltip = m_Dateiname;
}
