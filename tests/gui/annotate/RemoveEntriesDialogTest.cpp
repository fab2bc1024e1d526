// The dialog that removes the marked rows, alone and as the main window opens it for the Delete key.
#include "support/FrameFixture.h"

#include "gui/annotate/RemoveEntriesDialog.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/PictureLabel.h"
#include "gui/list/CatalogueView.h"
#include "support/ButtonOf.h"

#include <gtest/gtest.h>
#include <optional>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The dialog hands over exactly this text, so the tests compare with it both when the asking
// function is replaced and when a real message box shows it.
const QString kQuestion427 = u"Sollen die Originaldateien wirklich gelöscht werden?"_s;

// Returns the first non-empty text among the dialog's labels. A PictureLabel turns up in a search
// for QLabel too, so it is passed over. With no match the result is a null string, which fails the
// callers' comparisons instead of crashing.
QString QuestionOf(const QWidget& dialog)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!qobject_cast<const PictureLabel*>(label) && !label->text().isEmpty())
            return label->text();
    }
    return {};
}

// What to do when the delete dialog comes up: tick or untick the box (or leave it), then press a
// button by its label.
struct DialogStep
{
    // Without a value the box stays as it is, which lets a later step show what state the dialog
    // itself kept.
    std::optional<bool> m_Tick;
    QString m_Button;
};

// Answers the delete dialog and the message boxes that follow it as a person would: it finds the
// active modal window, records what it shows and presses its real buttons. A dialog or box beyond
// the script is cancelled so that a failing test cannot hang.
class DeleteAnswerer : public QObject
{
public:
    // Steps and box answers are two separate queues, each used up from the front. Construct this
    // before the key press that opens the dialog, because the timer has to be running by then.
    DeleteAnswerer(QList<DialogStep> steps, QStringList boxAnswers)
        : m_Steps(std::move(steps)), m_BoxAnswers(std::move(boxAnswers))
    {
        // The timer also fires inside the nested event loop of a modal window, so the answers
        // arrive while the call that opened the window has not yet returned.
        m_Timer.setInterval(20);
        connect(&m_Timer, &QTimer::timeout, this, [this] { Answer(); });
        m_Timer.start();
    }

    // Counts arrivals, not dialog objects: a dialog that is active again after its question was
    // declined counts a second time.
    int m_Dialogs = 0;
    QStringList m_Questions;       // the dialog's question, each time it came up
    QList<bool> m_TickedOnArrival; // the box's state, each time the dialog came up
    QStringList m_BoxTexts;
    QStringList m_BoxDefaults; // the label of each box's preselected button
    QList<QMessageBox::Icon> m_BoxIcons;

private:
    void Answer()
    {
        // A press is queued but not yet carried out, so the same window is still active. Answering
        // now would record it twice and use up a second step.
        if (m_Pending)
            return;
        // Null while no modal window is open; both casts then give null and this tick does
        // nothing. While a message box lies over the dialog, the box is the active one and is
        // answered first.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<RemoveEntriesDialog*>(modal))
            AnswerDialog(*dialog);
        else if (auto* box = qobject_cast<QMessageBox*>(modal))
            AnswerBox(*box);
    }

    void AnswerDialog(RemoveEntriesDialog& dialog)
    {
        ++m_Dialogs;
        m_Questions.append(QuestionOf(dialog));
        auto* box = dialog.findChild<QCheckBox*>();
        // Recorded before the step changes the box. A dialog without a check box counts as
        // unticked.
        m_TickedOnArrival.append(box && box->isChecked());
        if (m_Steps.isEmpty()) {
            Press(ButtonOf(dialog, u"Abbrechen"_s));
            return;
        }
        const DialogStep step = m_Steps.takeFirst();
        // A click toggles, so it is sent only if the state differs; a step asking for a tick on a
        // ticked box would otherwise clear it.
        if (box && step.m_Tick && box->isChecked() != *step.m_Tick)
            box->click();
        Press(ButtonOf(dialog, step.m_Button));
    }

