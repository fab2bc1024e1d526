// The tools in the main window: the external programs with their menu and management dialog, the
// update and download commands and the about box.
#include "support/FrameFixture.h"
#include "support/WriteScript.h"

#include "core/tools/ToolKeys.h"
#include "gui/frame/ToolCommands.h"
#include "gui/frame/WindowCommands.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/PictureLabel.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/tools/ProgramListEditor.h"
#include "gui/tools/ProgramsDialog.h"
#include "gui/tools/UpdateLink.h"
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Runs `action` on the dialog of type T once it shows modally; closes it if the action did not.
template <typename T> void WhenModal(std::function<void(T&)> action)
{
    // Queue this before running the command that opens the dialog: that command returns only after
    // the dialog has closed, so the action has to run from a timer inside the dialog's own event
    // loop. It polls every 10 ms because the moment the dialog appears is not known.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The closure holds `action` by value, since this function returns long before the timer
    // fires. The callers' lambdas capture test locals by reference, which works because the
    // command is executed in the same scope.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            // Stopped before the action runs, because an action may itself spin the event loop
            // (SetPath does) and a still running timer would start it a second time. deleteLater()
            // is used since an immediate delete would destroy the closure that is executing.
            timer->stop();
            timer->deleteLater();
            action(*dialog);
            // A failed assertion leaves the action early: the dialog must not stay open.
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    timer->start();
}

// Looks a field up by its accessible name, which the dialogs take from the label beside it. The
// first match wins, and null means that no field has that name.
QLineEdit* FieldNamed(const QWidget& dialog, const QString& name)
{
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (field->accessibleName() == name)
            return field;
    }
    return nullptr;
}

// Returns void because ASSERT_TRUE needs it. A missing field ends only this helper: the failure is
// recorded and the calling test goes on.
void Type(const QWidget& dialog, const QString& name, const QString& text)
{
    QLineEdit* field = FieldNamed(dialog, name);
    ASSERT_TRUE(field) << name.toStdString();
    // With the whole text selected, insert() replaces it in one edit. setText() would not do, as
    // it emits textChanged but not textEdited.
    field->selectAll();
    field->insert(text); // as typed: textEdited follows
}

// The editor open on the current line of the list; null when none is.
QLineEdit* LineEditor(const ProgramListEditor& box)
{
    // The view hands out an open editor as the widget of its index. Without a current line the
    // index is invalid and the result is null as well.
    return qobject_cast<QLineEdit*>(box.List()->indexWidget(box.List()->currentIndex()));
}

// Gives the current line of the list its path as typing does: into its open editor, then Return.
void SetPath(ProgramListEditor& box, const QString& path)
{
    // Must be called with a current line, since both branches use currentItem(). A line just added
    // normally has its editor open; otherwise the item is written directly, which notifies the
    // list of a changed item like a committed edit.
    if (QLineEdit* editor = LineEditor(box)) {
        editor->setText(path);
        QTest::keyClick(editor, Qt::Key_Return);
        // The line takes the editor's text once the key is handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.List()->currentItem()->text() == path; }, 2000));
    } else {
        box.List()->currentItem()->setText(path);
    }
}

// Fills only what the tests look at. The command number is not set here, because it follows from
// the place in the list: 32791 for the first program, 32792 for the second.
ExternalProgram MakeProgramm(const QString& file, const QString& menu, const QString& parameter = QString())
{
    ExternalProgram programm;
    programm.m_Dateiname = file;
    programm.m_Menutext = menu;
    programm.m_Parameter = parameter;
    return programm;
}

// gtest builds a new object for each test, so every test gets its own main window, profile and
// temporary folder from FrameFixture. Tests either fill the list through SetProgramme or drive the
// management dialog, then look at the menu and at the commands by number.
class ToolCommandsTest : public ::testing::Test, public FrameFixture
{
protected:
    MainFrame& Frame() { return *m_Frame; }
    // The menu texts after "Programmverwaltung …" and the separator.
    QStringList MenuTexts() const
    {
        QStringList texts;
        // Reads the real menu of the ribbon, so a list that changed without its menu being rebuilt
        // is noticed. With two programs the menu has four actions, and the texts come from places
        // 2 and 3.
        const QList<QAction*> actions = m_Frame->Ribbon().ProgramMenu()->actions();
        for (qsizetype i = 2; i < actions.size(); ++i)
            texts.append(actions[i]->text());
        return texts;
    }
    // Replaces the whole list without the dialog. The menu is built last, once the list is
    // complete, as the numbers and texts of its commands depend on the final order.
    void SetProgramme(const QList<ExternalProgram>& programme)
    {
        Frame().Programme().RemoveAll();
        for (const ExternalProgram& programm : programme)
            Frame().Programme().Add(programm);
        Frame().GetToolCommands().BuildProgramMenu();
    }
};

} // namespace

