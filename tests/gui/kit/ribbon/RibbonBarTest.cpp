/*
 * Builds a ribbon from the program's own command definitions and string table, compares it with a
 * hand-written German description, and then drives it with clicks, keys, resizes and accessibility
 * queries. The fixture gives each test a new string table, command table and ribbon, so a state
 * set by one test does not reach the next. Most tests look up an action by its number, change
 * either the action or its widget, and check that the other side followed. Menus are compared as
 * lists of strings made by Describe. Tests that depend on geometry first call ShowAtWidth or pop a
 * menu up, since sizes and positions mean little before that.
 */
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/frame/CommandDefinitions.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonCategory.h"
#include "gui/kit/ribbon/RibbonCheckBox.h"
#include "gui/kit/ribbon/RibbonLargeButton.h"
#include "gui/kit/ribbon/RibbonLayout.h"
#include "gui/kit/ribbon/RibbonLink.h"
#include "gui/kit/ribbon/RibbonPanel.h"
#include "gui/kit/ribbon/RibbonSlider.h"
#include "gui/kit/StringTable.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

using namespace Qt::StringLiterals;
using namespace CommandIds;
using Kind = RibbonLayout::Kind;
using State = RibbonPanel::State;

namespace {

// The ribbon as the user reads it: every category, panel and element with its visible label.
struct ExpectedElement
{
    // Compared with the layout's description, with the kind the panel recorded and with the kind
    // derived from the widget's class.
    Kind m_Kind;
    // Zero for separators and plain labels. ExpectElement then expects a null action, so the tests
    // rely on the command table having nothing under 0.
    int m_Command;
    // Empty for a separator. A slider carries no text of its own, so here its accessible name is
    // meant.
    QString m_Label;
};

struct ExpectedPanel
{
    QString m_Caption;
    // Order counts, because elements are matched by index.
    QList<ExpectedElement> m_Elements;
};

struct ExpectedCategory
{
    // Keeps the "&" of the mnemonic, as the tab text does; Plain removes it where a screen
    // reader's name is compared.
    QString m_Label;
    QList<ExpectedPanel> m_Panels;
};

// Built at the first call and kept until the program ends, so references into the list stay valid
// in the loops of the tests. The "Dateitypen" panel ends in a separator because its check boxes
// are added at run time through SetFileTypeItems.
const QList<ExpectedCategory>& Expected()
{
    // clang-format off
    static const QList<ExpectedCategory> expected{
        {u"&Startseite"_s,
         {{u"Verlauf"_s,
           {{Kind::SmallButton, kUndo, u"Rückgängig"_s}, {Kind::SmallButton, kRedo, u"Wiederholen"_s}}},
          {u"Hinzufügen"_s,
           {{Kind::LargeButton, kAddFolder, u"Ordner hinzufügen …"_s},
            {Kind::LargeButton, kAddFiles, u"Dateien hinzufügen …"_s}}},
          {u"Zwischenablage"_s,
           {{Kind::LargeButton, kPaste, u"Einfügen"_s}, {Kind::SmallButton, kCut, u"Ausschneiden"_s},
            {Kind::SmallButton, kCopy, u"Kopieren"_s}, {Kind::SmallButton, kClearClipboard, u"Entleeren"_s}}},
          {u"Ansicht"_s,
           {{Kind::CheckBox, kStatusBar, u"Statusleiste"_s}, {Kind::Separator, 0, {}},
            {Kind::SmallButton, kViewSave1, u"Ansicht speichern (1)"_s},
            {Kind::SmallButton, kViewSave2, u"Ansicht speichern (2)"_s}, {Kind::Separator, 0, {}},
            {Kind::SmallButton, kViewLoad1, u"Ansicht laden (1)"_s},
            {Kind::SmallButton, kViewLoad2, u"Ansicht laden (2)"_s},
            {Kind::SmallButton, kViewOriginal, u"Originalansicht laden"_s}}},
          {u"Fenster"_s,
           {{Kind::CheckBox, kPanePlayer, u"Medienwiedergabe (System)"_s},
            {Kind::CheckBox, kPaneVlcPlayer, u"VLC Player"_s}, {Kind::CheckBox, kPaneProperties, u"Eigenschaften"_s},
            {Kind::Separator, 0, {}}, {Kind::CheckBox, kPaneText, u"Text"_s},
            {Kind::CheckBox, kPaneThumbnails, u"Miniaturfenster"_s}}},
          {u"Aktionen"_s,
           {{Kind::LargeButton, kSearch, u"Suchen"_s}, {Kind::LargeButton, kReplace, u"Ersetzen"_s},
            {Kind::LargeButton, kGroupTexts, u"Gruppentexte"_s}, {Kind::MenuButton, kProgramsMenu, u"Programme"_s},
            {Kind::MenuButton, kListMenu, u"Menü"_s}}}}},
        {u"Dateitypen"_s,
         {{u"Dateitypen"_s,
           {{Kind::SmallButton, kFileTypesAll, u"Alle auswählen"_s},
            {Kind::SmallButton, kFileTypesNone, u"Nichts auswählen"_s},
            {Kind::SmallButton, kFileTypesDialog, u"Verwaltung"_s}, {Kind::Separator, 0, {}}}}}},
        {u"Bearbeiten"_s,
         {{u"Liste"_s,
           {{Kind::SmallButton, kRefresh, u"Dateieigenschaften aktualisieren"_s},
            {Kind::SmallButton, kExistenceTest, u"Test auf Existenz"_s},
            {Kind::SmallButton, kRefreshDrives, u"Laufwerke aktualisieren"_s}}},
          {u"Miniaturfenster"_s,
           {{Kind::Label, 0, u"Größe der Miniaturbilder"_s},
            {Kind::Slider, kThumbnailSize, u"Größe der Miniaturbilder"_s},
            {Kind::SmallButton, kMakeThumbnails, u"Miniaturbilder bilden/aktualisieren"_s}}},
          {u"Beim Hinzufügen von Dateien"_s, {{Kind::CheckBox, kBuildPropertiesOnAdd, u"Dateieigenschaften bilden"_s}}},
          {u"Beim Öffnen eines Projektes"_s, {{Kind::CheckBox, kTestOnOpen, u"Test auf Existenz"_s}}}}},
        {u"Metadaten"_s,
         {{u"Kameradaten"_s, {{Kind::SmallButton, kCameraData, u"Kameradaten aktualisieren"_s}}},
          {u"Geodaten"_s,
           {{Kind::SmallButton, kGeoData, u"Geodaten aktualisieren"_s},
            {Kind::SmallButton, kShowGeoData, u"Geodaten anzeigen"_s}, {Kind::Separator, 0, {}},
            {Kind::SmallButton, kGpxOutput, u"GPX Dateiausgabe"_s}}}}},
        {u"Extras"_s,
         {{u"Softwareupdate"_s,
           {{Kind::SmallButton, kSoftwareUpdate, u"Softwareupdate"_s},
            {Kind::Link, kPlayerDownloadLink, u"Software für integrierten VLCPlayer"_s}}},
          {u"Informationen"_s, {{Kind::SmallButton, kDrives, u"Laufwerke"_s}}},
          {u"Optionen"_s,
           {{Kind::CheckBox, kNoScreensaver, u"Bildschirmschoner verhindern"_s},
            {Kind::SmallButton, kOptions, u"Optionen …"_s}}},
          {u"VLC Player"_s,
           {{Kind::CheckBox, kShowFileName, u"Dateiname anzeigen"_s},
            {Kind::SmallButton, kFileNameOptions, u"Optionen für Dateiname"_s}}}}},
    };
    // clang-format on
    return expected;
}

// Turns "&Startseite" into "Startseite", the form expected as an accessible name.
QString Plain(const QString& label)
{
    return StringTable::WithoutMnemonic(label);
}

// Qt's accessibility cache owns the returned interface, so callers must not delete it. It can be
// null, which is why they assert before using it.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

class RibbonBarTest : public ::testing::Test
{
protected:
    QAction* Action(int id) const { return m_Commands.Action(id); }

