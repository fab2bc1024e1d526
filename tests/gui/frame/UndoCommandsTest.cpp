// Undo and redo through the real window: the project's bytes after a save show what came back.
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"
#include "support/FrameFixture.h"
#include "support/WhenModal.h"

#include "core/catalogue/EntryTransfer.h"
#include "core/media/MetadataRefresh.h"
#include "gui/annotate/GroupGeneralPage.h"
#include "gui/annotate/GroupTextsDialog.h"
#include "gui/annotate/MultiLineComboBox.h"
#include "gui/annotate/RemoveEntriesDialog.h"
#include "gui/annotate/ReplaceDialog.h"
#include "gui/annotate/TextGeneralPage.h"
#include "gui/annotate/TextOriginPage.h"
#include "gui/annotate/TextPane.h"
#include "gui/annotate/TextScenesPage.h"
#include "gui/frame/ClipboardCommands.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/frame/ViewCommands.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/list/EntryDrag.h"
#include "gui/list/ListModel.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Drives undo and redo through the commands, keys, dialogs and text pane of a shown frame, and
// judges them mainly by the bytes of the saved project. SetUp builds a project of five entries,
// opens it and keeps in m_Opened what the frame saves for it unchanged. A test then makes a step,
// reads its name from the undo command's tool tip and compares SavedBytes after undoing and
// redoing. SavedBytes is a real save, so it also moves the state against which the title shows
// changes. Settle has to run between a command and a look at the command states, which the helpers
// take care of.
class UndoCommandsTest : public ::testing::Test, public FrameFixture
{
protected:
    void SetUp() override
    {
        EntryList entries(true);
        // Row numbers in the tests follow this order, from 0 for a.mp4 to 4 for e.mp4. Three
        // descriptions contain "urlaub" in upper or lower case, which the replace test relies on.
        const QList<std::pair<QString, QString>> rows{{u"a.mp4"_s, u"Urlaub am Meer"_s},
                                                      {u"b.mp4"_s, u"Geburtstag"_s},
                                                      {u"c.mp4"_s, u"Urlaub in den Bergen"_s},
                                                      {u"d.mp4"_s, u"Hochzeit"_s},
                                                      {u"e.mp4"_s, u"urlaub, zweiter Teil"_s}};
        for (const auto& [name, description] : rows) {
            // An empty file on disk for each entry, so that deleting and refreshing have something
            // to work on; the temporary QFile closes it at once.
            QFile(Path(name)).open(QIODevice::WriteOnly);
            auto entry = std::make_unique<CatalogueEntry>();
            entry->m_Verzeichnis = m_Dir.path() + u'/';
            entry->m_Dateiname = name;
            entry->m_Typ = CatalogueEntry::TypeOfFileName(name);
            entry->m_Beschreibung = description;
            entry->m_Personen = u"Anna\r\nBob"_s;
            entry->m_Orte = u"Kiel"_s;
            entry->m_Szenen.append(Scene{10, 20, u"Ankunft"_s});
            entry->m_Media.Edit().m_Duration = 1000;
            entries.Add(std::move(entry));
        }
        QString error;
        m_Project = Path(u"undo.pkat"_s);
        ASSERT_TRUE(ProjectFile::Save(m_Project, entries, nullptr, error)) << error.toStdString();
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(m_Project));
        Frame().show();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        View().setFocus();
        // What the program itself writes for the project as it was opened.
        m_Opened = SavedBytes();
    }

    MainFrame& Frame() { return *m_Frame; }
    CatalogueView& View() { return m_Frame->View(); }
    ProjectDocument& Doc() { return m_Frame->Document(); }
    CatalogueEntry& Row(qsizetype row) { return *View().Model().EntryAt(row); }
    // The cast is unchecked: it relies on the pane under kPaneText being a TextPane.
    TextGeneralPage& Allgemein() { return *static_cast<TextPane*>(Frame().Pane(kPaneText))->Allgemein(); }

    // Events are handled first, then the command states are brought up to date. Without the second
    // step, enabled states and tool tips could still be those from before the command.
    void Settle()
    {
        QCoreApplication::processEvents();
        Frame().Commands().UpdateCommandUI();
    }
    bool Enabled(int id)
    {
        Settle();
        return Frame().Commands().Action(id)->isEnabled();
    }
    QString ToolTip(int id)
    {
        Settle();
        return Frame().Commands().Action(id)->toolTip();
    }
    QString Title()
    {
        Settle();
        return Frame().windowTitle();
    }
    // Replaces the marks instead of adding to them: all are cleared before the given rows, counted
    // from 0, are marked.
    void Mark(const QList<qsizetype>& rows)
    {
        View().Operations().Mark(ListOperations::markNone);
        for (qsizetype row : rows)
            View().SetMarked(row, true);
        Settle();
    }
    // Goes straight to the command table, without button or shortcut; tests of the keys use
    // QTest::keyClick instead.
    void Run(int id)
    {
        Frame().Commands().Execute(id);
        Settle();
    }
    QStringList Descriptions()
    {
        QStringList texts;
        for (qsizetype row = 0; row < View().RowCount(); ++row)
            texts.append(Row(row).m_Beschreibung);
        return texts;
    }

    // Saves the project under its name and returns the file's bytes.
    QByteArray SavedBytes()
    {
        // The save has an effect beyond the bytes: this state is now the saved one, so undoing
        // past it puts the (*) back into the title.
        EXPECT_TRUE(Frame().GetDocumentCommands().Save());
        QFile file(m_Project);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Undo back to what was saved last, a save gives `before`; redo and a save give `after`.
    void ExpectUndoAndRedoGive(const QByteArray& before, const QByteArray& after)
    {
        // Needs the step in question to be the newest one. The project ends redone and saved as
        // `after`, so a caller can go on from there.
        ASSERT_TRUE(Enabled(kUndo));
        Run(kUndo);
        EXPECT_EQ(SavedBytes(), before);
        ASSERT_TRUE(Enabled(kRedo));
        Run(kRedo);
        EXPECT_FALSE(Enabled(kRedo));
        EXPECT_EQ(SavedBytes(), after);
    }

    // Fills the dialog by the accessible names of its boxes, replaces and closes it. The replacing
    // is done when "Ersetzen" is pressed; the "Abbrechen" after it only closes the dialog and
    // takes nothing back.
    void Replace(const QString& oldText, const QString& newText)
    {
        // Both helpers must be there before Run, because the command returns only when the dialog
        // is closed.
        BoxAnswerer answerer(u"Ja"_s);
        WhenModal<ReplaceDialog> replace([&](ReplaceDialog& dialog) {
            for (MultiLineComboBox* box : dialog.findChildren<MultiLineComboBox*>()) {
                if (box->accessibleName() == u"Alte Texte"_s)
                    QTest::keyClicks(box->lineEdit(), oldText);
                else if (box->accessibleName() == u"Ersetzen durch"_s)
                    QTest::keyClicks(box->lineEdit(), newText);
            }
            ButtonOf(dialog, u"Ersetzen"_s)->click();
            ButtonOf(dialog, u"Abbrechen"_s)->click();
        });
        Run(kReplace);
        ASSERT_TRUE(replace.Seen());
    }

    QString m_Project;
    // Bytes of the unchanged project as the frame saves it, the measure for an undo having
    // restored everything.
    QByteArray m_Opened;
};

} // namespace