// Three rounds with the dialog, each starting from the list the one before left: two programs are
// added, then they are swapped and one is removed, and at last a removal is cancelled. The rounds
// cannot be reordered.
TEST_F(ToolCommandsTest, ManagementDialogAddsEditsMovesAndRemovesAndTheMenuFollows)
{
    // Neither file is created, since the dialog accepts a path without requiring the file. The
    // second path has a blank in its folder name.
    const QString vlc = m_Dir.filePath(u"vlc"_s);
    const QString schnitt = m_Dir.filePath(u"Meine Werkzeuge/schnitt.sh"_s);
    WhenModal<ProgramsDialog>([&](ProgramsDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Programmverwaltung"_s);
        ProgramListEditor& box = dialog.ListBox();
        ASSERT_TRUE(box.AddLine());
        SetPath(box, vlc);
        EXPECT_EQ(FieldNamed(dialog, u"Menütext"_s)->text(), u"vlc"_s)
            << "a new line is named after its file";
        Type(dialog, u"Menütext"_s, u"Abspielen"_s);
        Type(dialog, u"Parameter"_s, u"--fullscreen"_s);
        // The second path comes from the browse button at the end of the line being edited.
        box.m_ChooseProgram = [&](QWidget*, const QString&) {
            return schnitt;
        };
        // AddLine() leaves the new line current and open for editing, which is why the editor can
        // be fetched right after it.
        ASSERT_TRUE(box.AddLine());
        QLineEdit* editor = LineEditor(box);
        ASSERT_TRUE(editor);
        // The browse button is an action inside the line edit, and the only one there. Triggering
        // it calls m_ChooseProgram, which stands in for a file dialog that would wait for a user.
        ASSERT_EQ(editor->actions().size(), 1);
        editor->actions().at(0)->trigger();
        // The chosen path is only in the editor so far. Return hands it to the line, and the wait
        // is needed because that happens after the key has been handled.
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.List()->currentItem()->text() == schnitt; }, 2000));
        Type(dialog, u"Tooltip"_s, u"Schneidet Filme"_s);
        // Going back to the first line makes the fields load again from that line, so the check
        // sees stored values and not text left over in the field.
        box.SetCurrentRow(0);
        EXPECT_EQ(FieldNamed(dialog, u"Parameter"_s)->text(), u"--fullscreen"_s) << "the line kept its edits";
        ButtonOf(dialog, u"OK"_s)->click();
    });
    Frame().Commands().Execute(kProgramManagement);

    // An ASSERT, as GetAt(1) below needs two programs.
    ASSERT_EQ(Frame().Programme().GetSize(), 2);
    // The first text was typed over the suggested one. The second was never typed and is the file
    // name with its suffix, taken from the chosen path.
    EXPECT_EQ(MenuTexts(), (QStringList{u"Abspielen"_s, u"schnitt.sh"_s}));
    EXPECT_EQ(Frame().Programme().GetAt(1).m_Tooltip, u"Schneidet Filme"_s);
    EXPECT_EQ(Frame().Commands().Action(32791)->toolTip(), vlc) << "an empty tooltip is the path";
    {
        // A second Profile on the same file reads what was written there, so the comparison covers
        // the saved state and not just the list in memory.
        Profile reread(m_Profile.FileName());
        ExternalProgramList saved;
        saved.Load(reread);
        EXPECT_EQ(saved, Frame().Programme()) << "saved as the dialog closes";
    }

    // Move the second up, then remove the (now second) first program: the numbers follow the places.
    WhenModal<ProgramsDialog>([&](ProgramsDialog& dialog) {
        ProgramListEditor& box = dialog.ListBox();
        box.SetCurrentRow(1);
        ButtonOf(dialog, u"Nach oben"_s)->click();
        // The current line moves along with the program, from place 1 to place 0. Row 1 therefore
        // has to be chosen again before "Löschen", or the moved program would be the one removed.
        EXPECT_EQ(box.CurrentRow(), 0);
        box.SetCurrentRow(1);
        ButtonOf(dialog, u"Löschen"_s)->click();
        ButtonOf(dialog, u"OK"_s)->click();
    });
    Frame().Commands().Execute(kProgramManagement);
    ASSERT_EQ(Frame().Programme().GetSize(), 1);
    EXPECT_EQ(Frame().Programme().GetAt(0).m_Dateiname, schnitt);
    // This program had 32792 while it was second. Now it is first and takes 32791, and no action
    // may remain under the old number.
    EXPECT_EQ(Frame().Programme().GetAt(0).m_CommandNumber, 32791);
    EXPECT_EQ(MenuTexts(), QStringList{u"schnitt.sh"_s});
    EXPECT_EQ(Frame().Commands().Action(32792), nullptr) << "the second command is gone";

    // "Abbrechen" changes nothing.
    WhenModal<ProgramsDialog>([&](ProgramsDialog& dialog) {
        // The line disappears in the dialog only. The menu checked afterwards still has its entry,
        // because changes reach the program list with "OK" alone.
        ButtonOf(dialog, u"Löschen"_s)->click();
        ButtonOf(dialog, u"Abbrechen"_s)->click();
    });
    Frame().Commands().Execute(kProgramManagement);
    EXPECT_EQ(MenuTexts(), QStringList{u"schnitt.sh"_s});
}