    void AnswerBox(QMessageBox& box)
    {
        m_BoxTexts.append(box.text());
        m_BoxDefaults.append(box.defaultButton() ? box.defaultButton()->text() : QString());
        m_BoxIcons.append(box.icon());
        const QString answer = m_BoxAnswers.isEmpty() ? u"Abbrechen"_s : m_BoxAnswers.takeFirst();
        // A label that no button carries, scripted or the fallback, ends in reject() below, so the
        // box closes either way.
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == answer) {
                Press(button);
                return;
            }
        }
        box.reject();
    }

    // Pressed from the event loop rather than from here: the button may open the next modal window,
    // whose own loop must find this timer free.
    void Press(QAbstractButton* button)
    {
        if (!button)
            return;
        // Set before queuing and cleared before the click, not after it: click() on OK may return
        // only once the question box has closed, and that box can be answered only while this is
        // false.
        m_Pending = true;
        QTimer::singleShot(0, button, [this, button] {
            m_Pending = false;
            button->click();
        });
    }

    QList<DialogStep> m_Steps;
    QStringList m_BoxAnswers;
    QTimer m_Timer;
    bool m_Pending = false;
};

class RemoveEntriesDialogTest : public ::testing::Test, public FrameFixture
{
protected:
    // Looks up m_Frame on each call, so after MakeFrame() it yields the new frame; don't keep the
    // reference across that call.
    MainFrame& Frame() { return *m_Frame; }
    CatalogueView& View() { return m_Frame->View(); }

    // A project of the entries 0.mp4 ... 5.mp4, shown in that order, with their files.
    void OpenSix()
    {
        QList<std::pair<QString, qint64>> entries;
        for (int i = 0; i < 6; ++i)
            entries.append({u"%1.mp4"_s.arg(i), -1});
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(WriteProject(u"sechs.pkat"_s, entries)));
        Frame().show();
        // Keyboard focus needs an active window, so the test waits for activation before the view
        // gets the focus for the Delete key.
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        View().setFocus();
    }

    // Rows count from 0 in shown order, so right after OpenSix() row 2 is 2.mp4.
    void Mark(std::initializer_list<qsizetype> rows)
    {
        for (qsizetype row : rows)
            View().SetMarked(row, true);
        Settle();
    }

    // Handles pending events first, then refreshes the commands, so that their enabled state
    // matches the current marks.
    void Settle()
    {
        QCoreApplication::processEvents();
        Frame().Commands().UpdateCommandUI();
    }

    // Any DeleteAnswerer must already exist, since the key may bring up modal windows before this
    // returns.
    void PressDelete()
    {
        QTest::keyClick(&View(), Qt::Key_Delete);
        Settle();
    }

    // The shown names up to the first dot, "2.mp4" becoming "2", in view order.
    QStringList Rows()
    {
        QStringList names;
        for (int row = 0; row < View().model()->rowCount(); ++row)
            names.append(View().model()->index(row, 0).data().toString().section(u'.', 0, 0));
        return names;
    }

    // Uses the same short names as Rows(), so both can be checked against the same lists. A folder
    // with such a name would count as existing too.
    QStringList ExistingFiles()
    {
        QStringList names;
        for (int i = 0; i < 6; ++i) {
            if (QFileInfo::exists(Path(u"%1.mp4"_s.arg(i))))
                names.append(QString::number(i));
        }
        return names;
    }
};

} // namespace

TEST_F(RemoveEntriesDialogTest, ControlsLabelsAndToolTips)
{
    RemoveEntriesDialog dialog(u"Frage?"_s, m_Strings);
    EXPECT_EQ(dialog.windowTitle(), u"Einträge aus der Liste entfernen / Originaldateien löschen"_s);
    EXPECT_EQ(QuestionOf(dialog), u"Frage?"_s);

    auto* box = dialog.findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u"Originaldateien auch löschen"_s);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->toolTip(),
              u"Wenn angekreuzt, so werden auch die dazugehörenden Originaldateien gelöscht."_s);

    QPushButton* ok = ButtonOf(dialog, u"OK"_s);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->toolTip(),
              u"Es werden alle markierten Einträge aus der Liste entfernt.\nWenn die Auswahlbox "
              u"\"Originaldateien auch löschen\" angekreuzt ist, so werden auch die "
              u"dazugehörenden Originaldateien gelöscht."_s);
    ASSERT_NE(ButtonOf(dialog, u"Abbrechen"_s), nullptr);
    // The search by base class covers the check box as well as the push buttons.
    for (QAbstractButton* control : dialog.findChildren<QAbstractButton*>())
        EXPECT_EQ(control->accessibleName(), control->text());

    auto* picture = dialog.findChild<PictureLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->IsEmpty()) << "picture 451 is in the resources";
    EXPECT_EQ(picture->PictureAlignment(), PictureLabel::AlignLeft);
}

