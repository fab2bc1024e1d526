/*
 * Presents a single tab, which is no widget of its own, as a leaf with the page tab role. It keeps
 * only the bar and an index, and answers from those.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QTabBar;

// One category tab of the ribbon on the accessibility bus (a child of RibbonTabBarAccessible).
class RibbonTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    RibbonTabAccessible(QTabBar* tabBar, int index);

    bool isValid() const override;
    // With no object to be found by, the interface is registered and deleted by its id in
    // RibbonTabBarAccessible.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QString Keys() const;

    // Becomes null when the bar is destroyed, so an interface that is still held turns invalid
    // instead of dangling.
    QPointer<QTabBar> m_TabBar;
    int m_Index;
};
