#include "gui/frame/FileTypeCommands.h"

#include "gui/filetypes/FileTypesDialog.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/list/CatalogueView.h"

using namespace CommandIds;

FileTypeCommands::FileTypeCommands(MainFrame& frame, Profile& profile)
    : QObject(&frame), m_Frame(frame), m_Profile(profile)
{
    CommandTable& commands = frame.Commands();
    FileTypeTable& types = frame.FileTypes();
    commands.Bind(kFileTypesAll, [&types] { types.TickAll(); });
    commands.Bind(kFileTypesNone, [&types] { types.TickNone(); });
    commands.Bind(kFileTypesDialog, [this] { EditTable(); });
    RebuildPanel();
}

void FileTypeCommands::RebuildPanel()
{
    CommandTable& commands = m_Frame.Commands();
    FileTypeTable& types = m_Frame.FileTypes();
    for (int id = kFileTypeFirst; id <= kFileTypeLast; ++id)
        commands.Remove(id);
    QList<int> ids;
    for (const FileTypeMenuItem& item : types.BuildMenu()) {
        ids.append(item.m_CommandId);
        if (item.m_IsSeparator || item.m_CommandId > kFileTypeLast)
            continue;
        const int id = item.m_CommandId;
        commands.Add(id, item.m_Label, item.m_Tooltip, item.m_Tooltip, CommandTable::Kind::CheckBox);
        commands.Bind(
            id, [&types, id] { types.Toggle(id); }, {}, [&types, id] { return types.IsTicked(id); });
    }
    m_Frame.Ribbon().SetFileTypeItems(ids);
    commands.ScheduleUpdate();
}

void FileTypeCommands::EditTable()
{
    FileTypesDialog dialog(m_Frame.FileTypes(), m_Profile, &m_Frame);
    dialog.exec();
    if (dialog.TableChanged())
        RebuildPanel();
    m_Frame.View().setFocus();
}
