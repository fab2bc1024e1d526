/*
 * Turns the file-type table into check box commands and keeps the ribbon in step with it. The
 * panel is built once at construction and again whenever the dialog reports a changed table, so
 * the frame's command table and ribbon must exist first.
 */
#include "shell/FileTypeCommands.h"

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/DlgDatentypen.h"
#include "shell/LumikatView.h"
#include "shell/MainFrame.h"
#include "shell/RibbonBar.h"

using namespace CommandIds;

CFileTypeCommands::CFileTypeCommands(CMainFrame& frame, CProfile& profile)
    : QObject(&frame), m_Frame(frame), m_Profile(profile)
{
    CCommandTable& commands = frame.Commands();
    CFileTypenDataArray& types = frame.FileTypes();
    commands.Bind(kFileTypesAll, [&types] { types.TickAll(); });
    commands.Bind(kFileTypesNone, [&types] { types.TickNone(); });
    commands.Bind(kFileTypesDialog, [this] { EditTable(); });
    RebuildPanel();
}

void CFileTypeCommands::RebuildPanel()
{
    CCommandTable& commands = m_Frame.Commands();
    CFileTypenDataArray& types = m_Frame.FileTypes();
    // The whole number range is cleared, since a shorter new table would otherwise leave old check
    // boxes behind.
    for (int id = kFileTypeFirst; id <= kFileTypeLast; ++id)
        commands.Remove(id);
    QList<int> ids;
    for (const CFileTypenMenuItem& item : types.BuildMenu()) {
        ids.append(item.m_CommandId);
        // Numbers above kFileTypeLast get no command, as the removal loop above would not reach
        // them.
        if (item.m_IsSeparator || item.m_CommandId > kFileTypeLast)
            continue;
        const int id = item.m_CommandId;
        commands.Add(id, item.m_Label, item.m_Tooltip, item.m_Tooltip, CCommandTable::Kind::CheckBox);
        // The number is captured by value because the handlers outlive the loop.
        commands.Bind(
            id, [&types, id] { types.Toggle(id); }, {}, [&types, id] { return types.IsTicked(id); });
    }
    m_Frame.Ribbon().SetFileTypeItems(ids);
    commands.ScheduleUpdate();
}

void CFileTypeCommands::EditTable()
{
    CDlgDatentypen dialog(m_Frame.FileTypes(), m_Profile, &m_Frame);
    dialog.exec();
    if (dialog.TableChanged())
        RebuildPanel();
    m_Frame.View().setFocus();
}