TEST_F(UndoCommandsTest, NothingToUndoAfterOpening)
{
    // SetUp has already saved the project once, so this also shows that opening and saving put no
    // step into the history.
    EXPECT_FALSE(Enabled(kUndo));
    EXPECT_FALSE(Enabled(kRedo));
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig"_s);
    EXPECT_EQ(ToolTip(kRedo), u"Wiederholen"_s);
    EXPECT_EQ(Frame().Commands().Action(kUndo)->shortcut(), QKeySequence(u"Ctrl+Z"_s));
    EXPECT_EQ(Frame().Commands().Action(kRedo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(u"Ctrl+Y"_s), QKeySequence(u"Ctrl+Shift+Z"_s)}));
}

TEST_F(UndoCommandsTest, RemovedRowsComeBackAtTheirPlacesMarked)
{
    // Rows with a gap, b.mp4 and d.mp4: putting them back as a block or at the end would give
    // another order below.
    Mark({1, 3});
    WhenModal<RemoveEntriesDialog> remove(
        [](RemoveEntriesDialog& dialog) { ButtonOf(dialog, u"OK"_s)->click(); });
    Run(kRemoveMarked);
    ASSERT_TRUE(remove.Seen());
    ASSERT_EQ(View().RowCount(), 3);
    EXPECT_EQ(Title(), u"undo.pkat (*) - Lumikat"_s);
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Entfernen von 2 Einträgen"_s);
    // The quick access button shows the step in its tool tip and keeps its name.
    for (QToolButton* button : Frame().Ribbon().QuickAccessButtons()) {
        if (button->defaultAction() == Frame().Commands().Action(kUndo)) {
            EXPECT_EQ(button->toolTip(), u"Rückgängig: Entfernen von 2 Einträgen"_s);
            EXPECT_EQ(button->accessibleName(), u"Rückgängig"_s);
            EXPECT_TRUE(button->isEnabled());
        }
    }

    Run(kUndo);
    EXPECT_EQ(Descriptions(), (QStringList{u"Urlaub am Meer"_s, u"Geburtstag"_s, u"Urlaub in den Bergen"_s,
                                           u"Hochzeit"_s, u"urlaub, zweiter Teil"_s}));
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{1, 3}));
    EXPECT_EQ(Frame().Status().Rows(), u"5"_s);
    EXPECT_EQ(Frame().Status().Marked(), u"2"_s);
    // Back where it was saved: nothing is unsaved.
    EXPECT_EQ(Title(), u"undo.pkat - Lumikat"_s);
    EXPECT_EQ(ToolTip(kRedo), u"Wiederholen: Entfernen von 2 Einträgen"_s);
    // Saving between undo and redo must not clear what can be redone, as the redo below still
    // works.
    EXPECT_EQ(SavedBytes(), m_Opened);

    Run(kRedo);
    EXPECT_EQ(View().RowCount(), 3);
    EXPECT_EQ(Frame().Status().Rows(), u"3"_s);
    EXPECT_EQ(Title(), u"undo.pkat (*) - Lumikat"_s);
    const QByteArray removed = SavedBytes();
    EXPECT_NE(removed, m_Opened);
    ExpectUndoAndRedoGive(m_Opened, removed);
}

