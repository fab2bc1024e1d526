// The pane "Text" in the main window: what the user types reaches the entry, the project file and
// the title, and an entry that is only looked at stays as it was.
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/TextForms.h"
#include "gui/annotate/GroupTextsDialog.h"
#include "gui/annotate/ReplaceDialog.h"
#include "gui/annotate/TextGeneralPage.h"
#include "gui/annotate/TextOriginPage.h"
#include "gui/annotate/TextPane.h"
#include "gui/annotate/TextScenesPage.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/CatalogueView.h"
#include "support/ButtonOf.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Drives the real main window with a project of three entries and watches what becomes of the
// user's input in the pane "Text". Typed texts first wait in a page and mark the project as
// modified. They are written to the entry when another row is marked, a command needs them or the
// hidden pane is shown again, and saving takes them from there to the file. Dates, times and
// sorted scenes reach the entry at once. The helpers use mouse and keyboard where the way of the
// input matters, so the tests depend on the window being active.
class TextPaneTest : public ::testing::Test, public FrameFixture
{
protected:
    void SetUp() override
    {
        const QString path =
            WriteProject(u"text.pkat"_s, {{u"a.mp4"_s, 1000}, {u"b.mp4"_s, 2000}, {u"c.mp4"_s, -1}});
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(path));
        Frame().show();
        Frame().activateWindow();
        // Keyboard focus needs an active window. A failed assertion in `SetUp` keeps the test body
        // from running at all.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        ASSERT_TRUE(Pane().isVisible());
    }

    MainFrame& Frame() { return *m_Frame; }
    CatalogueView& View() { return m_Frame->View(); }
    // The cast is unchecked: it holds because the pane registered under `kPaneText` is the text
    // pane.
    TextPane& Pane() { return *static_cast<TextPane*>(Frame().Pane(kPaneText)); }
    TextGeneralPage& Allgemein() { return *Pane().Allgemein(); }
    TextScenesPage& Szenen() { return *Pane().Szenen(); }
    // Looks the row up in the displayed list at each call. Once entries are removed or reordered,
    // the same number means another entry.
    CatalogueEntry& Entry(int row) { return *Frame().Document().DisplayedList()[row]; }

    // Marks only this row, as a click into the list does.
    void ClickRow(int row)
    {
        // `visualRect` counts from the viewport's corner, which is why the click goes to the
        // viewport and not to the view.
        const QRect cell = View().visualRect(View().model()->index(row, 0));
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, cell.center());
        // Handles events the click has queued, so that the pages have followed to the new row
        // before the test goes on.
        QCoreApplication::processEvents();
    }

    // Does not clear the field: the keys go in at the cursor, next to any text already there.
    void Type(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // The title is brought up to date along with the state of the commands, so this is asked for
    // first.
    QString Title()
    {
        Frame().Commands().UpdateCommandUI();
        return Frame().windowTitle();
    }

    // A failed assertion leaves only this helper and the test body runs on, so later checks may
    // fail as a consequence.
    void Save() { ASSERT_TRUE(Frame().GetDocumentCommands().Save()); }

    QByteArray ProjectBytes()
    {
        QFile file(Frame().Document().GetPathName());
        // `EXPECT` and not `ASSERT`, which cannot be used in a function that returns a value. If
        // opening fails, the result is empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(TextPaneTest, TypedTextMarksTheProjectAtOnceAndReachesTheEntryOnSwitching)
{
    ClickRow(0);
    EXPECT_TRUE(Allgemein().Beschreibung()->isEnabled());
    EXPECT_EQ(Title(), u"text.pkat - Lumikat"_s);
    Type(Allgemein().Beschreibung(), u"Urlaub am Meer"_s);
    Type(Allgemein().Personen(), u"Anna"_s);
    // Return starts a new line in this field, which has several lines.
    QTest::keyClick(Allgemein().Personen(), Qt::Key_Return);
    QTest::keyClicks(Allgemein().Personen(), u"Berta"_s);
    // The star is there although the entry is still empty: the title follows the typing, the entry
    // follows the change of rows.
    EXPECT_EQ(Title(), u"text.pkat (*) - Lumikat"_s);
    EXPECT_TRUE(Entry(0).m_Beschreibung.isEmpty()) << "the texts are written back when the entry changes";

    ClickRow(1);
    EXPECT_EQ(Entry(0).m_Beschreibung, u"Urlaub am Meer"_s);
    EXPECT_EQ(Entry(0).m_Personen, u"Anna\r\nBerta"_s)
        << "line breaks are stored as the project file has them";
    // The second entry has no description, so nothing of the first may be left in the field.
    EXPECT_TRUE(Allgemein().Beschreibung()->text().isEmpty());

    ClickRow(0);
    EXPECT_EQ(Allgemein().Beschreibung()->text(), u"Urlaub am Meer"_s);
    // The way back: the stored `\r\n` is a plain `\n` inside the text field.
    EXPECT_EQ(Allgemein().Personen()->toPlainText(), u"Anna\nBerta"_s);
}

TEST_F(TextPaneTest, SeveralMarkedRowsSaveTheEntryAndLeaveThePagesEmptyAndDisabled)
{
    ClickRow(0);
    Type(Allgemein().Beschreibung(), u"erste"_s);
    // With Ctrl the click adds row 1 to the marked row 0. Two marked rows leave no single entry to
    // show, which must also save what was typed for the first.
    QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      View().visualRect(View().model()->index(1, 0)).center());
    EXPECT_EQ(Entry(0).m_Beschreibung, u"erste"_s);
    EXPECT_FALSE(Allgemein().Beschreibung()->isEnabled());
    EXPECT_TRUE(Allgemein().Beschreibung()->text().isEmpty());
    // The other two pages lose the entry as well, not just the visible one.
    EXPECT_FALSE(Szenen().Beginn()->isEnabled());
    EXPECT_FALSE(Pane().Optionen()->Herkunft(1)->isEnabled());
}

TEST_F(TextPaneTest, TypedTextReachesTheProjectFile)
{
    ClickRow(1);
    const QString big = QString(1 << 20, u'x'); // a pasted text of 1 MB is kept whole
    Allgemein().Beschreibung()->setFocus();
    // `insert` puts in 1,048,576 characters in one go, as pasting does. A QLineEdit holds 32767 by
    // default, so this passes only if the page has raised the limit.
    Allgemein().Beschreibung()->insert(big);
    Allgemein().Orte()->insertPlainText(u"Köln"_s);
    // Leaving the row writes both texts to the entry before the project is saved.
    ClickRow(0);
    Save();

    EntryList reloaded(true);
    QString error;
    ASSERT_TRUE(ProjectFile::Load(Frame().Document().GetPathName(), reloaded, error)) << error.toStdString();
    // Found by its file name, so the test does not depend on the order in the file.
    const auto b = std::find_if(reloaded.begin(), reloaded.end(),
                                [](const CatalogueEntry* e) { return e->m_Dateiname == u"b.mp4"_s; });
    ASSERT_NE(b, reloaded.end());
    EXPECT_EQ((*b)->m_Beschreibung, big);
    EXPECT_EQ((*b)->m_Orte, u"Köln"_s);
    EXPECT_EQ(Title(), u"text.pkat - Lumikat"_s);
}

TEST_F(TextPaneTest, AnEntryThatIsOnlyLookedAtStaysAsItWasToTheByte)
{
    // Values that the fields cannot give back unchanged: a line break and a protected blank in a
    // field of one line, mixed line ends, a fraction of a second, a scene that begins at 90000 s,
    // after more than 24 hours. Writing the pages back without an edit would alter them.
    CatalogueEntry& odd = Entry(0);
    odd.m_Beschreibung = u"zwei\r\nZeilen und\u00a0Leerzeichen"_s;
    odd.m_Personen = u"Anna\r\nBerta\n"_s;
    odd.m_Orte = u"Ort\r\n"_s;
    odd.m_Datum = OleDate{45000.123456789, OleDate::valid}; // not on a whole second
    odd.m_Herkunft = 7;                                     // unknown to this program
    odd.m_Szenen = {Scene{90000, -1, u"nach mehr als einem Tag"_s}, Scene{-1, 5, u"ohne\r\nBeginn"_s},
                    Scene{10, 20, u"früh"_s}};
    // An entry without a valid date must not get one from the date field, which always holds some
    // date.
    Entry(1).m_Datum = OleDate{0.0, OleDate::invalid};
    Save();
    // The file after a first save is the measure, so only the visits that follow can make a
    // difference.
    const QByteArray before = ProjectBytes();

    // Goes to each entry and back again, so that each is both loaded and left.
    for (int row : {0, 1, 2, 0, 1})
        ClickRow(row);
    // The same with the other two pages in front, as these have their own fields to write back.
    Pane().Tabs()->setCurrentIndex(1);
    ClickRow(0);
    Pane().Tabs()->setCurrentIndex(2);
    ClickRow(1);
    // Marks the project as modified by hand. If a save skipped an unmodified project, the old file
    // would be compared with itself.
    Frame().Document().SetModifiedFlag();
    Save();
    EXPECT_EQ(ProjectBytes(), before);
}

TEST_F(TextPaneTest, ADateOrTimeChangedByTheUserIsStoredAtOnceAndAWrongOneIsRefused)
{
    ClickRow(0);
    const OleDate before = Entry(0).m_Datum;
    // Unlike typed texts, date and time are in the entry without a change of rows, as the next
    // checks show.
    Allgemein().Datum()->setDate(QDate(2014, 5, 17));
    Allgemein().Zeit()->setTime(QTime(8, 30, 5));
    EXPECT_EQ(FormatListDate(Entry(0).m_Datum), u"17.05.2014 08.30.05"_s);
    EXPECT_NE(Entry(0).m_Datum, before);
    EXPECT_EQ(Title(), u"text.pkat (*) - Lumikat"_s);

    // The day deleted: the field holds a text that is no date.
    Allgemein().Datum()->setFocus();
    // Two deletions from the start take away "17" and leave the dots and the rest standing.
    QTest::keyClick(Allgemein().Datum(), Qt::Key_Home);
    QTest::keyClick(Allgemein().Datum(), Qt::Key_Delete);
    QTest::keyClick(Allgemein().Datum(), Qt::Key_Delete);
    ASSERT_EQ(Allgemein().Datum()->text(), u".05.2014"_s);
    // Kept to prove that the refused text leaves the date set above in place.
    const OleDate stored = Entry(0).m_Datum;
    BoxAnswerer answerer(u"OK"_s);
    // Saving with the keyboard leaves the focus in the field, so its text is read as it is.
    QTest::keyClick(Allgemein().Datum(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(answerer.Texts().constFirst(),
              u"Das eingegebene Datum ist falsch.\nDas richtige Format ist dd.mm.jjjj"_s);
    EXPECT_EQ(Entry(0).m_Datum, stored) << "a refused date writes nothing";
    EXPECT_EQ(Frame().focusWidget(), Allgemein().Datum()) << "the focus goes to the date";
    // The answerer is still alive here, so a message raised on leaving the field would be answered
    // and not block the test.
    ClickRow(1);
    EXPECT_EQ(Allgemein().Entry(), &Entry(1)) << "the pages go on to the next entry";
}

// A whole date or time typed in one go is taken as typed: over the selected field, into an empty
// one, with or without separators. The time reads as in the list.
TEST_F(TextPaneTest, AWholeDateOrTimeTypedReplacesTheFields)
{
    ClickRow(0);
    // Known starting values, so a result cannot come from the time at which the test runs.
    Allgemein().Datum()->setDate(QDate(2014, 2, 17));
    Allgemein().Zeit()->setTime(QTime(8, 30, 5));
    EXPECT_EQ(Allgemein().Zeit()->text(), u"08.30.05"_s);
    // Each case fills either `date` or `time`, and the empty one tells which field is meant.
    // `before` brings the cursor or the selection into place. Typed from the start, "03111975"
    // runs through day, month and year without separators. "7:05:09" gets its leading zero and
    // dots in place of the colons.
    const struct
    {
        const char* how;
        std::function<void(QDateTimeEdit*)> before;
        QString typed;
        QString date;
        QString time;
    } cases[] = {
        {"over the selection",
         [](QDateTimeEdit* field) { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); },
         u"14.07.1998"_s,
         u"14.07.1998"_s,
         {}},
        {"from the start",
         [](QDateTimeEdit* field) { QTest::keyClick(field, Qt::Key_Home); },
         u"03111975"_s,
         u"03.11.1975"_s,
         {}},
        {"into the empty field",
         [this](QDateTimeEdit* field) {
             // The field counts as empty when it is at its minimum date, so that is how the case
             // gets there.
             Allgemein().Datum()->setDate(Allgemein().Datum()->minimumDate());
             QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
         },
         u"1.5.2001"_s,
         u"01.05.2001"_s,
         {}},
        {"a time with dots",
         [](QDateTimeEdit* field) { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); },
         u"20.14.00"_s,
         {},
         u"20.14.00"_s},
        {"a time with colons",
         [](QDateTimeEdit* field) { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); },
         u"7:05:09"_s,
         {},
         u"07.05.09"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The casts give both branches one type, since a QTimeEdit and a QDateEdit pointer have
        // none in common for the compiler to choose.
        QDateTimeEdit* field = c.date.isEmpty() ? static_cast<QDateTimeEdit*>(Allgemein().Zeit())
                                                : static_cast<QDateTimeEdit*>(Allgemein().Datum());
        field->setFocus();
        c.before(field);
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.date.isEmpty() ? c.time : c.date);
    }
    // The cases build on one another: what remains is the last date, from the third case, and the
    // last time, from the fifth.
    EXPECT_EQ(FormatListDate(Entry(0).m_Datum), u"01.05.2001 07.05.09"_s);
}

