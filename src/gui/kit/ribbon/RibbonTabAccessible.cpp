/*
 * Describes one tab to screen readers by asking the tab bar at each call. The methods that use the
 * index first check isValid, since the bar may be gone or have fewer tabs by then.
 * RibbonTabBarAccessible creates the objects and is found again through parent; pressing a tab
 * makes it the bar's current one.
 */
#include "gui/kit/ribbon/RibbonTabAccessible.h"

#include "gui/kit/ribbon/RibbonTabBarAccessible.h"
#include "gui/kit/StringTable.h"

#include <QTabBar>
#include <QWindow>

// The index names a position, not a certain tab: if tabs are reordered, the object describes
// whichever tab now stands there.
RibbonTabAccessible::RibbonTabAccessible(QTabBar* tabBar, int index) : m_TabBar(tabBar), m_Index(index) {}

bool RibbonTabAccessible::isValid() const
{
    // Only the upper bound is tested, because RibbonTabBarAccessible::child refuses negative
    // indexes.
    return m_TabBar && m_Index < m_TabBar->count();
}

QWindow* RibbonTabAccessible::window() const
{
    return m_TabBar ? m_TabBar->window()->windowHandle() : nullptr;
}

QAccessibleInterface* RibbonTabAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_TabBar.data());
}

QString RibbonTabAccessible::Keys() const
{
    if (!isValid())
        return {};
    // A missing property or a list shorter than the row of tabs gives an empty string here.
    return m_TabBar->property(RibbonTabBarAccessible::kTabKeysProperty).toStringList().value(m_Index);
}

QString RibbonTabAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return StringTable::WithoutMnemonic(m_TabBar->tabText(m_Index));
    case QAccessible::Description:
        return m_TabBar->tabToolTip(m_Index);
    case QAccessible::Accelerator:
        return Keys();
    default:
        return {};
    }
}

QRect RibbonTabAccessible::rect() const
{
    if (!isValid() || !m_TabBar->isVisible())
        return {};
    const QRect tab = m_TabBar->tabRect(m_Index);
    // Screen readers expect screen coordinates: a tab at x 80 in a bar at screen x 300 is reported
    // at 380.
    return QRect(m_TabBar->mapToGlobal(tab.topLeft()), tab.size());
}

QAccessible::State RibbonTabAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    const bool current = m_Index == m_TabBar->currentIndex();
    state.focusable = true;
    state.selectable = true;
    state.selected = current;
    // The keyboard focus belongs to the whole bar, so the current tab stands in for it.
    state.focused = current && m_TabBar->hasFocus();
    state.disabled = !m_TabBar->isTabEnabled(m_Index);
    state.invisible = !m_TabBar->isVisible() || !m_TabBar->isTabVisible(m_Index);
    return state;
}

void* RibbonTabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList RibbonTabAccessible::actionNames() const
{
    return {pressAction()};
}

void RibbonTabAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && isValid())
        m_TabBar->setCurrentIndex(m_Index);
}

QStringList RibbonTabAccessible::keyBindingsForAction(const QString&) const
{
    const QString keys = Keys();
    return keys.isEmpty() ? QStringList() : QStringList{keys};
}
