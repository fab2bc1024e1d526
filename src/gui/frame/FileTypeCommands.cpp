/*
 * Ties the table of file types to the commands and the ribbon. Fixed commands tick all rows, tick
 * none or open the dialog, and RebuildPanel adds one check box command per file type. The check
 * boxes keep no state here: they toggle and query the table by command id.
 */
#include "gui/frame/FileTypeCommands.h"

#include "core/catalogue/FileTypeTable.h"
#include "core/platform/Profile.h"
#include "gui/filetypes/FileTypesDialog.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/list/CatalogueView.h"
#include <QMainWindow>

using namespace CommandIds;

FileTypeCommands::FileTypeCommands(const CommandContext& context, FileTypeTable& fileTypes)
    : QObject(&context.m_Window), m_Ctx(context), m_FileTypes(fileTypes)
{
    CommandTable& commands = m_Ctx.m_Commands;
    FileTypeTable& types = m_FileTypes;
    commands.Bind(kFileTypesAll, [&types] { types.TickAll(); });
    commands.Bind(kFileTypesNone, [&types] { types.TickNone(); });
    commands.Bind(kFileTypesDialog, [this] { EditTable(); });
    RebuildPanel();
}

void FileTypeCommands::RebuildPanel()
{
    CommandTable& commands = m_Ctx.m_Commands;
    FileTypeTable& types = m_FileTypes;
    // The commands of the previous run go first, since an edited table may have fewer rows or
    // other ids.
    for (int id : std::as_const(m_PanelIds))
        commands.Remove(id);
    m_PanelIds.clear();
    QList<int> ids;
    for (const FileTypeMenuItem& item : types.BuildMenu()) {
        // A separator goes into the ribbon's list but gets no command, so it stays out of
        // m_PanelIds.
        ids.append(item.m_CommandId);
        if (item.m_IsSeparator)
            continue;
        m_PanelIds.append(item.m_CommandId);
        const int id = item.m_CommandId;
        commands.Add(id, item.m_Label, item.m_Tooltip, item.m_Tooltip, CommandTable::Kind::CheckBox);
        commands.Bind(
            id, [&types, id] { types.Toggle(id); }, {}, [&types, id] { return types.IsTicked(id); });
    }
    m_Ctx.m_Ribbon.SetFileTypeItems(ids);
    commands.ScheduleUpdate();
}

void FileTypeCommands::EditTable()
{
    FileTypesDialog dialog(m_FileTypes, m_Ctx.m_Profile, &m_Ctx.m_Window);
    dialog.exec();
    if (dialog.TableChanged())
        RebuildPanel();
    m_Ctx.m_View.setFocus();
}
