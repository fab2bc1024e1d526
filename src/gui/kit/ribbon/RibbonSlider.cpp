/*
 * Joins a slider of five positions with two step buttons. The buttons just move the slider, so
 * mouse, keys and buttons all end in OnValueChanged, which updates the buttons, triggers the
 * action and reports the position. m_Setting is true while SetPosition runs and holds the trigger
 * back. A mirror is linked in both directions; the exchange ends because QSlider stays silent when
 * its value does not change.
 */
#include "gui/kit/ribbon/RibbonSlider.h"

#include "gui/kit/IconSet.h"
#include "gui/kit/ribbon/RibbonStyle.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSlider>
#include <QToolButton>

using namespace Qt::StringLiterals;

RibbonSlider::RibbonSlider(QAction* action, const QString& name, QWidget* parent)
    : QWidget(parent), m_Action(action)
{
    m_Smaller = MakeZoomButton(u"zoom-out"_s, u"\u2212"_s, u"Verkleinern"_s);
    m_Slider = new QSlider(Qt::Horizontal, this);
    m_Slider->setRange(kMinimum, kMaximum);
    m_Slider->setSingleStep(1);
    m_Slider->setPageStep(1);
    // The middle position, set before the signals are connected: it triggers nothing, and both
    // step buttons are rightly enabled.
    m_Slider->setValue(2);
    m_Slider->setFixedWidth(100);
    m_Slider->setFocusPolicy(Qt::StrongFocus);
    m_Slider->setAccessibleName(name);
    m_Larger = MakeZoomButton(u"zoom-in"_s, u"+"_s, u"Vergrößern"_s);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_Smaller);
    layout->addWidget(m_Slider);
    layout->addWidget(m_Larger);

    connect(m_Slider, &QSlider::valueChanged, this, &RibbonSlider::OnValueChanged);
    connect(m_Smaller, &QToolButton::clicked, this, [this] { m_Slider->setValue(m_Slider->value() - 1); });
    connect(m_Larger, &QToolButton::clicked, this, [this] { m_Slider->setValue(m_Slider->value() + 1); });
    if (action) {
        setToolTip(action->toolTip());
        setStatusTip(action->statusTip());
        m_Slider->setToolTip(action->toolTip());
        m_Slider->setStatusTip(action->statusTip());
        connect(action, &QAction::changed, this, &RibbonSlider::FollowAction);
        // The action may already be disabled or invisible, and its changed signal tells of later
        // changes alone.
        FollowAction();
    }
}

QToolButton* RibbonSlider::MakeZoomButton(const QString& iconName, const QString& glyph, const QString& name)
{
    auto* button = new QToolButton(this);
    button->setText(glyph);
    button->setIcon(IconSet::Named(iconName));
    button->setIconSize(QSize(RibbonStyle::kSmallIcon, RibbonStyle::kSmallIcon));
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAutoRaise(true);
    button->setFixedSize(RibbonStyle::kSmallIcon + 4, RibbonStyle::kSmallIcon + 4);
    return button;
}

int RibbonSlider::Position() const
{
    return m_Slider->value();
}

void RibbonSlider::SetPosition(int position)
{
    m_Setting = true;
    m_Slider->setValue(position);
    m_Setting = false;
}

RibbonSlider* RibbonSlider::CreateMirror(QWidget* parent)
{
    // Without an action the copy triggers nothing itself; its changes reach the command through
    // this slider.
    auto* mirror = new RibbonSlider(nullptr, m_Slider->accessibleName(), parent);
    // In a menu it keeps its natural width at the left, in line with the entries' pictures.
    auto* layout = static_cast<QHBoxLayout*>(mirror->layout());
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addStretch(1);
    mirror->SetPosition(Position());
    mirror->setEnabled(isEnabled());
    connect(this, &RibbonSlider::PositionChanged, mirror, &RibbonSlider::SetPosition);
    // Sets the slider directly and not through SetPosition, so the action is triggered. Moving the
    // copy from 2 to 3 sets this slider to 3, triggers once and reports 3 back, where the copy
    // already stands.
    connect(mirror, &RibbonSlider::PositionChanged, this,
            [this](int position) { m_Slider->setValue(position); });
    return mirror;
}

void RibbonSlider::OnValueChanged(int value)
{
    m_Smaller->setEnabled(value > kMinimum);
    m_Larger->setEnabled(value < kMaximum);
    // The slider already holds the new value here, so the action's handler reads it from
    // Position().
    if (!m_Setting && m_Action)
        m_Action->trigger();
    Q_EMIT PositionChanged(value);
}

void RibbonSlider::FollowAction()
{
    if (!m_Action)
        return;
    setEnabled(m_Action->isEnabled());
    RibbonStyle::FollowVisibility(this, *m_Action);
}
