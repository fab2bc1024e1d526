// The dialog "GPX-Dateien schreiben": its controls and settings, the files of a run on the worker,
// the refused folders, the files that could not be written, and command 857 over the marked rows.
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"
#include "support/FrameFixture.h"
#include "support/GeoTestSupport.h"
#include "support/NamedWidget.h"
#include "support/WhenModal.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"
#include "core/geo/GeoKeys.h"
#include "core/geo/GpxColours.h"
#include "gui/export/ColourComboBox.h"
#include "gui/export/GpxExportDialog.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/ListModel.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Text of the label and at the same time the key by which Named finds the folder field, in the
// fixture and in the command test.
const QString kFolderLabel = u"Ausgabeverzeichnis (wird angelegt, wenn noch nicht vorhanden)"_s;
// One geo record per line: latitude, longitude, height, speed, time of day and UTC time stamp,
// divided by "| ".
const QStringList kTwoPoints{
    u"48.117300 N| 11.516667 E| 545 m Above Sea Level| 1 km/h| 12:00:00| 2020-06-15T12:00:00Z"_s,
    u"48.117467 N| 11.517000 E| 546 m Above Sea Level| 1 km/h| 12:00:01| 2020-06-15T12:00:01Z"_s};
// South and west must turn into negative numbers in the file, and "-" marks a value that was not
// recorded.
const QStringList kOnePoint{u"33.900000 S| 18.400000 W| 12 m| -| -| -"_s};

// Builds an entry with only folder, file name and geo records. An empty list gives one without geo
// data, for which no file may be written. The caller owns the result.
std::unique_ptr<CatalogueEntry> Entry(const QString& name, const QStringList& geoLines)
{
    auto entry = std::make_unique<CatalogueEntry>();
    entry->m_Verzeichnis = u"/filme/"_s;
    entry->m_Dateiname = name;
    entry->m_Geodaten.SetRecords(GeoRecords(geoLines));
    return entry;
}

class GpxExportDialogTest : public ::testing::Test
{
protected:
    // The entry without geo data stands between the two others, so skipping it must neither end
    // the run nor disturb the one after it. The umlaut tests file names beyond ASCII.
    GpxExportDialogTest()
    {
        m_Owned.push_back(Entry(u"00125.mts"_s, kTwoPoints));
        m_Owned.push_back(Entry(u"ohne.mp4"_s, {}));
        m_Owned.push_back(Entry(u"Süd.mts"_s, kOnePoint));
    }

    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }

    // The dialog gets plain pointers into m_Owned, so the entries have to stay there as long as
    // the dialog lives. A test that wants other entries or stored settings must set them before
    // this call.
    std::unique_ptr<GpxExportDialog> MakeDialog()
    {
        QList<CatalogueEntry*> entries;
        for (const auto& entry : m_Owned)
            entries.append(entry.get());
        return std::make_unique<GpxExportDialog>(m_Profile, entries, m_Strings);
    }

    // Fills folder and suffix and presses "Start"; waits until the run has ended.
    static void Run(GpxExportDialog& dialog, const QString& folder, const QString& suffix)
    {
        Named<QLineEdit>(dialog, kFolderLabel)->setText(folder);
        Named<QLineEdit>(dialog, u"Zusatz-Ausgabedateiname"_s)->setText(suffix);
        ButtonOf(dialog, u"Start"_s)->click();
        // qWaitFor keeps the event loop turning while the worker writes. If the start was refused
        // nothing is running, so it returns at once and refusals can be tested through Run as
        // well.
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsRunning(); }, 20000));
        // The last progress and the final message arrive through the event loop.
        QCoreApplication::processEvents();
    }

    // Must stay ahead of m_Profile, whose initialiser takes its path from here. Members are
    // destroyed in reverse order, so the folder is removed last.
    QTemporaryDir m_Dir;
    Profile m_Profile{m_Dir.filePath(u"Lumikat.ini"_s)};
    StringTable m_Strings;
    std::vector<std::unique_ptr<CatalogueEntry>> m_Owned;
};

} // namespace

