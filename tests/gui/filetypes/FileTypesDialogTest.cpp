// The dialog "Datentypen" driven as a user would: clicks on its buttons and cells, keys, with a real
// profile in an ini file of a temporary folder.
#include "gui/filetypes/FileTypesDialog.h"
#include "core/catalogue/FileTypeKeys.h"
#include "core/catalogue/FileTypeTable.h"
#include "core/platform/Profile.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/DialogBase.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The values are used as model column indexes, so their order must match the list's columns;
// ListHasItsColumnsInOrder compares the titles one by one.
enum Column
{
    Aktiv,
    Anzeigetext,
    Dateierweiterungen,
    Trennstrich,
    Tooltip
};

QStringList MenuTexts(const FileTypeTable& table)
{
    QStringList texts;
    for (const FileTypeRow& row : table)
        texts.append(row.m_MenuText);
    return texts;
}

// Plays the part of the program around the dialog: m_Current is the table in use, m_Profile its
// storage. Tests act on the dialog's widgets and then look at both to see what was applied and
// what was saved.
class DlgDatentypenTest : public ::testing::Test
{
protected:
    // The profile is created here and not as a member initialiser, so that an unusable folder ends
    // the test before an ini path is built from it.
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Profile = std::make_unique<Profile>(IniPath());
    }

    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    // Opens the dialog over the current table and shows it, as exec() would.
    std::unique_ptr<FileTypesDialog> Open()
    {
        // The dialog works on m_Current and the profile by way of this constructor, so each test
        // must prepare m_Current before calling Open().
        auto dialog = std::make_unique<FileTypesDialog>(m_Current, *m_Profile);
        // show() returns at once where exec() would block, so the test can go on clicking.
        // result() can still be read after the dialog has closed.
        dialog->show();
        // Positions and clicks depend on a laid-out window. EXPECT is used because ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // The table as another run of the program would read it from the ini file.
    FileTypeTable StoredTable()
    {
        // Values still held in memory have to reach the file first, because the second Profile
        // reads nothing but the file.
        EXPECT_TRUE(m_Profile->Flush());
        const Profile reread(IniPath());
        FileTypeTable table;
        table.Load(reread);
        return table;
    }

    // A stored row count of zero, or none at all, is taken as "no table saved".
    bool ProfileHoldsATable() const { return m_Profile->GetInt(FileTypeKeys::kAnzahl) != 0; }

    // Looks for an exact label. A missing button is recorded as a failure and gives nullptr, which
    // Click tolerates but a direct call on the result does not.
    static QPushButton* Button(const QWidget& dialog, const QString& text)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    static void Click(const QWidget& dialog, const QString& text)
    {
        if (QPushButton* button = Button(dialog, text))
            QTest::mouseClick(button, Qt::LeftButton);
    }

    static QTableView* List(const QWidget& dialog) { return dialog.findChild<QTableView*>(); }

    // Needs a row and column that exist; for others the model returns an invalid index.
    static QModelIndex Cell(const QWidget& dialog, int row, int column)
    {
        return List(dialog)->model()->index(row, column);
    }

    // Clicks the middle of a cell, or a point `fromLeft` pixels from its left edge.
    static void ClickCell(const QWidget& dialog, int row, int column, Qt::KeyboardModifiers modifiers = {},
                          int fromLeft = -1)
    {
        QTableView* list = List(dialog);
        const QModelIndex index = Cell(dialog, row, column);
        // Scrolling comes before visualRect(), since that rectangle is relative to the viewport
        // and moves with the scroll position.
        list->scrollTo(index);
        const QRect rect = list->visualRect(index);
        const QPoint point = fromLeft < 0 ? rect.center() : QPoint(rect.left() + fromLeft, rect.center().y());
        // An item view receives its mouse events through the viewport, not through the view widget
        // itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, point);
    }

    static QList<int> SelectedRows(const QWidget& dialog)
    {
        QList<int> rows;
        // selectedRows() reports only rows selected across all columns, in the order of the
        // selection model; sorting makes the result comparable.
        for (const QModelIndex& index : List(dialog)->selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // The plain first click replaces the former selection and the Ctrl clicks add to it. Each row
    // may be listed only once, because a second Ctrl click would deselect it again.
    static void SelectByClicks(const QWidget& dialog, const QList<int>& rows)
    {
        for (int i = 0; i < rows.size(); ++i)
            ClickCell(dialog, rows[i], Anzeigetext, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }

    // A cell without a check state yields an invalid value, which converts to 0 and so counts as
    // unchecked.
    static bool IsChecked(const QWidget& dialog, int row, int column)
    {
        return Cell(dialog, row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    // Returns nullptr while the cell is not being edited, so the tests use it to ask whether an
    // edit box is open.
    static QLineEdit* Editor(const QWidget& dialog, int row, int column)
    {
        return qobject_cast<QLineEdit*>(List(dialog)->indexWidget(Cell(dialog, row, column)));
    }

    // Declared before m_Profile and therefore destroyed after it, so the folder is still there
    // while the profile is taken down.
    QTemporaryDir m_Dir;
    std::unique_ptr<Profile> m_Profile;
    FileTypeTable m_Current = FileTypeTable::DefaultTable();
};

// Taken from the table itself, so tests using it need no change when defaults are added. It is
// also the index of the first row appended to a default table.
const int kDefaults = int(FileTypeTable::DefaultTable().GetSize());

} // namespace

// --- opening ---------------------------------------------------------------------------------------

TEST_F(DlgDatentypenTest, OpeningACompleteTableShowsItWithoutApplying)
{
    // A row of the user's own on top of the full defaults: nothing is missing, so opening has no
    // reason to change or save anything.
    FileTypeRow mkv;
    mkv.m_MenuText = u"MKV"_s;
    m_Current.Add(mkv);
    const FileTypeTable before = m_Current;

    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), u"Datentypen"_s);
    EXPECT_EQ(List(*dialog)->model()->rowCount(), kDefaults + 1);
    EXPECT_EQ(Cell(*dialog, kDefaults, Anzeigetext).data().toString(), u"MKV"_s);
    EXPECT_EQ(SelectedRows(*dialog), QList<int>{0});
    // Untouched in all three places: the dialog's flag, the profile and the table passed in.
    EXPECT_FALSE(dialog->TableChanged());
    EXPECT_FALSE(ProfileHoldsATable());
    EXPECT_EQ(m_Current, before);
}

TEST_F(DlgDatentypenTest, OpeningAppendsMissingDefaultsAndAppliesThemEvenWhenCancelled)
{
    m_Current.RemoveAll();
    for (const FileTypeRow& row : FileTypeTable::DefaultTable()) {
        // Leaves out two defaults. WMV stays missing, while AVI comes back below in lower case.
        if (row.m_MenuText != u"WMV"_s && row.m_MenuText != u"AVI"_s)
            m_Current.Add(row);
    }
    // Compared ignoring case: a row "avi" is not missing.
    FileTypeRow avi;
    avi.m_MenuText = u"avi"_s;
    m_Current.Add(avi);

    auto dialog = Open();
    // The flag is already set on opening, before any button is pressed.
    EXPECT_TRUE(dialog->TableChanged());
    Click(*dialog, u"Abbrechen"_s);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    // The 24 defaults less two give rows 0 to 21, "avi" becomes row 22, and the appended WMV row
    // 23. A second AVI would make it 25.
    ASSERT_EQ(m_Current.GetSize(), 24);
    const FileTypeRow& wmv = m_Current.GetAt(23);
    EXPECT_EQ(wmv.m_MenuText, u"WMV"_s);
    EXPECT_TRUE(wmv.m_Ticked);
    EXPECT_TRUE(wmv.m_Active);
    EXPECT_EQ(m_Current.GetAt(22).m_MenuText, u"AVI"_s) << "saving upper-cases the applied table";
    // The added row is in the ini file too, although the dialog was cancelled.
    EXPECT_EQ(StoredTable(), m_Current);
}

// --- buttons ---------------------------------------------------------------------------------------

TEST_F(DlgDatentypenTest, NeuAppendsATickedRowAndSelectsOnlyIt)
{
    auto dialog = Open();
    // Two rows are selected beforehand, to show that "Neu" replaces the selection and does not add
    // to it.
    SelectByClicks(*dialog, {0, 2});
    Click(*dialog, u"Neu"_s);

    EXPECT_EQ(List(*dialog)->model()->rowCount(), kDefaults + 1);
    EXPECT_EQ(SelectedRows(*dialog), QList<int>{kDefaults});
    EXPECT_TRUE(IsChecked(*dialog, kDefaults, Aktiv));
    EXPECT_FALSE(IsChecked(*dialog, kDefaults, Trennstrich));
    EXPECT_TRUE(Cell(*dialog, kDefaults, Anzeigetext).data().toString().isEmpty());
    // visualRect() is relative to the viewport, so a row scrolled out of sight does not intersect
    // this rectangle.
    const QRect shown = List(*dialog)->viewport()->rect();
    EXPECT_TRUE(shown.intersects(List(*dialog)->visualRect(Cell(*dialog, kDefaults, 0))))
        << "scrolled into view";

    Click(*dialog, u"OK"_s);
    // The new row is kept even though its text is still empty.
    ASSERT_EQ(m_Current.GetSize(), kDefaults + 1);
    EXPECT_TRUE(m_Current.GetAt(kDefaults).m_Ticked);
}

TEST_F(DlgDatentypenTest, LoeschenRemovesEverySelectedRowAndLeavesNoneSelected)
{
    auto dialog = Open();
    // Rows with a gap between them: if row 1 were removed first without care, rows 3 and 4 would
    // have moved to 2 and 3.
    SelectByClicks(*dialog, {1, 3, 4});
    Click(*dialog, u"Löschen"_s);
    EXPECT_TRUE(SelectedRows(*dialog).isEmpty());

    // Nothing selected: nothing deleted.
    Click(*dialog, u"Löschen"_s);
    Click(*dialog, u"OK"_s);
    const QStringList texts = MenuTexts(m_Current);
    EXPECT_EQ(texts.size(), kDefaults - 3);
    // The defaults begin AVI, DVD, FLV, MOV, MP4, MPG. Without rows 1, 3 and 4 the rest starts
    // with AVI, FLV, MPG.
    EXPECT_EQ(texts.mid(0, 3), (QStringList{u"AVI"_s, u"FLV"_s, u"MPG"_s}));
}

TEST_F(DlgDatentypenTest, AufAndAbMoveTheSelectedRowsAndTheSelectionAndScroll)
{
    struct Case
    {
        const char* m_Name;
        const char16_t* m_Button;
        QList<int> m_Selected;
        QStringList m_Expected; // the first five menu texts, or the last two for moves at the bottom
        QList<int> m_SelectedAfter;
        // Direction in which the scroll bar is expected to go, counted in single steps; negative
        // is up.
        int m_ScrollStep;
    };
    // Starting from AVI, DVD, FLV, MOV, MP4, moving rows 1 and 3 up swaps each with its upper
    // neighbour. Rows 0 and 1 have no room above, so they stay and only row 3 moves to 2. A block
    // at the bottom stays too, but the list still scrolls.
    const Case cases[] = {
        {"up", u"Auf", {1, 3}, {u"DVD"_s, u"AVI"_s, u"MOV"_s, u"FLV"_s, u"MP4"_s}, {0, 2}, -1},
        {"up, block at the top",
         u"Auf",
         {0, 1, 3},
         {u"AVI"_s, u"DVD"_s, u"MOV"_s, u"FLV"_s, u"MP4"_s},
         {0, 1, 2},
         -1},
        {"down", u"Ab", {0, 2}, {u"DVD"_s, u"AVI"_s, u"MOV"_s, u"FLV"_s, u"MP4"_s}, {1, 3}, 1},
        {"down, block at the bottom",
         u"Ab",
         {kDefaults - 2, kDefaults - 1},
         {u"JPG"_s, u"PNG"_s},
         {kDefaults - 2, kDefaults - 1},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // "OK" in the previous round wrote the moved rows into m_Current, so each case begins with
        // a fresh table.
        m_Current = FileTypeTable::DefaultTable();
        auto dialog = Open();
        SelectByClicks(*dialog, c.m_Selected);
        QScrollBar* scroll = List(*dialog)->verticalScrollBar();
        // Starting from 3, a step up or down must not be stopped by either end of the range, or
        // the check of the scroll value would prove nothing.
        ASSERT_GT(scroll->maximum(), 4) << "the list must be able to scroll";
        scroll->setValue(3);

        Click(*dialog, QString::fromUtf16(c.m_Button));
        EXPECT_EQ(SelectedRows(*dialog), c.m_SelectedAfter);
        EXPECT_EQ(scroll->value(), 3 + c.m_ScrollStep * scroll->singleStep());
        Click(*dialog, u"OK"_s);
        const QStringList texts = MenuTexts(m_Current);
        // Two expected texts mark a case at the bottom and are compared with the last two rows;
        // longer lists are compared from the top.
        const QStringList compared =
            c.m_Expected.size() == 2 ? texts.mid(texts.size() - 2) : texts.mid(0, c.m_Expected.size());
        EXPECT_EQ(compared, c.m_Expected);
    }
}

TEST_F(DlgDatentypenTest, StandardRestoresTheDefaultTableAndSelectsTheFirstRow)
{
    auto dialog = Open();
    // Deletes, appends and toggles, so that "Standard" has every kind of change to undo.
    SelectByClicks(*dialog, {0, 5, 6});
    Click(*dialog, u"Löschen"_s);
    Click(*dialog, u"Neu"_s);
    // Of the two clicks the first only selects row 3; the second changes its check box.
    ClickCell(*dialog, 3, Aktiv);
    ClickCell(*dialog, 3, Aktiv);
    Click(*dialog, u"Standard"_s);

    EXPECT_EQ(List(*dialog)->model()->rowCount(), kDefaults);
    EXPECT_EQ(SelectedRows(*dialog), QList<int>{0});
    Click(*dialog, u"OK"_s);
    EXPECT_EQ(m_Current, FileTypeTable::DefaultTable());
    EXPECT_EQ(StoredTable(), FileTypeTable::DefaultTable());
}

// --- editing in the list ---------------------------------------------------------------------------

TEST_F(DlgDatentypenTest, ClickIntoASelectedRowEditsTheTextCellAndReturnCommits)
{
    auto dialog = Open();
    // Row 0 is the selected one on opening, so this click on row 2 meets an unselected row.
    ClickCell(*dialog, 2, Anzeigetext);
    EXPECT_EQ(SelectedRows(*dialog), QList<int>{2});
    EXPECT_EQ(Editor(*dialog, 2, Anzeigetext), nullptr) << "the first click only selects";

    ClickCell(*dialog, 2, Anzeigetext);
    QLineEdit* editor = Editor(*dialog, 2, Anzeigetext);
    ASSERT_NE(editor, nullptr);
    // The whole text is selected when the edit box opens, so typing replaces "FLV" and does not
    // append to it.
    EXPECT_EQ(editor->selectedText(), u"FLV"_s);
    QTest::keyClicks(editor, u"mkv"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets events posted while the edit box closes run before the cell is examined.
    QCoreApplication::processEvents();

    EXPECT_TRUE(dialog->isVisible()) << "RETURN in the cell must not press OK";
    // The list shows the text as typed; upper case appears only once "OK" has applied the table.
    EXPECT_EQ(Cell(*dialog, 2, Anzeigetext).data().toString(), u"mkv"_s);
    EXPECT_EQ(Editor(*dialog, 2, Anzeigetext), nullptr);

    // Another cell of the selected row is edited at the first click.
    ClickCell(*dialog, 2, Tooltip);
    // The row is still selected after the commit, which is why a single click was enough here.
    editor = Editor(*dialog, 2, Tooltip);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"Matroska-Video"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    Click(*dialog, u"OK"_s);
    EXPECT_EQ(m_Current.GetAt(2).m_MenuText, u"MKV"_s);
    EXPECT_EQ(m_Current.GetAt(2).m_Tooltip, u"Matroska-Video"_s) << "tool tips keep their case";
    EXPECT_EQ(StoredTable().GetAt(2).m_MenuText, u"MKV"_s);
}

TEST_F(DlgDatentypenTest, CheckBoxCellTogglesAtOnceOnlyInASelectedRow)
{
    // m_Initial is the state of the column in row 3 of the default table: active, without a
    // separator.
    struct Case
    {
        int m_Column;
        bool m_Initial;
        int m_FromLeft; // where in the cell: -1 the middle, where the box is drawn
    };
    // Near the left edge is where a plain item view puts its check box.
    for (const Case& c : {Case{Aktiv, true, -1}, Case{Trennstrich, false, -1}, Case{Aktiv, true, 8}}) {
        SCOPED_TRACE(testing::Message() << "column " << c.m_Column << " at " << c.m_FromLeft);
        auto dialog = Open();
        const auto click = [&](Qt::KeyboardModifiers modifiers = {}) {
            ClickCell(*dialog, 3, c.m_Column, modifiers, c.m_FromLeft);
        };
        // The sequence is select, toggle, toggle back, toggle again, then Ctrl click. The box
        // therefore ends up opposite to m_Initial, and the Ctrl click must leave it so.
        click();
        EXPECT_EQ(SelectedRows(*dialog), QList<int>{3});
        EXPECT_EQ(IsChecked(*dialog, 3, c.m_Column), c.m_Initial) << "the first click only selects";
        click();
        EXPECT_EQ(IsChecked(*dialog, 3, c.m_Column), !c.m_Initial);
        click();
        EXPECT_EQ(IsChecked(*dialog, 3, c.m_Column), c.m_Initial);
        click();
        // A Ctrl click changes the selection only.
        click(Qt::ControlModifier);
        EXPECT_EQ(IsChecked(*dialog, 3, c.m_Column), !c.m_Initial);
        EXPECT_TRUE(SelectedRows(*dialog).isEmpty());
        // A check-box column never opens an edit box, whichever way it is clicked.
        EXPECT_EQ(Editor(*dialog, 3, c.m_Column), nullptr);

        Click(*dialog, u"OK"_s);
        const FileTypeRow& row = m_Current.GetAt(3);
        // Picks the field belonging to the clicked column, to show that the state in the list
        // reaches the right member of the row.
        EXPECT_EQ(c.m_Column == Aktiv ? row.m_Active : row.m_Separator, !c.m_Initial);
        // "OK" stored the toggled value, while the next round again expects the defaults.
        m_Current = FileTypeTable::DefaultTable();
    }
}

TEST_F(DlgDatentypenTest, KeysEditAndToggleTheCurrentCell)
{
    auto dialog = Open();
    QTableView* list = List(*dialog);
    // The list must have the focus from the start, so that keys work without a click.
    ASSERT_EQ(QApplication::focusWidget(), list);
    list->setCurrentIndex(Cell(*dialog, 1, Dateierweiterungen));

    // F2 opens the edit box, Escape closes it without a change.
    QTest::keyClick(list, Qt::Key_F2);
    // Asserted because the next key goes to the edit box; with a null pointer there would be
    // nothing to send it to.
    ASSERT_NE(Editor(*dialog, 1, Dateierweiterungen), nullptr);
    QTest::keyClick(Editor(*dialog, 1, Dateierweiterungen), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(*dialog, 1, Dateierweiterungen), nullptr);
    EXPECT_TRUE(dialog->isVisible()) << "Escape in the cell must not cancel the dialog";
    EXPECT_EQ(Cell(*dialog, 1, Dateierweiterungen).data().toString(), u"DVD"_s);

    // RETURN opens it too, and RETURN commits.
    QTest::keyClick(list, Qt::Key_Return);
    QLineEdit* editor = Editor(*dialog, 1, Dateierweiterungen);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"vob;ifo"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(*dialog, 1, Dateierweiterungen).data().toString(), u"vob;ifo"_s);

    // Space and RETURN toggle a check-box cell.
    QTest::keyClick(list, Qt::Key_Left);
    // From column 2, Dateierweiterungen, two steps to the left lead to column 0, Aktiv.
    QTest::keyClick(list, Qt::Key_Left);
    ASSERT_EQ(list->currentIndex(), Cell(*dialog, 1, Aktiv));
    // The row starts active, and three key presses switch it off, on and off again; the last line
    // of the test finds it inactive.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_FALSE(IsChecked(*dialog, 1, Aktiv));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(IsChecked(*dialog, 1, Aktiv));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(dialog->isVisible()) << "RETURN in the list must not press OK";

    // RETURN on a focused button presses that button, not "OK".
    QPushButton* neu = Button(*dialog, u"Neu"_s);
    neu->setFocus();
    QTest::keyClick(neu, Qt::Key_Return);
    // Exactly one more row: the key pressed "Neu" once, and the dialog did not close.
    EXPECT_EQ(list->model()->rowCount(), kDefaults + 1);
    EXPECT_TRUE(dialog->isVisible());

    Click(*dialog, u"OK"_s);
    EXPECT_EQ(m_Current.GetSize(), kDefaults + 1);
    // Extensions are turned into upper case on "OK", just like menu texts.
    EXPECT_EQ(m_Current.GetAt(1).m_Extensions, u"VOB;IFO"_s);
    EXPECT_FALSE(m_Current.GetAt(1).m_Active);
}

TEST_F(DlgDatentypenTest, OkKeepsTheTextOfACellStillBeingEdited)
{
    auto dialog = Open();
    ClickCell(*dialog, 0, Anzeigetext);
    ClickCell(*dialog, 0, Anzeigetext);
    QLineEdit* editor = Editor(*dialog, 0, Anzeigetext);
    ASSERT_NE(editor, nullptr);
    // No RETURN follows, so at this point the text exists only in the edit box and not in the
    // model.
    QTest::keyClicks(editor, u"divx"_s);
    // Pressed as a shortcut would press it: the edit box keeps the focus.
    Button(*dialog, u"OK"_s)->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The open edit box has to be committed before the table is taken over; otherwise AVI would
    // still stand here.
    EXPECT_EQ(m_Current.GetAt(0).m_MenuText, u"DIVX"_s);
    EXPECT_EQ(StoredTable().GetAt(0).m_MenuText, u"DIVX"_s);
}

// --- confirming and cancelling ----------------------------------------------------------------------

TEST_F(DlgDatentypenTest, OkAppliesAndSavesTheWorkingCopy)
{
    auto dialog = Open();
    // The first click selects row 10, the second switches it off.
    ClickCell(*dialog, 10, Aktiv);
    ClickCell(*dialog, 10, Aktiv);
    Click(*dialog, u"Neu"_s);
    Click(*dialog, u"OK"_s);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->TableChanged());
    ASSERT_EQ(m_Current.GetSize(), kDefaults + 1);
    EXPECT_FALSE(m_Current.GetAt(10).m_Active);
    // Memory and file must agree, including the new row without a text.
    EXPECT_EQ(StoredTable(), m_Current);
}

TEST_F(DlgDatentypenTest, CancellingLeavesTheCurrentTableAsItWas)
{
    struct Case
    {
        // Both ways out must behave alike, so each round makes the same changes and differs only
        // in how the dialog is closed.
        const char* m_Name;
        bool m_ByEscape;
    };
    for (const Case& c : {Case{"Abbrechen", false}, Case{"Escape", true}}) {
        SCOPED_TRACE(c.m_Name);
        const FileTypeTable before = m_Current;
        auto dialog = Open();
        SelectByClicks(*dialog, {0, 1});
        Click(*dialog, u"Löschen"_s);
        Click(*dialog, u"Neu"_s);
        ClickCell(*dialog, 0, Trennstrich);
        // The key goes to the list with no edit box open, so it reaches the dialog and does not
        // just end an edit.
        if (c.m_ByEscape)
            QTest::keyClick(List(*dialog), Qt::Key_Escape);
        else
            Click(*dialog, u"Abbrechen"_s);

        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->TableChanged());
        EXPECT_EQ(m_Current, before);
        // m_Current holds the complete defaults here, so opening saved nothing either and the
        // profile must still be empty.
        EXPECT_FALSE(ProfileHoldsATable());
    }
}

// --- looks -----------------------------------------------------------------------------------------

TEST_F(DlgDatentypenTest, BannerShowsTheHelpTextInColumns)
{
    auto dialog = Open();
    const BannerLabel* titel = dialog->findChild<BannerLabel*>();
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->TabStops(), QList<int>{120});
    EXPECT_TRUE(titel->UsesColumnLayout());
    const QString text = titel->text();
    // The label must carry the help text unchanged; the checks that follow then look at the
    // wording and the tabs of that text.
    EXPECT_EQ(text, FileTypesDialog::HelpText());
    EXPECT_TRUE(text.startsWith(u"Hier werden die zu verwendenden Datentypen festgelegt.\n\nAktiv:\t"_s));
    EXPECT_TRUE(text.contains(u"\n\tWird keine Dateierweiterung angegeben, so wird der Anzeigetext als "
                              u"Dateierweiterung verwendet.\nTrennstrich:\t"_s));
    EXPECT_TRUE(
        text.endsWith(u"Der neue Inhalt wird mit der Taste RETURN übernommen. Ein Checkboxinhalt wird "
                      u"sofort geändert!\n"_s));
    // Fixes the number of lines, which the checks of beginning, middle and end leave open.
    EXPECT_EQ(text.count(u'\n'), 13);
}

