/*
 * Presents the tab bar as a list of tab interfaces, made when first asked for and remembered by
 * index. Qt's registry holds the interfaces; m_Tabs keeps their ids, which indexOfChild searches
 * and the destructor uses to delete them.
 */
#include "gui/kit/ribbon/RibbonTabBarAccessible.h"

#include "gui/kit/ribbon/RibbonTabAccessible.h"

#include <QTabBar>

RibbonTabBarAccessible::RibbonTabBarAccessible(QTabBar* tabBar)
    : QAccessibleWidget(tabBar, QAccessible::PageTabList)
{}

RibbonTabBarAccessible::~RibbonTabBarAccessible()
{
    for (QAccessible::Id id : std::as_const(m_Tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* RibbonTabBarAccessible::Create(const QString&, QObject* object)
{
    auto* tabBar = qobject_cast<QTabBar*>(object);
    if (!tabBar || !tabBar->property(kTabKeysProperty).isValid())
        return nullptr;
    return new RibbonTabBarAccessible(tabBar);
}

// Needs the key property set beforehand, or the next query would again miss Create.
void RibbonTabBarAccessible::Adopt(QTabBar* tabBar)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(tabBar);
    if (made && !dynamic_cast<RibbonTabBarAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QTabBar* RibbonTabBarAccessible::TabBar() const
{
    return static_cast<QTabBar*>(widget());
}

int RibbonTabBarAccessible::childCount() const
{
    return TabBar()->count();
}

QAccessibleInterface* RibbonTabBarAccessible::child(int index) const
{
    if (index < 0 || index >= TabBar()->count())
        return nullptr;
    // A tab must keep one interface, as indexOfChild compares pointers.
    const auto found = m_Tabs.constFind(index);
    if (found != m_Tabs.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* tab = new RibbonTabAccessible(TabBar(), index);
    m_Tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int RibbonTabBarAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = m_Tabs.cbegin(); it != m_Tabs.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    // Also the answer for a tab that child was never asked for.
    return -1;
}

QAccessibleInterface* RibbonTabBarAccessible::focusChild() const
{
    // Without a current tab the index is -1, and child turns that into null.
    return TabBar()->hasFocus() ? child(TabBar()->currentIndex()) : nullptr;
}
