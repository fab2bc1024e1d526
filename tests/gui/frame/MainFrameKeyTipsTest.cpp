/*
 * Drives the ribbon's key tips with simulated keys in a visible main frame: Alt or F10 opens the
 * top level, a category's letter leads to that category's level, and an element's tip runs its
 * command, opens its menu or takes the focus. SetUp makes the window active and puts the focus
 * into the list, since every key goes to the widget that has the focus at that moment. Results are
 * read back from the key tips' state, from spies on the commands' actions and from the
 * accessibility interfaces that screen readers use.
 */
#include "support/FrameFixture.h"

#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/ribbon/RibbonKeyTipOverlay.h"
#include "gui/kit/ribbon/RibbonKeyTips.h"
#include "gui/kit/ribbon/RibbonLargeButton.h"
#include "gui/kit/ribbon/RibbonPanel.h"
#include "gui/kit/ribbon/RibbonSlider.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

constexpr int kActionsPanel = 391;   // "Aktionen"
constexpr int kListPanel = 375;      // "Liste"
constexpr int kViewPanel = 290;      // "Ansicht"
constexpr int kThumbnailPanel = 425; // "Miniaturfenster"
constexpr int kClipboardPanel = 275; // "Zwischenablage"

class MainFrameKeyTipsTest : public ::testing::Test, public FrameFixture
{
protected:
    RibbonBar& Ribbon() { return m_Frame->Ribbon(); }
    RibbonKeyTips& Tips() { return Ribbon().KeyTips(); }
    QAction* Action(int id) { return m_Frame->Commands().Action(id); }

    void SetUp() override
    {
        m_Frame->resize(1600, 900);
        m_Frame->show();
        m_Frame->activateWindow();
        // Without an active window there is no focus widget to receive the keys, so the test stops
        // here if the window does not become active in time.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_Frame.get()));
        m_Frame->View().setFocus();
        QApplication::processEvents();
    }

    // The focus is looked up anew for each key, because a tip can move it. When no widget has it,
    // the key goes to the frame.
    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : m_Frame.get(); }

    // Press and release follow each other with no key between them; that makes it a tap on Alt and
    // not an Alt combination.
    void PressAlt() { QTest::keyClick(Focus(), Qt::Key_Alt); }

    // Types the keys as the user would, in lower case.
    void Type(const QString& keys)
    {
        // Longer tips are sent one character at a time, each to the current focus. The conversion
        // to Latin-1 suits tips of plain letters and digits: "V" is sent as 'v'.
        for (QChar key : keys)
            QTest::keyClick(Focus(), char(key.toLower().toLatin1()));
    }

    QWidget* Element(int panel, int command)
    {
        // Elements are recognised by sharing the command's action. A panel without that command
        // gives null, which the tests check before they use the widget.
        for (const RibbonPanel::Element& element : Ribbon().Panel(panel)->Elements()) {
            if (element.m_Action == Action(command))
                return element.m_Widget;
        }
        return nullptr;
    }

    static QString TipOf(const QWidget* widget)
    {
        // The tip is kept as a property of the widget, so it can be read while no tips are
        // showing; a widget without one gives an empty text.
        return widget->property(RibbonKeyTips::kTipProperty).toString();
    }

    // The tip shown over a category's tab, read from the top level.
    QString CategoryTip(int category)
    {
        // This opens and ends the mode itself, so it must be called while the mode is off;
        // otherwise the Alt here would end it. With six quick access buttons, category 2 is at 1 +
        // 6 + 2 = 9 in the top row's list, which is "B".
        PressAlt();
        const QStringList shown = Tips().ShownTips();
        Tips().End();
        // The application button and the quick access buttons come first.
        return shown.value(1 + Ribbon().QuickAccessButtons().size() + category);
    }
};

} // namespace

TEST_F(MainFrameKeyTipsTest, AltShowsTheTipsOfTheTopRowAndEndsThemAgain)
{
    EXPECT_FALSE(Tips().IsActive());
    PressAlt();
    ASSERT_TRUE(Tips().IsActive());
    EXPECT_EQ(Tips().Level(), RibbonKeyTips::kTopLevel);
    // "Datei", the quick access buttons, the five categories ("&Startseite" by its letter), "Stil"
    // and the about button.
    EXPECT_EQ(Tips().ShownTips(), (QStringList{u"F"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"S"_s,
                                               u"D"_s, u"B"_s, u"M"_s, u"E"_s, u"T"_s, u"A"_s}));
    EXPECT_TRUE(Tips().Overlay()->isVisible());
    PressAlt();
    EXPECT_FALSE(Tips().IsActive());
    // The overlay still exists after the mode has ended; it is just hidden.
    EXPECT_FALSE(Tips().Overlay()->isVisible());

    QTest::keyClick(Focus(), Qt::Key_F10);
    EXPECT_TRUE(Tips().IsActive());
    QTest::keyClick(Focus(), Qt::Key_F10);
    EXPECT_FALSE(Tips().IsActive());
}

