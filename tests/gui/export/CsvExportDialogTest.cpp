// The dialog "Liste als CSV-Datei exportieren": the live example for the chosen options, an export
// of the list in its on-screen column order read back with an independent reader, and the file
// names it refuses without touching anything.
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"
#include "support/CsvReader.h"
#include "support/FrameFixture.h"
#include "support/NamedWidget.h"
#include "support/WhenModal.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ListColumns.h"
#include "core/export/TableSource.h"
#include "gui/export/CsvExportDialog.h"
#include "gui/export/TextLinesView.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/PictureLabel.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// These labels serve twice, as the expected texts of the first test and as the search keys by
// which Named finds the fields in the later ones. A label reworded in the dialog must be changed
// here too, or tests that have nothing to do with wording fail.
const QString kEnclose = u"Einschlusszeichen der Zelleninhalte"_s;
const QString kSeparator = u"Trennzeichen zwischen den Zelleninhalten"_s;
const QString kFileName = u"Dateiname"_s;

// A table of `rows` rows under the headers "Nr" and "Text".
class SmallTable : public TableSource
{
public:
    explicit SmallTable(qsizetype rows) : m_Rows(rows) {}
    int ColumnCount() const override { return 2; }
    QString Header(int column) const override { return column == 0 ? u"Nr"_s : u"Text"_s; }
    qsizetype RowCount() const override { return m_Rows; }
    // Column 0 is the bare row number, column 1 holds blanks, a '#' and two quotes, so either
    // character can be tried as the enclosing one. Row 0 gives Nr #0 "x", which becomes "Nr #0
    // ""x""" when enclosed in quotes.
    QString CellText(qsizetype row, int column) const override
    {
        return column == 0 ? QString::number(row) : u"Nr #%1 \"x\""_s.arg(row);
    }

private:
    qsizetype m_Rows;
};

// m_Strings and m_Frame come from FrameFixture. Tests of the dialog alone build it over a
// SmallTable; those that need the real list go through the frame and its command.
class CsvExportDialogTest : public ::testing::Test, public FrameFixture
{};

} // namespace

TEST_F(CsvExportDialogTest, ControlsAreNamedByTheirLabels)
{
    // Declared before the dialog, so it is destroyed after it and outlives every read of its
    // cells.
    const SmallTable table(2);
    CsvExportDialog dialog(table, QString(), m_Strings);
    EXPECT_EQ(dialog.windowTitle(), u"Liste als CSV-Datei exportieren"_s);
    for (const QString& label : {kEnclose, kSeparator, kFileName, u"Beispiel"_s}) {
        SCOPED_TRACE(label.toStdString());
        QWidget* field = Named<QWidget>(dialog, label);
        ASSERT_NE(field, nullptr);
        // A field passes only if some QLabel has this very widget as its buddy and shows the same
        // text; a label that merely stands beside it does not count.
        bool hasBuddyLabel = false;
        for (const QLabel* text : dialog.findChildren<QLabel*>())
            hasBuddyLabel |= text->buddy() == field && text->text() == label;
        EXPECT_TRUE(hasBuddyLabel);
    }
    for (const QString& name : {u"Mit Überschrift"_s, u"Durchsuchen …"_s, u"Export"_s, u"Abbrechen"_s}) {
        SCOPED_TRACE(name.toStdString());
        QWidget* control = Named<QWidget>(dialog, name);
        ASSERT_NE(control, nullptr);
        // These controls carry their own text instead of a buddy label, so the name is asked from
        // the accessibility interface, where a screen reader gets it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    EXPECT_TRUE(ButtonOf(dialog, u"Export"_s)->isDefault());
    EXPECT_EQ(ButtonOf(dialog, u"Export"_s)->toolTip(),
              u"Alle Listeneinträge in eine CSV-Datei exportieren"_s);
    const auto* separators = Named<QComboBox>(dialog, kSeparator);
    ASSERT_EQ(separators->count(), 3);
    EXPECT_EQ(separators->itemText(1), u"Tabulator"_s);
    // The example test types "|" as separator, which a box with fixed choices could not take.
    EXPECT_TRUE(separators->isEditable());

    // The last frame of picture 114, at the right.
    auto* picture = dialog.findChild<PictureLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->IsEmpty());
    EXPECT_EQ(picture->Frame(), 15);
    EXPECT_EQ(picture->PictureAlignment(), PictureLabel::AlignRight);
    const QImage strip(u":/pictures/114.png"_s);
    // Checks that frame 15 really lies within the strip. A picture that could not be loaded has an
    // empty rectangle, which contains nothing, so that fails here as well.
    EXPECT_TRUE(strip.rect().contains(PictureLabel::SourceRect(strip.size(), 15)));
}

