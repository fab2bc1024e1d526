#pragma once

#include "shell/RibbonLayout.h"
#include "shell/RibbonPanel.h"

#include <QHash>

class CCommandTable;
class CStringTable;
class QLabel;
class QMenu;

// Makes the widget of one ribbon element, bound to its command's action: buttons are QToolButtons
// with the action as default action, check boxes follow their checkable action. A menu button opens
// the menu registered for its command.
class CRibbonElementFactory
{
public:
    CRibbonElementFactory(CCommandTable& commands, const CStringTable& strings);

    void SetMenu(int command, QMenu* menu) { m_Menus.insert(command, menu); }

    // The element, or one with a null widget when its command does not exist.
    CRibbonPanel::Element Create(const CRibbonLayout::Element& element);
    // A check box for a command added at run time, or a separator for command 0.
    CRibbonPanel::Element CreateCheckBoxOrSeparator(int command);

private:
    QWidget* CreateWidget(const CRibbonLayout::Element& element, QAction* action);
    QWidget* CreateButton(CRibbonLayout::Kind kind, QAction* action);

    CCommandTable& m_Commands;
    const CStringTable& m_Strings;
    QHash<int, QMenu*> m_Menus;
    QLabel* m_LastLabel = nullptr; // names the slider that follows it
};