TEST_F(TextPaneTest, AHiddenPaneWritesNothingUntilItIsShownAgain)
{
    ClickRow(0);
    Type(Allgemein().Beschreibung(), u"eins"_s);
    Pane().hide();
    // The hidden pane does not follow the click, so the text typed for row 0 is still waiting in
    // its page.
    ClickRow(1);
    EXPECT_TRUE(Entry(0).m_Beschreibung.isEmpty());
    // Set behind the pane's back. It can only appear below if the entry is read when the pane is
    // shown.
    Entry(1).m_Orte = u"Bonn"_s;

    Pane().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pane().isVisible(); }));
    QCoreApplication::processEvents();
    // The waiting text goes to the entry it was typed for, although another row is marked by now.
    EXPECT_EQ(Entry(0).m_Beschreibung, u"eins"_s);
    EXPECT_EQ(Allgemein().Entry(), &Entry(1));
    EXPECT_EQ(Allgemein().Orte()->toPlainText(), u"Bonn"_s);
}

TEST_F(TextPaneTest, RemovingTheShownEntryWhileThePaneIsHiddenLeavesNoPageOnIt)
{
    ClickRow(0);
    // Copied now, because after the removal the entry is gone and row 0 is a different one.
    const QString removedName = Entry(0).m_Dateiname;
    Type(Allgemein().Beschreibung(), u"weg"_s);
    Pane().hide();
    {
        BoxAnswerer answerer(u"OK"_s);
        // The row is still marked and the pane still holds "weg" for it. The command asks first,
        // which the answerer deals with.
        Frame().Commands().Execute(kRemoveMarked);
    }
    ASSERT_EQ(Frame().Document().MasterList().GetSize(), 2);
    // A page that kept its pointer would write the waiting text into a destroyed entry when the
    // pane is shown.
    for (TextPanePage* page : Pane().findChildren<TextPanePage*>())
        EXPECT_EQ(page->Entry(), nullptr);

    Pane().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pane().isVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Allgemein().Beschreibung()->isEnabled());
    // Nor may the text land in one of the two entries that remain.
    for (const CatalogueEntry* entry : Frame().Document().MasterList()) {
        EXPECT_NE(entry->m_Dateiname, removedName);
        EXPECT_TRUE(entry->m_Beschreibung.isEmpty());
    }
}