TEST_F(RemoveEntriesDialogTest, KeyboardReachesEveryControl)
{
    RemoveEntriesDialog dialog(u"Frage?"_s, m_Strings);
    int asked = 0;
    // Stands in for the message box, so the test runs without a second modal window and can count
    // the questions.
    dialog.m_AskDeleteFiles = [&asked](QWidget*, const QString&) {
        ++asked;
        return true;
    };
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* box = dialog.findChild<QCheckBox*>();
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    // Tab goes from the box to OK, to Abbrechen and back to the box, which closes the circle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ButtonOf(dialog, u"OK"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ButtonOf(dialog, u"Abbrechen"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Return presses the default button from the check box.
    QTest::keyClick(box, Qt::Key_Return);
    // Asked once because Space ticked the box earlier; an unticked box would close the dialog
    // without a question.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.DeleteFiles());
}

TEST_F(RemoveEntriesDialogTest, OkAsksAgainOnlyWhenFilesAreToBeDeleted)
{
    struct Case
    {
        bool tick;
        bool answer;
        bool closes, deleteFiles;
        int asked;
    };
    // In the first row the answer is never used, as nothing is asked.
    const Case cases[] = {
        {false, false, true, false, 0},
        {true, true, true, true, 1},
        {true, false, false, false, 1}, // "Nein": the dialog stays, the box stays ticked
    };
    for (const Case& c : cases) {
        RemoveEntriesDialog dialog(u"Frage?"_s, m_Strings);
        QStringList questions;
        dialog.m_AskDeleteFiles = [&](QWidget* parent, const QString& text) {
            EXPECT_EQ(parent, &dialog);
            questions.append(text);
            return c.answer;
        };
        dialog.show();
        auto* box = dialog.findChild<QCheckBox*>();
        if (c.tick)
            box->click();
        ButtonOf(dialog, u"OK"_s)->click();
        const auto trace = testing::Message() << "tick " << c.tick << ", answer " << c.answer;
        EXPECT_EQ(questions.size(), c.asked) << trace;
        if (c.asked > 0) {
            EXPECT_EQ(questions.constFirst(), kQuestion427) << trace;
        }
        EXPECT_EQ(dialog.isVisible(), !c.closes) << trace;
        // A dialog still open has the result 0, which equals Rejected, so the "Nein" row expects
        // that value although nothing closed it.
        EXPECT_EQ(dialog.result(), c.closes ? QDialog::Accepted : QDialog::Rejected) << trace;
        EXPECT_EQ(dialog.DeleteFiles(), c.deleteFiles) << trace;
        EXPECT_EQ(box->isChecked(), c.tick) << trace;
    }
}

TEST_F(RemoveEntriesDialogTest, NoMarkedRowNoDialog)
{
    OpenSix();
    // With empty scripts an unexpected window is cancelled, but still counted or recorded for the
    // checks below.
    DeleteAnswerer answerer({}, {});
    PressDelete();
    // The command reached with a stale state: rows were marked when it was last enabled.
    Mark({1});
    // No Settle() here: it would refresh the command, and trigger() does nothing on a disabled
    // action.
    View().SetMarked(1, false);
    Frame().Commands().Action(CommandIds::kRemoveMarked)->trigger();
    Settle();
    EXPECT_EQ(answerer.m_Dialogs, 0);
    EXPECT_TRUE(answerer.m_BoxTexts.isEmpty());
    EXPECT_EQ(Rows().size(), 6);
}

