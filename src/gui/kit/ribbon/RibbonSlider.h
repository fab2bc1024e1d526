#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QSlider;
class QToolButton;

// A slider between a zoom-out and a zoom-in button. Every change the user makes (mouse, keys or the
// buttons) triggers the command's action once; the handler reads Position(). SetPosition moves it
// without triggering.
class RibbonSlider : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 4;

    // `action` may be null: the slider then only reports its changes (a copy shown in a menu).
    RibbonSlider(QAction* action, const QString& name, QWidget* parent = nullptr);

    int Position() const;
    void SetPosition(int position);

    // A slider that shows this one's position and moves it; for the menu of a collapsed panel.
    RibbonSlider* CreateMirror(QWidget* parent);

    QSlider* Slider() const { return m_Slider; }
    QToolButton* SmallerButton() const { return m_Smaller; }
    QToolButton* LargerButton() const { return m_Larger; }

Q_SIGNALS:
    // The position changed, by the user or by SetPosition.
    void PositionChanged(int position);

private:
    QToolButton* MakeZoomButton(const QString& iconName, const QString& glyph, const QString& name);
    void OnValueChanged(int value);
    void FollowAction();

    QPointer<QAction> m_Action;
    QToolButton* m_Smaller = nullptr;
    QSlider* m_Slider = nullptr;
    QToolButton* m_Larger = nullptr;
    bool m_Setting = false;
};