TEST_F(TextPaneTest, OriginIsTakenFromTheTickedButton)
{
    ClickRow(2);
    // An entry with no origin chosen shows the first button ticked.
    EXPECT_TRUE(Pane().Optionen()->Herkunft(0)->isChecked());
    Pane().Tabs()->setCurrentIndex(2);
    // The number of the button stands for the stored value: button 3 becomes `gekaufterFilm` once
    // the row is left.
    Pane().Optionen()->Herkunft(3)->click();
    EXPECT_EQ(Title(), u"text.pkat (*) - Lumikat"_s);
    ClickRow(0);
    EXPECT_EQ(Entry(2).m_Herkunft, CatalogueEntry::gekaufterFilm);
}

TEST_F(TextPaneTest, ControlsAreNamedByTheirLabels)
{
    QStringList tabs;
    for (int i = 0; i < Pane().Tabs()->count(); ++i)
        tabs.append(Pane().Tabs()->tabText(i));
    // Other tests choose pages by index, 1 for the scenes and 2 for the options, so they rely on
    // this order.
    EXPECT_EQ(tabs, (QStringList{u"Allgemein"_s, u"Szenen"_s, u"Optionen"_s}));
    EXPECT_EQ(Allgemein().Beschreibung()->accessibleName(), u"Beschreibung"_s);
    EXPECT_EQ(Allgemein().Personen()->accessibleName(), u"Personen"_s);
    EXPECT_EQ(Allgemein().Orte()->accessibleName(), u"Orte"_s);
    EXPECT_EQ(Allgemein().Datum()->accessibleName(), u"Datum"_s);
    EXPECT_EQ(Szenen().Beginn()->accessibleName(), u"Beginn"_s);
    EXPECT_EQ(Szenen().Ende()->accessibleName(), u"Ende"_s);
    EXPECT_EQ(Szenen().List()->accessibleName(), u"Szenen"_s);
    EXPECT_EQ(Pane().Optionen()->Herkunft(2)->accessibleName(), u"aus dem Internet"_s);
}