    // A menu as a list: command numbers, "-" for separators, "menu:" for sub-menus, "heading:" for
    // disabled labels and "item:" for other entries.
    QStringList Describe(const QMenu* menu) const
    {
        QStringList entries;
        for (QAction* action : menu->actions()) {
            // The order of the cases matters: an entry that opens a sub-menu is listed as "menu:"
            // whatever data it carries. A number is written when the table holds this very action
            // under it. An action without data reads as 0 and falls through to the last case, so a
            // recent file gives "item:1 /filme/urlaub.lkt".
            if (action->isSeparator())
                entries << u"-"_s;
            else if (action->menu())
                entries << u"menu:"_s + action->text();
            else if (Action(action->data().toInt()) == action)
                entries << QString::number(action->data().toInt());
            else
                entries << (action->isEnabled() ? u"item:"_s : u"heading:"_s) + action->text();
        }
        return entries;
    }

    // Looks at the direct entries of the menu, not at deeper levels. The title must match the
    // entry's text exactly, including any "&". Returns null when nothing matches.
    QMenu* SubMenu(const QMenu* menu, const QString& title) const
    {
        for (QAction* action : menu->actions()) {
            if (action->menu() && action->text() == title)
                return action->menu();
        }
        return nullptr;
    }

    // The element of the panel with that caption that is bound to `command`.
    RibbonPanel::Element Element(int captionString, int command) const
    {
        for (const RibbonPanel::Element& element : m_Ribbon.Panel(captionString)->Elements()) {
            // The null test comes first because separators have no action: an unknown command also
            // gives a null action and would otherwise match the first separator.
            if (element.m_Action && element.m_Action == Action(command))
                return element;
        }
        return {};
    }