TEST_F(GpxExportDialogTest, ControlsAreNamedByTheirLabels)
{
    const auto dialog = MakeDialog();
    EXPECT_EQ(dialog->windowTitle(), u"GPX-Dateien schreiben"_s);
    const BannerLabel* titel = dialog->findChild<BannerLabel*>();
    ASSERT_NE(titel, nullptr);
    EXPECT_TRUE(titel->text().startsWith(u"Von allen markierten Zeilen werden, falls vorhanden"_s));
    EXPECT_TRUE(titel->text().contains(u"ACHTUNG: Bereits vorhandene Dateien werden überschrieben!\n\n"_s));
    EXPECT_TRUE(titel->text().endsWith(u"Ausgabedatei = 00125_abc.gpx.\n"_s));

    for (const QString& label : {kFolderLabel, u"Linienfarbe"_s, u"Zusatz-Ausgabedateiname"_s}) {
        SCOPED_TRACE(label.toStdString());
        QWidget* field = Named<QWidget>(*dialog, label);
        ASSERT_NE(field, nullptr);
        // The label has to be tied to the field as its buddy and not just stand next to it; one
        // match is enough.
        bool hasBuddyLabel = false;
        for (const QLabel* text : dialog->findChildren<QLabel*>())
            hasBuddyLabel |= text->buddy() == field && text->text() == label;
        EXPECT_TRUE(hasBuddyLabel);
    }
    for (const QString& button : {u"Durchsuchen …"_s, u"Start"_s, u"Abbrechen"_s}) {
        QPushButton* pushButton = ButtonOf(*dialog, button);
        ASSERT_NE(pushButton, nullptr) << button.toStdString();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pushButton);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), button);
    }
    // The status texts and the bar start empty.
    EXPECT_EQ(Named<QLabel>(*dialog, u"Anzahl"_s)->text(), QString());
    EXPECT_EQ(Named<QLabel>(*dialog, u"Ausgabedatei"_s)->text(), QString());
    EXPECT_EQ(Named<QProgressBar>(*dialog, u"Fortschritt"_s)->value(), 0);
}

TEST_F(GpxExportDialogTest, ColourListHoldsTheTableWithSwatches)
{
    const auto dialog = MakeDialog();
    const ColourComboBox* colours = dialog->findChild<ColourComboBox*>();
    ASSERT_NE(colours, nullptr);
    // The entries are compared by index below, so the box must hold the table completely and in
    // the same order.
    ASSERT_EQ(colours->count(), int(GpxColours::kTable.size()));
    for (int i = 0; i < colours->count(); ++i) {
        SCOPED_TRACE(i);
        const GpxColour& colour = GpxColours::kTable[size_t(i)];
        EXPECT_EQ(colours->itemText(i), colour.m_Shown.toString());
        // The middle is computed from the size of the picture itself, so it is also hit when the
        // icon is delivered at a higher resolution.
        const QImage swatch = colours->itemIcon(i).pixmap(colours->iconSize()).toImage();
        ASSERT_FALSE(swatch.isNull());
        // Inside the outline the swatch is the colour of the table.
        EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2),
                  QColor(colour.m_Red, colour.m_Green, colour.m_Blue));
    }
    EXPECT_EQ(colours->currentText(), u"Rot"_s) << "the colour of a new profile";
}

TEST_F(GpxExportDialogTest, OpensWithTheStoredSettings)
{
    struct Case
    {
        int stored;
        QString shown;
    };
    // The stored number is an index into the colour table. 0 is a real colour, black, and must not
    // be taken for "nothing stored"; 99 and -1 lie outside the table and fall back to red, the
    // colour of a new profile.
    for (const Case& c :
         {Case{12, u"Blau"_s}, Case{0, u"Schwarz"_s}, Case{99, u"Rot"_s}, Case{-1, u"Rot"_s}}) {
        SCOPED_TRACE(c.stored);
        // All three settings are written before the dialog is made, since the fields are expected
        // to be filled when it opens.
        m_Profile.WriteString(GeoKeys::kVerz, u"/tmp/gpx"_s);
        m_Profile.WriteString(GeoKeys::kZusatz, u"abc"_s);
        m_Profile.WriteInt(GeoKeys::kLinienfarbe, c.stored);
        const auto dialog = MakeDialog();
        EXPECT_EQ(Named<QLineEdit>(*dialog, kFolderLabel)->text(), u"/tmp/gpx"_s);
        EXPECT_EQ(Named<QLineEdit>(*dialog, u"Zusatz-Ausgabedateiname"_s)->text(), u"abc"_s);
        EXPECT_EQ(dialog->findChild<ColourComboBox*>()->currentText(), c.shown);
    }
}