TEST_F(UndoCommandsTest, DeletingFilesCannotBeUndone)
{
    Run(kUndo); // nothing yet
    Mark({0});
    WhenModal<RemoveEntriesDialog> remove([](RemoveEntriesDialog& dialog) {
        for (QAbstractButton* box : dialog.findChildren<QAbstractButton*>()) {
            // Ticks whichever options the dialog has, the deleting of the files among them, as the
            // missing a.mp4 shows below.
            if (box->isCheckable())
                box->setChecked(true);
        }
        ButtonOf(dialog, u"OK"_s)->click();
    });
    BoxAnswerer reallyDelete(u"Ja"_s);
    Run(kRemoveMarked);
    ASSERT_TRUE(remove.Seen());
    ASSERT_EQ(View().RowCount(), 4);
    EXPECT_FALSE(QFile::exists(Path(u"a.mp4"_s)));
    // Removing entries alone is a step, but here the file is gone from the disk too, so no step is
    // offered although the project counts as changed.
    EXPECT_FALSE(Enabled(kUndo));
    EXPECT_EQ(Title(), u"undo.pkat (*) - Lumikat"_s);
}

TEST_F(UndoCommandsTest, ReplaceIsOneStepNamedByItsEntries)
{
    Mark({0, 1, 2, 3, 4});
    // Case does not count, and only entries with a hit are part of the step: five are marked,
    // three contain the word, so the tool tip says 3.
    Replace(u"urlaub"_s, u"Ferien"_s);
    EXPECT_EQ(Descriptions(), (QStringList{u"Ferien am Meer"_s, u"Geburtstag"_s, u"Ferien in den Bergen"_s,
                                           u"Hochzeit"_s, u"Ferien, zweiter Teil"_s}));
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Ersetzen in 3 Einträgen"_s);
    // The list is sorted anew: the entries are found wherever their rows went.
    View().Sort(0, false);
    Run(kUndo);
    View().Sort(0, true);
    EXPECT_EQ(Descriptions(), (QStringList{u"Urlaub am Meer"_s, u"Geburtstag"_s, u"Urlaub in den Bergen"_s,
                                           u"Hochzeit"_s, u"urlaub, zweiter Teil"_s}));
    EXPECT_EQ(Title(), u"undo.pkat - Lumikat"_s);
    EXPECT_EQ(SavedBytes(), m_Opened);
    Run(kRedo);
    const QByteArray replaced = SavedBytes();
    EXPECT_NE(replaced, m_Opened);
    ExpectUndoAndRedoGive(m_Opened, replaced);
}

