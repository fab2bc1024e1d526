#pragma once

#include <QAccessibleWidget>

class QSlider;

// The ribbon's thumbnail-size slider as screen readers meet it: a slider with its value and steps,
// and as its key binding the key tips that put the keyboard on it ("Alt, B, G").
class RibbonSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RibbonSliderAccessible(QSlider* slider);

    // The interface factory: sliders that carry key tips get this interface.
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    // Drops an interface Qt made for the slider before it carried its key tips.
    static void Adopt(QSlider* slider);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QSlider* Slider() const;
    QString Keys() const;
};