TEST_F(DlgDatentypenTest, ListHasItsColumnsInOrder)
{
    auto dialog = Open();
    const QAbstractItemModel* model = List(*dialog)->model();
    const QStringList titles{u"Aktiv"_s, u"Anzeigetext"_s, u"Dateierweiterungen"_s, u"Trennstrich"_s,
                             u"Tooltip"_s};
    // Least widths at 96 dpi, scaled to the screen below: 40 becomes 60 at 144 dpi. Columns may be
    // wider, but not narrower.
    const int widths[] = {40, 80, 120, 70, 150};
    ASSERT_EQ(model->columnCount(), 5);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), titles[column]);
        EXPECT_GE(List(*dialog)->columnWidth(column), widths[column] * dialog->logicalDpiX() / 96);
        // A column is either a check box or text, never both, so a click can only toggle or only
        // open an edit box.
        const bool check = column == Aktiv || column == Trennstrich;
        EXPECT_EQ(bool(model->flags(model->index(0, column)) & Qt::ItemIsUserCheckable), check);
        EXPECT_EQ(bool(model->flags(model->index(0, column)) & Qt::ItemIsEditable), !check);
    }
    // The tick of a row is not a column: "DVD" is not ticked, yet active.
    EXPECT_TRUE(IsChecked(*dialog, 1, Aktiv));
}

