/*
 * Runs the ribbon's keyboard mode, in which Alt or F10 shows key tips and typing a tip presses its
 * element. Assign builds the target lists, the top level first and then one per category, and
 * publishes the keys as widget properties for the accessibility interfaces. The event filter
 * passes keys to FilterKey, which starts or ends the mode and gives the rest to HandleTipKey; that
 * narrows the tips, opens a category through ShowLevel or runs a target. The active flag, the
 * level and the keys typed so far are the shared state, and Refresh redraws the overlay from them.
 */
#include "gui/kit/ribbon/RibbonKeyTips.h"

#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/ribbon/RibbonButtonAccessible.h"
#include "gui/kit/ribbon/RibbonCategory.h"
#include "gui/kit/ribbon/RibbonKeyTipAssignment.h"
#include "gui/kit/ribbon/RibbonKeyTipOverlay.h"
#include "gui/kit/ribbon/RibbonLargeButton.h"
#include "gui/kit/ribbon/RibbonPanel.h"
#include "gui/kit/ribbon/RibbonSlider.h"
#include "gui/kit/ribbon/RibbonSliderAccessible.h"
#include "gui/kit/ribbon/RibbonTabBarAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

RibbonKeyTips::RibbonKeyTips(RibbonBar& ribbon) : QObject(&ribbon), m_Ribbon(ribbon)
{
    m_Overlay = new RibbonKeyTipOverlay(&ribbon);
    // Installed on the application because the focus may be in any widget when Alt is pressed. The
    // filter therefore sees events of other windows too, and OwnsWindowOf sorts those out.
    qApp->installEventFilter(this);
    // Screen readers read the tips as key bindings through interfaces of the ribbon's own.
    static const bool installed = [] {
        // A static's initializer runs once, so a second ribbon does not install the factories
        // again.
        QAccessible::installFactory(&RibbonButtonAccessible::Create);
        QAccessible::installFactory(&RibbonTabBarAccessible::Create);
        QAccessible::installFactory(&RibbonSliderAccessible::Create);
        return true;
    }();
    Q_UNUSED(installed);
}

RibbonKeyTips::~RibbonKeyTips()
{
    qApp->removeEventFilter(this);
}

QList<RibbonKeyTips::Target> RibbonKeyTips::CollectTop() const
{
    // The order is a ranking, because earlier targets get first choice of a letter. A tab index of
    // -1 means the widget itself; tabs share the tab bar as their widget and differ by index.
    QList<Target> targets;
    targets.append({m_Ribbon.ApplicationButton(), -1, {}, false});
    for (QToolButton* button : m_Ribbon.QuickAccessButtons())
        targets.append({button, -1, {}, false});
    for (int tab = 0; tab < m_Ribbon.TabBar()->count(); ++tab)
        targets.append({m_Ribbon.TabBar(), tab, {}, false});
    targets.append({m_Ribbon.StyleButton(), -1, {}, false});
    targets.append({m_Ribbon.AboutButton(), -1, {}, false});
    return targets;
}

QList<RibbonKeyTips::Target> RibbonKeyTips::CollectCategory(int category) const
{
    // The elements first, so they get the letters of their labels; a collapsed panel's button is
    // pressed less often.
    QList<Target> targets;
    const QList<RibbonPanel*>& panels = m_Ribbon.Categories()[category]->Panels();
    for (const RibbonPanel* panel : panels) {
        for (const RibbonPanel::Element& element : panel->Elements()) {
            using Kind = RibbonLayout::Kind;
            if (element.m_Kind == Kind::Separator || element.m_Kind == Kind::Label)
                continue;
            const bool large = element.m_Kind == Kind::LargeButton || element.m_Kind == Kind::MenuButton;
            targets.append({element.m_Widget, -1, {}, large});
        }
    }
    // Added whether or not the panel is collapsed now, so the tips stay the same when the page is
    // resized. IsShowing later picks out those that can be seen.
    for (const RibbonPanel* panel : panels)
        targets.append({panel->CollapsedButton(), -1, {}, false});
    return targets;
}