    // Shows the ribbon at a width and lets every layout settle.
    void ShowAtWidth(int width)
    {
        // Shown before it is resized, because Qt holds back resize events and layout work for
        // hidden widgets.
        m_Ribbon.show();
        // The height is taken from the size hint on each call, so a ribbon whose font has changed
        // gets its new height here.
        m_Ribbon.resize(width, m_Ribbon.sizeHint().height());
        // Delivers the posted layout requests first; processEvents then handles what the window
        // system and those layouts have caused.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    // These three must stay in this order. The command table is built from the strings and the
    // ribbon from both, and destruction runs the other way round, so the ribbon goes first.
    StringTable m_Strings;
    CommandTable m_Commands{m_Strings, CommandDefinitions()};
    RibbonBar m_Ribbon{m_Commands, m_Strings};
};

// What an element's widget is, as the user meets it.
Kind KindOfWidget(QWidget* widget)
{
    // Derived classes are asked before QToolButton, since qobject_cast also succeeds for a base
    // class. With the order reversed, a large button would be reported as a small one. A menu is
    // what sets a MenuButton apart from a LargeButton.
    if (auto* large = qobject_cast<RibbonLargeButton*>(widget))
        return large->menu() ? Kind::MenuButton : Kind::LargeButton;
    if (qobject_cast<RibbonLink*>(widget))
        return Kind::Link;
    if (qobject_cast<QToolButton*>(widget))
        return Kind::SmallButton;
    if (qobject_cast<RibbonCheckBox*>(widget))
        return Kind::CheckBox;
    if (qobject_cast<QLabel*>(widget))
        return Kind::Label;
    if (qobject_cast<RibbonSlider*>(widget))
        return Kind::Slider;
    // Whatever was not recognised counts as a separator, and so would a null pointer;
    // ExpectElement rules out null beforehand.
    return Kind::Separator;
}

// The text the user reads on or beside an element's widget, and the action it stands for.
QString VisibleText(QWidget* widget)
{
    // Reaches tool buttons, links and check boxes alike through their common base class.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    // The visible text beside a slider is a label element of its own. The slider repeats it as its
    // accessible name, which is why Expected lists "Größe der Miniaturbilder" twice in a row.
    if (auto* slider = qobject_cast<RibbonSlider*>(widget))
        return slider->Slider()->accessibleName();
    return {};
}

// Null for labels, separators and sliders. For the first two this agrees with the null action of
// command 0.
QAction* BoundAction(QWidget* widget)
{
    if (auto* button = qobject_cast<QToolButton*>(widget))
        return button->defaultAction();
    if (auto* box = qobject_cast<RibbonCheckBox*>(widget))
        return box->Action();
    return nullptr;
}

// A failing ASSERT leaves this helper, not the test that called it, so the caller goes on with its
// next element.
void ExpectElement(const RibbonPanel::Element& made, const ExpectedElement& expected, QAction* action)
{
    ASSERT_NE(made.m_Widget, nullptr);
    EXPECT_EQ(made.m_Kind, expected.m_Kind);
    EXPECT_EQ(KindOfWidget(made.m_Widget), expected.m_Kind);
    EXPECT_EQ(VisibleText(made.m_Widget), expected.m_Label);
    EXPECT_EQ(made.m_Action, action);
    // BoundAction knows no action for a slider, while its element does have one, so this
    // comparison would fail.
    if (expected.m_Kind != Kind::Slider) {
        EXPECT_EQ(BoundAction(made.m_Widget), action);
    }
    // Small buttons show 16 pixel icons beside the text, large and menu buttons 32 pixel icons
    // above it. A link is a tool button too but has to meet neither rule.
    if (auto* button = qobject_cast<QToolButton*>(made.m_Widget); button && expected.m_Kind != Kind::Link) {
        const bool large = expected.m_Kind == Kind::LargeButton || expected.m_Kind == Kind::MenuButton;
        EXPECT_EQ(button->toolButtonStyle(),
                  large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
        EXPECT_EQ(button->iconSize(), large ? QSize(32, 32) : QSize(16, 16));
    }
}

} // namespace

TEST_F(RibbonBarTest, CategoriesPanelsAndElementsAreThoseOfTheDescriptionInOrder)
{
    const QList<RibbonLayout::Category>& described = RibbonLayout::Categories();
    const QList<ExpectedCategory>& expected = Expected();
    // The sizes are asserted before the loops index several lists with the same counter; a missing
    // entry then stops the test instead of reading past an end.
    ASSERT_EQ(described.size(), expected.size());
    ASSERT_EQ(m_Ribbon.TabBar()->count(), expected.size());
    ASSERT_EQ(m_Ribbon.Categories().size(), expected.size());
    for (qsizetype c = 0; c < expected.size(); ++c) {
        SCOPED_TRACE(expected[c].m_Label.toStdString());
        // Each text is checked twice, once as the string table resolves the described number and
        // once as the finished widget shows it. A failure therefore tells a wrong description from
        // a wrong widget.
        EXPECT_EQ(m_Strings.Label(described[c].m_LabelString), expected[c].m_Label);
        EXPECT_EQ(m_Ribbon.TabBar()->tabText(int(c)), expected[c].m_Label);
        const QList<RibbonPanel*>& panels = m_Ribbon.Categories()[c]->Panels();
        ASSERT_EQ(panels.size(), expected[c].m_Panels.size());
        ASSERT_EQ(described[c].m_Panels.size(), expected[c].m_Panels.size());
        for (qsizetype p = 0; p < panels.size(); ++p) {
            const ExpectedPanel& panel = expected[c].m_Panels[p];
            SCOPED_TRACE(panel.m_Caption.toStdString());
            EXPECT_EQ(m_Strings.Label(described[c].m_Panels[p].m_CaptionString), panel.m_Caption);
            EXPECT_EQ(panels[p]->Caption(), panel.m_Caption);
            // The lookup by caption number must lead back to this same panel. Two panels sharing a
            // number would fail here, and the other tests find their panels through this lookup.
            EXPECT_EQ(m_Ribbon.Panel(described[c].m_Panels[p].m_CaptionString), panels[p]);
            const QList<RibbonLayout::Element>& elements = described[c].m_Panels[p].m_Elements;
            ASSERT_EQ(elements.size(), panel.m_Elements.size());
            ASSERT_EQ(panels[p]->Elements().size(), panel.m_Elements.size());
            for (qsizetype e = 0; e < elements.size(); ++e) {
                const ExpectedElement& element = panel.m_Elements[e];
                SCOPED_TRACE(element.m_Label.toStdString());
                EXPECT_EQ(elements[e].m_Kind, element.m_Kind);
                EXPECT_EQ(elements[e].m_Command, element.m_Command);
                EXPECT_EQ(m_Strings.Label(elements[e].m_LabelString), element.m_Label);
                // Passes the action from the command table, so the element must hold that same
                // object and not a copy with equal text.
                ExpectElement(panels[p]->Elements()[e], element, Action(element.m_Command));
            }
        }
    }
}

TEST_F(RibbonBarTest, MenuButtonsOpenTheProgramAndListMenusAndFollowTheirCommand)
{
    const struct
    {
        int m_Command;
        QMenu* m_Menu;
    } cases[] = {{kProgramsMenu, m_Ribbon.ProgramMenu()}, {kListMenu, m_Ribbon.ListMenu()}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.m_Command);
        // 391 is the string number of the caption "Aktionen", the panel that holds both menu
        // buttons.
        auto* button = qobject_cast<QToolButton*>(Element(391, item.m_Command).m_Widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->menu(), item.m_Menu);
        EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
        Action(item.m_Command)->setEnabled(false);
        EXPECT_FALSE(button->isEnabled());
        // The menu's own action has to follow as well, because the collapsed panel shows these
        // menus as sub-menu entries, where the button's state does not count.
        EXPECT_FALSE(item.m_Menu->menuAction()->isEnabled());
        Action(item.m_Command)->setEnabled(true);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(item.m_Menu->menuAction()->isEnabled());
    }
}

TEST_F(RibbonBarTest, ApplicationButtonOpensTheApplicationMenu)
{
    QToolButton* button = m_Ribbon.ApplicationButton();
    EXPECT_EQ(button->text(), u"Datei"_s);
    EXPECT_EQ(button->accessibleName(), u"Datei"_s);
    EXPECT_TRUE(button->toolTip().isEmpty());
    EXPECT_EQ(button->menu(), m_Ribbon.ApplicationMenu());
    // With InstantPopup a press opens the menu at once and triggers no action of the button.
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
    // The focus policy is a set of bits, so this also accepts policies that add click or wheel
    // focus to tab focus.
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
}

TEST_F(RibbonBarTest, ApplicationMenuHoldsTheProjectCommandsSubMenusRecentFilesAndExit)
{
    const QMenu* menu = m_Ribbon.ApplicationMenu();
    // These are the 15 entries of a menu without recent files. The heading stands at index 12 and
    // a separator and the last command follow it; the recent files test cuts the list at that
    // index.
    EXPECT_EQ(Describe(menu),
              (QStringList{u"57600"_s, u"57601"_s, u"57603"_s, u"57604"_s, u"-"_s, u"32901"_s, u"32902"_s,
                           u"menu:Export"_s, u"menu:Drucken"_s, u"-"_s, u"57602"_s, u"-"_s,
                           u"heading:Zuletzt verwendete Dokumente"_s, u"-"_s, u"57665"_s}));
    // Both sub-menus start with a disabled text line, which Describe writes as "heading:".
    const QMenu* exportMenu = SubMenu(menu, u"Export"_s);
    ASSERT_NE(exportMenu, nullptr);
    EXPECT_EQ(Describe(exportMenu),
              (QStringList{u"heading:Den Inhalt der Liste in eine Datei exportieren"_s, u"829"_s}));
    const QMenu* printMenu = SubMenu(menu, u"Drucken"_s);
    ASSERT_NE(printMenu, nullptr);
    EXPECT_EQ(Describe(printMenu), (QStringList{u"heading:Dokument in der Vorschau anzeigen und drucken"_s,
                                                u"57608"_s, u"57609"_s, u"57606"_s}));
    EXPECT_EQ(Action(kFileOpen)->text(), u"Öff&nen …"_s);
    EXPECT_EQ(Action(kAppExit)->text(), u"&Beenden"_s);
}

TEST_F(RibbonBarTest, SubMenuEntriesFollowTheirCommandsEnableState)
{
    for (const auto& [command, title] : {std::pair{kExport, u"Export"_s}, std::pair{kPrint, u"Drucken"_s}}) {
        SCOPED_TRACE(command);
        const QMenu* sub = SubMenu(m_Ribbon.ApplicationMenu(), title);
        ASSERT_NE(sub, nullptr);
        // The sub-menu's entry is a separate action from the command of the same meaning, so its
        // enable state and status tip have to be carried over. Switching off and on again shows
        // that both directions work.
        Action(command)->setEnabled(false);
        EXPECT_FALSE(sub->menuAction()->isEnabled());
        Action(command)->setEnabled(true);
        EXPECT_TRUE(sub->menuAction()->isEnabled());
        EXPECT_EQ(sub->menuAction()->statusTip(), Action(command)->statusTip());
    }
}

TEST_F(RibbonBarTest, ClickOrEnterOnASubMenuEntryRunsItsCommand)
{
    QMenu* menu = m_Ribbon.ApplicationMenu();
    for (const auto& [command, title] : {std::pair{kExport, u"Export"_s}, std::pair{kPrint, u"Drucken"_s}}) {
        // Two commands by two ways make four passes. Each pass has its own spy, so a count of 1
        // means one run in that pass.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(title.toStdString() + (byKey ? " by key" : " by mouse"));
            QSignalSpy ran(Action(command), &QAction::triggered);
            // popup returns at once, unlike exec, so the test can go on to send events to the open
            // menu.
            menu->popup(QPoint(10, 10));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            // An ordinary sub-menu entry just opens its sub-menu when clicked or confirmed. This
            // one must also trigger its command and then close the whole menu.
            QAction* entry = SubMenu(menu, title)->menuAction();
            if (byKey) {
                menu->setActiveAction(entry);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                // The entry's rectangle is in the menu's own coordinates, as mouseClick expects,
                // and it is dependable once the menu has been laid out.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            }
            // Waits with the event loop running, so a command that is triggered after the click or
            // key has returned still counts.
            ASSERT_TRUE(QTest::qWaitFor([&] { return ran.count() == 1; }));
            EXPECT_FALSE(menu->isVisible());
        }
    }
}

TEST_F(RibbonBarTest, KeyTipWOfTheApplicationMenuOpensDrucken)
{
    QMenu* menu = m_Ribbon.ApplicationMenu();
    QMenu* printMenu = SubMenu(menu, u"Drucken"_s);
    ASSERT_NE(printMenu, nullptr);
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The entry's text is plain "Drucken", with neither a "W" nor a mnemonic mark, so Qt's own
    // mnemonic search would not find it. The menu has to handle this key itself.
    QTest::keyClick(menu, Qt::Key_W);
    EXPECT_EQ(menu->activeAction(), printMenu->menuAction());
    // The sub-menu may open with a delay, hence the wait. Its active entry must then be a command,
    // not the disabled heading at the top.
    EXPECT_TRUE(QTest::qWaitFor([printMenu] { return printMenu->isVisible(); }));
    EXPECT_EQ(printMenu->activeAction(), Action(kPrintDirect));
    // Closed from the inside out, so that no popup stays open when the fixture is destroyed.
    printMenu->close();
    menu->close();
}

TEST_F(RibbonBarTest, RecentFilesAreReplacedBetweenTheirHeadingAndExit)
{
    // These actions live on the stack and belong to the test, not to the ribbon. The empty list
    // set at the end takes them out of the menu before they are destroyed.
    QAction first(u"1 /filme/urlaub.lkt"_s);
    QAction second(u"2 /filme/garten.lkt"_s);
    QAction third(u"1 /filme/neu.lkt"_s);
    m_Ribbon.SetRecentFiles({&first, &second});
    QStringList entries = Describe(m_Ribbon.ApplicationMenu());
    // Skips the twelve fixed entries in front of the heading.
    EXPECT_EQ(entries.mid(12),
              (QStringList{u"heading:Zuletzt verwendete Dokumente"_s, u"item:1 /filme/urlaub.lkt"_s,
                           u"item:2 /filme/garten.lkt"_s, u"-"_s, u"57665"_s}));
    // One file after two must leave one: the new list replaces the old entries and is not appended
    // to them.
    m_Ribbon.SetRecentFiles({&third});
    entries = Describe(m_Ribbon.ApplicationMenu());
    EXPECT_EQ(entries.mid(12), (QStringList{u"heading:Zuletzt verwendete Dokumente"_s,
                                            u"item:1 /filme/neu.lkt"_s, u"-"_s, u"57665"_s}));
    m_Ribbon.SetRecentFiles({});
    EXPECT_EQ(Describe(m_Ribbon.ApplicationMenu()).size(), 15);
}

TEST_F(RibbonBarTest, QuickAccessButtonsShowPicturesNamedByTheirTitles)
{
    const QList<QToolButton*>& buttons = m_Ribbon.QuickAccessButtons();
    const QList<std::pair<int, QString>> expected{
        {kFileNew, u"Neu"_s},     {kFileOpen, u"Öffnen"_s},  {kFileSave, u"Speichern"_s},
        {kUndo, u"Rückgängig"_s}, {kRedo, u"Wiederholen"_s}, {kPrintDirect, u"Schnelldruck"_s}};
    ASSERT_EQ(buttons.size(), expected.size());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].second.toStdString());
        // The same action objects serve the panels, as with undo and redo, so enabling one changes
        // the button in both places.
        EXPECT_EQ(buttons[i]->defaultAction(), Action(expected[i].first));
        // The names come from the titles and not from the menu texts: the menu says "Öff&nen …"
        // while the button is called "Öffnen".
        EXPECT_EQ(buttons[i]->accessibleName(), expected[i].second);
        EXPECT_EQ(buttons[i]->toolTip(), expected[i].second);
        QAccessibleInterface* accessible = Accessible(buttons[i]);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        // Asks the interface a screen reader would use, in addition to the widget's property
        // above.
        EXPECT_EQ(accessible->text(QAccessible::Name), expected[i].second);
    }
}