TEST_F(DlgDatentypenTest, OpensLargeEnoughForTheWholeBannerAndTenRows)
{
    auto dialog = Open();
    const BannerLabel* titel = dialog->findChild<BannerLabel*>();
    ASSERT_NE(titel, nullptr);
    EXPECT_TRUE(titel->ColumnsFit(titel->fontMetrics())) << "no label runs into its explanation";
    // The same inset on all four sides leaves the area in which the banner places its text.
    const QRect inset = titel->rect().adjusted(BannerLabel::kInset, BannerLabel::kInset, -BannerLabel::kInset,
                                               -BannerLabel::kInset);
    // Asks the banner's own layout function for the pieces of text it would draw in this area, so
    // no pixels have to be read.
    const QList<BannerLabel::Cell> cells = BannerLabel::ColumnCells(
        titel->text(), titel->TabStops(), inset, titel->fontMetrics(), titel->logicalDpiX());
    QStringList shown;
    for (const BannerLabel::Cell& cell : cells)
        shown.append(cell.m_Text);
    // Splitting at tabs and line ends gives one entry per piece of text. A piece that was dropped
    // or shortened for lack of room would make the lists differ.
    QStringList expected =
        FileTypesDialog::HelpText().split(QRegularExpression(u"[\t\n]"_s), Qt::SkipEmptyParts);
    EXPECT_EQ(shown, expected) << "every line drawn, none shortened";

    const QTableView* list = List(*dialog);
    // The viewport excludes the header, so its height is what the rows really have. Row 0 stands
    // for the height of all rows.
    EXPECT_GE(list->viewport()->height(), 10 * list->rowHeight(0));
}