// Each case opens a new dialog, sets enclosing character, separator and header box as a user
// would, and compares the whole example text. Lines are joined by a line feed, with none after the
// last.
TEST_F(CsvExportDialogTest, ExampleFollowsTheOptions)
{
    struct Case
    {
        const char* what;
        qsizetype rows;
        QString enclose;
        QString separator;
        bool header;
        QString expected;
    };
    // The example stops after five data rows, and the header does not count: ten rows give six
    // lines with it and five without. For " #ab" the leading blank is skipped and '#' taken, so
    // the '#' inside the cell is doubled, while the quotes, now ordinary characters, stay single:
    // #Nr ##0 "x"#. With no enclosing character nothing is doubled at all.
    const Case cases[] = {
        {"defaults, two rows: header and both rows", 2, u"\""_s, u"Semikolon (;)"_s, true,
         u"\"Nr\";\"Text\"\n\"0\";\"Nr #0 \"\"x\"\"\"\n\"1\";\"Nr #1 \"\"x\"\"\""_s},
        {"ten rows: the header and five rows", 10, u"\""_s, u"Komma (,)"_s, true,
         u"\"Nr\",\"Text\"\n\"0\",\"Nr #0 \"\"x\"\"\"\n\"1\",\"Nr #1 \"\"x\"\"\"\n\"2\",\"Nr #2 \"\"x\"\"\"\n"
         u"\"3\",\"Nr #3 \"\"x\"\"\"\n\"4\",\"Nr #4 \"\"x\"\"\""_s},
        {"without header: rows 0 to 4", 10, QString(), u"|"_s, false,
         u"0|Nr #0 \"x\"\n1|Nr #1 \"x\"\n2|Nr #2 \"x\"\n3|Nr #3 \"x\"\n4|Nr #4 \"x\""_s},
        {"only the first character encloses", 1, u" #ab"_s, u"Semikolon (;)"_s, false,
         u"#0#;#Nr ##0 \"x\"#"_s},
        // "Nr" ends in column 2, so the tab runs to column 8; "0" in column 1.
        {"tabs shown as blanks to multiples of eight", 1, QString(), u"Tabulator"_s, true,
         u"Nr      Text\n0       Nr #0 \"x\""_s},
        {"no separator", 1, QString(), QString(), false, u"0Nr #0 \"x\""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallTable table(c.rows);
        CsvExportDialog dialog(table, QString(), m_Strings);
        Named<QLineEdit>(dialog, kEnclose)->setText(c.enclose);
        auto* separator = Named<QComboBox>(dialog, kSeparator);
        // findText gives -1 for a text that is not in the list. Such a separator is typed into the
        // edit field instead, so both ways of choosing one are covered.
        const int item = separator->findText(c.separator);
        if (item >= 0)
            separator->setCurrentIndex(item);
        else
            separator->setEditText(c.separator);
        // A click toggles, so this relies on the box being ticked when the dialog opens; the new
        // dialog per case guarantees that no earlier click carries over.
        if (!c.header)
            Named<QCheckBox>(dialog, u"Mit Überschrift"_s)->click();
        // Read with no turn of the event loop in between, so the example has to follow the options
        // at once.
        EXPECT_EQ(dialog.ExampleText(), c.expected);
    }
}

TEST_F(CsvExportDialogTest, TabsExpandToTheNextMultipleOfEight)
{
    // Columns count from 0 and a tab always advances by at least one. After seven characters it
    // fills one blank up to column 8; after eight it already stands on a stop and fills eight more
    // up to 16. In "a\t\tb" the tabs give 7 and 8 blanks, 15 together.
    EXPECT_EQ(TextLinesView::ExpandTabs(u"\t"), u"        "_s);
    EXPECT_EQ(TextLinesView::ExpandTabs(u"1234567\tx"), u"1234567 x"_s);
    EXPECT_EQ(TextLinesView::ExpandTabs(u"12345678\tx"), u"12345678        x"_s);
    EXPECT_EQ(TextLinesView::ExpandTabs(u"a\t\tb"), u"a               b"_s);
}

TEST_F(CsvExportDialogTest, CommandExportsTheListInItsOnScreenColumnOrder)
{
    // The second name holds the separator and the quotes, so the exported file is read back
    // correctly only if the cell is enclosed and its quotes are doubled: "a;""c"".mkv".
    const QString project = WriteProject(u"liste.pkat"_s, {{u"b.mp4"_s, 5000}, {u"a;\"c\".mkv"_s, 7000}});
    ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(project));
    CatalogueView& view = m_Frame->View();
    ASSERT_EQ(view.RowCount(), 2);
    // The user drags "Länge" (column 3) to the front.
    view.horizontalHeader()->moveSection(view.horizontalHeader()->visualIndex(3), 0);

    const QString target = Path(u"liste.csv"_s);
    // Has to exist before the export runs, so that the closing message is answered with OK and its
    // text recorded.
    BoxAnswerer answerer(u"OK"_s);
    // Set up before Execute, because the command shows the dialog modally and the test gets
    // control back only once it is closed. The click on "Abbrechen" after the export does that.
    WhenModal<CsvExportDialog> act([&target](CsvExportDialog& dialog) {
        Named<QLineEdit>(dialog, kFileName)->setText(target);
        ButtonOf(dialog, u"Export"_s)->click();
        ButtonOf(dialog, u"Abbrechen"_s)->click();
    });
    m_Frame->Commands().Execute(CommandIds::kExportCsv);
    ASSERT_TRUE(act.Seen());
    EXPECT_EQ(answerer.Texts(), QStringList{u"Fertig"_s});

    QString error;
    const auto rows = ReadCsvWithPython(target, u';', u'"', error);
    ASSERT_TRUE(rows) << error.toStdString();
    ASSERT_EQ(rows->size(), 3);
    QStringList header;
    // The expected header follows the view from left to right, translating each visual position to
    // its logical column: position 0 gives 3, position 1 gives 0.
    for (int visual = 0; visual < ListColumns::kCount; ++visual)
        header.append(ListColumns::Header(view.horizontalHeader()->logicalIndex(visual)));
    EXPECT_EQ(rows->at(0), header);
    // The loop above would agree with the view even if the move had done nothing; this fixed
    // column shows that the order really changed.
    EXPECT_EQ(rows->at(0).at(0), ListColumns::Header(3));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        // Each line as the list shows it: the length first, then the file name.
        EXPECT_EQ(rows->at(row + 1).at(0), view.model()->index(row, 3).data().toString());
        EXPECT_EQ(rows->at(row + 1).at(1), view.model()->index(row, 0).data().toString());
    }
    // Starts as true so that the check below passes only if the reader has actually reported a
    // missing byte order mark. The file is UTF-16 little endian without one.
    bool hadBom = true;
    EXPECT_TRUE(ReadUtf16Le(target, &hadBom).startsWith(u'"' + ListColumns::Header(3)));
    EXPECT_FALSE(hadBom);
}