TEST_F(RibbonBarTest, StyleMenuHoldsTheNineExclusiveLooks)
{
    QToolButton* button = m_Ribbon.StyleButton();
    EXPECT_EQ(button->text(), u"Stil"_s);
    EXPECT_EQ(button->toolTip(), u"Visuellen Stil ändern"_s);
    EXPECT_EQ(button->statusTip(), u"Eines der Office 2007-Designs auswählen"_s);
    EXPECT_EQ(button->menu(), m_Ribbon.StyleMenu());
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);

    const QList<QAction*> looks = m_Ribbon.StyleMenu()->actions();
    ASSERT_EQ(looks.size(), 9);
    for (int i = 0; i < 9; ++i) {
        // The looks have consecutive numbers starting at kLookFirst, in menu order.
        EXPECT_EQ(looks[i], Action(kLookFirst + i));
        EXPECT_TRUE(looks[i]->isCheckable());
        ASSERT_NE(looks[i]->actionGroup(), nullptr);
        EXPECT_EQ(looks[i]->actionGroup(), looks[0]->actionGroup());
    }
    // In an exclusive group, choosing a look clears the one before it, and triggering the checked
    // look again does not uncheck it.
    EXPECT_EQ(looks[0]->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    // Two different looks are triggered so that the first has something to lose: index 2 must be
    // cleared again when index 6 is checked.
    looks[2]->trigger();
    looks[6]->trigger();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(looks[i]->isChecked(), i == 6) << i;
}