// ComputeLayout is called without a dialog, so sizes below the dialog's minimum can be tried as
// well.
TEST_F(DlgDatentypenTest, LayoutFollowsTheClientSize)
{
    struct Case
    {
        QSize m_Client;
        int m_TitelHeight;
    };
    const QSize button(80, 26);
    // With a height of 300 the banner gets 180 instead of 220. The list then runs from 190 to 260,
    // which leaves it 70 pixels.
    for (const Case& c : {Case{{300, 460}, 220}, Case{{500, 300}, 180}, Case{{800, 1000}, 220}}) {
        const FileTypesDialog::Layout layout = FileTypesDialog::ComputeLayout(c.m_Client, button);
        const int w = c.m_Client.width();
        const int h = c.m_Client.height();
        EXPECT_EQ(layout.m_Titel, QRect(5, 5, w - 10, c.m_TitelHeight));
        EXPECT_EQ(layout.m_List.top(), 5 + c.m_TitelHeight + 5);
        EXPECT_EQ(layout.m_List.left(), 5);
        // QRect::bottom() is the last pixel inside, so + 1 gives the edge. The 40 pixels below it
        // belong to the bottom row of buttons.
        EXPECT_EQ(layout.m_List.bottom() + 1, h - 40);
        // For a width of 300 the list ends at 210 and the side buttons start at 215; each further
        // one is 26 + 5 = 31 pixels lower.
        EXPECT_EQ(layout.m_List.right() + 1 + 5, w - 5 - 80) << "the buttons stand right of the list";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(layout.m_SideButtons[i], QRect(w - 85, layout.m_List.top() + i * 31, 80, 26));
        // 31 is the button's height of 26 plus a margin of 5 below it. "Standard" starts at 5 + 80
        // + 5 = 90.
        EXPECT_EQ(layout.m_Ok, QRect(5, h - 31, 80, 26));
        EXPECT_EQ(layout.m_Standard, QRect(90, h - 31, 80, 26));
        EXPECT_EQ(layout.m_Abbrechen, QRect(w - 85, h - 31, 80, 26));
    }
}