TEST_F(UndoCommandsTest, GroupTextsAreOneStepAndANewStepDropsWhatCouldBeRedone)
{
    Mark({1, 2});
    WhenModal<GroupTextsDialog> group([](GroupTextsDialog& dialog) {
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (qobject_cast<QPlainTextEdit*>(widget) &&
                widget->accessibleName() == GroupGeneralPage::FieldName(GroupTexts::orte)) {
                widget->setFocus();
                QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(widget, u"Berlin"_s);
            }
        }
        ButtonOf(dialog, u"OK"_s)->click();
    });
    Run(kGroupTexts);
    ASSERT_TRUE(group.Seen());
    EXPECT_EQ(Row(1).m_Orte, u"Berlin"_s);
    EXPECT_EQ(Row(2).m_Orte, u"Berlin"_s);
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Gruppentexte für 2 Einträge"_s);
    const QByteArray grouped = SavedBytes();
    EXPECT_EQ(Title(), u"undo.pkat - Lumikat"_s);

    Run(kUndo);
    EXPECT_EQ(Row(1).m_Orte, u"Kiel"_s);
    // Saved with the group texts: undoing them is a change to save.
    EXPECT_EQ(Title(), u"undo.pkat (*) - Lumikat"_s);
    EXPECT_EQ(SavedBytes(), m_Opened);
    Run(kRedo);
    EXPECT_EQ(SavedBytes(), grouped);

    // Undone, then something else: the group texts cannot be redone any more.
    Run(kUndo);
    Mark({4});
    Replace(u"zweiter"_s, u"dritter"_s);
    EXPECT_FALSE(Enabled(kRedo));
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Ersetzen in einem Eintrag"_s);
    Run(kUndo);
    EXPECT_EQ(SavedBytes(), m_Opened);
    // One undo empties the history: the undone group step was dropped by the new one and does not
    // lie below it.
    EXPECT_FALSE(Enabled(kUndo));
}

TEST_F(UndoCommandsTest, StrgZInATextFieldUndoesTheTypingThereAndInTheListTheWrittenBackEdit)
{
    Mark({0});
    View().Operations().Mark(ListOperations::markNone);
    // The marks are cleared first and row 0 is then selected by a click, which makes the pane show
    // a.mp4.
    View().ClickSelect(0, {});
    Settle();
    QLineEdit* field = Allgemein().Beschreibung();
    ASSERT_EQ(field->text(), u"Urlaub am Meer"_s);
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, u" 2020"_s);
    // Sent to the field, not to the list: with the focus in the field the key belongs to the
    // field's own undo.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    // The field's own undo: the typing is gone, the project has no step.
    EXPECT_EQ(field->text(), u"Urlaub am Meer"_s);
    EXPECT_EQ(Doc().History().Count(), 0);
    // The same in a field of several lines; Strg+Umschalt+Z there redoes the typing.
    QPlainTextEdit* persons = Allgemein().Personen();
    persons->setFocus();
    persons->moveCursor(QTextCursor::End);
    QTest::keyClicks(persons, u" Carl"_s);
    QTest::keyClick(persons, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    // The entry holds "Anna\r\nBob", but QPlainTextEdit gives its lines back with a plain \n.
    EXPECT_EQ(persons->toPlainText(), u"Anna\nBob"_s);
    QTest::keyClick(persons, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(persons->toPlainText(), u"Anna\nBob Carl"_s);
    // Takes " Carl" back once more, so that the persons are unchanged when the pane is written
    // back and the step below holds only the description.
    QTest::keyClick(persons, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Doc().History().Count(), 0);
    field->setFocus();

    QTest::keyClicks(field, u" 2021"_s);
    View().setFocus();
    // The typed " 2021" has to be written back as a step before the undo looks for one; otherwise
    // the key would find an empty history.
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);

    Settle();
    // The edit was written back as a step and taken back; the pane shows the entry as it was.
    EXPECT_EQ(Row(0).m_Beschreibung, u"Urlaub am Meer"_s);
    EXPECT_EQ(Allgemein().Beschreibung()->text(), u"Urlaub am Meer"_s);
    EXPECT_EQ(Title(), u"undo.pkat - Lumikat"_s);
    EXPECT_EQ(ToolTip(kRedo), u"Wiederholen: Texte von „a.mp4“"_s);

    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(Row(0).m_Beschreibung, u"Urlaub am Meer 2021"_s);
    EXPECT_EQ(Allgemein().Beschreibung()->text(), u"Urlaub am Meer 2021"_s);
    EXPECT_EQ(Title(), u"undo.pkat (*) - Lumikat"_s);
    const QByteArray edited = SavedBytes();
    ExpectUndoAndRedoGive(m_Opened, edited);

    // An entry only looked at is no step.
    View().ClickSelect(1, {});
    View().ClickSelect(0, {});
    Settle();
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Texte von „a.mp4“"_s);
    // Nothing is left to redo here, so Strg+Y must change nothing; the single undo after it still
    // leads to the opened state.
    QTest::keyClick(&View(), Qt::Key_Y, Qt::ControlModifier);
    Run(kUndo);
    EXPECT_EQ(SavedBytes(), m_Opened);
    EXPECT_FALSE(Enabled(kUndo));
}