TEST_F(RibbonBarTest, AboutButtonIsAPictureNamedInfoUeberLumikat)
{
    QToolButton* button = m_Ribbon.AboutButton();
    EXPECT_EQ(button->defaultAction(), Action(kAbout));
    // The button shows a picture without text, so the accessible name is what a screen reader has
    // to go by.
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(button->toolTip(), u"Info über Lumikat"_s);
    EXPECT_EQ(button->accessibleName(), u"Info über Lumikat"_s);
    QAccessibleInterface* accessible = Accessible(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Info über Lumikat"_s);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
}

TEST_F(RibbonBarTest, CheckBoxesFollowTheirActionAndTriggerIt)
{
    for (const RibbonLayout::Category& category : RibbonLayout::Categories()) {
        for (const RibbonLayout::Panel& panel : category.m_Panels) {
            for (const RibbonLayout::Element& described : panel.m_Elements) {
                // The boxes are taken from the layout's description, so a check box added there is
                // covered without a change here.
                if (described.m_Kind != Kind::CheckBox)
                    continue;
                SCOPED_TRACE(described.m_Command);
                QAction* action = Action(described.m_Command);
                auto* box = qobject_cast<RibbonCheckBox*>(
                    Element(panel.m_CaptionString, described.m_Command).m_Widget);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->statusTip(), action->statusTip());
                EXPECT_EQ(box->toolTip(), action->toolTip());

                // First direction: the action changes and the box follows. Each property ends in
                // its normal state, leaving the box unchecked, enabled and shown for the clicks
                // below.
                action->setChecked(true);
                EXPECT_TRUE(box->isChecked());
                action->setChecked(false);
                EXPECT_FALSE(box->isChecked());
                action->setEnabled(false);
                EXPECT_FALSE(box->isEnabled());
                action->setEnabled(true);
                EXPECT_TRUE(box->isEnabled());
                action->setVisible(false);
                // isHidden is asked rather than isVisible because the ribbon itself is not shown
                // in this test, and isVisible would then be false in either case.
                EXPECT_TRUE(box->isHidden());
                action->setVisible(true);
                EXPECT_FALSE(box->isHidden());

                int runs = 0;
                // Second direction: clicks on the box reach the action. Starting unchecked, the
                // first click gives one run and a tick, the second gives two runs and no tick. The
                // counter is local to this pass, and the command is not triggered again after it.
                m_Commands.Bind(described.m_Command, [&runs] { ++runs; });
                box->click();
                EXPECT_EQ(runs, 1);
                EXPECT_TRUE(action->isChecked());
                EXPECT_TRUE(box->isChecked());
                box->click();
                EXPECT_EQ(runs, 2);
                EXPECT_FALSE(box->isChecked());
            }
        }
    }
}

