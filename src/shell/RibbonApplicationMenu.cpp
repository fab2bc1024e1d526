#include "shell/RibbonApplicationMenu.h"

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/RibbonStyle.h"
#include "shell/StringTable.h"

#include <QAction>

using namespace CommandIds;

namespace {

constexpr int kRecentHeading = 272; // "Zuletzt verwendete Dokumente"

} // namespace

CRibbonApplicationMenu::CRibbonApplicationMenu(CCommandTable& commands, const CStringTable& strings,
                                               QWidget* parent)
    : QMenu(parent), m_Commands(commands), m_Strings(strings)
{
    setToolTipsVisible(true);
    for (int id : {kFileNew, kFileOpen, kFileSave, kFileSaveAs})
        AddCommand(id);
    AddSubMenu(kExport, 299, 303, {kExportCsv});
    AddSubMenu(kPrint, 266, 267, {kPrintDirect, kPrintPreview, kPrintSetup});
    addSeparator();
    AddCommand(kFileClose);
    addSeparator();
    CRibbonStyle::AddHeading(this, strings.Label(kRecentHeading));
    m_RecentEnd = addSeparator();
    AddCommand(kAppExit);
}

void CRibbonApplicationMenu::AddCommand(int id)
{
    if (QAction* action = m_Commands.Action(id))
        addAction(action);
}

QMenu* CRibbonApplicationMenu::AddSubMenu(int id, int labelString, int headingString, const QList<int>& items)
{
    QMenu* menu = addMenu(m_Strings.Label(labelString));
    menu->setToolTipsVisible(true);
    CRibbonStyle::AddHeading(menu, m_Strings.Label(headingString));
    for (int item : items) {
        if (QAction* action = m_Commands.Action(item))
            menu->addAction(action);
    }
    QAction* command = m_Commands.Action(id);
    if (!command)
        return menu;
    menu->setIcon(command->icon());
    QAction* entry = menu->menuAction();
    entry->setStatusTip(command->statusTip());
    entry->setToolTip(command->toolTip());
    const auto follow = [entry, command] {
        entry->setEnabled(command->isEnabled());
        entry->setVisible(command->isVisible());
    };
    connect(command, &QAction::changed, menu, follow);
    follow();
    return menu;
}

void CRibbonApplicationMenu::SetRecentFiles(const QList<QAction*>& actions)
{
    for (const QPointer<QAction>& action : std::as_const(m_Recent)) {
        if (action)
            removeAction(action);
    }
    m_Recent.clear();
    for (QAction* action : actions) {
        insertAction(m_RecentEnd, action);
        m_Recent.append(action);
    }
}
