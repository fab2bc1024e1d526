/*
 * Fills the application menu with the command table's own actions and lets a sub-menu entry run a
 * command as well as open its sub-menu. AddSubMenu records such an entry with its command in
 * m_SplitCommands. A left click or Return on it reaches RunSplitEntry before QMenu sees the event;
 * entries not recorded there fall through to QMenu. SetRecentFiles swaps the actions above the
 * m_RecentEnd separator.
 */
#include "shell/RibbonApplicationMenu.h"

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/RibbonStyle.h"
#include "shell/StringTable.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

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
    // Without a command the sub-menu still opens, but its entry is not recorded and cannot be run
    // itself.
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
    // QAction::changed reports later changes only, so the first state is copied by hand.
    follow();
    m_SplitCommands.insert(entry, command);
    return menu;
}

bool CRibbonApplicationMenu::RunSplitEntry(QAction* entry)
{
    QAction* command = m_SplitCommands.value(entry);
    if (!command || !command->isEnabled())
        return false;
    // Closed first: the command opens a dialog of its own.
    close();
    // Queued, so the command starts from the event loop after the mouse or key handler has
    // returned.
    QMetaObject::invokeMethod(command, &QAction::trigger, Qt::QueuedConnection);
    return true;
}

void CRibbonApplicationMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && RunSplitEntry(actionAt(event->position().toPoint())))
        return;
    QMenu::mouseReleaseEvent(event);
}

void CRibbonApplicationMenu::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && RunSplitEntry(activeAction()))
        return;
    QMenu::keyPressEvent(event);
}

void CRibbonApplicationMenu::SetRecentFiles(const QList<QAction*>& actions)
{
    // The caller may have deleted its actions since the last call; their guarded pointers are then
    // null and are skipped.
    for (const QPointer<QAction>& action : std::as_const(m_Recent)) {
        if (action)
            removeAction(action);
    }
    m_Recent.clear();
    for (QAction* action : actions) {
        // Inserting each action before the same separator keeps the order of the list: A, then B,
        // gives A, B, separator.
        insertAction(m_RecentEnd, action);
        m_Recent.append(action);
    }
}