TEST_F(GpxExportDialogTest, StartWritesOneFilePerEntryWithGeoData)
{
    BoxAnswerer answerer(u"OK"_s);
    const auto dialog = MakeDialog();
    // Index 12 is shown as "Blau", yet the file must carry the English name "Blue", which the
    // check of the contents below confirms.
    dialog->findChild<ColourComboBox*>()->SelectColour(12);
    // Neither "GPX" nor "neu" exists yet, so the run has to create both levels.
    Run(*dialog, Path(u"GPX/neu"_s), u"abc"_s);

    const QString first = Path(u"GPX/neu/00125_abc.gpx"_s);
    const QString second = Path(u"GPX/neu/Süd_abc.gpx"_s);
    // Files are listed in the order of the entries. Each name is the one of the film without its
    // extension, then an underscore and the suffix: 00125.mts with "abc" gives 00125_abc.gpx.
    EXPECT_EQ(dialog->WrittenFiles(), (QStringList{first, second}));
    EXPECT_TRUE(dialog->FailedFiles().isEmpty());
    EXPECT_EQ(QDir(Path(u"GPX/neu"_s)).entryList(QDir::Files).size(), 2)
        << "no file for the entry without geo data";
    for (const QString& path : {first, second}) {
        SCOPED_TRACE(path.toStdString());
        const ToolResult schema = CheckGpxSchema(path);
        EXPECT_EQ(schema.exitCode, 0) << schema.err.toStdString();
        EXPECT_TRUE(ReadAll(path).contains("<gpxx:DisplayColor>Blue</gpxx:DisplayColor>"));
    }
    // The point at 33.9 S, 18.4 W, with the signs that GPX uses in place of the letters.
    EXPECT_TRUE(ReadAll(second).contains("<trkpt lat=\"-33.900000\" lon=\"-18.400000\">"));

    EXPECT_TRUE(answerer.Texts().isEmpty()) << "a run without failures says nothing";
    // Progress counts entries, not files: the one without geo data is included, so label and bar
    // reach 3 although only two files were written.
    EXPECT_EQ(Named<QLabel>(*dialog, u"Anzahl"_s)->text(), u"3 von 3"_s);
    // The label shows the last file with the separators of the platform, while WrittenFiles keeps
    // forward slashes.
    EXPECT_EQ(Named<QLabel>(*dialog, u"Ausgabedatei"_s)->text(), QDir::toNativeSeparators(second));
    EXPECT_EQ(Named<QProgressBar>(*dialog, u"Fortschritt"_s)->value(), 3);
    EXPECT_TRUE(ButtonOf(*dialog, u"Start"_s)->isEnabled());

    // The settings used for the run are in the profile while the dialog is still open, so storing
    // them does not depend on how it is closed.
    EXPECT_EQ(m_Profile.GetString(GeoKeys::kVerz), Path(u"GPX/neu"_s));
    EXPECT_EQ(m_Profile.GetString(GeoKeys::kZusatz), u"abc"_s);
    EXPECT_EQ(m_Profile.GetInt(GeoKeys::kLinienfarbe), 12);
}

