#pragma once

#include "gui/kit/ribbon/RibbonLayout.h"
#include "gui/kit/ribbon/RibbonPanel.h"

#include <QHash>

class CommandTable;
class StringTable;
class QLabel;
class QMenu;

// Makes the widget of one ribbon element, bound to its command's action: buttons are QToolButtons
// with the action as default action, check boxes follow their checkable action. A menu button opens
// the menu registered for its command.
class RibbonElementFactory
{
public:
    RibbonElementFactory(CommandTable& commands, const StringTable& strings);

    void SetMenu(int command, QMenu* menu) { m_Menus.insert(command, menu); }

    // The element, or one with a null widget when its command does not exist.
    RibbonPanel::Element Create(const RibbonLayout::Element& element);
    // A check box for a command added at run time, or a separator for command 0.
    RibbonPanel::Element CreateCheckBoxOrSeparator(int command);

private:
    QWidget* CreateWidget(const RibbonLayout::Element& element, QAction* action);
    QWidget* CreateButton(RibbonLayout::Kind kind, QAction* action);

    CommandTable& m_Commands;
    const StringTable& m_Strings;
    QHash<int, QMenu*> m_Menus;
    QLabel* m_LastLabel = nullptr; // names the slider that follows it
};