QString RibbonKeyTips::KeysOf(const QString& prefix, const QString& tip)
{
    // "Alt" and "S" give "Alt, S"; with that as prefix, the tip "V" gives "Alt, S, V". A two-key
    // tip is split as well, so "ZA" ends in "Z, A".
    QStringList keys{prefix};
    for (QChar key : tip)
        keys.append(key);
    return keys.join(u", "_s);
}

QString RibbonKeyTips::LabelOf(const Target& target)
{
    // Texts are returned with their "&" still in place, because the assignment looks for it.
    if (target.m_Tab >= 0)
        return static_cast<QTabBar*>(target.m_Widget.data())->tabText(target.m_Tab);
    if (auto* slider = qobject_cast<RibbonSlider*>(target.m_Widget))
        return slider->Slider()->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(target.m_Widget); button && !button->text().isEmpty())
        return button->text();
    return target.m_Widget ? target.m_Widget->accessibleName() : QString();
}

void RibbonKeyTips::AssignLevel(QList<Target>& targets, const QString& prefix)
{
    QList<RibbonKeyTipAssignment::Request> requests;
    for (const Target& target : std::as_const(targets)) {
        // A tab takes no fixed tip: the property belongs to the tab bar and would apply to all its
        // tabs alike.
        const QString fixed = target.m_Tab < 0 && target.m_Widget
                                  ? target.m_Widget->property(kFixedTipProperty).toString()
                                  : QString();
        requests.append({fixed, LabelOf(target), target.m_Prominent});
    }
    const QStringList tips = RibbonKeyTipAssignment::Assign(requests);
    for (qsizetype index = 0; index < targets.size(); ++index) {
        Target& target = targets[index];
        target.m_Tip = tips[index];
        if (target.m_Tab >= 0 || !target.m_Widget)
            continue;
        // Has to be read before the property is written below. Only on the first assignment can an
        // interface exist that was made without the keys, so Adopt is needed just then, and after
        // the property is set.
        const bool first = !target.m_Widget->property(kKeysProperty).isValid();
        target.m_Widget->setProperty(kTipProperty, target.m_Tip);
        target.m_Widget->setProperty(kKeysProperty, KeysOf(prefix, target.m_Tip));
        if (auto* button = qobject_cast<QAbstractButton*>(target.m_Widget); button && first)
            RibbonButtonAccessible::Adopt(button);
        if (auto* slider = qobject_cast<RibbonSlider*>(target.m_Widget)) {
            // The keys lead to the slider inside, which screen readers meet.
            slider->Slider()->setProperty(kKeysProperty, target.m_Widget->property(kKeysProperty));
            if (first)
                RibbonSliderAccessible::Adopt(slider->Slider());
        }
    }
}

void RibbonKeyTips::Assign()
{
    // Rebuilt from nothing. The top level lands at index 0 and category n at index n + 1, which
    // CurrentTargets relies on.
    m_Levels.clear();
    QList<Target> top = CollectTop();
    AssignLevel(top, u"Alt"_s);
    m_Levels.append(top);
    QStringList tabKeys;
    // Tab n is taken to open category n, so the tab keys gathered here in tab order become the
    // prefixes of the categories below.
    for (const Target& target : std::as_const(top)) {
        if (target.m_Tab >= 0)
            tabKeys.append(KeysOf(u"Alt"_s, target.m_Tip));
    }
    QTabBar* tabBar = m_Ribbon.TabBar();
    const bool first = !tabBar->property(RibbonTabBarAccessible::kTabKeysProperty).isValid();
    tabBar->setProperty(RibbonTabBarAccessible::kTabKeysProperty, tabKeys);
    if (first)
        RibbonTabBarAccessible::Adopt(tabBar);
    for (int category = 0; category < m_Ribbon.Categories().size(); ++category) {
        QList<Target> targets = CollectCategory(category);
        AssignLevel(targets, tabKeys.value(category));
        m_Levels.append(targets);
    }
    // The overlay still shows the old tips at this point, so it is redrawn from the new lists.
    if (m_Active)
        Refresh();
}

