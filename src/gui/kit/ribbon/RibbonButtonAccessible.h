#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What screen readers learn of a ribbon button or check box: the role, name, states and actions a
// Qt button has, and as its key binding the key tips that reach it from Alt on ("Alt, S, V").
class RibbonButtonAccessible : public QAccessibleWidget
{
public:
    explicit RibbonButtonAccessible(QAbstractButton* button);

    // The interface factory: ribbon buttons that carry key tips get this interface.
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    // Drops an interface Qt made for the button before it carried its key tips (a button announces
    // its text while it is being built), so the next question gets this one.
    static void Adopt(QAbstractButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAbstractButton* Button() const;
    QString Keys() const;
};