TEST_F(DlgDatentypenTest, ControlsStayApartDownToTheMinimumSize)
{
    auto dialog = Open();
    EXPECT_GE(dialog->minimumWidth(), 300);
    EXPECT_EQ(dialog->minimumHeight(), 460);
    EXPECT_GE(dialog->width(), 300);

    dialog->resize(dialog->minimumSize());
    // Lets pending layout and resize events take effect before positions are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->size(), dialog->minimumSize());
    QList<QWidget*> controls{List(*dialog), dialog->findChild<BannerLabel*>()};
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        controls.append(button);
    // Seven buttons, the list and the banner. A new control has to be added here, or its overlaps
    // would go unnoticed.
    ASSERT_EQ(controls.size(), 9);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // geometry() is relative to the parent, so comparing it with the dialog's rectangle
        // assumes that these controls are its direct children.
        EXPECT_TRUE(dialog->rect().contains(controls[i]->geometry())) << i;
        // j starts after i, so each pair is compared once and no control with itself.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry())) << i << " and " << j;
    }
    EXPECT_EQ(List(*dialog)->geometry().bottom() + 1, dialog->height() - 40);
}

// --- tool tips and screen readers -----------------------------------------------------------------

TEST_F(DlgDatentypenTest, ButtonsCarryTheirTipsAndAreNamedByTheirLabels)
{
    // Label and tip of each button; the label is also the key by which the button is found.
    const std::pair<const char16_t*, const char16_t*> buttons[] = {
        {u"Neu", u"Es wird eine neue Zeile am Ende der Liste eingefügt."},
        {u"Löschen", u"Alle markierten Zeilen werden OHNE Nachfrage gelöscht."},
        {u"Auf", u"Alle markierten Zeilen werden um eine Zeile nach oben verschoben."},
        {u"Ab", u"Alle markierten Zeilen werden um eine Zeile nach unten verschoben."},
        {u"Standard", u"Es wird der Anfangszustand hergestellt."},
        {u"OK", u"Die in der Liste stehenden Einträge werden für das Menü übernommen."},
        {u"Abbrechen", u"Es werden keine Änderungen übernommen."},
    };
    auto dialog = Open();
    for (const auto& [label, tip] : buttons) {
        const QString text = QString::fromUtf16(label);
        SCOPED_TRACE(text.toStdString());
        QPushButton* button = Button(*dialog, text);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf16(tip));
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), text);
        // The tip is given out as the description, so a screen reader still announces the button
        // by its label.
        EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf16(tip));
    }
    // As many as the table above has entries, so a button without a checked tip would be noticed.
    EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 7);
}