// "Eigene Texte mitexportieren" adds the user's texts after the list's columns; off, the export keeps
// the thirteen columns. Texts with line breaks, separators and quotes come back exactly.
TEST_F(CsvExportDialogTest, OwnTextsAreExportedOnlyWhenTicked)
{
    const QString project = WriteProject(u"texte.pkat"_s, {{u"a.mp4"_s, 5000}});
    ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(project));
    // A reference to the entry inside the open document, not a copy: the texts set here are what
    // the export finds, without saving the project first.
    CatalogueEntry& entry = *m_Frame->Document().DisplayedList()[0];
    entry.m_Beschreibung = u"Hochzeit; \"Tanz\"\r\nzweite Zeile"_s;
    entry.m_Personen = u"Anna\r\nJonas"_s;
    entry.m_Orte = u"Prerow, Ostsee"_s;
    entry.m_Herkunft = CatalogueEntry::gekaufterFilm;
    // Scene times are in milliseconds: 65000 is 00:01:05 and 100000 is 00:01:40. The scene with -1
    // for both has no times and is exported as its text alone.
    entry.m_Szenen = {Scene{65000, 100000, u"Anschnitt der Torte"_s}, Scene{-1, -1, u"Abschied"_s}};

    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick);
        // One file per pass, so the second check cannot read what the first pass wrote.
        const QString target = Path(tick ? u"mit.csv"_s : u"ohne.csv"_s);
        BoxAnswerer answerer(u"OK"_s);
        WhenModal<CsvExportDialog> act([&](CsvExportDialog& dialog) {
            auto* box = Named<QCheckBox>(dialog, u"Eigene Texte mitexportieren"_s);
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isChecked()) << "off by default";
            box->setChecked(tick);
            // The example must show the added columns as soon as the box is ticked, before
            // anything is written.
            EXPECT_EQ(dialog.ExampleText().contains(u"Anschnitt der Torte"_s), tick);
            Named<QLineEdit>(dialog, kFileName)->setText(target);
            ButtonOf(dialog, u"Export"_s)->click();
            ButtonOf(dialog, u"Abbrechen"_s)->click();
        });
        m_Frame->Commands().Execute(CommandIds::kExportCsv);
        ASSERT_TRUE(act.Seen());

        QString error;
        const auto rows = ReadCsvWithPython(target, u';', u'"', error);
        ASSERT_TRUE(rows) << error.toStdString();
        // Still just the header and one entry, although several cells contain line breaks: inside
        // the enclosing characters a break does not end the row.
        ASSERT_EQ(rows->size(), 2);
        if (!tick) {
            EXPECT_EQ(rows->at(0).size(), ListColumns::kCount);
            continue;
        }
        ASSERT_EQ(rows->at(0).size(), ListColumns::kCount + 5);
        EXPECT_EQ(rows->at(0).mid(ListColumns::kCount),
                  (QStringList{u"Beschreibung"_s, u"Personen"_s, u"Orte"_s, u"Herkunft"_s, u"Szenen"_s}));
        // Line breaks typed by the user keep their CR LF, while the scenes are joined by a plain
        // line feed. The origin appears as its readable text, not as the number of the enum value.
        EXPECT_EQ(rows->at(1).mid(ListColumns::kCount),
                  (QStringList{entry.m_Beschreibung, entry.m_Personen, entry.m_Orte, u"gekaufter Film"_s,
                               u"00:01:05–00:01:40 Anschnitt der Torte\nAbschied"_s}));
    }
}