TEST_F(RibbonBarTest, CheckBoxShowsTheStateTheCommandRuleDecides)
{
    // 293 is the string number of the caption of the panel with the pane check boxes.
    auto* box = qobject_cast<RibbonCheckBox*>(Element(293, kPaneText).m_Widget);
    ASSERT_NE(box, nullptr);
    // The pane refuses to show: the rule keeps the tick off after the click.
    m_Commands.Bind(
        kPaneText, [] {}, {}, [] { return false; });
    box->click();
    // The click itself toggles the box; the rule takes effect when the command table updates its
    // commands, so without this call the tick could still be there.
    m_Commands.UpdateCommandUI();
    EXPECT_FALSE(box->isChecked());
    m_Commands.SetEnableRule(kPaneText, [] { return false; });
    m_Commands.UpdateCommandUI();
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(RibbonBarTest, FileTypePanelKeepsItsButtonsAndGetsABoxPerCommand)
{
    const QStringList names{u"AVI"_s, u"MP4"_s, u"MKV"_s};
    // The new commands get the numbers 5000 to 5002, which the test writes out below, so it relies
    // on kFileTypeFirst being 5000.
    for (int i = 0; i < names.size(); ++i)
        m_Commands.Add(kFileTypeFirst + i, names[i], u"Prompt "_s + names[i], u"Titel "_s + names[i],
                       CommandTable::Kind::CheckBox);
    RibbonPanel* panel = m_Ribbon.Panel(RibbonLayout::kFileTypePanel);
    // A 0 asks for a separator. The count is four fixed elements, the boxes for 5000 and 5001, the
    // separator and the box for 5002, which makes 8.
    m_Ribbon.SetFileTypeItems({5000, 5001, 0, 5002, 5099});

    const QList<RibbonPanel::Element>& elements = panel->Elements();
    ASSERT_EQ(elements.size(), 8); // 5099 is no command and is left out
    // The fixed part: three buttons and the separator behind them, written as 0 because it has no
    // action.
    const QList<int> kept{kFileTypesAll, kFileTypesNone, kFileTypesDialog, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(elements[i].m_Action.data(), kept[i] ? Action(kept[i]) : nullptr) << i;
    const struct
    {
        int m_Index;
        int m_Command;
        QString m_Text;
    } boxes[] = {{4, 5000, u"AVI"_s}, {5, 5001, u"MP4"_s}, {7, 5002, u"MKV"_s}};
    // Fixed elements take the indices 0 to 3, so the boxes start at 4, and the separator at 6
    // moves the last one to 7.
    for (const auto& expected : boxes) {
        auto* box = qobject_cast<RibbonCheckBox*>(elements[expected.m_Index].m_Widget);
        ASSERT_NE(box, nullptr) << expected.m_Index;
        EXPECT_EQ(box->Action(), Action(expected.m_Command));
        EXPECT_EQ(box->text(), expected.m_Text);
        EXPECT_EQ(box->toolTip(), u"Titel "_s + expected.m_Text);
    }
    EXPECT_EQ(elements[6].m_Kind, Kind::Separator);
    EXPECT_TRUE(elements[6].m_Action.isNull());

    // The new boxes follow the panel's last button in the tab order.
    EXPECT_EQ(elements[2].m_Widget->nextInFocusChain(), elements[4].m_Widget);
    EXPECT_EQ(elements[4].m_Widget->nextInFocusChain(), elements[5].m_Widget);

    // A rebuild after a type was removed: the numbers are given anew, the old boxes go.
    QPointer<QWidget> old = elements[7].m_Widget;
    // The command is removed before the panel is rebuilt, so for a moment the panel still holds a
    // box for a command that no longer exists.
    m_Commands.Remove(5002);
    // Adding a number already in use gives it a new meaning: 5001 was "MP4" and is "MKV" from here
    // on. The rebuilt box must show the new text.
    m_Commands.Add(5001, u"MKV"_s, {}, u"Titel MKV"_s, CommandTable::Kind::CheckBox);
    m_Ribbon.SetFileTypeItems({5000, 5001});
    ASSERT_EQ(panel->Elements().size(), 6);
    // The old box must disappear at once although its destruction is put off.
    EXPECT_TRUE(old->isHidden());
    // No event loop is left during the test, so deferred deletions have to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    auto* box = qobject_cast<RibbonCheckBox*>(panel->Elements()[5].m_Widget);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u"MKV"_s);

    int runs = 0;
    m_Commands.Bind(5001, [&runs] { ++runs; });
    box->click();
    EXPECT_EQ(runs, 1);

    // A box whose command rebuilds the panel survives its own click.
    m_Commands.Bind(5000, [this] { m_Ribbon.SetFileTypeItems({5000}); });
    // The command runs inside this click and replaces the box that is being clicked. Deleting that
    // box at once would pull it away from under its own click handling, hence the deferred
    // deletion, which is then forced here.
    qobject_cast<RibbonCheckBox*>(panel->Elements()[4].m_Widget)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Four fixed elements and the one new box.
    EXPECT_EQ(panel->Elements().size(), 5);

    m_Ribbon.SetFileTypeItems({});
    EXPECT_EQ(panel->Elements().size(), 4);
}

TEST_F(RibbonBarTest, ProgramMenuKeepsManagementAndSeparatorAndListsThePrograms)
{
    // Defining the commands does not list them; the menu is still bare until SetProgramItems names
    // the ones to show.
    for (int id = kProgramFirst; id < kProgramFirst + 3; ++id)
        m_Commands.Add(id, u"Programm %1"_s.arg(id), {}, {});
    EXPECT_EQ(Describe(m_Ribbon.ProgramMenu()), (QStringList{u"32790"_s, u"-"_s}));
    EXPECT_EQ(Action(kProgramManagement)->text(), u"Programmverwaltung …"_s);
    m_Ribbon.SetProgramItems({32791, 32792});
    EXPECT_EQ(Describe(m_Ribbon.ProgramMenu()), (QStringList{u"32790"_s, u"-"_s, u"32791"_s, u"32792"_s}));
    // Each call replaces the earlier programs, while the management command and its separator stay
    // at the top.
    m_Ribbon.SetProgramItems({32793});
    EXPECT_EQ(Describe(m_Ribbon.ProgramMenu()), (QStringList{u"32790"_s, u"-"_s, u"32793"_s}));
    m_Ribbon.SetProgramItems({});
    EXPECT_EQ(Describe(m_Ribbon.ProgramMenu()), (QStringList{u"32790"_s, u"-"_s}));
}

TEST_F(RibbonBarTest, ListMenuHoldsTheListCommandsWithoutCopyCell)
{
    // Comparing the complete list also proves that something is absent: one more command would
    // make it longer.
    EXPECT_EQ(Describe(m_Ribbon.ListMenu()),
              (QStringList{u"32777"_s, u"32776"_s, u"32778"_s, u"-"_s, u"32779"_s, u"-"_s, u"32782"_s, u"-"_s,
                           u"32855"_s, u"32856"_s}));
}

TEST_F(RibbonBarTest, SliderTriggersItsCommandOncePerChange)
{
    RibbonSlider* slider = m_Ribbon.ThumbnailSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Slider()->minimum(), 0);
    EXPECT_EQ(slider->Slider()->maximum(), 4);
    // With five positions from 0 to 4 and a page step of 1, the page keys move as far as the arrow
    // keys.
    EXPECT_EQ(slider->Slider()->pageStep(), 1);
    int runs = 0;
    int seen = -1;
    m_Commands.Bind(kThumbnailSize, [&] {
        ++runs;
        // Reads the position while the command runs, which proves that the new value is already in
        // place when the handler is called.
        seen = m_Ribbon.ThumbnailSizePosition();
    });

    // Setting the position from code must not run the command, otherwise restoring a stored value
    // would look like a user's change.
    m_Ribbon.SetThumbnailSizePosition(3);
    EXPECT_EQ(m_Ribbon.ThumbnailSizePosition(), 3);
    EXPECT_EQ(runs, 0);
    // Values beyond the range are cut to its end, here 9 to 4. The first step below expects one
    // run in total, so this call must not have run the command either.
    m_Ribbon.SetThumbnailSizePosition(9);
    EXPECT_EQ(m_Ribbon.ThumbnailSizePosition(), 4);

    const struct
    {
        // A std::function, so that lambdas of different types fit into one table. They capture by
        // reference and run while this test is still active.
        std::function<void()> m_Move;
        int m_Position;
        int m_Runs;
    } steps[] = {
        {[&] { QTest::keyClick(slider->Slider(), Qt::Key_Left); }, 3, 1},
        {[&] { QTest::keyClick(slider->Slider(), Qt::Key_PageDown); }, 2, 2},
        {[&] { slider->SmallerButton()->click(); }, 1, 3},
        {[&] { slider->SmallerButton()->click(); }, 0, 4},
        {[&] { QTest::keyClick(slider->Slider(), Qt::Key_Left); }, 0, 4}, // at the end: no change
        {[&] { slider->LargerButton()->click(); }, 1, 5},
        {[&] { QTest::keyClick(slider->Slider(), Qt::Key_End); }, 4, 6},
    };
    // The steps build on each other, starting at 4: 3, 2, 1, 0, then 0 again without a run, then 1
    // and 4. In the step without a change, the value seen is still the 0 of the step before.
    for (const auto& step : steps) {
        step.m_Move();
        EXPECT_EQ(m_Ribbon.ThumbnailSizePosition(), step.m_Position);
        EXPECT_EQ(runs, step.m_Runs);
        EXPECT_EQ(seen, step.m_Position);
    }
    // The last step ended at the highest position, so there is nothing larger to go to.
    EXPECT_FALSE(slider->LargerButton()->isEnabled());
    Action(kThumbnailSize)->setEnabled(false);
    EXPECT_FALSE(slider->isEnabled());
}

TEST_F(RibbonBarTest, CurrentCategoryFollowsTheTabs)
{
    QSignalSpy changed(&m_Ribbon, &RibbonBar::CurrentCategoryChanged);
    EXPECT_EQ(m_Ribbon.CurrentCategory(), 0);
    // Goes from the ribbon to the tabs and the page; the call on the tab bar further down goes
    // from the tabs to the page.
    m_Ribbon.SetCurrentCategory(3);
    EXPECT_EQ(m_Ribbon.CurrentCategory(), 3);
    EXPECT_EQ(m_Ribbon.TabBar()->currentIndex(), 3);
    auto* stack = m_Ribbon.findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->currentWidget(), m_Ribbon.Categories()[3]);
    m_Ribbon.TabBar()->setCurrentIndex(1);
    EXPECT_EQ(stack->currentWidget(), m_Ribbon.Categories()[1]);
    // Two changes give one signal each, so the tab bar and the page do not both report the same
    // change. The second signal carries the new index 1.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[1][0].toInt(), 1);
}