// --- Scenes --------------------------------------------------------------------------------------

QStringList RowTexts(const QTableWidget& list, int row)
{
    // Begin, end and description. The row must exist with all three cells, since `item` gives null
    // for a missing one.
    return {list.item(row, 0)->text(), list.item(row, 1)->text(), list.item(row, 2)->text()};
}

// Adds the scene page's buttons to the fixture. They are looked up inside that page only, so
// buttons with the same label elsewhere do not matter.
class Scenes : public TextPaneTest
{
protected:
    void Click(const QString& label)
    {
        // The assertions name the label, so a missing or disabled button is reported as such and
        // not as a click without effect.
        QPushButton* button = ButtonOf(Szenen(), label);
        ASSERT_NE(button, nullptr) << label.toStdString();
        ASSERT_TRUE(button->isEnabled()) << label.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Expects a button with this label to exist, as the result of the search is used unchecked.
    bool Enabled(const QString& label) { return ButtonOf(Szenen(), label)->isEnabled(); }
    void Select(int row) { Szenen().List()->selectRow(row); }
};

TEST_F(Scenes, TimesAreTypedAsHoursMinutesSecondsAndShownInFull)
{
    ClickRow(0);
    Pane().Tabs()->setCurrentIndex(1);
    Type(Szenen().Beginn(), u"1:30"_s);
    Type(Szenen().Ende(), u"1:02:03"_s);
    Type(Szenen().Beschreibung(), u"Torte"_s);
    Click(u"Neu"_s);
    // A new row shows the times as typed. The full form appears only when the entry is loaded
    // again, further down.
    EXPECT_EQ(RowTexts(*Szenen().List(), 0), (QStringList{u"1:30"_s, u"1:02:03"_s, u"Torte"_s}));
    EXPECT_EQ(Title(), u"text.pkat (*) - Lumikat"_s);

    // An end before its begin is kept as typed.
    Szenen().Beginn()->setText(u"3:00"_s);
    Szenen().Ende()->setText(u"2:00"_s);
    Click(u"Neu"_s);

    ClickRow(1);
    // The times are stored in seconds: "1:30" is 90, "1:02:03" is 3600 + 120 + 3 = 3723, "3:00" is
    // 180. The description was not cleared after the first "Neu", so both scenes have it.
    EXPECT_EQ(Entry(0).m_Szenen, (SceneList{Scene{90, 3723, u"Torte"_s}, Scene{180, 120, u"Torte"_s}}));
    ClickRow(0);
    EXPECT_EQ(RowTexts(*Szenen().List(), 0), (QStringList{u"00:01:30"_s, u"01:02:03"_s, u"Torte"_s}));
    EXPECT_EQ(RowTexts(*Szenen().List(), 1), (QStringList{u"00:03:00"_s, u"00:02:00"_s, u"Torte"_s}));
}

TEST_F(Scenes, ButtonsFollowTheSelectionAndRowsAreChangedAndDeleted)
{
    // 25 hours are 90000 s, one day and one hour. An end of -1 means that none is given.
    Entry(0).m_Szenen = {Scene{10, 20, u"a"_s}, Scene{3600 * 25, -1, u"spät"_s}};
    ClickRow(0);
    QTableWidget& list = *Szenen().List();
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(RowTexts(list, 1), (QStringList{u"01:00:00"_s, u""_s, u"spät"_s})) << "days are not shown";
    // Sorting needs two rows but no selection. The other three buttons act on the selected row and
    // stay disabled until there is one.
    EXPECT_TRUE(Enabled(u"Sortieren"_s));
    EXPECT_FALSE(Enabled(u"Ändern"_s));
    EXPECT_FALSE(Enabled(u"Löschen"_s));
    EXPECT_FALSE(Enabled(u"Go"_s));

    Select(0);
    EXPECT_EQ(Szenen().Beginn()->text(), u"00:00:10"_s);
    EXPECT_EQ(Szenen().Beschreibung()->toPlainText(), u"a"_s);
    EXPECT_TRUE(Enabled(u"Ändern"_s));
    EXPECT_TRUE(Enabled(u"Go"_s));
    Szenen().Ende()->setText(u"40"_s);
    Click(u"Ändern"_s);
    // Only the changed cell shows the typed "40". Begin and description come back from the fields
    // as they were.
    EXPECT_EQ(RowTexts(list, 0), (QStringList{u"00:00:10"_s, u"40"_s, u"a"_s}));

    Select(0);
    {
        BoxAnswerer answerer(u"Ja"_s);
        Click(u"Löschen"_s);
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts().constFirst(),
                  u"Sollen die markierten Zeilen (Anzahl = 1) aus der Liste entfernt werden?\n"_s);
    }
    ASSERT_EQ(list.rowCount(), 1);
    // One row is left, so there is nothing to sort.
    EXPECT_FALSE(Enabled(u"Sortieren"_s));
    ClickRow(1);
    // The row shows "01:00:00" for this scene. Read back from the list it would become 3600 s, so
    // the stored 90000 proves that the original value was kept.
    EXPECT_EQ(Entry(0).m_Szenen, (SceneList{Scene{3600 * 25, -1, u"spät"_s}}))
        << "a scene the user did not touch keeps its exact time";
}

