/*
 * Mirrors an action in a check box: changes of the action flow into the box through FollowAction,
 * and clicks flow back as a trigger.
 */
#include "gui/kit/ribbon/RibbonCheckBox.h"

#include "gui/kit/ribbon/RibbonStyle.h"

#include <QAction>

RibbonCheckBox::RibbonCheckBox(QAction* action, QWidget* parent) : QCheckBox(parent), m_Action(action)
{
    FollowAction();
    connect(action, &QAction::changed, this, &RibbonCheckBox::FollowAction);
    connect(action, &QAction::toggled, this, &RibbonCheckBox::FollowAction);
    // Uses clicked, which setChecked does not emit; with toggled, FollowAction would trigger the
    // command again.
    connect(this, &QCheckBox::clicked, this, &RibbonCheckBox::OnClicked);
}

void RibbonCheckBox::FollowAction()
{
    if (!m_Action)
        return;
    setText(m_Action->text());
    setToolTip(m_Action->toolTip());
    setStatusTip(m_Action->statusTip());
    setChecked(m_Action->isChecked());
    setEnabled(m_Action->isEnabled());
    RibbonStyle::FollowVisibility(this, *m_Action);
}

void RibbonCheckBox::OnClicked()
{
    // The box has already changed its own state; the command decides, and its action's state wins.
    const QPointer<RibbonCheckBox> self(this);
    // The command may destroy this box, hence the guard before FollowAction.
    if (m_Action)
        m_Action->trigger();
    if (self)
        FollowAction();
}
