// The metadata progress dialog over the real ExifTool and the media fixtures.
#include "gui/media/MetadataProgressDialog.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "support/BoxAnswerer.h"
#include "support/ExifToolTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString MediaFixture(const QString& name)
{
    // LUMIKAT_TEST_DATA has to be a string literal supplied by the build, because QStringLiteral
    // accepts nothing else. The name is appended as it is, so it may contain a subfolder.
    return QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s + name;
}

QStringList MediaFixtures(const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths.append(MediaFixture(name));
    return paths;
}

// Points the program at another ExifTool for the lifetime of the object.
class ExifToolOverride
{
public:
    // Both members are read before the body overwrites the variable. qgetenv returns an empty
    // array for an unset variable as well as for an empty one, so m_WasSet is what tells the two
    // apart when the destructor restores the old state.
    explicit ExifToolOverride(const QString& program)
        : m_WasSet(qEnvironmentVariableIsSet(kName)), m_Old(qgetenv(kName))
    {
        qputenv(kName, program.toLocal8Bit());
    }
    // Objects have to end in the reverse order of their creation, as locals do. Otherwise an outer
    // override would restore its value while an inner one is still meant to apply.
    ~ExifToolOverride()
    {
        if (m_WasSet)
            qputenv(kName, m_Old);
        else
            qunsetenv(kName);
    }
    // A copy would restore the variable a second time, at a moment nobody expects.
    ExifToolOverride(const ExifToolOverride&) = delete;
    ExifToolOverride& operator=(const ExifToolOverride&) = delete;

private:
    static constexpr const char* kName = "LUMIKAT_EXIFTOOL";
    bool m_WasSet;
    QByteArray m_Old;
};

// An ExifTool that starts only once the test opens its gate (creates a file), so that a test knows
// ExifTool is still running while it looks. It gives up after about 30 s, which makes the run fail
// instead of hanging when the gate is never opened.
class GatedExifTool
{
public:
    GatedExifTool()
    {
        // The real program is looked up on PATH and not through LUMIKAT_EXIFTOOL, so an active
        // override does not make the gate lead to itself. An empty result fails the check below.
        // The check is an EXPECT because the ASSERT macros return from the function, which a
        // constructor does not allow.
        const QString exiftool = QStandardPaths::findExecutable(u"exiftool"_s);
        EXPECT_FALSE(exiftool.isEmpty());
        // The counter passes 600 only after 600 sleeps of 0.05 s, hence the 30 s; the script then
        // exits with 3 and prints nothing. The final exec replaces the shell with ExifTool in the
        // same process, so ending the process the dialog started ends ExifTool too and leaves no
        // child behind. "$@" hands over the arguments unchanged, even those with spaces.
        const QString script = u"#!/bin/sh\n"
                               u"n=0\n"
                               u"while [ ! -e '%1' ]; do\n"
                               u"  n=$((n + 1)); [ $n -gt 600 ] && exit 3\n"
                               u"  sleep 0.05\n"
                               u"done\n"
                               u"exec '%2' \"$@\"\n"_s.arg(GatePath(), exiftool);
        QFile file(Program());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        // Closing flushes the script to disk and gives up the write handle before anything tries
        // to run it.
        file.close();
        // Without the execute bit the program could not be started, and the tests would see a
        // failed start instead of a waiting ExifTool.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Program() const { return m_Dir.filePath(u"exiftool-gated"_s); }
    void Open() const
    {
        // Opening for writing creates the empty file, and its existence is all the script looks
        // at. The gate cannot be closed again; each test or case makes a new object for that.
        QFile gate(GatePath());
        EXPECT_TRUE(gate.open(QIODevice::WriteOnly));
    }
    bool IsOpen() const { return QFile::exists(GatePath()); }

private:
    QString GatePath() const { return m_Dir.filePath(u"gate"_s); }

    // Holds both the script and the gate, and deletes them when it is destroyed. The object
    // therefore has to outlive the dialog that runs the script.
    QTemporaryDir m_Dir;
};

// Calls a function every 10 ms on the user-interface thread while it lives.
class Ticker : public QObject
{
public:
    // The ticks need a running event loop on this thread, such as the one inside exec(). The
    // callbacks capture locals of the test by reference, so a ticker is declared after what it
    // uses.
    explicit Ticker(std::function<void()> tick) : m_Tick(std::move(tick))
    {
        connect(&m_Timer, &QTimer::timeout, this, [this] { m_Tick(); });
        m_Timer.start(10);
    }

private:
    std::function<void()> m_Tick;
    QTimer m_Timer;
};

// The dialog over entries for fixture files.
struct DialogRun
{
    // Mode 1 is captioned as camera data and any other value as geo data. Without a messages
    // argument the run's own recorder is used, so a test can check m_Messages for silence.
    DialogRun(int mode, const QStringList& fixtures, UserMessages* messages = nullptr)
        : m_Entries(MediaFixtures(fixtures)),
          m_Dialog(mode, mode == 1 ? u"Kameradaten aktualisieren"_s : u"Geodaten aktualisieren"_s,
                   m_Entries.Pointers(), nullptr, messages ? *messages : m_Messages)
    {}
    QLabel* Label(const QString& name) { return m_Dialog.findChild<QLabel*>(name); }
    QString Records(qsizetype i) const
    {
        return RecordsText(m_Entries[i].m_Kameradaten) + u" | "_s + RecordsText(m_Entries[i].m_Geodaten);
    }
    // True if no entry has a record of either kind, so a cancelled or failed run that left partial
    // results would be noticed.
    bool NothingRead() const
    {
        for (const auto& entry : m_Entries.m_Owned) {
            if (!entry->m_Kameradaten.Records().isEmpty() || !entry->m_Geodaten.Records().isEmpty())
                return false;
        }
        return true;
    }