TEST_F(Scenes, ASceneWithoutBeginSortsToTheTop)
{
    Entry(0).m_Szenen = {Scene{10, 20, u"a"_s}};
    ClickRow(0);
    // Begin and end are left empty, which is stored as -1 and so sorts before each real time.
    Type(Szenen().Beschreibung(), u"ohne Beginn"_s);
    Click(u"Neu"_s);
    EXPECT_EQ(RowTexts(*Szenen().List(), 1), (QStringList{u""_s, u""_s, u"ohne Beginn"_s}));
    Click(u"Sortieren"_s);
    EXPECT_EQ(RowTexts(*Szenen().List(), 0), (QStringList{u""_s, u""_s, u"ohne Beginn"_s}));
    // The row was not left, so the sorted list, new scene included, has reached the entry
    // directly.
    EXPECT_EQ(Entry(0).m_Szenen.constFirst().m_Begin, -1);
}

// Answers position requests as a player pane would.
class FakePlayer : public PaneBroadcaster
{
public:
    // `args.request` is cast without a check, so any message other than `GetSetPosition` has to be
    // turned away first. A question is answered with `m_Playing` and a command to move overwrites
    // it, so the test can both set and read the position there.
    void BroadcastToPanes(PaneMessage message, PaneMessageArgs& args) override
    {
        if (message != PaneMessage::GetSetPosition)
            return;
        auto* request = static_cast<PositionRequest*>(args.request);
        m_Modes.append(request->m_Mode);
        m_Entries.append(args.entry);
        if (request->m_Mode == PositionRequest::getPosition)
            request->m_Position = m_Playing;
        else
            m_Playing = request->m_Position;
    }

