/*
 * Builds the drop-down menu of the ribbon from the command table's actions, and lets an entry that
 * opens a sub-menu run a command as well. The constructor lays out the fixed entries once;
 * AddSubMenu records split entries and key tips in two hashes. The mouse and key handlers look
 * there first and pass on to QMenu what they don't find.
 */
#include "gui/kit/ribbon/RibbonApplicationMenu.h"

#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonStyle.h"
#include "gui/kit/StringTable.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace CommandIds;

namespace {

constexpr int kRecentHeading = 272; // "Zuletzt verwendete Dokumente"

} // namespace

RibbonApplicationMenu::RibbonApplicationMenu(CommandTable& commands, const StringTable& strings,
                                             QWidget* parent)
    : QMenu(parent), m_Commands(commands), m_Strings(strings)
{
    setToolTipsVisible(true);
    for (int id : {kFileNew, kFileOpen, kFileSave, kFileSaveAs})
        AddCommand(id);
    addSeparator();
    for (int id : {kAddFiles, kAddFolder})
        AddCommand(id);
    AddSubMenu(kExport, 299, 303, {kExportCsv});
    AddSubMenu(kPrint, 266, 267, {kPrintDirect, kPrintPreview, kPrintSetup});
    addSeparator();
    AddCommand(kFileClose);
    addSeparator();
    RibbonStyle::AddHeading(this, strings.Label(kRecentHeading));
    // Marks where recent files go: SetRecentFiles inserts above this separator, so they stay
    // between the heading and the exit entry.
    m_RecentEnd = addSeparator();
    AddCommand(kAppExit);
}

void RibbonApplicationMenu::AddCommand(int id)
{
    if (QAction* action = m_Commands.Action(id))
        addAction(action);
}

QMenu* RibbonApplicationMenu::AddSubMenu(int id, int labelString, int headingString, const QList<int>& items)
{
    QMenu* menu = addMenu(m_Strings.Label(labelString));
    menu->setToolTipsVisible(true);
    // Stored in upper case because OpenByKeyTip upper-cases the typed text. Empty tips stay out,
    // so keys without text find nothing.
    if (const QString tip = m_Strings.MenuKeyTip(labelString); !tip.isEmpty())
        m_KeyTips.insert(tip.toUpper(), menu->menuAction());
    RibbonStyle::AddHeading(menu, m_Strings.Label(headingString));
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
    // The sub-menu's entry is an action of its own, so the command's state has to be copied to it.
    const auto follow = [entry, command] {
        entry->setEnabled(command->isEnabled());
        entry->setVisible(command->isVisible());
    };
    // With the menu as context, the connection ends when the menu and its entry are destroyed.
    connect(command, &QAction::changed, menu, follow);
    follow();
    m_SplitCommands.insert(entry, command);
    return menu;
}

bool RibbonApplicationMenu::RunSplitEntry(QAction* entry)
{
    // Null for ordinary entries and when the mouse is over no entry.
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

void RibbonApplicationMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && RunSplitEntry(actionAt(event->position().toPoint())))
        return;
    QMenu::mouseReleaseEvent(event);
}

bool RibbonApplicationMenu::OpenByKeyTip(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QAction* entry = m_KeyTips.value(event->text().toUpper());
    if (!entry || !entry->isEnabled() || !entry->isVisible())
        return false;
    // The key press below acts on the active entry, so this comes first.
    setActiveAction(entry);
    // As Right on the entry does: the sub-menu opens with its first entry chosen.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QMenu::keyPressEvent(&right);
    return true;
}

void RibbonApplicationMenu::keyPressEvent(QKeyEvent* event)
{
    if (OpenByKeyTip(event))
        return;
    // QMenu would open the sub-menu on Enter, so split entries are caught before it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && RunSplitEntry(activeAction()))
        return;
    QMenu::keyPressEvent(event);
}

void RibbonApplicationMenu::SetRecentFiles(const QList<QAction*>& actions)
{
    // The caller may have deleted some actions since; their pointers are null by now.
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