TEST_F(ToolCommandsTest, EleventhLineIsRefused)
{
    // Ten programs are the most the list takes, so the one line added below is already too many.
    QList<ExternalProgram> ten;
    for (int i = 0; i < 10; ++i)
        ten.append(MakeProgramm(u"/opt/p%1"_s.arg(i), u"P%1"_s.arg(i)));
    SetProgramme(ten);
    ProgramsDialog dialog(Frame().Programme(), m_Strings, &Frame());
    // Has to exist before AddLine(), because the message box blocks until someone clicks its
    // button. It also records the texts, so comparing with a one-element list proves that exactly
    // one message came.
    BoxAnswerer answerer(u"OK"_s);
    EXPECT_FALSE(dialog.ListBox().AddLine());
    EXPECT_EQ(answerer.Texts(), QStringList{u"Die maximale Anzahl an Programmen ist erreicht."_s});
    EXPECT_EQ(dialog.ListBox().Count(), 10);
}

TEST_F(ToolCommandsTest, ProgramInAFolderWithABlankStartsWithItsParameters)
{
    // Blanks are in both the program's folder and its first parameter, so splitting either of them
    // at a blank would show in the result.
    const QString folder = m_Dir.filePath(u"mein programm"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = m_Dir.filePath(u"marker datei.txt"_s);
    // printf repeats its format for each argument, so the file gets the working directory and then
    // every parameter, each closed by '|'. The line break is appended last and tells the test that
    // the file is complete.
    WriteScript(folder + u"/marker.sh"_s, "printf '%s|' \"$PWD\" \"$@\" > \"$1\"; echo >> \"$1\"\n");
    // The quotation marks keep the path with its blank together as one parameter; "zwei" is the
    // second. The script uses the first as the name of its output file.
    ExternalProgram programm =
        MakeProgramm(folder + u"/marker.sh"_s, u"Markieren"_s, u"\"%1\" zwei"_s.arg(marker));
    programm.m_Arbeitsverzeichnis = folder;
    SetProgramme({programm});
    ASSERT_EQ(MenuTexts(), QStringList{u"Markieren"_s});
    EXPECT_FALSE(Frame().Commands().Action(32791)->icon().isNull()) << "an existing program shows an icon";

    Frame().Commands().Execute(32791);
    QByteArray content;
    // The command does not wait for the program to finish. Until the file exists and ends with a
    // line break, each poll yields empty or partial content and the wait goes on, for 10 seconds
    // at most.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(marker);
            content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return content.endsWith('\n');
        },
        10000));
    EXPECT_EQ(content, (folder + u'|' + marker + u"|zwei|\n"_s).toUtf8());
}

TEST_F(ToolCommandsTest, MissingProgramIsReportedAndNotStarted)
{
    // The folder "weg" is never created. The entry still gets its place in the menu, and the
    // missing file is reported when the command is executed.
    SetProgramme({MakeProgramm(m_Dir.filePath(u"weg/programm"_s), u"Weg & Steg"_s)});
    EXPECT_TRUE(Frame().Commands().Action(32791)->icon().isNull()) << "shown without an icon";
    // Qt takes a single '&' in an action's text as the mark of a shortcut key, so the one from the
    // menu text has to be doubled.
    EXPECT_EQ(Frame().Commands().Action(32791)->text(), u"Weg && Steg"_s) << "the '&' shows, no key tip";
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(32791);
    EXPECT_EQ(answerer.Texts(), QStringList{u"Das Programm \"%1\" wurde nicht gefunden."_s.arg(
                                    m_Dir.filePath(u"weg/programm"_s))});
}