    // In milliseconds, with -1 for a player that has no position to give.
    qint64 m_Playing = -1;
    QList<qint32> m_Modes;
    QList<CatalogueEntry*> m_Entries;
};

TEST(ScenePositions, DotsTakeThePlayersPositionAndGoSendsTheField)
{
    StringTable strings;
    FakePlayer player;
    // The page stands alone here, without a main window: the first service is null and the player
    // takes the place of the panes.
    TextScenesPage page(TextPageServices{nullptr, &player, strings}, nullptr);
    CatalogueEntry entry;
    page.LoadFromEntry(&entry);
    page.SetEntry(&entry);

    // Two buttons are labelled "...". The number picks one: 0 belongs to the begin, 1 to the end.
    QTest::mouseClick(ButtonOf(page, u"..."_s, 0), Qt::LeftButton);
    EXPECT_TRUE(page.Beginn()->text().isEmpty()) << "no player answered";
    // 3723.5 s are 1:02:03 and a half. The half second is cut off, not rounded up.
    player.m_Playing = 3723500;
    QTest::mouseClick(ButtonOf(page, u"..."_s, 1), Qt::LeftButton);
    EXPECT_EQ(page.Ende()->text(), u"01:02:03"_s);

    page.Beginn()->setText(u"2:05"_s);
    // "Go" needs a selected row; a new row is selected.
    QTest::mouseClick(ButtonOf(page, u"Neu"_s), Qt::LeftButton);
    page.List()->selectRow(0);
    QTest::mouseClick(ButtonOf(page, u"Go"_s, 0), Qt::LeftButton);
    // "2:05" is 125 s, sent as 125000 ms.
    EXPECT_EQ(player.m_Playing, 125000);
    // The first question is counted too, although it brought no position.
    EXPECT_EQ(player.m_Modes, (QList<qint32>{PositionRequest::getPosition, PositionRequest::getPosition,
                                             PositionRequest::setPosition}));
    EXPECT_EQ(player.m_Entries, (QList<CatalogueEntry*>{&entry, &entry, &entry}));
}