TEST_F(GpxExportDialogTest, StartIsDisabledAndClosingWaitsWhileWriting)
{
    // The entries are exchanged before the dialog is made, because it holds pointers to them. A
    // thousand different names give a run long enough to look at while it is under way, and as
    // many separate files.
    m_Owned.clear();
    for (int i = 0; i < 1000; ++i)
        m_Owned.push_back(Entry(u"Film %1.mts"_s.arg(i), kTwoPoints));
    const auto dialog = MakeDialog();
    // The other tests never show the dialog; here isVisible tells whether it was closed, which
    // means something only after it was shown.
    dialog->show();
    // Done by hand because Run would wait for the end, and the checks belong to the time before
    // it.
    Named<QLineEdit>(*dialog, kFolderLabel)->setText(Path(u"viele"_s));
    ButtonOf(*dialog, u"Start"_s)->click();
    ASSERT_TRUE(dialog->IsRunning());
    EXPECT_FALSE(ButtonOf(*dialog, u"Start"_s)->isEnabled());
    // During a run "Abbrechen" neither closes the dialog nor stops the worker: all 1000 files are
    // still written afterwards.
    ButtonOf(*dialog, u"Abbrechen"_s)->click();
    EXPECT_TRUE(dialog->isVisible()) << "the run is not left behind half done";

    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog->IsRunning(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->WrittenFiles().size(), 1000);
    EXPECT_EQ(Named<QLabel>(*dialog, u"Anzahl"_s)->text(), u"1000 von 1000"_s);
    EXPECT_EQ(QDir(Path(u"viele"_s)).entryList(QDir::Files).size(), 1000);
    // The same button closes the dialog now that nothing is running.
    ButtonOf(*dialog, u"Abbrechen"_s)->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(GpxExportDialogTest, RefusedFolderWritesNothing)
{
    // A path below a regular file can never become a folder, whoever runs the test.
    QFile blocker(Path(u"datei.txt"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        QString folder;
        QString message;
    };
    const Case cases[] = {
        {QString(), u"Kein Ausgabeverzeichnis angegeben."_s},
        {Path(u"datei.txt/GPX"_s), u"Ausgabeverzeichnis kann nicht angelegt werden."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        // A known value to compare with: if a refused folder were stored, it would replace
        // "vorher".
        m_Profile.WriteString(GeoKeys::kVerz, u"vorher"_s);
        BoxAnswerer answerer(u"OK"_s);
        const auto dialog = MakeDialog();
        Run(*dialog, c.folder, QString());
        EXPECT_EQ(answerer.Texts(), QStringList{c.message});
        EXPECT_TRUE(dialog->WrittenFiles().isEmpty());
        EXPECT_EQ(m_Profile.GetString(GeoKeys::kVerz), u"vorher"_s) << "settings are kept until a run starts";
        EXPECT_EQ(Named<QLabel>(*dialog, u"Anzahl"_s)->text(), QString());
    }
}

TEST_F(GpxExportDialogTest, FilesThatCannotBeWrittenAreListedAfterTheRun)
{
    // A folder in the place of the first output file: it cannot be replaced, even by root.
    ASSERT_TRUE(QDir().mkpath(Path(u"GPX/00125.gpx"_s)));
    BoxAnswerer answerer(u"OK"_s);
    const auto dialog = MakeDialog();
    Run(*dialog, Path(u"GPX"_s), QString());
    const QString failed = Path(u"GPX/00125.gpx"_s);
    EXPECT_EQ(dialog->FailedFiles(), QStringList{failed});
    EXPECT_EQ(dialog->WrittenFiles(), QStringList{Path(u"GPX/Süd.gpx"_s)}) << "the others are still written";
    // Failures are collected and reported in one box once the run is over, each path below the
    // heading, instead of interrupting the run.
    EXPECT_EQ(answerer.Texts(),
              QStringList{u"Folgende Ausgabedateien konnten nicht gebildet werden:\n"_s + failed});
    // The obstacle is still a folder, so the failed attempt did not remove what stood in the way.
    EXPECT_TRUE(QFileInfo(failed).isDir());
    EXPECT_TRUE(ButtonOf(*dialog, u"Start"_s)->isEnabled());
}

// Command 857 writes the files of the marked rows only.
class GpxCommand : public ::testing::Test, public FrameFixture
{};

TEST_F(GpxCommand, WritesTheFilesOfTheMarkedEntries)
{
    EntryList entries(true);
    // Every entry has geo data, so a missing file for the middle one can only come from its row
    // not being marked.
    entries.Add(Entry(u"a.mts"_s, kTwoPoints));
    entries.Add(Entry(u"b.mts"_s, kOnePoint));
    entries.Add(Entry(u"c.mts"_s, kTwoPoints));
    QString error;
    // Saved and opened again, so the command works on entries loaded by the frame, with geo data
    // that has been through the project file.
    ASSERT_TRUE(ProjectFile::Save(Path(u"geo.pkat"_s), entries, nullptr, error)) << error.toStdString();
    ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(Path(u"geo.pkat"_s)));
    CatalogueView& view = m_Frame->View();
    ASSERT_EQ(view.RowCount(), 3);
    // The enabled state is brought up to date by this call, so it is repeated after the marking
    // and before the action is asked again.
    m_Frame->Commands().UpdateCommandUI();
    EXPECT_FALSE(m_Frame->Commands().Action(CommandIds::kGpxOutput)->isEnabled()) << "nothing marked";
    view.SetMarked(0, true);
    view.SetMarked(2, true);
    m_Frame->Commands().UpdateCommandUI();
    EXPECT_TRUE(m_Frame->Commands().Action(CommandIds::kGpxOutput)->isEnabled());

    const QString folder = Path(u"aus"_s);
    // Set up before Execute, which does not return while the modal dialog is open.
    WhenModal<GpxExportDialog> act([&folder](GpxExportDialog& dialog) {
        Named<QLineEdit>(dialog, kFolderLabel)->setText(folder);
        ButtonOf(dialog, u"Start"_s)->click();
        // Has to come before "Abbrechen", which does not close the dialog during a run.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsRunning(); }, 20000));
        ButtonOf(dialog, u"Abbrechen"_s)->click();
    });
    m_Frame->Commands().Execute(CommandIds::kGpxOutput);
    EXPECT_TRUE(act.Seen());
    QStringList names;
    // The names are taken from the rows of the view, as the list need not show the entries in the
    // order in which they were added. Sorting then matches the order by name of the folder
    // listing.
    for (int row : {0, 2})
        names.append(QFileInfo(view.Model().EntryAt(row)->m_Dateiname).completeBaseName() + u".gpx"_s);
    names.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), names);
    EXPECT_FALSE(m_Frame->Document().IsModified()) << "writing GPX files leaves the project as it was";
}