TEST_F(DlgDatentypenTest, ListAndBannerAreExposedToScreenReaders)
{
    auto dialog = Open();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List(*dialog));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::Table);
    // The list has no label of its own on the dialog, so its accessible name has to be set.
    EXPECT_EQ(list->text(QAccessible::Name), u"Datentypen"_s);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 5);
    // Rows and columns count from the first data cell here, without the headers.
    QAccessibleInterface* aktiv = table->cellAt(0, Aktiv);
    ASSERT_NE(aktiv, nullptr);
    // The state must be exposed as a check box, or a screen reader could not tell whether the row
    // is active.
    EXPECT_TRUE(aktiv->state().checkable);
    EXPECT_TRUE(aktiv->state().checked);
    EXPECT_EQ(table->cellAt(0, Anzeigetext)->text(QAccessible::Name), u"AVI"_s);

    QAccessibleInterface* titel = QAccessible::queryAccessibleInterface(dialog->findChild<BannerLabel*>());
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->text(QAccessible::Name), FileTypesDialog::HelpText());

    // Tab leaves the list for the first button.
    List(*dialog)->setFocus();
    // A table view normally uses Tab to go from cell to cell, which would trap keyboard users in
    // the list.
    QTest::keyClick(List(*dialog), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(*dialog, u"Neu"_s));
}