const QList<RibbonKeyTips::Target>& RibbonKeyTips::CurrentTargets() const
{
    static const QList<Target> none;
    // A level without a list yields the shared empty one, so callers can loop without a check.
    const qsizetype index = m_Level + 1;
    return index >= 0 && index < m_Levels.size() ? m_Levels[index] : none;
}

bool RibbonKeyTips::IsShowing(const Target& target) const
{
    // Visibility includes the parents, so elements on a page that is not shown drop out here.
    return target.m_Widget && target.m_Widget->isVisible();
}

void RibbonKeyTips::Start()
{
    if (m_Levels.isEmpty())
        Assign();
    // Starting again while active returns to the top level without a second signal.
    const bool was = m_Active;
    m_Active = true;
    ShowLevel(kTopLevel);
    if (!was)
        Q_EMIT ActiveChanged(true);
}

void RibbonKeyTips::End()
{
    // Cleared even when no tips show, so that a pending Alt press is cancelled too.
    m_AltAlone = false;
    if (!m_Active)
        return;
    m_Active = false;
    m_Typed.clear();
    m_Overlay->hide();
    m_Overlay->SetTips({});
    Q_EMIT ActiveChanged(false);
}

void RibbonKeyTips::ShowLevel(int level)
{
    m_Level = level;
    m_Typed.clear();
    // The page has to be switched before Refresh, which skips elements that are not visible yet.
    if (level != kTopLevel)
        m_Ribbon.SetCurrentCategory(level);
    Refresh();
}

void RibbonKeyTips::Refresh()
{
    QList<RibbonKeyTipOverlay::Tip> tips;
    for (const Target& target : CurrentTargets()) {
        // Once "Z" is typed, only tips beginning with Z stay on screen.
        if (!IsShowing(target) || !target.m_Tip.startsWith(m_Typed))
            continue;
        QWidget* widget = target.m_Widget;
        QRect anchor =
            target.m_Tab >= 0 ? static_cast<QTabBar*>(widget)->tabRect(target.m_Tab) : widget->rect();
        // Only the corner is mapped and the size is kept. The overlay covers exactly the ribbon's
        // rectangle, so ribbon coordinates are also its own.
        anchor.moveTopLeft(widget->mapTo(&m_Ribbon, anchor.topLeft()));
        auto* large = qobject_cast<RibbonLargeButton*>(widget);
        const bool below = m_Level == kTopLevel || (large && !large->IsCompact());
        tips.append({anchor, target.m_Tip, below, widget->isEnabled()});
    }
    m_Overlay->setGeometry(m_Ribbon.rect());
    m_Overlay->SetTips(tips);
    m_Overlay->show();
    // Raised at each refresh, so that sibling widgets stacked higher in the meantime do not cover
    // the tips.
    m_Overlay->raise();
}

QStringList RibbonKeyTips::ShownTips() const
{
    QStringList tips;
    if (m_Active) {
        for (const RibbonKeyTipOverlay::Tip& tip : m_Overlay->Tips())
            tips.append(tip.m_Text);
    }
    return tips;
}