TEST_F(ToolCommandsTest, AboutBoxShowsVersionPathsAndPlayerLibrary)
{
    struct Case
    {
        const char* name;
        PlayerLibraryInfo player;
        QString folder;
        QStringList versions; // library, core, version / compiler
    };
    // An empty PlayerLibraryInfo stands for a library that was not found: the folder then shows a
    // text, both library versions stay empty and the last line shows zeros.
    const Case cases[] = {
        {"absent", {}, u"nicht gefunden"_s, {QString(), QString(), u"0.0.0.0 / 0.0.0.0"_s}},
        {"found",
         {u"/usr/lib/x86_64-linux-gnu"_s, u"5,6,1,0"_s, u"9,0,1,0"_s, u"3.0.18 Vetinari / gcc 12"_s},
         u"/usr/lib/x86_64-linux-gnu"_s,
         {u"5,6,1,0"_s, u"9,0,1,0"_s, u"3.0.18 Vetinari / gcc 12"_s}},
    };
    for (const Case& c : cases) {
        // Replaces the search for the library, so the result does not depend on what is installed.
        // The function stays set after the loop and is used again by the last about box; `cases`
        // lives until the end of the test, so the captured element still exists.
        Frame().GetToolCommands().m_PlayerLibrary = [&c] {
            return c.player;
        };
        QMap<QString, QString> shown;
        QString title;
        BoxAnswerer answerer(u"OK"_s);
        // The fields can be read only while the box is open, as Execute() returns after it has
        // closed. They are collected here just before the click and compared afterwards.
        answerer.m_BeforeClick = [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            title = dialog->windowTitle();
            for (const QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
                EXPECT_TRUE(field->isReadOnly()) << field->accessibleName().toStdString();
                shown.insert(field->accessibleName(), field->text());
            }
        };
        Frame().Commands().Execute(kAbout);
        EXPECT_EQ(title, u"Info über Lumikat"_s) << c.name;
        EXPECT_EQ(shown.value(u"Lumikat, Version:"_s),
                  AboutDialog::VersionText(QApplication::applicationVersion()));
        EXPECT_EQ(shown.value(u"Programmdatei"_s), QApplication::applicationFilePath());
        EXPECT_EQ(shown.value(u"Projektdatei"_s), QString()) << "a project never saved";
        EXPECT_EQ(shown.value(u"Verzeichnis"_s), c.folder) << c.name;
        EXPECT_EQ(shown.value(u"Version libvlc.so"_s), c.versions[0]) << c.name;
        EXPECT_EQ(shown.value(u"Version libvlccore.so"_s), c.versions[1]) << c.name;
        EXPECT_EQ(shown.value(u"Version / Compiler"_s), c.versions[2]) << c.name;
    }
    // A version of three parts is filled up to four and written with commas: 0.1.0 becomes
    // 0,1,0,0. The text after the first blank depends on the build, hence the two accepted
    // endings.
    EXPECT_EQ(AboutDialog::VersionText(u"0.1.0"_s).section(u' ', 0, 0), u"0,1,0,0"_s);
    EXPECT_TRUE(AboutDialog::VersionText(u"0.1.0"_s).endsWith(u"Bit  -  Debug)"_s) ||
                AboutDialog::VersionText(u"0.1.0"_s).endsWith(u"Bit  -  Release)"_s));

    // A saved project shows its path.
    const QString project = WriteProject(u"Filme.lmk"_s, {{u"a.mp4"_s, 1}});
    Frame().OpenStartProject(project);
    QString projectShown;
    BoxAnswerer answerer(u"OK"_s);
    answerer.m_BeforeClick = [&] {
        projectShown = FieldNamed(*QApplication::activeModalWidget(), u"Projektdatei"_s)->text();
    };
    Frame().Commands().Execute(kAbout);
    EXPECT_EQ(projectShown, project);
}