TEST_F(RibbonBarTest, PanelsReduceFromTheRightWhenNarrowAndExpandWhenWide)
{
    // Whether a panel could still give up width by going to `state`.
    const auto couldReduce = [](const RibbonPanel* panel, State state) {
        // Compares the states as numbers, so it relies on their order from Expanded over Compact
        // to Collapsed. A state that would save no width does not count as a reduction, as may
        // happen with a panel that has no large buttons to shrink.
        return int(panel->CurrentState()) < int(state) &&
               panel->Width(state) < panel->Width(panel->CurrentState());
    };
    const QList<RibbonCategory*> categories = m_Ribbon.Categories();
    for (qsizetype c = 0; c < categories.size(); ++c) {
        SCOPED_TRACE(categories[c]->Label().toStdString());
        m_Ribbon.SetCurrentCategory(int(c));
        const QList<RibbonPanel*>& panels = categories[c]->Panels();
        // The width 2400 comes again at the end to show that panels reduced at 420 expand once
        // there is room.
        for (int width : {2400, 1280, 700, 420, 2400}) {
            SCOPED_TRACE(width);
            ShowAtWidth(width);
            const bool fits = categories[c]->sizeHint().width() <= categories[c]->width();
            bool anyReducible = false;
            for (qsizetype p = 0; p < panels.size(); ++p) {
                const RibbonPanel* panel = panels[p];
                const State state = panel->CurrentState();
                if (fits) {
                    EXPECT_EQ(state, State::Expanded) << p;
                }
                // Whatever is reduced, every panel to its right that could be reduced as far is too.
                for (qsizetype right = p + 1; right < panels.size(); ++right) {
                    // For example, if the second panel is compact, the fourth may still be
                    // expanded only when compacting would not make it narrower.
                    if (state != State::Expanded) {
                        EXPECT_FALSE(couldReduce(panels[right], state)) << p << " " << right;
                    }
                }
                // Remembers whether width could still be gained somewhere. If not, the page is as
                // narrow as it gets and may stick out, so the check on the right edge below is
                // left out.
                anyReducible = anyReducible || couldReduce(panel, State::Collapsed);
                // Captions are never clipped, and a collapsed panel's button names it.
                if (state != State::Collapsed) {
                    EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->Caption()));
                }
                // isVisible can be used here because the ribbon is shown and this category is the
                // current page.
                EXPECT_EQ(panel->CollapsedButton()->isVisible(), state == State::Collapsed);
                EXPECT_EQ(panel->CollapsedButton()->text(), panel->Caption());
            }
            if (!fits) {
                // Reduction starts at the right end, so a page that does not fit must have reduced
                // its last panel.
                EXPECT_NE(panels.last()->CurrentState(), State::Expanded);
            }
            if (anyReducible) {
                // Reduced no further than needed, and then everything lies inside the page.
                EXPECT_LE(panels.last()->geometry().right(), categories[c]->width());
            }
        }
    }
}

TEST_F(RibbonBarTest, CompactPanelTurnsLargeButtonsIntoSmallOnes)
{
    RibbonPanel* panel = m_Ribbon.Panel(391); // "Aktionen"
    // SetState reports whether the state changed; the last line of this test repeats a state and
    // expects false.
    ASSERT_TRUE(panel->SetState(State::Compact));
    // This panel consists of large buttons and menu buttons, so the cast must succeed for each
    // element. Compact, they look like the small buttons elsewhere: a 16 pixel icon beside the
    // text.
    for (const RibbonPanel::Element& element : panel->Elements()) {
        auto* button = qobject_cast<RibbonLargeButton*>(element.m_Widget);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsCompact());
        EXPECT_EQ(button->iconSize(), QSize(16, 16));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    // Width can be asked for a state the panel is not in, which is what the reduction needs to
    // compare states.
    EXPECT_LT(panel->Width(State::Compact), panel->Width(State::Expanded));
    ASSERT_TRUE(panel->SetState(State::Expanded));
    for (const RibbonPanel::Element& element : panel->Elements())
        EXPECT_FALSE(qobject_cast<RibbonLargeButton*>(element.m_Widget)->IsCompact());
    EXPECT_FALSE(panel->SetState(State::Expanded));
}

TEST_F(RibbonBarTest, CollapsedPanelOffersItsElementsAsMenuEntries)
{
    RibbonPanel* actions = m_Ribbon.Panel(391);
    actions->SetState(State::Collapsed);
    EXPECT_EQ(actions->CollapsedButton()->menu(), actions->CollapsedMenu());
    // The commands keep the order of the panel. The two menu buttons become sub-menus, and the
    // next checks require them to be the same menu objects the buttons open.
    EXPECT_EQ(Describe(actions->CollapsedMenu()),
              (QStringList{u"805"_s, u"818"_s, u"808"_s, u"menu:Programme"_s, u"menu:Menü"_s}));
    EXPECT_EQ(SubMenu(actions->CollapsedMenu(), u"Programme"_s), m_Ribbon.ProgramMenu());
    EXPECT_EQ(SubMenu(actions->CollapsedMenu(), u"Menü"_s), m_Ribbon.ListMenu());

    RibbonPanel* windows = m_Ribbon.Panel(293);
    windows->SetState(State::Collapsed);
    EXPECT_EQ(Describe(windows->CollapsedMenu()),
              (QStringList{u"310"_s, u"352"_s, u"351"_s, u"-"_s, u"353"_s, u"354"_s}));

    // The thumbnail panel's slider appears as a copy that moves the real one.
    RibbonPanel* thumbnails = m_Ribbon.Panel(425);
    thumbnails->SetState(State::Collapsed);
    QMenu* menu = thumbnails->CollapsedMenu();
    // The label becomes a heading, the slider an entry with a widget in it, and the button its
    // command.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(Describe(menu)[0], u"heading:Größe der Miniaturbilder"_s);
    EXPECT_EQ(Describe(menu)[2], u"820"_s);
    // A slider can sit in a menu only as the widget of a QWidgetAction, so the copy is reached
    // through that entry.
    auto* entry = qobject_cast<QWidgetAction*>(menu->actions()[1]);
    ASSERT_NE(entry, nullptr);
    auto* mirror = qobject_cast<RibbonSlider*>(entry->defaultWidget());
    ASSERT_NE(mirror, nullptr);
    int runs = 0;
    m_Commands.Bind(kThumbnailSize, [&runs] { ++runs; });
    // Checks both directions. Moving the real slider from code moves the copy to 1, and a click on
    // the copy moves the real one to 2. The command runs once in all, although two sliders change.
    m_Ribbon.SetThumbnailSizePosition(1);
    EXPECT_EQ(mirror->Position(), 1);
    mirror->LargerButton()->click();
    EXPECT_EQ(m_Ribbon.ThumbnailSizePosition(), 2);
    EXPECT_EQ(runs, 1);
}