// --- the base of the dialogs ------------------------------------------------------------------------

TEST(DialogBase, FillsItsBackgroundWithTheFaceColourAndKeepsLabelsAsNames)
{
    DialogBase dialog;
    EXPECT_TRUE(dialog.autoFillBackground());
    EXPECT_EQ(dialog.backgroundRole(), QPalette::Window);

    // Declared after its parent and so destroyed before it. In the other order the dialog would
    // try to delete a button that lives on the stack.
    QPushButton button(u"Übernehmen"_s, &dialog);
    DialogBase::AddToolTip(&button, u"Die Werte werden übernommen."_s);
    EXPECT_EQ(button.toolTip(), u"Die Werte werden übernommen."_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    // The name must still be the label after AddToolTip, with the tip kept apart as the
    // description.
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Übernehmen"_s);
    EXPECT_EQ(accessible->text(QAccessible::Description), u"Die Werte werden übernommen."_s);
}

TEST(DialogBase, CheckBoxesAndRadioButtonsShowTheProgramsPictures)
{
    DialogBase dialog;
    // Created with new because the dialog, as the parent, deletes them.
    auto* box = new QCheckBox(u"Auch die Dateien löschen"_s, &dialog);
    auto* radio = new QRadioButton(u"Ersetzen"_s, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(radio);
    DialogBase::ApplyCheckBoxLook(&dialog);
    DialogBase::ApplyRadioButtonLook(&dialog);
    dialog.show();
    // The dialog has to be laid out and shown before the indicators' positions and pictures can be
    // examined.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // Whether the picture's blue mark shows in the button's indicator.
    const auto marked = [](QAbstractButton* button, QStyle::SubElement indicator) {
        QStyleOptionButton option;
        // Takes over the button's rectangle, palette and state, from which the style works out
        // where the indicator lies.
        option.initFrom(button);
        // Inside the picture's edge, where only the mark is blue.
        const QRect area = button->style()->subElementRect(indicator, &option, button).adjusted(3, 3, -3, -3);
        // Drawn afresh at each call, so the picture shows the state the button has at that moment.
        const QImage shot = button->grab().toImage();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Strong blue with little red and green; white, grey and black fail at least one
                // of the three limits.
                if (c.blue() > 170 && c.red() < 110 && c.green() < 150)
                    return true;
            }
        }
        return false;
    };
    // The casts give both pointers one type, which the braced list needs.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(box), static_cast<QAbstractButton*>(radio)}) {
        const QStyle::SubElement indicator =
            button == box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        // Checked before the click too, so that a picture with blue in it from the start cannot
        // pass for a mark.
        EXPECT_FALSE(marked(button, indicator)) << button->text().toStdString();
        button->click();
        ASSERT_TRUE(button->isChecked());
        EXPECT_TRUE(marked(button, indicator)) << button->text().toStdString();
        // Still what it was for the keyboard and for screen readers.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        // The new look must not replace the control as such: role, state and name stay those of an
        // ordinary check box or radio button.
        EXPECT_EQ(accessible->role(), button == box ? QAccessible::CheckBox : QAccessible::RadioButton);
        EXPECT_TRUE(accessible->state().checked);
        EXPECT_EQ(accessible->text(QAccessible::Name), button->text());
    }
}