TEST_F(ToolCommandsTest, UpdateAndDownloadCommands)
{
    Frame().Commands().UpdateCommandUI();
    // Both commands have to be enabled exactly when the system reports a connection. This is
    // checked offline too, before the rest of the test is skipped.
    for (int id : {kSoftwareUpdate, kPlayerDownloadLink})
        EXPECT_EQ(Frame().Commands().Action(id)->isEnabled(), WindowCommands::IsOnline()) << id;
    if (!WindowCommands::IsOnline())
        GTEST_SKIP() << "the system reports no connection: both commands are disabled";
    QList<QUrl> opened;
    // Collects the addresses, so no browser is started.
    Frame().GetToolCommands().m_OpenUrl = [&](const QUrl& url) {
        opened.append(url);
    };
    Frame().Commands().UpdateCommandUI();
    Frame().Commands().Execute(kPlayerDownloadLink);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://www.videolan.org/vlc/"_s)});

    {
        // The inner scope ends this answerer before the next one is made, so the later check for
        // no messages starts with an empty record.
        BoxAnswerer answerer(u"OK"_s);
        Frame().Commands().Execute(kSoftwareUpdate);
        EXPECT_EQ(answerer.Texts(), QStringList{u"Software - Update nicht möglich"_s})
            << "no update program set";
    }

    // The set update program is started as a copy, which then deletes itself through its request.
    m_Profile.WriteString(ToolKeys::kUpdateProgramm, QStringLiteral(LUMIKAT_UPDATE_PEER));
    // Set before the command runs, because a started process gets its environment at its start.
    // The value tells the helper program to ask for its own deletion.
    qputenv("LUMIKAT_UPDATE_PEER", "delete=self");
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(kSoftwareUpdate);
    // The path of the copy, not of the program set in the profile. Its disappearance is the sign
    // that the copy ran and its request was carried out.
    const QString copy = Frame().GetToolCommands().GetUpdateLink().UpdateFile();
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(copy); }, 10000));
    // Removed again so that programs started by later tests do not inherit it.
    qunsetenv("LUMIKAT_UPDATE_PEER");
    EXPECT_TRUE(answerer.Texts().isEmpty());
}

TEST_F(ToolCommandsTest, DialogsNameTheirControlsAndWorkByKeyboard)
{
    SetProgramme({MakeProgramm(u"/opt/p"_s, u"P"_s)});
    ProgramsDialog programme(Frame().Programme(), m_Strings, &Frame());
    AboutDialog about(AboutDialog::Content{u"/opt/lumikat/lumikat"_s, {}, {}, {}}, &Frame());
    // Its own picture 418 at the left, not the program's icon.
    const auto* picture = about.findChild<PictureLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->IsEmpty());
    EXPECT_EQ(picture->PictureAlignment(), PictureLabel::AlignLeft);
    EXPECT_EQ(QImage(u":/pictures/418.png"_s).size(), QSize(32, 32));
    // The casts give both elements the common base type that the list needs. The dialogs need not
    // be shown for this, since names and texts are set once they are constructed.
    for (const QDialog* dialog : {static_cast<QDialog*>(&programme), static_cast<QDialog*>(&about)}) {
        const std::string title = dialog->windowTitle().toStdString();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // The text of a browse button tells a screen reader nothing, so its tooltip serves as
            // the name. For the other buttons the visible text is the name.
            if (button->text() == u"..."_s)
                EXPECT_EQ(button->accessibleName(), button->toolTip()) << title;
            else
                EXPECT_EQ(button->accessibleName(), button->text()) << title;
        }
        // Every field is named by the label beside it, which leads to it with its key.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            // Labels without a buddy, such as plain texts, name no control and are left out.
            if (label->buddy()) {
                EXPECT_EQ(label->buddy()->accessibleName(), label->text()) << title;
            }
        }
        for (const QLineEdit* field : dialog->findChildren<QLineEdit*>())
            EXPECT_FALSE(field->accessibleName().isEmpty()) << title;
    }

    // Einfg adds a line, Entf removes the current one.
    programme.show();
    QListWidget* list = programme.ListBox().List();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Insert);
    EXPECT_EQ(programme.ListBox().Count(), 2);
    // The new line opens for typing; Esc leaves it empty.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != list)
        QTest::keyClick(editor, Qt::Key_Escape);
    // Row 0 is the program set above and row 1 the line just added, so deleting row 0 leaves the
    // empty one.
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(programme.ListBox().Count(), 1);
    // The list still shows one line, but Programme() leaves out a line without a path.
    EXPECT_TRUE(programme.ListBox().Programme().isEmpty()) << "only the empty new line is left";
}