TEST_F(RemoveEntriesDialogTest, DeleteKeyThroughTheDialog)
{
    struct Case
    {
        const char* name;
        QList<DialogStep> steps;
        QStringList boxAnswers;
        QStringList rows, files;
        bool modified;
        int dialogs;
        QStringList boxTexts;
    };
    const QStringList all{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    const QStringList rest{u"0"_s, u"1"_s, u"3"_s, u"4"_s};
    // In the "Nein" case the first step ticks the box and presses OK, the question is declined and
    // the dialog is active again. The second step leaves the box alone, so its recorded state is
    // the one the dialog kept, and then cancels.
    const Case cases[] = {
        {"Abbrechen", {{false, u"Abbrechen"_s}}, {}, all, all, false, 1, {}},
        {"ticked, then Nein",
         {{true, u"OK"_s}, {std::nullopt, u"Abbrechen"_s}},
         {u"Nein"_s},
         all,
         all,
         false,
         2,
         {kQuestion427}},
        {"OK without the box", {{false, u"OK"_s}}, {}, rest, all, true, 1, {}},
        {"ticked, then Ja", {{true, u"OK"_s}}, {u"Ja"_s}, rest, rest, true, 1, {kQuestion427}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new frame for each case, so marks and the modified flag don't carry over from the one
        // before.
        MakeFrame();
        OpenSix();
        Mark({2, 5});
        DeleteAnswerer answerer(c.steps, c.boxAnswers);
        PressDelete();

        EXPECT_EQ(answerer.m_Dialogs, c.dialogs);
        for (const QString& question : answerer.m_Questions)
            EXPECT_TRUE(question.startsWith(u"Sollen die markierten Zeilen (Anzahl = 2)"_s))
                << question.toStdString();
        // value(0) is also false for an empty list; the count of dialogs above rules that case
        // out.
        EXPECT_FALSE(answerer.m_TickedOnArrival.value(0)) << "the box is cleared when the dialog opens";
        if (c.dialogs > 1) {
            EXPECT_TRUE(answerer.m_TickedOnArrival.value(1)) << "still ticked after Nein";
        }
        EXPECT_EQ(answerer.m_BoxTexts, c.boxTexts);
        if (!c.boxTexts.isEmpty()) {
            EXPECT_EQ(answerer.m_BoxDefaults.value(0), u"Nein"_s);
            EXPECT_EQ(answerer.m_BoxIcons.value(0), QMessageBox::Question);
        }
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Frame().Document().MasterList().GetSize(), c.rows.size());
        EXPECT_EQ(ExistingFiles(), c.files);
        EXPECT_EQ(Frame().Document().IsModified(), c.modified);
        // Removed rows take their marks with them, while a cancelled dialog leaves both marks in
        // place.
        EXPECT_EQ(View().MarkedCount(), c.modified ? 0 : 2);
    }
}

TEST_F(RemoveEntriesDialogTest, GoneFileIsSilentUndeletableFileStays)
{
    OpenSix();
    // 2.mp4 vanished since the project was saved; where 5.mp4 was there is now a folder, which
    // cannot be deleted as a file.
    QFile::remove(Path(u"2.mp4"_s));
    // The file has to go first, since a folder of the same name can't be created beside it.
    QFile::remove(Path(u"5.mp4"_s));
    ASSERT_TRUE(QDir(m_Dir.path()).mkpath(u"5.mp4/inhalt"_s));
    Mark({1, 2, 5});
    // One dialog, two boxes: "Ja" answers the question, "OK" closes the message about 5.mp4.
    DeleteAnswerer answerer({{true, u"OK"_s}}, {u"Ja"_s, u"OK"_s});
    PressDelete();

    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(answerer.m_BoxTexts.size(), 2) << "the second question and one message";
    EXPECT_EQ(answerer.m_BoxTexts[0], kQuestion427);
    EXPECT_TRUE(answerer.m_BoxTexts[1].contains(Path(u"5.mp4"_s))) << answerer.m_BoxTexts[1].toStdString();
    EXPECT_EQ(Rows(), (QStringList{u"0"_s, u"3"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(Frame().Document().MasterList().GetSize(), 4);
    // With 1 and 2 gone the rows are 0, 3, 4, 5, so the entry 5 has moved from row 5 to row 3.
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{3})) << "the entry that stays is still marked";
    EXPECT_FALSE(QFileInfo::exists(Path(u"1.mp4"_s)));
    EXPECT_TRUE(QFileInfo::exists(Path(u"5.mp4/inhalt"_s)));
    EXPECT_TRUE(Frame().Document().IsModified());
}