TEST_F(MainFrameKeyTipsTest, CategoryLetterOpensTheCategoryAndElementLetterRunsItsCommand)
{
    const struct
    {
        int m_Category;
        int m_Panel;
        int m_Command;
    } cases[] = {
        {2, kListPanel, kRefreshDrives}, // a button
        {0, kViewPanel, kStatusBar},     // a check box
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.m_Command);
        // The tip is fetched before the Alt below, because CategoryTip() goes through the mode and
        // leaves it ended.
        const QString category = CategoryTip(test.m_Category);
        QWidget* element = Element(test.m_Panel, test.m_Command);
        ASSERT_NE(element, nullptr);
        QSignalSpy triggered(Action(test.m_Command), &QAction::triggered);

        PressAlt();
        Type(category);
        EXPECT_TRUE(Tips().IsActive());
        // Within a category the level is the category's index; the top row has kTopLevel instead.
        EXPECT_EQ(Tips().Level(), test.m_Category);
        EXPECT_EQ(Ribbon().CurrentCategory(), test.m_Category);
        EXPECT_TRUE(Tips().ShownTips().contains(TipOf(element)));
        Type(TipOf(element));
        EXPECT_FALSE(Tips().IsActive());
        // The mode has ended at once, but the command may run a little later from the event loop,
        // so the count is polled.
        QTRY_COMPARE(triggered.count(), 1);
    }
    // The status bar's box ran its command: the bar is hidden now.
    EXPECT_FALSE(m_Frame->statusBar()->isVisible());
}

TEST_F(MainFrameKeyTipsTest, DescribedTipsAreThoseOfTheRibbonTable)
{
    PressAlt();
    // "S" belongs to category 0, "Startseite".
    Type(u"s"_s);
    ASSERT_EQ(Tips().Level(), 0);
    const struct
    {
        int m_Panel;
        int m_Command;
        QString m_Tip;
    } described[] = {{kClipboardPanel, kPaste, u"V"_s},
                     {kClipboardPanel, kCut, u"X"_s},
                     {kClipboardPanel, kCopy, u"C"_s},
                     {446, kAddFiles, u"I"_s},
                     {446, kAddFolder, u"O"_s}};
    for (const auto& element : described) {
        QWidget* widget = Element(element.m_Panel, element.m_Command);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(TipOf(widget), element.m_Tip) << element.m_Command;
        EXPECT_TRUE(Tips().ShownTips().contains(element.m_Tip)) << element.m_Command;
    }
    // The button that stands for the collapsed panel has its tip even now, while the tips of the
    // panel's own elements are showing.
    EXPECT_EQ(TipOf(Ribbon().Panel(kClipboardPanel)->CollapsedButton()), u"D"_s);
    // Every tip of the level is its own, and none is the beginning of another.
    const QStringList shown = Tips().ShownTips();
    // Tips are typed letter by letter: with "A" beside "AB", the first letter would already run
    // "A" and "AB" could never be reached. All ordered pairs are tried, and two equal tips fail as
    // well, since a text starts with itself.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = 0; j < shown.size(); ++j)
            EXPECT_TRUE(i == j || !shown[j].startsWith(shown[i]))
                << shown[i].toStdString() << shown[j].toStdString();
    }
}

TEST_F(MainFrameKeyTipsTest, TipsLieOverTheirElementsWithoutCoveringEachOther)
{
    PressAlt();
    Type(u"s"_s);
    const RibbonKeyTipOverlay* overlay = Tips().Overlay();
    const QList<RibbonKeyTipOverlay::Tip>& tips = overlay->Tips();
    ASSERT_FALSE(tips.isEmpty());
    for (qsizetype i = 0; i < tips.size(); ++i) {
        const QRect box = overlay->TipRect(tips[i]);
        EXPECT_TRUE(overlay->rect().contains(box)) << tips[i].m_Text.toStdString();
        // The box has to touch its element but need not lie inside it, which leaves room to move
        // tips apart.
        EXPECT_TRUE(box.intersects(tips[i].m_Anchor)) << tips[i].m_Text.toStdString();
        // Overlapping works both ways, so each pair is looked at once, unlike the comparison of
        // beginnings, which needs both orders.
        for (qsizetype j = i + 1; j < tips.size(); ++j)
            EXPECT_FALSE(box.intersects(overlay->TipRect(tips[j])))
                << tips[i].m_Text.toStdString() << " " << tips[j].m_Text.toStdString();
    }
}

