#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

// The row of category tabs as screen readers meet it: a page tab list whose tabs are named by their
// labels and carry, as their key binding, the key tips that open them ("Alt, S"). Pressing a tab
// opens its category.
class RibbonTabBarAccessible : public QAccessibleWidget
{
public:
    // The tab bar's property with one key sequence per tab (QStringList).
    static constexpr const char* kTabKeysProperty = "ribbonTabKeyTipKeys";

    explicit RibbonTabBarAccessible(QTabBar* tabBar);
    ~RibbonTabBarAccessible() override;

    // The interface factory: the tab bar that carries key tips gets this interface.
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    // Drops an interface Qt made for the tab bar before it carried its key tips.
    static void Adopt(QTabBar* tabBar);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    QTabBar* TabBar() const;

private:
    mutable QHash<int, QAccessible::Id> m_Tabs;
};