    // The order of these three members matters: the dialog is built from pointers to the entries
    // and from the recorder, so both are constructed before it and destroyed after it.
    EntrySet m_Entries;
    RecordingUserMessages m_Messages;
    MetadataProgressDialog m_Dialog;
};

// Returns the first record of that group, or null if there is none. Callers check for null before
// they use it.
const MetadataRecord* FindGroup(const MetadataBlock& block, const QString& group)
{
    for (const MetadataRecord& record : block.Records()) {
        if (record.m_Gruppe == group)
            return &record;
    }
    return nullptr;
}

// The four geo fixtures `times` times over: enough files for one ExifTool process per core.
QStringList ManyGeoFixtures(int times)
{
    // The names repeat every four places, so entry i belongs to fixture i % 4. Eight rounds give
    // 32 entries.
    QStringList fixtures;
    for (int i = 0; i < times; ++i)
        fixtures += {u"gps.jpg"_s, u"gps-track.mov"_s, u"h264-aac.mp4"_s, u"gps.mp4"_s};
    return fixtures;
}

TEST(MetadataProgressDialog, ReadsIntoTheEntries)
{
    struct Case
    {
        const char* name;
        int mode;
        QStringList fixtures;
        QString line1After;
        std::function<void(const DialogRun&)> check;
    };
    const Case cases[] = {
        {"geo data",
         2,
         {u"gps.jpg"_s, u"gps-track.mov"_s, u"h264-aac.mp4"_s, u"gps.mp4"_s},
         u"Geodaten verarbeiten"_s,
         [](const DialogRun& run) {
             // Number of geo records per file, in the order of the fixtures: h264-aac.mp4 has
             // none, gps-track.mov has four. The camera block must stay empty, since mode 2 fills
             // only the geo block.
             const int expected[] = {1, 4, 0, 1};
             for (qsizetype i = 0; i < 4; ++i) {
                 EXPECT_EQ(run.m_Entries[i].GeoCount(), expected[i]) << "entry " << i;
                 EXPECT_TRUE(run.m_Entries[i].m_Kameradaten.Records().isEmpty()) << "entry " << i;
             }
             // The first two values are latitude and longitude. The longitude has a leading space
             // because degrees are padded to two digits.
             EXPECT_EQ(run.m_Entries[0].m_Geodaten.Records()[0].m_Werte.mid(0, 2),
                       (QStringList{u"47.376900 N"_s, u" 8.541700 E"_s}));
         }},
        {"geo data of many files, read by several ExifTool processes", 2, ManyGeoFixtures(8),
         u"Geodaten verarbeiten"_s,
         [](const DialogRun& run) {
             const int expected[] = {1, 4, 0, 1};
             // Entry 5, for example, is the second gps-track.mov, as 5 % 4 is 1, and must have 4
             // records. Results assigned to the wrong entry would show up as a wrong count.
             for (qsizetype i = 0; i < 32; ++i)
                 EXPECT_EQ(run.m_Entries[i].GeoCount(), expected[i % 4]) << "entry " << i;
         }},
        {"camera data",
         1,
         {u"gps.jpg"_s, u"h264-aac.mp4"_s},
         u"Kameradaten verarbeiten"_s,
         [](const DialogRun& run) {
             const MetadataRecord* camera = FindGroup(run.m_Entries[0].m_Kameradaten, u"Camera"_s);
             // ASSERT returns from this lambda only; it keeps the next lines from using a null
             // pointer, and the loop's later checks still run.
             ASSERT_NE(camera, nullptr) << run.Records(0).toStdString();
             EXPECT_TRUE(camera->m_Namen.contains(u"Kameramodell"_s));
             EXPECT_TRUE(camera->m_Werte.contains(u"Testkamera"_s));
             EXPECT_NE(FindGroup(run.m_Entries[1].m_Kameradaten, u"Other"_s), nullptr)
                 << run.Records(1).toStdString();
             for (qsizetype i = 0; i < 2; ++i)
                 EXPECT_TRUE(run.m_Entries[i].m_Geodaten.Records().isEmpty()) << "entry " << i;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRun run(c.mode, c.fixtures);
        EXPECT_TRUE(run.m_Dialog.HadEntries());
        EXPECT_EQ(run.m_Dialog.windowTitle(), u"Fortschrittsanzeige"_s);
        // Until exec() runs, the labels show the caption from the constructor and 0%.
        EXPECT_EQ(run.Label(u"line1"_s)->text(),
                  c.mode == 1 ? u"Kameradaten aktualisieren"_s : u"Geodaten aktualisieren"_s);
        EXPECT_EQ(run.Label(u"percent"_s)->text(), u"0%"_s);

        EXPECT_EQ(run.m_Dialog.exec(), QDialog::Accepted);
        EXPECT_FALSE(run.m_Dialog.isVisible());
        EXPECT_FALSE(run.m_Dialog.IsRunning());
        EXPECT_FALSE(run.m_Dialog.IsWorkerRunning());
        EXPECT_TRUE(run.m_Messages.m_Messages.isEmpty())
            << run.m_Messages.m_Messages.join(u'\n').toStdString();
        c.check(run);
        EXPECT_EQ(run.Label(u"line1"_s)->text(), c.line1After) << "the parse is shown";
        // The labels are compared with the progress object, so the last state must have reached
        // the screen and not only the counters.
        EXPECT_EQ(run.Label(u"line2"_s)->text(), run.m_Dialog.Progress().Line2());
        EXPECT_FALSE(run.Label(u"line2"_s)->text().isEmpty());
        EXPECT_EQ(run.Label(u"percent"_s)->text(), run.m_Dialog.Progress().PercentText());
    }
}

TEST(MetadataProgressDialog, UserInterfaceRunsWhileExifToolWorks)
{
    GatedExifTool exiftool;
    // Set before the dialog starts its work, and undone only after the run is destroyed, because
    // locals are destroyed in reverse order.
    ExifToolOverride useGated(exiftool.Program());
    DialogRun run(2, {u"gps.jpg"_s, u"gps.mp4"_s});
    bool visibleWhileRunning = false;
    QString line1WhileRunning;
    // ExifTool waits for this tick: were it run on the user-interface thread, the tick could not
    // come and ExifTool would give up without output.
    Ticker ticker([&] {
        // The values are taken once, in the first tick that sees the worker running. They have to
        // be read before the gate opens, since after that ExifTool may finish at any time.
        if (!run.m_Dialog.IsWorkerRunning() || exiftool.IsOpen())
            return;
        visibleWhileRunning = run.m_Dialog.isVisible();
        line1WhileRunning = run.Label(u"line1"_s)->text();
        exiftool.Open();
    });

    EXPECT_EQ(run.m_Dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(exiftool.IsOpen());
    EXPECT_TRUE(visibleWhileRunning);
    EXPECT_EQ(line1WhileRunning, u"Geodaten aktualisieren"_s);
    EXPECT_TRUE(run.m_Messages.m_Messages.isEmpty()) << run.m_Messages.m_Messages.join(u'\n').toStdString();
    EXPECT_EQ(run.m_Entries[0].GeoCount(), 1);
    EXPECT_EQ(run.m_Entries[1].GeoCount(), 1);
    EXPECT_FALSE(run.m_Dialog.IsWorkerRunning());
}

TEST(MetadataProgressDialog, ExifToolThatCannotStart)
{
    const QString missing = u"/nirgends/exiftool-fehlt"_s;
    ExifToolOverride useMissing(missing);
    // The same failure is reported once to the recorder and once through real message boxes, and
    // both ways must show the same texts.
    for (bool messageBoxes : {false, true}) {
        SCOPED_TRACE(messageBoxes ? "message boxes" : "recorded messages");
        MessageBoxUserMessages boxes;
        BoxAnswerer answerer(u"OK"_s);
        RecordingUserMessages recorded;
        DialogRun run(1, {u"gps.jpg"_s, u"gps.mp4"_s},
                      messageBoxes ? static_cast<UserMessages*>(&boxes) : &recorded);

        run.m_Dialog.exec();
        EXPECT_FALSE(run.m_Dialog.isVisible());
        EXPECT_FALSE(run.m_Dialog.IsWorkerRunning());
        EXPECT_TRUE(run.NothingRead());
        // Only one of the two sources is filled in each round, so joining them lets the same
        // checks serve both.
        QStringList shown = recorded.m_Messages;
        for (const BoxAnswerer::Seen& box : answerer.m_Seen) {
            shown.append(box.text);
            EXPECT_EQ(box.icon, QMessageBox::Warning);
        }
        // An ASSERT, because the next lines index the first two messages.
        ASSERT_EQ(shown.size(), 2) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown[0].contains(missing)) << shown[0].toStdString();
        EXPECT_EQ(shown[1], u"Create process failed with"_s);
        EXPECT_EQ(run.Label(u"line1"_s)->text(), u"Kameradaten aktualisieren"_s) << "nothing was parsed";
    }
}

TEST(MetadataProgressDialog, CancelAsksFirst)
{
    struct Case
    {
        const char* name;
        std::function<void(QDialog&)> cancel;
        QString answer;
    };
    const auto click = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(u"cancel"_s)->click();
    };
    const auto escape = [](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    const auto close = [](QDialog& dialog) {
        dialog.close();
    };
    const Case cases[] = {
        {"Abbrechen, Ja", click, u"Ja"_s},     {"Abbrechen, Nein", click, u"Nein"_s},
        {"Escape, Ja", escape, u"Ja"_s},       {"Escape, Nein", escape, u"Nein"_s},
        {"window closed, Ja", close, u"Ja"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool yes = c.answer == u"Ja"_s;
        GatedExifTool exiftool;
        ExifToolOverride useGated(exiftool.Program());
        DialogRun run(2, {u"gps.jpg"_s, u"gps.mp4"_s});
        bool asked = false;
        // After "Nein" ExifTool may go on; after "Ja" it must end without ever being let through.
        BoxAnswerer answerer(c.answer, [&] {
            // Without this, the script would wait out its 30 s after "Nein" and the run would end
            // without data.
            if (!yes)
                exiftool.Open();
        });
        Ticker ticker([&] {
            if (asked || !run.m_Dialog.IsWorkerRunning())
                return;
            // Set before cancelling, so that no later tick asks again, even one that arrives
            // before the call returns.
            asked = true;
            c.cancel(run.m_Dialog);
        });

        EXPECT_EQ(run.m_Dialog.exec(), yes ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_FALSE(run.m_Dialog.isVisible());
        EXPECT_FALSE(run.m_Dialog.IsWorkerRunning());
        ASSERT_EQ(answerer.m_Seen.size(), 1);
        const BoxAnswerer::Seen& box = answerer.m_Seen.first();
        EXPECT_EQ(box.text, u"Soll das Bilden der Metadaten abgebrochen werden?"_s);
        EXPECT_EQ(box.title, u"Lumikat"_s);
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.buttons, (QStringList{u"Ja"_s, u"Nein"_s}));
        // Enter on the question therefore lets the work go on.
        EXPECT_EQ(box.defaultButton, u"Nein"_s);
        EXPECT_EQ(run.m_Dialog.Progress().IsCancelled(), yes);
        // After "Ja" the gate is still closed, so the run ended by cancelling and not because
        // ExifTool finished. The missing messages show that the ended process is not reported as
        // an error.
        EXPECT_EQ(exiftool.IsOpen(), !yes);
        EXPECT_TRUE(run.m_Messages.m_Messages.isEmpty())
            << run.m_Messages.m_Messages.join(u'\n').toStdString();
        if (yes) {
            EXPECT_TRUE(run.NothingRead());
        } else {
            EXPECT_EQ(run.m_Entries[0].GeoCount(), 1);
            EXPECT_EQ(run.m_Entries[1].GeoCount(), 1);
        }
    }
}

TEST(MetadataProgressDialog, WorkEndingWhileTheQuestionIsOpenDismissesIt)
{
    GatedExifTool exiftool;
    ExifToolOverride useGated(exiftool.Program());
    DialogRun run(2, {u"gps.jpg"_s, u"gps.mp4"_s});
    bool asked = false;
    Ticker cancel([&] {
        if (asked || !run.m_Dialog.IsWorkerRunning())
            return;
        asked = true;
        run.m_Dialog.findChild<QPushButton*>(u"cancel"_s)->click();
    });
    // Lets ExifTool finish while the question stays unanswered.
    QPointer<QMessageBox> question;
    // A ticker of its own, so that it keeps looking even while the first one is still inside
    // click(). The cast gives null for a modal widget that is not a message box.
    Ticker letThrough([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && !question) {
            question = box;
            exiftool.Open();
        }
    });
    // Only if the dialog failed to dismiss the question: answer it, so that the test ends.
    bool answeredByTest = false;
    // With the dialog as context the call is dropped if the dialog is destroyed first. 60 s is
    // longer than the 30 s the script waits, so this does not interfere with a normal run.
    QTimer::singleShot(60000, &run.m_Dialog, [&] {
        if (question) {
            answeredByTest = true;
            question->button(QMessageBox::No)->click();
        }
    });

    EXPECT_EQ(run.m_Dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(exiftool.IsOpen()) << "the question was shown";
    // QPointer turns null only when the box is deleted, so a box that was merely hidden would fail
    // here. The open gate checked above proves that there was one.
    EXPECT_TRUE(question.isNull()) << "the question is gone with the dialog's work";
    EXPECT_FALSE(answeredByTest);
    EXPECT_FALSE(run.m_Dialog.isVisible());
    EXPECT_FALSE(run.m_Dialog.Progress().IsCancelled());
    EXPECT_EQ(run.m_Entries[0].GeoCount(), 1);
    EXPECT_EQ(run.m_Entries[1].GeoCount(), 1);
}

TEST(MetadataProgressDialog, NoEntriesDoesNothing)
{
    EntrySet none({});
    RecordingUserMessages messages;
    MetadataProgressDialog dialog(1, u"Kameradaten aktualisieren"_s, none.Pointers(), nullptr, messages);
    EXPECT_FALSE(dialog.HadEntries());
    // With nothing to read, exec() returns Rejected without leaving a window or a worker behind,
    // and no message is shown.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_FALSE(dialog.IsWorkerRunning());
    EXPECT_TRUE(messages.m_Messages.isEmpty());
    EXPECT_EQ(dialog.findChild<QLabel*>(u"percent"_s)->text(), u"0%"_s);
}

TEST(MetadataProgressDialog, DestroyedWhileExifToolRuns)
{
    GatedExifTool exiftool;
    ExifToolOverride useGated(exiftool.Program());
    EntrySet entries(MediaFixtures({u"gps.jpg"_s}));
    RecordingUserMessages messages;
    // Held by pointer so that the test can destroy it in the middle of the work, while the entries
    // and messages it refers to live on.
    auto dialog = std::make_unique<MetadataProgressDialog>(2, u"Geodaten aktualisieren"_s, entries.Pointers(),
                                                           nullptr, messages);
    // show() returns at once, unlike exec(), and leaves control with the test; the local event
    // loop then lets the work start.
    dialog->show();
    QEventLoop untilRunning;
    Ticker ticker([&] {
        if (dialog && dialog->IsWorkerRunning())
            untilRunning.quit();
    });
    // Ends the wait if the worker does not start; the ASSERT below then reports it.
    QTimer::singleShot(30000, &untilRunning, &QEventLoop::quit);
    untilRunning.exec();
    ASSERT_TRUE(dialog->IsWorkerRunning());

    // The destructor cancels, which ends ExifTool, and waits for the worker.
    dialog.reset();
    EXPECT_FALSE(exiftool.IsOpen());
    EXPECT_TRUE(entries[0].m_Geodaten.Records().isEmpty());
    EXPECT_TRUE(messages.m_Messages.isEmpty());
}

TEST(MetadataProgressDialog, ControlsAndAccessibility)
{
    DialogRun run(2, {u"gps.jpg"_s});
    auto* cancel = run.m_Dialog.findChild<QPushButton*>(u"cancel"_s);
    auto* bar = run.m_Dialog.findChild<QProgressBar*>(u"progress"_s);
    // The other tests find the button by this object name and click it without a check, so a
    // renamed button is best noticed here.
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(cancel->text(), u"Abbrechen"_s);
    EXPECT_TRUE(cancel->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(bar->accessibleName(), u"Geodaten aktualisieren"_s);
    // The one entry gives a maximum of 1, and the value stays 0 because the dialog was not run.
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(run.m_Dialog.isModal());
}

} // namespace