TEST_F(CsvExportDialogTest, RefusedFileNamesLeaveEverythingAsItWas)
{
    const QString project = WriteProject(u"liste.pkat"_s, {{u"b.mp4"_s, 5000}});
    // Taken before any attempt and compared after each one, so a refusal that had already opened
    // the project for writing would show up.
    const QByteArray projectBytes = ReadAll(project);
    QFile blocker(Path(u"datei.txt"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The link has another name but leads to the same file, so comparing the path as text would
    // not be enough to protect the project.
    ASSERT_TRUE(QFile::link(project, Path(u"verweis.pkat"_s)));

    struct Case
    {
        QString fileName;
        QString message;
    };
    // A name of blanks only counts as empty. The other messages quote the name as it was entered,
    // so the link is reported under its own path and not under that of the project.
    const Case cases[] = {
        {QString(), u"Dateiname ist leer"_s},
        {u"   "_s, u"Dateiname ist leer"_s},
        {project,
         u"„%1“ ist die Projektdatei selbst; bitte einen anderen Namen für die CSV-Datei wählen."_s.arg(
             project)},
        {Path(u"verweis.pkat"_s),
         u"„%1“ ist die Projektdatei selbst; bitte einen anderen Namen für die CSV-Datei wählen."_s.arg(
             Path(u"verweis.pkat"_s))},
        // Below a regular file no file can be made, whoever runs the test.
        {Path(u"datei.txt/liste.csv"_s),
         u"„%1“: Datei kann nicht angelegt werden."_s.arg(Path(u"datei.txt/liste.csv"_s))},
    };
    const SmallTable table(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        // New for each case, so that the count below means exactly one box for this attempt.
        BoxAnswerer answerer(u"OK"_s);
        CsvExportDialog dialog(table, project, m_Strings);
        Named<QLineEdit>(dialog, kFileName)->setText(c.fileName);
        // Called directly on a dialog that is never shown; false tells that nothing was exported.
        EXPECT_FALSE(dialog.Export());
        ASSERT_EQ(answerer.Texts().size(), 1);
        // The system's reason may follow on a line of its own.
        EXPECT_EQ(answerer.Texts().constFirst().section(u'\n', 0, 0), c.message);
        EXPECT_EQ(ReadAll(project), projectBytes);
    }
    EXPECT_FALSE(QFileInfo::exists(Path(u"datei.txt/liste.csv"_s)));
}
