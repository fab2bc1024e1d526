/*
 * Turns a described ribbon element into a live widget tied to the command's action. Create
 * resolves the action, lets CreateWidget and CreateButton build the matching widget, then attaches
 * the fixed key tip and the menu. Two things depend on call order: SetMenu has to run before the
 * menu button is created, and a label has to be created before the slider it names, because the
 * factory remembers the last label.
 */
#include "gui/kit/ribbon/RibbonElementFactory.h"

#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonCheckBox.h"
#include "gui/kit/ribbon/RibbonKeyTips.h"
#include "gui/kit/ribbon/RibbonLargeButton.h"
#include "gui/kit/ribbon/RibbonLink.h"
#include "gui/kit/ribbon/RibbonSlider.h"
#include "gui/kit/ribbon/RibbonStyle.h"
#include "gui/kit/StringTable.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSlider>

using Kind = RibbonLayout::Kind;

RibbonElementFactory::RibbonElementFactory(CommandTable& commands, const StringTable& strings)
    : m_Commands(commands), m_Strings(strings)
{}

RibbonPanel::Element RibbonElementFactory::Create(const RibbonLayout::Element& element)
{
    RibbonPanel::Element made;
    made.m_Kind = element.m_Kind;
    QAction* action = element.m_Command ? m_Commands.Action(element.m_Command) : nullptr;
    // Leaves before any widget is made, since CreateButton dereferences the action. The result
    // then carries its kind and a null widget, which callers must check for.
    if (element.m_Command && !action)
        return made;
    made.m_Widget = CreateWidget(element, action);
    made.m_Action = action;
    // RibbonKeyTips::AssignLevel reads this property; an empty tip there means that one is chosen
    // from the label.
    if (element.m_LabelString)
        made.m_Widget->setProperty(RibbonKeyTips::kFixedTipProperty, m_Strings.KeyTip(element.m_LabelString));
    if (element.m_Kind == Kind::MenuButton)
        made.m_Menu = m_Menus.value(element.m_Command);
    return made;
}

RibbonPanel::Element RibbonElementFactory::CreateCheckBoxOrSeparator(int command)
{
    if (command == 0)
        return Create({Kind::Separator});
    return Create({Kind::CheckBox, command});
}

QWidget* RibbonElementFactory::CreateWidget(const RibbonLayout::Element& element, QAction* action)
{
    switch (element.m_Kind) {
    case Kind::CheckBox:
        return new RibbonCheckBox(action);
    case Kind::Separator: {
        auto* separator = new QWidget;
        separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        return separator;
    }
    case Kind::Label:
        m_LastLabel = new QLabel(m_Strings.Label(element.m_LabelString));
        return m_LastLabel;
    case Kind::Slider: {
        auto* slider = new RibbonSlider(action, m_Strings.Label(element.m_LabelString));
        // The buddy link ties the label to the inner slider, the control that takes the focus, and
        // not to the RibbonSlider around it.
        if (m_LastLabel)
            m_LastLabel->setBuddy(slider->Slider());
        return slider;
    }
    default:
        return CreateButton(element.m_Kind, action);
    }
}

QWidget* RibbonElementFactory::CreateButton(Kind kind, QAction* action)
{
    QToolButton* button = nullptr;
    if (kind == Kind::Link) {
        button = new RibbonLink;
    } else if (kind == Kind::SmallButton) {
        button = new QToolButton;
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(RibbonStyle::kSmallIcon, RibbonStyle::kSmallIcon));
        button->setAutoRaise(true);
    } else {
        button = new RibbonLargeButton;
    }
    button->setDefaultAction(action);
    // The default action keeps text, icon, check mark and enabled state in step, but a tool button
    // does not hide with its action, so visibility is followed separately. With the button as
    // context the connection ends when the button is destroyed.
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { RibbonStyle::FollowVisibility(button, *action); });
    // The lookup uses the number in the action's data, so that has to be the command SetMenu was
    // given. Without a registered menu the button stays an ordinary one that triggers its action.
    QMenu* menu = kind == Kind::MenuButton ? m_Menus.value(action->data().toInt()) : nullptr;
    if (menu) {
        // No command of its own: the button opens its menu, and the menu is as enabled as the command.
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        menu->setTitle(action->text());
        menu->setIcon(action->icon());
        const auto follow = [menu, action] {
            menu->menuAction()->setEnabled(action->isEnabled());
        };
        QObject::connect(action, &QAction::changed, menu, follow);
        // The signal reports later changes only, so the present state is applied once by hand.
        follow();
    }
    return button;
}