TEST_F(MainFrameKeyTipsTest, EscGoesBackOneLevelThenEndsTheMode)
{
    PressAlt();
    Type(u"b"_s);
    ASSERT_EQ(Tips().Level(), 2);
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_TRUE(Tips().IsActive());
    EXPECT_EQ(Tips().Level(), RibbonKeyTips::kTopLevel);
    // The first Esc brings the top row's tips back and does not just reset the level.
    EXPECT_EQ(Tips().ShownTips().first(), u"F"_s);
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_FALSE(Tips().IsActive());
}

TEST_F(MainFrameKeyTipsTest, ClickOtherKeysAndShortcutsEndTheMode)
{
    PressAlt();
    ASSERT_TRUE(Tips().IsActive());
    QTest::mouseClick(m_Frame->View().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Tips().IsActive());

    PressAlt();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_FALSE(Tips().IsActive());

    // A letter that is no tip ends the mode and runs nothing.
    m_Frame->View().setFocus();
    // The list was given the focus again because the click and Tab before may have moved it.
    PressAlt();
    // The spy listens to the command table and not to one action, so it would notice any command
    // at all.
    QSignalSpy executed(&m_Frame->Commands(), &CommandTable::Executed);
    Type(u"q"_s);
    EXPECT_FALSE(Tips().IsActive());
    // A command waiting in the event loop gets its chance to run here; without this a count of 0
    // would prove little.
    QApplication::processEvents();
    EXPECT_EQ(executed.count(), 0);

    // Strg+N stays the new project while tips show.
    PressAlt();
    QSignalSpy created(Action(kFileNew), &QAction::triggered);
    QTest::keyClick(Focus(), Qt::Key_N, Qt::ControlModifier);
    // Strg+N has to do both: create the project once, and end the mode without being taken for a
    // tip.
    EXPECT_EQ(created.count(), 1);
    EXPECT_FALSE(Tips().IsActive());
}