// --- Dialogs that change the marked rows ---------------------------------------------------------

// The one child of the active dialog with this accessible name.
template <typename T> T* NamedIn(QWidget& dialog, const QString& name)
{
    // The type narrows the search, so a widget of another kind with the same name is passed over.
    // Without a match the result is null, which callers must expect.
    for (T* widget : dialog.findChildren<T*>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

TEST_F(TextPaneTest, GroupTextsOfTheMarkedRowShowInThePaneAtOnce)
{
    ClickRow(1);
    Type(Allgemein().Personen(), u"Anna"_s);
    {
        BoxAnswerer answerer(u"OK"_s);
        // Runs while the dialog is open, before the answerer presses "OK", and is the moment to
        // fill in a field.
        answerer.m_BeforeClick = [] {
            auto* dialog = qobject_cast<GroupTextsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(NamedIn<QLineEdit>(*dialog, u"Beschreibung"_s), u"Hochzeit"_s);
        };
        // Returns only when the dialog is closed, so the answerer has to be ready before.
        Frame().Commands().Execute(kGroupTexts);
        ASSERT_EQ(answerer.m_Seen.size(), 1);
        EXPECT_EQ(answerer.m_Seen.constFirst().title, u"Gruppentexte für alle 1 markierten Zeilen"_s);
    }
    EXPECT_EQ(Entry(1).m_Beschreibung, u"Hochzeit"_s);
    EXPECT_EQ(Entry(1).m_Personen, u"Anna"_s) << "the pane's pending edit reached the entry first";
    // The row did not change, so the pane must have loaded the same entry again.
    EXPECT_EQ(Allgemein().Beschreibung()->text(), u"Hochzeit"_s);
    EXPECT_EQ(Allgemein().Personen()->toPlainText(), u"Anna"_s);
    EXPECT_EQ(View().model()->index(1, 0).data().toString(), u"b.mp4"_s);
    EXPECT_EQ(Title(), u"text.pkat (*) - Lumikat"_s);
    // The second condition also holds when the window is not active and no widget has the focus at
    // that moment.
    EXPECT_TRUE(View().hasFocus() || Frame().focusWidget() == &View());
}

TEST_F(TextPaneTest, ReplacingInTheMarkedRowsShowsInThePaneAfterTheDialog)
{
    // Both texts would match "URLAUB", but only row 2 gets marked, so row 0 shows whether the
    // command keeps to the marked rows.
    Entry(0).m_Orte = u"Urlaub in Rom"_s;
    Entry(2).m_Orte = u"urlaub"_s;
    ClickRow(2);

    // One replacement, answered "Ja", then the dialog is closed.
    QStringList messages;
    // Tells the two visits to the dialog apart: on the first the script replaces, on the next it
    // closes the dialog.
    bool replaced = false;
    QTimer script;
    script.setInterval(10);
    // The command blocks until the dialog is closed, but timers go on running meanwhile. Each tick
    // looks at the topmost modal window and does the next step for it.
    QObject::connect(&script, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.append(box->text());
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == u"Ja"_s || button->text() == u"OK"_s)
                    QTimer::singleShot(0, button, &QAbstractButton::click);
            }
        } else if (auto* dialog = qobject_cast<ReplaceDialog*>(modal)) {
            if (!replaced) {
                replaced = true;
                // The two text boxes are editable and the area list is not, which tells them
                // apart.
                for (QComboBox* area : dialog->findChildren<QComboBox*>()) {
                    if (!area->isEditable())
                        area->setCurrentText(u"Orte"_s);
                }
                NamedIn<QComboBox>(*dialog, u"Alte Texte"_s)->setEditText(u"URLAUB"_s);
                NamedIn<QComboBox>(*dialog, u"Ersetzen durch"_s)->setEditText(u"Ferien"_s);
                // The click is put off until this handler has returned. Done directly, it would
                // open the question inside the handler and wait there for the answer that a later
                // tick has to give.
                QTimer::singleShot(0, NamedIn<QPushButton>(*dialog, u"Ersetzen"_s), &QAbstractButton::click);
            } else {
                QTimer::singleShot(0, NamedIn<QPushButton>(*dialog, u"Abbrechen"_s), &QAbstractButton::click);
            }
        }
    });
    script.start();
    Frame().Commands().Execute(kReplace);
    script.stop();

    // The question and the report. More would mean that a second replacement was run.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(u"Anzahl = 1"_s));
    EXPECT_EQ(messages[1], u"Es wurden Zeilen geändert (Anzahl = 1)."_s);
    EXPECT_EQ(Entry(0).m_Orte, u"Urlaub in Rom"_s) << "an unmarked row is left alone";
    EXPECT_EQ(Entry(2).m_Orte, u"Ferien"_s);
    // The pane shows the new text without a click on the row, so it was loaded again after the
    // dialog.
    EXPECT_EQ(Allgemein().Orte()->toPlainText(), u"Ferien"_s);
    EXPECT_EQ(Title(), u"text.pkat (*) - Lumikat"_s);
}

} // namespace