TEST_F(RibbonBarTest, LargerFontMakesTheRibbonTallerAndItsPanelsWider)
{
    ShowAtWidth(2400);
    // Height and panel width are noted before the font changes, because the later checks compare
    // against them.
    const int height = m_Ribbon.height();
    RibbonPanel* panel = m_Ribbon.Panel(275); // "Zwischenablage"
    const int width = panel->width();
    QFont font = m_Ribbon.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    m_Ribbon.setFont(font);
    // Shown again at the same width so that the ribbon takes its new height and the layouts settle
    // with the larger font.
    ShowAtWidth(2400);
    EXPECT_GT(m_Ribbon.height(), height);
    EXPECT_GT(panel->width(), width);
    for (const RibbonPanel* other : m_Ribbon.Categories()[0]->Panels()) {
        // At 2400 pixels the panels must still fit with the larger font, so a wider panel is due
        // to the font and not to a change of state.
        EXPECT_EQ(other->CurrentState(), State::Expanded);
        EXPECT_GE(other->width(), QFontMetrics(font).horizontalAdvance(other->Caption()));
        EXPECT_LE(other->height(), m_Ribbon.Categories()[0]->height());
    }
}

TEST_F(RibbonBarTest, LargeButtonTextsBreakOntoTwoLinesAtTheBestBlank)
{
    const QFontMetrics metrics = m_Ribbon.fontMetrics();
    // The break goes where the longer of the two lines is shortest. Counted in characters, "Beim
    // Hinzufügen von Dateien" gives 22 when broken after the first word, 15 after the second and
    // 19 after the third, so the second blank wins. A single word stays on one line.
    const std::pair<QString, QString> cases[] = {
        {u"Suchen"_s, u"Suchen"_s},
        {u"VLC Player"_s, u"VLC\nPlayer"_s},
        {u"Beim Hinzufügen von Dateien"_s, u"Beim Hinzufügen\nvon Dateien"_s},
        {u"Beim Öffnen eines Projektes"_s, u"Beim Öffnen\neines Projektes"_s},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(RibbonLargeButton::Wrapped(text, metrics), wrapped) << text.toStdString();
    // Screen readers read the text on one line.
    RibbonPanel* panel = m_Ribbon.Panel(395);
    QAccessibleInterface* accessible = Accessible(panel->CollapsedButton());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Beim Hinzufügen von Dateien"_s);
    // The button has its menu role even though the panel is not collapsed here.
    EXPECT_EQ(accessible->role(), QAccessible::ButtonMenu);
}

TEST_F(RibbonBarTest, ScreenReadersSeePageTabsButtonsAndCheckBoxesNamedByTheirLabels)
{
    QAccessibleInterface* tabs = Accessible(m_Ribbon.TabBar());
    ASSERT_NE(tabs, nullptr);
    // At least five, because the tab bar's interface can also count its scroll buttons as children
    // after the tabs.
    ASSERT_GE(tabs->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* tab = tabs->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), Plain(Expected()[i].m_Label));
    }
    EXPECT_TRUE(m_Ribbon.TabBar()->focusPolicy() & Qt::TabFocus);

    for (qsizetype c = 0; c < Expected().size(); ++c) {
        const QList<RibbonPanel*>& panels = m_Ribbon.Categories()[c]->Panels();
        for (qsizetype p = 0; p < panels.size(); ++p) {
            for (qsizetype e = 0; e < panels[p]->Elements().size(); ++e) {
                // Indexing Expected with the panel's own counter relies on equal element counts,
                // which the first test of the ribbon asserts.
                const ExpectedElement& expected = Expected()[c].m_Panels[p].m_Elements[e];
                QWidget* widget = panels[p]->Elements()[e].m_Widget;
                SCOPED_TRACE(expected.m_Label.toStdString());
                // Holds for large buttons, small buttons and links; the other kinds set their own
                // role below.
                QAccessible::Role role = QAccessible::Button;
                switch (expected.m_Kind) {
                case Kind::Separator:
                case Kind::Label:
                    // Continues the loop over the elements, not just the switch: separators and
                    // labels take no focus and are not checked.
                    continue;
                case Kind::CheckBox:
                    role = QAccessible::CheckBox;
                    break;
                case Kind::MenuButton:
                    role = QAccessible::ButtonMenu;
                    break;
                case Kind::Slider:
                    // The inner QSlider is what takes the focus and carries the name, not the
                    // RibbonSlider around it.
                    widget = qobject_cast<RibbonSlider*>(widget)->Slider();
                    role = QAccessible::Slider;
                    break;
                default:
                    break;
                }
                QAccessibleInterface* accessible = Accessible(widget);
                ASSERT_NE(accessible, nullptr);
                EXPECT_EQ(accessible->role(), role);
                EXPECT_EQ(accessible->text(QAccessible::Name), Plain(expected.m_Label));
                EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus);
            }
        }
    }
    const std::pair<QWidget*, QString> named[] = {{m_Ribbon.ApplicationButton(), u"Datei"_s},
                                                  {m_Ribbon.StyleButton(), u"Stil"_s}};
    for (const auto& [widget, name] : named) {
        QAccessibleInterface* accessible = Accessible(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::ButtonMenu);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
}

TEST_F(RibbonBarTest, MenuButtonsOpenTheirMenuFromTheKeyboard)
{
    // The button's position on the screen is compared below, so the ribbon must be shown and laid
    // out first.
    ShowAtWidth(1600);
    auto* listButton = qobject_cast<QToolButton*>(Element(391, kListMenu).m_Widget);
    ASSERT_NE(listButton, nullptr);
    const std::pair<QToolButton*, QMenu*> buttons[] = {
        {m_Ribbon.ApplicationButton(), m_Ribbon.ApplicationMenu()},
        {m_Ribbon.StyleButton(), m_Ribbon.StyleMenu()},
        {listButton, m_Ribbon.ListMenu()}};
    for (const auto& [button, menu] : buttons) {
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            SCOPED_TRACE(key);
            // Filled in by the timer, which must be started before the key is sent: opening the
            // menu blocks inside keyClick until the menu is closed, and the timer is what closes
            // it. It stays null if the key opened nothing.
            QWidget* opened = nullptr;
            QRect geometry;
            // Runs inside the menu's own event loop, once the menu is up.
            QTimer::singleShot(0, &m_Ribbon, [&opened, &geometry] {
                opened = QApplication::activePopupWidget();
                if (opened) {
                    // Read before closing, while the popup still stands where it was opened.
                    geometry = opened->geometry();
                    opened->close();
                }
            });
            QTest::keyClick(button, key);
            EXPECT_EQ(opened, menu);
            if (menu == m_Ribbon.StyleMenu()) {
                // The look menu hangs from the button's right edge.
                const QPoint corner = button->mapToGlobal(QPoint(button->width(), 0));
                // QRect::right is the last pixel inside, one less than the edge: a menu at x 100
                // with a width of 50 has right 149 and ends at 150, hence the added 1.
                EXPECT_EQ(geometry.right() + 1, corner.x());
            }
            // Also lets a timer still pending run now, while the two variables it writes to exist,
            // in case no menu had opened.
            QApplication::processEvents();
        }
    }
}
