/*
 * Describes a ribbon button to assistive technology, adding to what QAccessibleWidget already
 * reports. Create serves as an interface factory that takes a button once its key property is set,
 * and Adopt throws out an interface made before that, so the property has to be written before
 * Adopt is called. Role, state, text and actions are read from the widget at the time of the call
 * and nothing is cached here, so they follow the button's present menu, check mark and enabled
 * state.
 */
#include "gui/kit/ribbon/RibbonButtonAccessible.h"

#include "gui/kit/ribbon/RibbonKeyTips.h"
#include "gui/kit/StringTable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

RibbonButtonAccessible::RibbonButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button) {}

QAccessibleInterface* RibbonButtonAccessible::Create(const QString&, QObject* object)
{
    auto* button = qobject_cast<QAbstractButton*>(object);
    // Null passes the object on to the other factories. The test is whether the property was set
    // at all, so an empty string still counts.
    if (!button || !button->property(RibbonKeyTips::kKeysProperty).isValid())
        return nullptr;
    return new RibbonButtonAccessible(button);
}

void RibbonButtonAccessible::Adopt(QAbstractButton* button)
{
    // The query creates an interface when none is cached yet. With the key property set that goes
    // through Create, the cast below succeeds and nothing is deleted.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(button);
    if (made && !dynamic_cast<RibbonButtonAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAbstractButton* RibbonButtonAccessible::Button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString RibbonButtonAccessible::Keys() const
{
    return widget()->property(RibbonKeyTips::kKeysProperty).toString();
}

QAccessible::Role RibbonButtonAccessible::role() const
{
    if (qobject_cast<QCheckBox*>(widget()))
        return QAccessible::CheckBox;
    // With a delayed popup a plain click still runs the button's command, so the menu is reported
    // as an extra; in the other popup modes the menu itself is the point.
    if (auto* button = qobject_cast<QToolButton*>(widget()); button && button->menu())
        return button->popupMode() == QToolButton::DelayedPopup ? QAccessible::ButtonDropDown
                                                                : QAccessible::ButtonMenu;
    return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

QAccessible::State RibbonButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QAbstractButton* button = Button();
    state.checkable = button->isCheckable();
    state.checked = button->isChecked();
    state.pressed = button->isDown();
    if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        state.hotTracked = tool->autoRaise();
        state.hasPopup = tool->menu() != nullptr;
    }
    return state;
}

QString RibbonButtonAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Accelerator) {
        text = Keys();
    } else if (t == QAccessible::Name) {
        text = widget()->accessibleName();
        if (text.isEmpty())
            text = StringTable::WithoutMnemonic(Button()->text());
    }
    // An empty result falls back to Qt's own answer, for example a name when the button has
    // neither an accessible name nor a text.
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
}

QStringList RibbonButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        auto* tool = qobject_cast<QToolButton*>(widget());
        // A menu takes precedence over toggling and pressing, even on a checkable button. A
        // disabled button offers just the base class's actions.
        if (tool && tool->menu())
            names << showMenuAction();
        else
            names << (Button()->isCheckable() ? toggleAction() : pressAction());
    }
    return names + QAccessibleWidget::actionNames();
}

void RibbonButtonAccessible::doAction(const QString& actionName)
{
    if (!widget()->isEnabled())
        return;
    QAbstractButton* button = Button();
    // Clicked, not toggled: a box of the ribbon runs its command on a click, and the command decides.
    if (actionName == pressAction() || actionName == toggleAction()) {
        // Queued, so the caller gets its answer before the command runs, even if that opens a
        // dialog with its own event loop.
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    } else if (actionName == showMenuAction()) {
        if (auto* tool = qobject_cast<QToolButton*>(button))
            QMetaObject::invokeMethod(tool, &QToolButton::showMenu, Qt::QueuedConnection);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList RibbonButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    // The key tips run the button rather than focus it, so they are no binding for the focus
    // action.
    if (actionName == setFocusAction() || Keys().isEmpty())
        return {};
    return {Keys()};
}