TEST_F(UndoCommandsTest, AddedFilesArePutAsideAndBackAsOneStep)
{
    auto* commands = Frame().findChild<ClipboardCommands*>();
    ASSERT_TRUE(commands);
    for (const QString& name : {u"neu1.mp4"_s, u"neu2.mp4"_s})
        QFile(Path(name)).open(QIODevice::WriteOnly);
    commands->m_AskFiles = [this](const QString&) {
        return QStringList{Path(u"neu1.mp4"_s), Path(u"neu2.mp4"_s)};
    };
    Run(kAddFiles);
    // Adding may go on behind a modal window, so the rows are only counted when none is open.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    Settle();
    ASSERT_EQ(View().RowCount(), 7);
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Hinzufügen von 2 Dateien"_s);
    Run(kUndo);
    EXPECT_EQ(View().RowCount(), 5);
    EXPECT_EQ(View().MarkedCount(), 0);
    EXPECT_EQ(Frame().Status().Rows(), u"5"_s);
    // Nothing was saved since the adding, so the undo leads back to the saved state and the title
    // has no (*).
    EXPECT_EQ(Title(), u"undo.pkat - Lumikat"_s);
    EXPECT_EQ(SavedBytes(), m_Opened);
    Run(kRedo);
    ASSERT_EQ(View().RowCount(), 7);
    // Redoing marks the files that came back, and they stand behind the five old rows, at 5 and 6.
    EXPECT_EQ(View().MarkedCount(), 2);
    EXPECT_EQ(Row(5).m_Dateiname, u"neu1.mp4"_s);
    // Refreshed when they were added; they come back as they were then.
    EXPECT_EQ(Row(5).m_Datum.m_status, OleDate::valid);
    const QByteArray added = SavedBytes();
    ExpectUndoAndRedoGive(m_Opened, added);
}

TEST_F(UndoCommandsTest, PastedEntriesGoAndComeBack)
{
    Mark({0, 4});
    // The list's insert hook is called directly below, without a paste command. The unique_ptr
    // owns the data, the hook only gets a reference.
    std::unique_ptr<QMimeData> data(EntryDrag::MakeMimeData(View().MarkedEntries(), &Doc(), false));
    ASSERT_TRUE(data);
    ASSERT_TRUE(View().m_InsertData(*data));
    Settle();
    ASSERT_EQ(View().RowCount(), 7);
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Einfügen von 2 Einträgen"_s);
    const QByteArray pasted = SavedBytes();
    Run(kUndo);
    EXPECT_EQ(View().RowCount(), 5);
    // Changed here, other than after the undo of added files: the project was saved with the
    // pasted entries in between.
    EXPECT_EQ(Title(), u"undo.pkat (*) - Lumikat"_s);
    EXPECT_EQ(SavedBytes(), m_Opened);
    Run(kRedo);
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{5, 6}));
    EXPECT_EQ(SavedBytes(), pasted);
}

