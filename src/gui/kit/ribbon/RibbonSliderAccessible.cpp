/*
 * Gives a slider that carries the key tip property its own accessibility interface. Create returns
 * null for other objects, which leaves them to Qt's other factories, and Adopt clears the way for
 * Create when Qt already holds a different interface. Value, limits and keys are read from the
 * live slider at each call, so there is no copy to keep in step.
 */
#include "gui/kit/ribbon/RibbonSliderAccessible.h"

#include "gui/kit/ribbon/RibbonKeyTips.h"

#include <QSlider>

RibbonSliderAccessible::RibbonSliderAccessible(QSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{
    // Qt reports objects connected to this signal as controlled by the slider. The signature is
    // text looked up at run time, so a misspelt one still compiles.
    addControllingSignal(QStringLiteral("valueChanged(int)"));
}

QAccessibleInterface* RibbonSliderAccessible::Create(const QString&, QObject* object)
{
    auto* slider = qobject_cast<QSlider*>(object);
    // The property only has to exist; an empty one passes, which is why the key methods test for
    // empty keys again.
    if (!slider || !slider->property(RibbonKeyTips::kKeysProperty).isValid())
        return nullptr;
    return new RibbonSliderAccessible(slider);
}

// Set the property first: Qt caches one interface per object, and only after the deletion does the
// next query run the factories again.
void RibbonSliderAccessible::Adopt(QSlider* slider)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(slider);
    if (made && !dynamic_cast<RibbonSliderAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QSlider* RibbonSliderAccessible::Slider() const
{
    return static_cast<QSlider*>(widget());
}

QString RibbonSliderAccessible::Keys() const
{
    return widget()->property(RibbonKeyTips::kKeysProperty).toString();
}

QString RibbonSliderAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Accelerator && !Keys().isEmpty())
        return Keys();
    if (t == QAccessible::Value)
        return QString::number(Slider()->value());
    return QAccessibleWidget::text(t);
}

void* RibbonSliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the value interface is a second base at another address, and the caller
    // gets only a void pointer.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant RibbonSliderAccessible::currentValue() const
{
    return Slider()->value();
}

// Text that is no number counts as 0, and the slider bounds the rest: 9 on a range of 0 to 4 sets
// 4.
void RibbonSliderAccessible::setCurrentValue(const QVariant& value)
{
    // As a user's move: the slider's command runs.
    Slider()->setValue(value.toInt());
}

QVariant RibbonSliderAccessible::maximumValue() const
{
    return Slider()->maximum();
}

QVariant RibbonSliderAccessible::minimumValue() const
{
    return Slider()->minimum();
}

QVariant RibbonSliderAccessible::minimumStepSize() const
{
    return Slider()->singleStep();
}

QStringList RibbonSliderAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << increaseAction() << decreaseAction();
    return names + QAccessibleWidget::actionNames();
}

void RibbonSliderAccessible::doAction(const QString& actionName)
{
    if (actionName == increaseAction())
        Slider()->triggerAction(QSlider::SliderSingleStepAdd);
    else if (actionName == decreaseAction())
        Slider()->triggerAction(QSlider::SliderSingleStepSub);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList RibbonSliderAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == setFocusAction() || Keys().isEmpty())
        return {};
    return {Keys()};
}
