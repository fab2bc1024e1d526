// A project open in the window is the window's: lumikat-cli and a second window cannot change it
// behind its back, and a file something else wrote meanwhile is not overwritten without asking.
#include "support/BoxAnswerer.h"
#include "support/CliRunner.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/catalogue/ProjectLock.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using Answer = DocumentCommands::ChangedFileAnswer;

namespace {

class ProjectSharingTest : public ::testing::Test, public FrameFixture
{
public:
    void SetUp() override
    {
        m_Project = WriteProject(u"p.pkat"_s, {{u"a.mp4"_s, 1000}, {u"b.mp4"_s, 2000}});
        ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(m_Project));
    }

    ProjectDocument& Doc() { return m_Frame->Document(); }
    DocumentCommands& Commands() { return m_Frame->GetDocumentCommands(); }

    // Another program's version of the project, written without our lock as a sync tool would.
    void WriteOtherVersion()
    {
        WriteProject(u"p.pkat"_s, {{u"a.mp4"_s, 1000}, {u"b.mp4"_s, 2000}, {u"c.mp4"_s, 3000}});
    }

    // A change of the document that is saved in the project.
    void ChangeSomething()
    {
        Doc().MasterList().GetAt(0)->m_Beschreibung = u"Urlaub"_s;
        Doc().SetModifiedFlag();
    }

    QString m_Project;
};

qsizetype EntriesIn(const QString& path)
{
    EntryList entries(true);
    QString error;
    EXPECT_TRUE(ProjectFile::Load(path, entries, error)) << error.toStdString();
    return entries.GetSize();
}

} // namespace

TEST_F(ProjectSharingTest, TheWindowHoldsTheLockUntilItClosesTheProject)
{
    Touch(Path(u"c.mp4"_s));
    const QStringList add{u"add"_s, m_Project, Path(u"c.mp4"_s)};
    const CliResult refused = RunCli(add, Path(u"config"_s));
    EXPECT_EQ(refused.exitCode, 5) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(u"Prozess %1)"_s.arg(QCoreApplication::applicationPid())))
        << refused.err.toStdString();
    EXPECT_EQ(EntriesIn(m_Project), 2);

    // The window's own saves go on under the lock it holds.
    ChangeSomething();
    ASSERT_TRUE(Commands().Save());
    EXPECT_TRUE(QFile::exists(m_Project + u".lock"_s));

    Commands().NewProject();
    EXPECT_FALSE(QFile::exists(m_Project + u".lock"_s));
    const CliResult added = RunCli(add, Path(u"config"_s));
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_EQ(EntriesIn(m_Project), 3);
}

TEST_F(ProjectSharingTest, ASecondWindowOffersReadOnlyOrCancels)
{
    FrameFixture second;
    ASSERT_TRUE(second.m_Frame->GetDocumentCommands().OpenProject(second.WriteProject(u"eigen.pkat"_s, {})));
    DocumentCommands& secondCommands = second.m_Frame->GetDocumentCommands();
    ProjectDocument& secondDoc = second.m_Frame->Document();
    {
        BoxAnswerer answerer(u"Abbrechen"_s);
        EXPECT_FALSE(secondCommands.OpenProject(m_Project));
        ASSERT_EQ(answerer.m_Seen.size(), 1);
        const BoxAnswerer::Seen& box = answerer.m_Seen.constFirst();
        EXPECT_TRUE(box.text.startsWith(
            u"Das Projekt „%1“ ist bereits in einem anderen Programm geöffnet ("_s.arg(m_Project)))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(u", Prozess %1)."_s.arg(QCoreApplication::applicationPid())))
            << box.text.toStdString();
        EXPECT_EQ(box.buttons, (QStringList{u"Nur lesen"_s, u"Abbrechen"_s}));
        EXPECT_EQ(box.defaultButton, u"Nur lesen"_s);
        EXPECT_EQ(box.format, Qt::PlainText);
        EXPECT_TRUE(secondDoc.GetPathName().endsWith(u"eigen.pkat"_s)) << "the open project stays";
    }

    BoxAnswerer answerer(u"Nur lesen"_s);
    ASSERT_TRUE(secondCommands.OpenProject(m_Project));
    second.m_Frame->Commands().UpdateCommandUI();
    EXPECT_TRUE(secondDoc.IsReadOnly());
    EXPECT_EQ(second.m_Frame->windowTitle(), u"p.pkat [Nur lesen] - Lumikat"_s);
    EXPECT_FALSE(second.m_Frame->Commands().Action(CommandIds::kFileSave)->isEnabled());
    EXPECT_TRUE(second.m_Frame->Commands().Action(CommandIds::kFileSaveAs)->isEnabled());

    // Saving goes to another file, which the second window then holds; the first keeps its own.
    const QByteArray before = ReadAll(m_Project);
    secondDoc.MasterList().GetAt(1)->m_Beschreibung = u"Kopie"_s;
    secondDoc.SetModifiedFlag();
    QString error;
    EXPECT_FALSE(secondDoc.OnSaveDocument(m_Project, error));
    EXPECT_TRUE(error.contains(u"nur zum Lesen geöffnet"_s)) << error.toStdString();
    const QString copy = Path(u"kopie.pkat"_s);
    secondCommands.m_AskSavePath = [&](const QString&) {
        return copy;
    };
    ASSERT_TRUE(secondCommands.Save());
    EXPECT_EQ(ReadAll(m_Project), before);
    EXPECT_EQ(EntriesIn(copy), 2);
    EXPECT_FALSE(secondDoc.IsReadOnly());
    EXPECT_TRUE(secondDoc.HoldsLockOf(copy));
    EXPECT_TRUE(Doc().HoldsLockOf(m_Project));
    EXPECT_EQ(answerer.m_Seen.size(), 1);
}