TEST_F(UndoCommandsTest, OpeningAnotherProjectForgetsTheHistory)
{
    Mark({0});
    Replace(u"Meer"_s, u"See"_s);
    ASSERT_TRUE(Enabled(kUndo));
    // The replaced text is unsaved; No discards it instead of saving it, so the file still has the
    // old one.
    m_SaveAnswer = QMessageBox::No;
    // The same file again: its path does not change, yet the history must go, because its steps
    // belong to the entries read before.
    ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(m_Project));
    EXPECT_FALSE(Enabled(kUndo));
    EXPECT_EQ(Row(0).m_Beschreibung, u"Urlaub am Meer"_s);
}

TEST_F(UndoCommandsTest, RefreshAndCameraDataAreStepsOfTheMarkedEntries)
{
    Mark({0, 2});
    Frame().GetViewCommands().Refresh(false, true);
    Settle();
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Aktualisieren von 2 Einträgen"_s);
    const QByteArray refreshed = SavedBytes();
    EXPECT_NE(refreshed, m_Opened) << "the dates are the files' now";
    ExpectUndoAndRedoGive(m_Opened, refreshed);

    BoxAnswerer answerer(u"OK"_s);
    Frame().GetViewCommands().RefreshMetadata(MetadataRefresh::kamera);
    Settle();
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Kameradaten von 2 Einträgen"_s);
    Run(kUndo);
    // Two steps lie on top of each other: the camera data go first, and the tool tip then names
    // the refresh below them.
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Aktualisieren von 2 Einträgen"_s);
    Run(kUndo);
    EXPECT_EQ(SavedBytes(), m_Opened);
}

TEST_F(UndoCommandsTest, ScenesAndOriginOfTheTextPaneAreOneStepWithItsTexts)
{
    auto& pane = *static_cast<TextPane*>(Frame().Pane(kPaneText));
    View().ClickSelect(3, {});
    Settle();
    // Tab 1 has the scenes, tab 2 further down the origin. Both pages are filled before the row is
    // left, so that they end up in one step.
    pane.Tabs()->setCurrentIndex(1);
    TextScenesPage& szenen = *pane.Szenen();
    szenen.Beginn()->setFocus();
    QTest::keyClicks(szenen.Beginn(), u"0:40"_s);
    szenen.Ende()->setFocus();
    QTest::keyClicks(szenen.Ende(), u"0:50"_s);
    szenen.Beschreibung()->setFocus();
    QTest::keyClicks(szenen.Beschreibung(), u"Tanz"_s);
    ButtonOf(szenen, u"Neu"_s)->click();
    pane.Tabs()->setCurrentIndex(2);
    pane.Optionen()->Herkunft(3)->click();
    // Marking another row writes the pages back: one step for the entry.
    View().ClickSelect(0, {});
    Settle();
    ASSERT_EQ(Doc().History().Count(), 1);
    EXPECT_EQ(ToolTip(kUndo), u"Rückgängig: Texte von „d.mp4“"_s);
    EXPECT_EQ(Row(3).m_Szenen.size(), 2);
    EXPECT_EQ(Row(3).m_Herkunft, 3);
    const QByteArray annotated = SavedBytes();

    // Selected again before the undo, so that the pane shows d.mp4 and has to follow the change of
    // its entry.
    View().ClickSelect(3, {});
    Run(kUndo);
    EXPECT_EQ(Row(3).m_Szenen, (SceneList{Scene{10, 20, u"Ankunft"_s}}));
    EXPECT_EQ(Row(3).m_Herkunft, 0);
    // The pane shows the entry as it is now.
    EXPECT_EQ(szenen.List()->rowCount(), 1);
    EXPECT_TRUE(pane.Optionen()->Herkunft(0)->isChecked());
    EXPECT_EQ(SavedBytes(), m_Opened);
    Run(kRedo);
    EXPECT_EQ(szenen.List()->rowCount(), 2);
    EXPECT_TRUE(pane.Optionen()->Herkunft(3)->isChecked());
    EXPECT_EQ(SavedBytes(), annotated);
}