void RibbonKeyTips::Run(const Target& target)
{
    // A tab is not a command: it opens its category's level and the mode goes on.
    if (target.m_Tab >= 0) {
        ShowLevel(target.m_Tab);
        return;
    }
    QWidget* widget = target.m_Widget;
    // The mode ends before the element acts, so the tips are gone by the time a menu or dialog
    // appears.
    End();
    if (auto* slider = qobject_cast<RibbonSlider*>(widget)) {
        slider->Slider()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // Once this key is handled: the command may open a dialog or a menu with its own event loop.
    if (auto* button = qobject_cast<QToolButton*>(widget); button && button->menu())
        QMetaObject::invokeMethod(button, &QToolButton::showMenu, Qt::QueuedConnection);
    else if (auto* other = qobject_cast<QAbstractButton*>(widget))
        QMetaObject::invokeMethod(other, &QAbstractButton::click, Qt::QueuedConnection);
}

bool RibbonKeyTips::HandleTipKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes back one step at a time: first the typed keys, then the category, then the
        // mode itself.
        if (!m_Typed.isEmpty()) {
            m_Typed.clear();
            Refresh();
        } else if (m_Level != kTopLevel) {
            ShowLevel(kTopLevel);
        } else {
            End();
        }
        return true;
    }
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text().toUpper();
    // Keys that give no single printable character, or that come with Ctrl, Alt or Meta, are
    // handed on. Shift is allowed, since the text is compared in upper case anyway.
    if ((event->modifiers() & commands) || text.size() != 1 || !text[0].isPrint()) {
        // Tab, arrows, Ctrl+S and the like do what they always do.
        End();
        return false;
    }
    // For a tip "ZA" the first key finds only a beginning and is stored; the second makes "ZA",
    // which matches in full and runs.
    const QString typed = m_Typed + text;
    bool begun = false;
    for (const Target& target : CurrentTargets()) {
        if (!IsShowing(target) || !target.m_Tip.startsWith(typed))
            continue;
        if (target.m_Tip == typed) {
            // A disabled element swallows its key and leaves the tips up. The loop must be left
            // after Run, which may have changed the level it is walking through.
            if (target.m_Widget->isEnabled())
                Run(target);
            return true;
        }
        begun = true;
    }
    if (begun) {
        m_Typed = typed;
        Refresh();
    } else {
        End(); // a letter that is no tip: the mode ends and the letter goes nowhere
    }
    return true;
}

bool RibbonKeyTips::IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool RibbonKeyTips::OwnsWindowOf(QObject* watched) const
{
    // An open menu or modal dialog keeps its own keys, even when the event goes to a widget of the
    // ribbon's window.
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == m_Ribbon.window() && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget();
}

bool RibbonKeyTips::FilterKey(QObject* watched, QKeyEvent* event)
{
    const bool alt = event->key() == Qt::Key_Alt;
    // Alt counts itself among the modifiers of its own events, so it is masked out before asking
    // whether other modifiers are held.
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier);
    if (IsModifierKey(event->key()) && !alt)
        return false;
    // Qt sends this event ahead of the key press to ask whether a widget claims the key before
    // shortcuts are tried.
    if (event->type() == QEvent::ShortcutOverride) {
        if (alt)
            return false;
        m_AltAlone = false; // Alt+letter: a mnemonic or a shortcut, never the tips
        // While tips show, plain letters are theirs and start no shortcut.
        if (!m_Active)
            return false;
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            End(); // the shortcut runs as without tips
            return false;
        }
        // Accepting the event makes Qt deliver the key as an ordinary press, which then reaches
        // HandleTipKey. Otherwise a single-letter shortcut would run instead.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Repeats of a held key type nothing further into the tips. Returning here also leaves the
        // Alt flag alone while Alt is held down.
        if (event->isAutoRepeat())
            return m_Active;
        if (alt) {
            // Only noted here; the mode starts on release, when it is known that no other key or
            // click came in between.
            m_AltAlone = others == Qt::NoModifier;
            return false;
        }
        m_AltAlone = false;
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
            m_Active ? End() : Start();
            return true;
        }
        return m_Active && OwnsWindowOf(watched) && HandleTipKey(event);
    }
    // Alt pressed and released alone toggles the mode. Alt+S clears the flag on the S, so letting
    // go of Alt afterwards does nothing.
    if (event->type() == QEvent::KeyRelease && alt && m_AltAlone) {
        m_AltAlone = false;
        m_Active ? End() : Start();
        return true;
    }
    return false;
}

bool RibbonKeyTips::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (OwnsWindowOf(watched))
            return FilterKey(watched, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click anywhere in the application ends the mode, and Alt+click does not count as Alt
        // alone. The click itself still goes to its widget.
        m_AltAlone = false;
        End();
        break;
    case QEvent::WindowDeactivate:
        // Other windows of the application send this event as well, so only the ribbon's own
        // window ends the mode.
        if (m_Active && watched == m_Ribbon.window())
            End();
        break;
    case QEvent::Resize:
        // The elements moved: their tips follow.
        if (m_Active && watched == &m_Ribbon)
            Refresh();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