// A FIFO in the lock file's place would block the reading of the holder's name for ever: opening
// names it at once and offers to read the project.
TEST_F(ProjectSharingTest, APlantedFifoIsNamedWhenOpening)
{
    const QString project = WriteProject(u"fifo.pkat"_s, {{u"a.mp4"_s, 1000}});
    ASSERT_EQ(::mkfifo(QFile::encodeName(project + u".lock"_s).constData(), 0600), 0);
    QString question;
    Commands().m_AskReadOnly = [&](const QString& message) {
        question = message;
        return true;
    };
    ASSERT_TRUE(Commands().OpenProject(project));
    EXPECT_TRUE(question.contains(
        u"„%1.lock“ ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)"_s.arg(project)))
        << question.toStdString();
    EXPECT_TRUE(Doc().IsReadOnly());
    EXPECT_EQ(Doc().MasterList().GetSize(), 1);
}

// The save compares the file with the one loaded: a change of its bytes, even one that keeps size
// and modification time, asks first, and each answer does what it says.
TEST_F(ProjectSharingTest, SavingAFileChangedElsewhereAsksFirst)
{
    const struct
    {
        const char* what;
        std::function<void(ProjectSharingTest&)> change;
        Answer answer;
        qsizetype entriesAfter; // in the project file
    } cases[] = {
        {"rewritten, cancelled", [](ProjectSharingTest& t) { t.WriteOtherVersion(); }, Answer::Cancel, 3},
        {"rewritten, saved anyway", [](ProjectSharingTest& t) { t.WriteOtherVersion(); }, Answer::SaveAnyway,
         2},
        {"rewritten, saved as", [](ProjectSharingTest& t) { t.WriteOtherVersion(); }, Answer::SaveAs, 3},
        {"same size and time, other bytes",
         [](ProjectSharingTest& t) {
             const QDateTime modified = QFileInfo(t.m_Project).lastModified();
             QByteArray bytes = ReadAll(t.m_Project);
             // File names are stored in UTF-16.
             const qsizetype at = bytes.indexOf(QByteArray(reinterpret_cast<const char*>(u"b.mp4"), 10));
             ASSERT_GE(at, 0);
             bytes[at] = 'x';
             QFile file(t.m_Project);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(bytes);
             ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
         },
         Answer::Cancel, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(
            Commands().OpenProject(WriteProject(u"p.pkat"_s, {{u"a.mp4"_s, 1000}, {u"b.mp4"_s, 2000}})));
        c.change(*this);
        const QByteArray theirs = ReadAll(m_Project);
        ChangeSomething();
        QStringList questions;
        Commands().m_AskChangedFile = [&](const QString& message) {
            questions.append(message);
            return c.answer;
        };
        const QString copy = Path(u"kopie.pkat"_s);
        Commands().m_AskSavePath = [&](const QString&) {
            return copy;
        };
        EXPECT_EQ(Commands().Save(), c.answer != Answer::Cancel);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions.constFirst().startsWith(u"Die Projektdatei wurde seit dem Öffnen geändert."_s));
        EXPECT_EQ(EntriesIn(m_Project), c.entriesAfter);
        EXPECT_EQ(Doc().IsModified(), c.answer == Answer::Cancel);
        if (c.answer != Answer::SaveAnyway) {
            EXPECT_EQ(ReadAll(m_Project), theirs);
        }
        if (c.answer == Answer::SaveAs) {
            EXPECT_EQ(EntriesIn(copy), 2);
        }
        Commands().NewProject();
    }
}

TEST_F(ProjectSharingTest, OwnSavesAndAnUntouchedFileAskNothing)
{
    int questions = 0;
    Commands().m_AskChangedFile = [&](const QString&) {
        ++questions;
        return Answer::Cancel;
    };
    for (int save = 0; save < 2; ++save) {
        ChangeSomething();
        EXPECT_TRUE(Commands().Save());
    }
    // Gone since opening: saving loses nothing of anybody's.
    QFile::remove(m_Project);
    ChangeSomething();
    EXPECT_TRUE(Commands().Save());
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(EntriesIn(m_Project), 2);
}

// The real question box: its buttons and its default.
TEST_F(ProjectSharingTest, TheChangedFileQuestionOffersThreeWays)
{
    WriteOtherVersion();
    ChangeSomething();
    BoxAnswerer answerer(u"Abbrechen"_s);
    EXPECT_FALSE(Commands().Save());
    ASSERT_EQ(answerer.m_Seen.size(), 1);
    EXPECT_EQ(answerer.m_Seen[0].buttons,
              (QStringList{u"Trotzdem speichern"_s, u"Speichern unter …"_s, u"Abbrechen"_s}));
    EXPECT_EQ(answerer.m_Seen[0].defaultButton, u"Speichern unter …"_s) << "Enter keeps both versions";
    EXPECT_EQ(EntriesIn(m_Project), 3);
}