TEST_F(MainFrameKeyTipsTest, AltWithALetterIsNoKeyTipAndDialogsKeepTheirMnemonics)
{
    // Alt is held down while S is typed and released afterwards, so its release must not count as
    // a tap.
    QTest::keyPress(Focus(), Qt::Key_Alt);
    QTest::keyClick(Focus(), Qt::Key_S, Qt::AltModifier);
    QTest::keyRelease(Focus(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(Tips().IsActive());

    QDialog dialog(m_Frame.get());
    // The dialog owns the layout and the button and deletes them when it goes out of scope.
    auto* layout = new QVBoxLayout(&dialog);
    auto* button = new QPushButton(u"&Hallo"_s, &dialog);
    layout->addWidget(button);
    QSignalSpy clicked(button, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The dialog is a window of its own, though the frame is its parent: a tap on Alt in it must
    // not start the tips of the ribbon behind it.
    QTest::keyClick(&dialog, Qt::Key_Alt);
    EXPECT_FALSE(Tips().IsActive());
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1); // a mnemonic clicks with the button's short animation
    EXPECT_FALSE(Tips().IsActive());
}

TEST_F(MainFrameKeyTipsTest, TipsOpenMenusFocusTheSliderAndIgnoreDisabledElements)
{
    // "Menü" needs rows: with an empty list its tip shows but does nothing.
    QWidget* listMenu = Element(kActionsPanel, kListMenu);
    ASSERT_NE(listMenu, nullptr);
    // The rest depends on an empty list. Were the menu enabled, its tip would open it and the mode
    // would end.
    ASSERT_FALSE(listMenu->isEnabled());
    PressAlt();
    Type(u"s"_s);
    Type(TipOf(listMenu));
    EXPECT_TRUE(Tips().IsActive());
    // The mode is still on, so it is ended here; the next Alt would otherwise close it instead of
    // opening it.
    Tips().End();

    QWidget* opened = nullptr;
    // An open menu can hold the program in an event loop of its own, so the timer is started
    // before the keys are typed. It fires in that loop, notes the popup and closes it. If none is
    // open, the pointer stays null and the comparison fails.
    const auto catchMenu = [&opened] {
        QTimer::singleShot(50, qApp, [&opened] {
            opened = QApplication::activePopupWidget();
            if (opened)
                opened->close();
        });
    };
    catchMenu();
    PressAlt();
    Type(u"f"_s);
    // The cast gives both sides the same pointer type. Polling also keeps `opened` alive until the
    // timer, which holds it by reference, has fired.
    QTRY_COMPARE(opened, static_cast<QWidget*>(Ribbon().ApplicationMenu()));

    auto* slider = qobject_cast<RibbonSlider*>(Element(kThumbnailPanel, kThumbnailSize));
    ASSERT_NE(slider, nullptr);
    const QString edit = CategoryTip(2);
    PressAlt();
    Type(edit);
    Type(TipOf(slider));
    EXPECT_FALSE(Tips().IsActive());
    // The focus must be on the inner slider, which takes the arrow keys, and not on the ribbon
    // element around it.
    EXPECT_TRUE(slider->Slider()->hasFocus());
}

TEST_F(MainFrameKeyTipsTest, ScreenReadersReadTheTipsAsKeyBindings)
{
    const struct
    {
        QWidget* m_Widget;
        QString m_Keys;
    } bound[] = {
        {Ribbon().ApplicationButton(), u"Alt, F"_s},
        {Ribbon().QuickAccessButtons().value(0), u"Alt, 1"_s},
        {Ribbon().AboutButton(), u"Alt, A"_s},
        {Element(kClipboardPanel, kPaste), u"Alt, S, V"_s},
        {Element(kClipboardPanel, kCopy), u"Alt, S, C"_s},
        {Element(kViewPanel, kStatusBar), u"Alt, S, "_s + TipOf(Element(kViewPanel, kStatusBar))},
    };
    for (const auto& [widget, keys] : bound) {
        ASSERT_NE(widget, nullptr);
        SCOPED_TRACE(keys.toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        // The commas mean keys pressed one after the other: "Alt, S, V" is Alt, then the category,
        // then the element.
        EXPECT_EQ(accessible->text(QAccessible::Accelerator), keys);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Disabled ones too ("Einfügen" with an empty clipboard): the keys are there once it is enabled.
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{keys});
    }
    // The slider keeps its value and steps, and names the keys that focus it.
    auto* slider = qobject_cast<RibbonSlider*>(Element(kThumbnailPanel, kThumbnailSize));
    ASSERT_NE(slider, nullptr);
    QAccessibleInterface* sliding = QAccessible::queryAccessibleInterface(slider->Slider());
    ASSERT_NE(sliding, nullptr);
    EXPECT_EQ(sliding->role(), QAccessible::Slider);
    EXPECT_EQ(sliding->text(QAccessible::Accelerator), u"Alt, B, "_s + TipOf(slider));
    ASSERT_NE(sliding->valueInterface(), nullptr);
    // The slider's highest position is 4.
    EXPECT_EQ(sliding->valueInterface()->maximumValue().toInt(), 4);
    QSignalSpy sized(Action(kThumbnailSize), &QAction::triggered);
    const int before = slider->Position();
    // At position 4 a step up would change nothing, so the step goes down from there. Either way
    // the position has to change.
    sliding->actionInterface()->doAction(before < 4 ? QAccessibleActionInterface::increaseAction()
                                                    : QAccessibleActionInterface::decreaseAction());
    EXPECT_NE(slider->Position(), before);
    EXPECT_EQ(sliding->valueInterface()->currentValue().toInt(), slider->Position());
    // A step made by a screen reader goes through the command, and exactly once.
    EXPECT_EQ(sized.count(), 1);

    // The category tabs stay page tabs, with the keys that open them.
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(Ribbon().TabBar());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    // The loop below asks for five children, so any other number stops the test first.
    ASSERT_EQ(tabs->childCount(), 5);
    const QStringList tabKeys{u"Alt, S"_s, u"Alt, D"_s, u"Alt, B"_s, u"Alt, M"_s, u"Alt, E"_s};
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* tab = tabs->child(i);
        ASSERT_NE(tab, nullptr);
        // Parent and child have to agree in both directions, or a screen reader loses its place
        // among the tabs.
        EXPECT_EQ(tabs->indexOfChild(tab), i);
        EXPECT_EQ(tab->parent(), tabs);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Accelerator), tabKeys[i]);
        EXPECT_EQ(tab->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{tabKeys[i]});
        EXPECT_EQ(tab->state().selected, i == Ribbon().CurrentCategory());
        // An accessible rectangle is in screen coordinates, so its centre is mapped into the tab
        // bar before it is compared with the tab's own rectangle.
        EXPECT_TRUE(
            Ribbon().TabBar()->tabRect(i).contains(Ribbon().TabBar()->mapFromGlobal(tab->rect().center())));
    }
    EXPECT_EQ(tabs->child(0)->text(QAccessible::Name), u"Startseite"_s);
    tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Ribbon().CurrentCategory(), 3);
    // The check box that follows belongs to category 0, so that category is opened again first.
    Ribbon().SetCurrentCategory(0);

    // The check box stays a check box that a screen reader toggles through the command.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Element(kViewPanel, kStatusBar));
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_TRUE(box->state().checked);
    QSignalSpy triggered(Action(kStatusBar), &QAction::triggered);
    // The toggle has to reach the command's action, not just change the mark in the box; the spy
    // shows the first and the state below the second.
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(triggered.count(), 1);
    EXPECT_FALSE(box->state().checked);
}
