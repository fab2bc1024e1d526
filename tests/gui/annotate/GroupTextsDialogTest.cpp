// The group-texts dialog as a person meets it: what its fields and origins show for the marked
// entries, what typing, the calendar and "Anzeigen …" put into them, and what "OK" and "Abbrechen"
// leave in the entries and the document.
#include "gui/annotate/GroupTextsDialog.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/TextForms.h"
#include "gui/annotate/GroupGeneralPage.h"
#include "gui/annotate/GroupOriginPage.h"
#include "gui/annotate/GroupValuesDialog.h"
#include "gui/annotate/MixedValueEdit.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/PictureLabel.h"
#include "gui/kit/StringTable.h"
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"
#include "support/CalendarAnswerer.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QAccessible>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Readable texts in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Field = GroupTexts::Field;

// Drives the group-texts dialog through its real controls. Entries builds the marked entries from
// short rows, Open shows the dialog on them, and the tests find fields and buttons by the names a
// screen reader would announce, type or click, and then look at the entries, the document's
// modified flag and the dialog's result. Snapshot records the entries before and after, to prove
// what did not change. Tests that type need the window to be active first. Calendars and boxes are
// answered by helper objects that have to exist before the click that opens them.
const QString kHinzufuegen = u"Hinzufügen (der neu eingegebene Text wird zum bereits vorhandenen Text "
                             u"hinzugefügt; getrennt durch Leerzeichen oder neue Zeile)"_s;

// One marked entry's group fields; the date as typed ("" for none).
struct Row
{
    // The tests fill rows by position, so {{}, u"anna"_s} sets the persons. A new member in
    // between would shift the values of the tables below.
    QString beschreibung{}, personen{}, orte{}, datum{};
    quint8 herkunft = 0;
};

QRadioButton* RadioOf(const QWidget& dialog, const QString& label)
{
    // The whole label has to match, not just its beginning. No match gives nullptr, which the
    // calls that click at once do not check.
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == label)
            return button;
    }
    return nullptr;
}

// The edit a screen reader announces under `name`.
QWidget* FieldNamed(const QWidget& dialog, const QString& name)
{
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // The type is tested as well as the name, because other widgets may carry the same
        // accessible name.
        if ((qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) &&
            widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

QString TextOf(const QWidget* field)
{
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    // The edit gives line breaks as "\n", while the entries hold "\r\n". Expectations on the field
    // and on the entries differ for that reason.
    if (auto* lines = qobject_cast<const QPlainTextEdit*>(field))
        return lines->toPlainText();
    return {};
}

bool IsLightRed(const QWidget* field)
{
    return field->palette().color(QPalette::Base).rgb() == kRotColour;
}

QString NameOf(Field field)
{
    return GroupGeneralPage::FieldName(field);
}

// The field's value in one entry, in the form the dialog shows it.
QString ValueIn(const CatalogueEntry& entry, Field field)
{
    return GroupTexts::ValueOf(entry, field);
}

class GroupTextsDialogTest : public ::testing::Test
{
protected:
    QList<CatalogueEntry*> Entries(const QList<Row>& rows)
    {
        // Drops the entries of the round before and clears the modified flag, so that one fixture
        // serves a whole table. Pointers from an earlier call must no longer be used.
        m_Owner.RemoveAll();
        m_Doc.SetModifiedFlag(false);
        QList<CatalogueEntry*> entries;
        for (const Row& row : rows) {
            auto entry = std::make_unique<CatalogueEntry>();
            entry->m_Beschreibung = row.beschreibung;
            entry->m_Personen = row.personen;
            entry->m_Orte = row.orte;
            // An empty text is not parsed; the entry keeps a default date, which stands for none.
            entry->m_Datum = row.datum.isEmpty() ? OleDate{} : OleDate::Parse(row.datum);
            entry->m_Herkunft = row.herkunft;
            // The plain pointer has to be taken first, because the move in the next line empties
            // the unique_ptr. The list keeps the entries in the same order, so tests can walk
            // m_Owner to see what the dialog wrote.
            entries.append(entry.get());
            m_Owner.Add(std::move(entry));
        }
        return entries;
    }

    // The three entries most tests mark.
    QList<CatalogueEntry*> Three()
    {
        // In all four fields the values differ, so they start light red. The empty second entry
        // shows how adding to nothing works, and the origins 1, 1, 3 are mixed too.
        return Entries({{u"Sommer"_s, u"Berta"_s, u"Rom"_s, u"01.08.2019 10:15"_s, 1},
                        {QString(), QString(), QString(), QString(), 1},
                        {u"Sommer"_s, u"Carl\r\nDora"_s, u"Oslo"_s, u"05.01.2020"_s, 3}});
    }

    std::unique_ptr<GroupTextsDialog> Open(const QList<CatalogueEntry*>& entries)
    {
        auto dialog = std::make_unique<GroupTextsDialog>(m_Doc, entries, m_Strings);
        dialog->show();
        // Fields get the keyboard focus only in an active window, and activation may come later.
        // Tests that type therefore wait for it after this call.
        dialog->activateWindow();
        return dialog;
    }

    // All fields of all entries, to compare before and after.
    QStringList Snapshot() const
    {
        // Per entry: the fields in enum order, then the date with its time, then the origin. The
        // date appears twice because the field's form shows the day alone and would hide a lost
        // time. TypingOneFieldAndOkWritesOnlyThatField computes positions from this layout.
        QStringList values;
        for (const CatalogueEntry* entry : m_Owner) {
            for (int field = 0; field < GroupTexts::fieldCount; ++field)
                values.append(ValueIn(*entry, Field(field)));
            values.append(FormatListDate(entry->m_Datum));
            values.append(QString::number(entry->m_Herkunft));
        }
        return values;
    }

    static void Type(QWidget* field, const QString& text)
    {
        // Key events mark the edit as modified, as a person's typing does. QLineEdit::setText
        // would clear that mark.
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    StringTable m_Strings;
    ProjectDocument m_Doc{[] { return DriveInfoList(); }, nullptr};
    // The entries are not put into the document. The dialog gets them separately, and the tests
    // ask m_Doc only whether it was modified.
    EntryList m_Owner{true};
};

TEST_F(GroupTextsDialogTest, ControlsNamesAndPicture)
{
    GroupTextsDialog dialog(m_Doc, Three(), m_Strings);
    EXPECT_EQ(dialog.windowTitle(), u"Gruppentexte für alle 3 markierten Zeilen"_s);
    auto* titel = dialog.findChild<BannerLabel*>();
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->text(), u"Texte, die nicht in allen markierten Zeilen gleich sind haben einen hellroten "
                             u"Hintergrund.\nTexte, die in allen markierten Zeilen gleich sind haben einen "
                             u"weißen Hintergrund."_s);
    auto* bild = dialog.findChild<PictureLabel*>();
    ASSERT_NE(bild, nullptr);
    EXPECT_FALSE(bild->IsEmpty());
    EXPECT_EQ(bild->PictureAlignment(), PictureLabel::AlignRight);
    // Frame 3 of the strip of 32 × 32 frames.
    const QImage picture(u":/pictures/401.png"_s);
    ASSERT_EQ(picture.height(), 32);
    EXPECT_EQ(bild->Frame(), 3);
    // The chosen frame has to lie inside the picture, or the label would have nothing to draw.
    EXPECT_TRUE(picture.rect().contains(PictureLabel::SourceRect(picture.size(), bild->Frame())));

    // Tabs named by their captions, for the eye and for a screen reader.
    QTabWidget* tabs = dialog.Tabs();
    const QStringList captions{u"Allgemein"_s, u"Optionen"_s, u"Seite 3"_s};
    ASSERT_EQ(tabs->count(), 3);
    // Asks the accessibility interface itself, since a correct tab text alone does not prove what
    // a screen reader is told.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->tabText(i), captions[i]);
        EXPECT_EQ(tabs->widget(i)->accessibleName(), captions[i]);
        ASSERT_NE(bar->child(i), nullptr);
        EXPECT_EQ(bar->child(i)->text(QAccessible::Name), captions[i]);
        EXPECT_EQ(bar->child(i)->role(), QAccessible::PageTab);
    }
    EXPECT_EQ(tabs->currentIndex(), 0);

    // Each field is named by the label beside it.
    for (int index = 0; index < GroupTexts::fieldCount; ++index) {
        const QString name = NameOf(Field(index));
        QWidget* field = FieldNamed(dialog, name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        bool labelled = false;
        // Text and buddy have to belong to the same label: the buddy link is what ties a label to
        // its field.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labelled = labelled || (label->buddy() == field && label->text() == name);
        EXPECT_TRUE(labelled) << name.toStdString();
    }
    EXPECT_NE(qobject_cast<QLineEdit*>(FieldNamed(dialog, u"Beschreibung"_s)), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(FieldNamed(dialog, u"Datum"_s)), nullptr);
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(FieldNamed(dialog, u"Personen"_s)), nullptr);
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(FieldNamed(dialog, u"Orte"_s)), nullptr);

    for (const QString& label : {u"OK"_s, u"Anzeigen …"_s, u"Abbrechen"_s, u"Kalender"_s})
        EXPECT_NE(ButtonOf(dialog, label), nullptr) << label.toStdString();
    EXPECT_TRUE(ButtonOf(dialog, u"OK"_s)->isDefault());
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // A QTabBar creates scroll buttons of its own; they are not the dialog's and are left out.
        if (!qobject_cast<QTabBar*>(button->parentWidget())) {
            EXPECT_EQ(button->accessibleName(), button->text());
        }
    }
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        EXPECT_EQ(group->accessibleName(), group->title());

    QRadioButton* ersetzen =
        RadioOf(dialog, u"Ersetzen (der neu eingegebene Text ersetzt den vorhandenen Text)"_s);
    ASSERT_NE(ersetzen, nullptr);
    EXPECT_TRUE(ersetzen->isChecked());
    ASSERT_NE(RadioOf(dialog, kHinzufuegen), nullptr);
    EXPECT_FALSE(RadioOf(dialog, kHinzufuegen)->isChecked());

    const std::pair<QString, QString> origins[] = {
        {u"unbekannt"_s, u"Die Herkunft des Filmes ist nicht bekannt."_s},
        {u"eigener Film"_s, u"Es ist ein eigener Film."_s},
        {u"aus dem Internet"_s, u"Der Film wurde aus dem Internet heruntergeladen."_s},
        {u"gekaufter Film"_s, u"Der Film wurde auf DVD oder BluRay gekauft."_s},
    };
    for (const auto& [label, tip] : origins) {
        // Looks on the origin page alone, so a button with the same label elsewhere in the dialog
        // would not count.
        QRadioButton* button = RadioOf(*dialog.Seite2(), label);
        ASSERT_NE(button, nullptr) << label.toStdString();
        EXPECT_EQ(button->toolTip(), tip);
    }
    QStringList page3;
    for (const QLabel* label : tabs->widget(2)->findChildren<QLabel*>())
        page3.append(label->text());
    EXPECT_EQ(page3, (QStringList{u"Diese Seite ist für später reserviert."_s, u"Seite 3"_s}));
}

TEST_F(GroupTextsDialogTest, KeyboardReachesEveryControl)
{
    std::unique_ptr<GroupTextsDialog> dialog = Open(Three());
    // Without an active window QApplication::focusWidget() is null, and the loop would stop at its
    // first name.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // The second radio button is not listed: Tab stops once in an exclusive group, at the checked
    // button.
    const QStringList order{
        u"Beschreibung"_s, u"Datum"_s,
        u"Kalender"_s,     u"Personen"_s,
        u"Orte"_s,         u"Ersetzen (der neu eingegebene Text ersetzt den vorhandenen Text)"_s,
        u"OK"_s,           u"Anzeigen …"_s,
        u"Abbrechen"_s};
    for (const QString& name : order) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The check comes before the key, so the first round also proves where the focus starts.
        // Personen and Orte have to pass Tab on, although a QPlainTextEdit normally inserts it as
        // text.
        EXPECT_EQ(focused->accessibleName(), name);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Then the tabs: the arrow key opens the next page.
    QWidget* bar = QApplication::focusWidget();
    EXPECT_EQ(bar, dialog->Tabs()->tabBar());
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(dialog->Tabs()->currentIndex(), 1);
}

struct ShownCase
{
    // One table row: the field under test with its values in the marked entries. The other fields
    // must stay empty in all rows, because the loop expects them to be shown empty and white.
    const char* name;
    Field field;
    QList<Row> rows;
    QString shown;
    bool red;
};

TEST_F(GroupTextsDialogTest, FieldsShowTheSharedValueOrLightRed)
{
    // Values are shared only if they match exactly, so "anna" and "Anna" differ, and an empty
    // value differs from a filled one. Dates are compared as the field shows them: 09:00 and 18:30
    // on one day count as the same.
    const ShownCase cases[] = {
        {"a, a, a", Field::beschreibung, {{u"a"_s}, {u"a"_s}, {u"a"_s}}, u"a"_s, false},
        {"a, b, a", Field::beschreibung, {{u"a"_s}, {u"b"_s}, {u"a"_s}}, QString(), true},
        {"empty and x", Field::beschreibung, {{QString()}, {u"x"_s}}, QString(), true},
        {"shared persons on two lines",
         Field::personen,
         {{{}, u"Carl\r\nDora"_s}, {{}, u"Carl\r\nDora"_s}},
         u"Carl\nDora"_s,
         false},
        {"persons differ in case", Field::personen, {{{}, u"anna"_s}, {{}, u"Anna"_s}}, QString(), true},
        {"places", Field::orte, {{{}, {}, u"Rom"_s}, {{}, {}, u"Oslo"_s}}, QString(), true},
        {"same day, other hours",
         Field::datum,
         {{{}, {}, {}, u"14.07.2020 09:00"_s}, {{}, {}, {}, u"14.07.2020 18:30"_s}},
         u"14.07.2020"_s,
         false},
        {"a day and none", Field::datum, {{{}, {}, {}, u"14.07.2020"_s}, {}}, QString(), true},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GroupTextsDialog> dialog = Open(Entries(c.rows));
        for (int index = 0; index < GroupTexts::fieldCount; ++index) {
            const Field field = Field(index);
            SCOPED_TRACE(NameOf(field).toStdString());
            QWidget* edit = FieldNamed(*dialog, NameOf(field));
            ASSERT_NE(edit, nullptr);
            // The fields the case does not fill are empty in every entry: shared and white.
            EXPECT_EQ(TextOf(edit), field == c.field ? c.shown : QString());
            EXPECT_EQ(IsLightRed(edit), field == c.field && c.red);
        }
        // Filling is no change: "OK" writes nothing.
        const QStringList before = Snapshot();
        ButtonOf(*dialog, u"OK"_s)->click();
        // Two things could go wrong here: a mixed field's empty text could be written over "a" and
        // "b", or a shared day over the times 09:00 and 18:30. The snapshot would show both.
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(m_Doc.IsModified());
    }
}

TEST_F(GroupTextsDialogTest, LightRedStaysAfterTyping)
{
    std::unique_ptr<GroupTextsDialog> dialog = Open(Entries({{u"a"_s}, {u"b"_s}}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QWidget* field = FieldNamed(*dialog, u"Beschreibung"_s);
    Type(field, u"neu"_s);
    EXPECT_EQ(TextOf(field), u"neu"_s);
    // The colour tells that the entries differ, not what was typed. The entries are unchanged
    // until "OK", so the mark stays.
    EXPECT_TRUE(IsLightRed(field));
}

struct TypingCase
{
    const char* name;
    bool hinzufuegen;
    Field field;
    QString typed;        // "\n" is the Enter key
    QStringList expected; // the field in each of the three entries afterwards
};

TEST_F(GroupTextsDialogTest, TypingOneFieldAndOkWritesOnlyThatField)
{
    // Adding joins a single-line text with a blank and a multi-line one with a line break:
    // "Sommer" and "Urlaub" give "Sommer Urlaub", "Berta" and "Anna" become two lines. An empty
    // entry takes the new text without a separator. A date cannot be extended, so it is replaced
    // in either mode.
    const TypingCase cases[] = {
        {"Ersetzen, places", false, Field::orte, u"Berlin"_s, {u"Berlin"_s, u"Berlin"_s, u"Berlin"_s}},
        {"Ersetzen, persons on two lines",
         false,
         Field::personen,
         u"Anna\nBob"_s,
         {u"Anna\r\nBob"_s, u"Anna\r\nBob"_s, u"Anna\r\nBob"_s}},
        {"Hinzufügen, description",
         true,
         Field::beschreibung,
         u"Urlaub"_s,
         {u"Sommer Urlaub"_s, u"Urlaub"_s, u"Sommer Urlaub"_s}},
        {"Hinzufügen, persons",
         true,
         Field::personen,
         u"Anna"_s,
         {u"Berta\r\nAnna"_s, u"Anna"_s, u"Carl\r\nDora\r\nAnna"_s}},
        {"Hinzufügen, date replaces",
         true,
         Field::datum,
         u"24.12.2020"_s,
         {u"24.12.2020"_s, u"24.12.2020"_s, u"24.12.2020"_s}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GroupTextsDialog> dialog = Open(Three());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        const QStringList before = Snapshot();
        // Nothing is clicked for the other mode, so those cases also prove that replacing is the
        // preset.
        if (c.hinzufuegen)
            RadioOf(*dialog, kHinzufuegen)->click();
        EXPECT_EQ(dialog->Mode(), c.hinzufuegen ? GroupTexts::Mode::hinzufuegen : GroupTexts::Mode::ersetzen);
        QWidget* field = FieldNamed(*dialog, NameOf(c.field));
        const QStringList lines = c.typed.split(u'\n');
        // Return is sent between two lines and not after the last, so "Anna\nBob" needs one. The
        // entries then hold it as "\r\n".
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(field, Qt::Key_Return);
            Type(field, lines[i]);
        }
        ButtonOf(*dialog, u"OK"_s)->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->Changed());
        EXPECT_TRUE(m_Doc.IsModified());

        QStringList written;
        for (const CatalogueEntry* entry : m_Owner)
            written.append(ValueIn(*entry, c.field));
        EXPECT_EQ(written, c.expected);
        // Everything else as it was: compare the snapshot with the field put back.
        QStringList after = Snapshot();
        // The two extra places are the date with its time, at offset fieldCount, and the origin
        // behind it.
        const qsizetype perEntry = GroupTexts::fieldCount + 2;
        for (qsizetype entry = 0; entry < 3; ++entry) {
            after[entry * perEntry + c.field] = before[entry * perEntry + c.field];
            // A new date changes two places of the snapshot, so the second has to be put back as
            // well.
            if (c.field == Field::datum) {
                after[entry * perEntry + GroupTexts::fieldCount] =
                    before[entry * perEntry + GroupTexts::fieldCount];
                // The field takes no time, so the typed day is stored as midnight.
                EXPECT_EQ(FormatListDate(m_Owner[entry]->m_Datum), u"24.12.2020 00.00.00"_s);
            }
        }
        EXPECT_EQ(after, before);
    }
}

TEST_F(GroupTextsDialogTest, CalendarFillsTheDate)
{
    // The same day with and without a time, so the field opens with a shared date that the
    // calendar can start from.
    std::unique_ptr<GroupTextsDialog> dialog =
        Open(Entries({{{}, {}, {}, u"29.02.2012"_s}, {{}, {}, {}, u"29.02.2012 8:00"_s}}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QWidget* date = FieldNamed(*dialog, u"Datum"_s);
    // Has to exist before the click: the test expects the day to be chosen as soon as click()
    // returns.
    CalendarAnswerer answerer(QDate(2012, 3, 5));
    ButtonOf(*dialog, u"Kalender"_s)->click();

    EXPECT_EQ(answerer.m_Opened, 1);
    EXPECT_EQ(answerer.m_Text, u"29.02.2012"_s);
    // The calendar is placed by the date field's rectangle in screen coordinates, not by the
    // button that opened it.
    EXPECT_EQ(answerer.m_Anchor, QRect(date->mapToGlobal(QPoint(0, 0)), date->size()));
    EXPECT_EQ(TextOf(date), u"05.03.2012"_s);
    ButtonOf(*dialog, u"OK"_s)->click();
    for (const CatalogueEntry* entry : m_Owner)
        EXPECT_EQ(FormatListDate(entry->m_Datum), u"05.03.2012 00.00.00"_s);
    EXPECT_TRUE(m_Doc.IsModified());
}

struct AnzeigenCase
{
    const char* name;
    Field focused;
    QString caption;
    QStringList listed;
    int pick;      // the row picked, -1 for "Abbrechen"
    QString shown; // the field afterwards
    QStringList written;
};

TEST_F(GroupTextsDialogTest, AnzeigenListsTheFocusedFieldsValues)
{
    // The list leaves out empty values and repeats: four entries give three persons and two days.
    // Persons are sorted without regard to case, so "anna" comes before "Berta". Dates are sorted
    // as text: 02.03.2021 stands before 24.12.2020 although it is the later day. A line break is
    // shown as an arrow, but the picked value keeps the real one.
    const AnzeigenCase cases[] = {
        {"persons, pick the second",
         Field::personen,
         u"Alle Einträge des Feldes Personen"_s,
         {u"anna"_s, u"Berta"_s, u"Carl ↵ Dora"_s},
         1,
         u"Berta"_s,
         {u"Berta"_s, u"Berta"_s, u"Berta"_s, u"Berta"_s}},
        {"persons, a value on two lines",
         Field::personen,
         u"Alle Einträge des Feldes Personen"_s,
         {u"anna"_s, u"Berta"_s, u"Carl ↵ Dora"_s},
         2,
         u"Carl\nDora"_s,
         {u"Carl\r\nDora"_s, u"Carl\r\nDora"_s, u"Carl\r\nDora"_s, u"Carl\r\nDora"_s}},
        {"dates",
         Field::datum,
         u"Alle Einträge des Feldes Datum"_s,
         {u"02.03.2021"_s, u"24.12.2020"_s},
         1,
         u"24.12.2020"_s,
         {u"24.12.2020"_s, u"24.12.2020"_s, u"24.12.2020"_s, u"24.12.2020"_s}},
        {"Abbrechen",
         Field::personen,
         u"Alle Einträge des Feldes Personen"_s,
         {u"anna"_s, u"Berta"_s, u"Carl ↵ Dora"_s},
         -1,
         QString(),
         {u"Berta"_s, u"anna"_s, QString(), u"Carl\r\nDora"_s}},
    };
    for (const AnzeigenCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GroupTextsDialog> dialog = Open(Entries({{{}, u"Berta"_s, {}, u"02.03.2021"_s},
                                                                 {{}, u"anna"_s, {}, u"24.12.2020 20:00"_s},
                                                                 {{}, QString(), {}, u"02.03.2021 8:00"_s},
                                                                 {{}, u"Carl\r\nDora"_s, {}, QString()}}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* field = FieldNamed(*dialog, NameOf(c.focused));
        // The button works on the field that last had the focus, so a click puts it there before
        // the button is used.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));

        QString caption;
        QStringList listed;
        // Neither a row nor the -1 that a list gives for no row, so a hook that never ran cannot
        // pass for an answer.
        int selectedAtOpening = -2;
        BoxAnswerer answerer(c.pick >= 0 ? u"Übernehmen"_s : u"Abbrechen"_s);
        // Caption and rows have to be read while the helper is open, so this is done just before
        // the answering click. ASSERT_NE leaves the lambda alone; the checks after the click still
        // run.
        answerer.m_BeforeClick = [&] {
            auto* helper = qobject_cast<GroupValuesDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(helper, nullptr);
            caption = helper->windowTitle();
            for (int row = 0; row < helper->List()->count(); ++row)
                listed.append(helper->List()->item(row)->text());
            selectedAtOpening = helper->List()->currentRow();
            if (c.pick >= 0)
                helper->List()->setCurrentRow(c.pick);
        };
        ButtonOf(*dialog, u"Anzeigen …"_s)->click();

        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(selectedAtOpening, 0);
        // The persons differ, so the field was empty at first. After "Abbrechen" it must be empty
        // still, not filled with the row that was selected at opening.
        EXPECT_EQ(TextOf(field), c.shown);
        if (c.pick >= 0) {
            EXPECT_EQ(dialog->focusWidget(), field) << "the field takes the focus back";
        }
        ButtonOf(*dialog, u"OK"_s)->click();
        QStringList written;
        for (const CatalogueEntry* entry : m_Owner)
            written.append(ValueIn(*entry, c.focused));
        // A picked value is input like typed text and goes to all four entries, also to the one
        // without a person. After "Abbrechen" the field counts as untouched and "OK" leaves the
        // values alone.
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(m_Doc.IsModified(), c.pick >= 0);
    }
}

TEST_F(GroupTextsDialogTest, HelperWithoutAFieldListsNothing)
{
    // Never filled, so it shows the state that belongs to no focused field.
    GroupValuesDialog helper;
    EXPECT_EQ(helper.windowTitle(), u"Kein geeignetes Feld hatte den Focus"_s);
    for (QPushButton* button : helper.findChildren<QPushButton*>())
        EXPECT_EQ(button->accessibleName(), button->text());
    ASSERT_NE(ButtonOf(helper, u"Abbrechen"_s), nullptr);
    helper.show();
    ButtonOf(helper, u"Übernehmen"_s)->click();
    EXPECT_EQ(helper.result(), QDialog::Accepted);
    EXPECT_EQ(helper.List()->count(), 0);
    // Accepting without a row gives no value at all, which the caller can tell apart from an empty
    // text.
    EXPECT_FALSE(helper.Chosen().has_value());

    // A double click takes the value too.
    GroupValuesDialog picked;
    picked.Fill(u"Alle Einträge des Feldes Orte"_s, {u"Oslo"_s, u"Rom"_s});
    EXPECT_EQ(picked.List()->accessibleName(), u"Alle Einträge des Feldes Orte"_s);
    picked.show();
    // The item's rectangle is useful only once the list has been laid out, so the window has to be
    // exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picked));
    QListWidget* list = picked.List();
    const QPoint rom = list->visualItemRect(list->item(1)).center();
    // Mouse events go to the viewport, and visualItemRect gives positions in its coordinates.
    // Clicks sent to the list itself would be off target.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rom);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rom);
    EXPECT_EQ(picked.result(), QDialog::Accepted);
    EXPECT_EQ(picked.Chosen().value_or(QString()), u"Rom"_s);
}

TEST_F(GroupTextsDialogTest, HelperLayoutFollowsTheSize)
{
    const QSize button(80, 24);
    struct Case
    {
        QSize client;
        GroupValuesDialog::Layout layout;
    };
    // Margins of 5 at the left, top and right, and the buttons on the lower edge. For 300 × 200
    // the list is 300 - 10 = 290 wide, the buttons start at 200 - 24 = 176, and with a gap of 6
    // the list ends at 170, so it is 165 high. The right button starts at 300 - 5 - 80 = 215.
    const Case cases[] = {
        {QSize(300, 200), {QRect(5, 5, 290, 165), QRect(5, 176, 80, 24), QRect(215, 176, 80, 24)}},
        {QSize(400, 350), {QRect(5, 5, 390, 315), QRect(5, 326, 80, 24), QRect(315, 326, 80, 24)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupValuesDialog::ComputeLayout(c.client, button), c.layout);

    GroupValuesDialog helper;
    helper.show();
    helper.resize(420, 330);
    // The resize may take effect later, so the test waits until the list has its new width, 420
    // less the two margins.
    ASSERT_TRUE(QTest::qWaitFor([&helper] { return helper.List()->width() == 410; }));
    const QRect list = helper.List()->geometry();
    EXPECT_EQ(list.topLeft(), QPoint(5, 5));
    QPushButton* uebernehmen = ButtonOf(helper, u"Übernehmen"_s);
    QPushButton* abbrechen = ButtonOf(helper, u"Abbrechen"_s);
    EXPECT_EQ(uebernehmen->geometry().left(), list.left());
    EXPECT_EQ(abbrechen->geometry().right(), list.right());
    // QRect::bottom() is the last row inside the rectangle. One more gives the first row below it,
    // and then comes the gap of 6.
    EXPECT_EQ(uebernehmen->geometry().top(), list.bottom() + 1 + 6);
    EXPECT_EQ(abbrechen->geometry().top(), uebernehmen->geometry().top());
}

struct OriginCase
{
    const char* name;
    QList<quint8> origins;
    QString click; // empty: none
    // Both lists are indexed by origin code, 0 to 3, in the order of the buttons.
    QList<bool> red, checked;
    QList<quint8> written;
    bool modified;
};

TEST_F(GroupTextsDialogTest, OriginsShowTheSharedOneOrLightRed)
{
    // With 1, 1, 3 the buttons 1 and 3 are red and none is checked, so "OK" without a click has
    // nothing to write. A code outside 0 to 3, such as 9, counts as unbekannt: 0 and 9 are
    // therefore shared. Clicking the button that is already checked still writes, and turns the 9
    // into 0.
    const OriginCase cases[] = {
        {"1, 1, 3, then aus dem Internet",
         {1, 1, 3},
         u"aus dem Internet"_s,
         {false, true, false, true},
         {false, false, false, false},
         {2, 2, 2},
         true},
        {"1, 1, 3, nothing clicked",
         {1, 1, 3},
         QString(),
         {false, true, false, true},
         {false, false, false, false},
         {1, 1, 3},
         false},
        {"2, 2, 2",
         {2, 2, 2},
         QString(),
         {false, false, false, false},
         {false, false, true, false},
         {2, 2, 2},
         false},
        {"0 and 9 are both unbekannt, then unbekannt",
         {0, 9},
         u"unbekannt"_s,
         {false, false, false, false},
         {true, false, false, false},
         {0, 0},
         true},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Row> rows;
        for (quint8 origin : c.origins)
            rows.append(Row{{}, {}, {}, {}, origin});
        std::unique_ptr<GroupTextsDialog> dialog = Open(Entries(rows));
        for (int code = 0; code < 4; ++code) {
            QRadioButton* button = dialog->Seite2()->OriginButton(code);
            EXPECT_EQ(button->palette().color(QPalette::Button).rgb() == kRotColour, c.red[code]) << code;
            // The colour in the palette shows only if the button fills its background, so the two
            // have to change together.
            EXPECT_EQ(button->autoFillBackground(), c.red[code]) << code;
            EXPECT_EQ(button->isChecked(), c.checked[code]) << code;
        }
        if (!c.click.isEmpty()) {
            // Brings the origin page to the front, as a person would have to before clicking
            // there.
            dialog->Tabs()->setCurrentIndex(1);
            RadioOf(*dialog, c.click)->click();
        }
        ButtonOf(*dialog, u"OK"_s)->click();
        QList<quint8> written;
        for (const CatalogueEntry* entry : m_Owner)
            written.append(entry->m_Herkunft);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(m_Doc.IsModified(), c.modified);
        // The origin page reports a write on every "OK", so the caller always refreshes.
        EXPECT_TRUE(dialog->Changed());
    }
}

TEST_F(GroupTextsDialogTest, AbbrechenWritesNothing)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Abbrechen");
        std::unique_ptr<GroupTextsDialog> dialog = Open(Three());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        const QStringList before = Snapshot();
        // A valid date goes into all fields, so that nothing but the cancelling can keep the input
        // from being written.
        for (int index = 0; index < GroupTexts::fieldCount; ++index)
            Type(FieldNamed(*dialog, NameOf(Field(index))), u"01.01.2001"_s);
        RadioOf(*dialog, u"gekaufter Film"_s)->click();
        if (escape)
            QTest::keyClick(FieldNamed(*dialog, u"Orte"_s), Qt::Key_Escape);
        else
            ButtonOf(*dialog, u"Abbrechen"_s)->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(dialog->Changed());
        EXPECT_FALSE(m_Doc.IsModified());
    }
}

TEST_F(GroupTextsDialogTest, EnterInASingleLineFieldIsOk)
{
    struct Case
    {
        const char* field;
        bool closes;
    };
    // Return ends the dialog from a single-line field but belongs to the text in Personen and
    // Orte.
    const Case cases[] = {{"Beschreibung", true}, {"Datum", true}, {"Personen", false}, {"Orte", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::unique_ptr<GroupTextsDialog> dialog = Open(Three());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* field = FieldNamed(*dialog, QString::fromUtf8(c.field));
        // One text serves all four fields; in the date field it has to be acceptable without
        // leading zeros, or "OK" would be refused.
        Type(field, u"1.1.2001"_s);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dialog->isVisible(), !c.closes);
        if (c.closes) {
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_TRUE(m_Doc.IsModified());
        } else {
            EXPECT_EQ(TextOf(field), u"1.1.2001\n"_s) << "Enter makes a new line";
            EXPECT_FALSE(m_Doc.IsModified());
        }
    }
}

TEST_F(GroupTextsDialogTest, WrongDateKeepsTheDialogOpenAndWritesNothing)
{
    std::unique_ptr<GroupTextsDialog> dialog = Open(Three());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    const QStringList before = Snapshot();
    QWidget* date = FieldNamed(*dialog, u"Datum"_s);
    Type(FieldNamed(*dialog, u"Beschreibung"_s), u"Neu"_s);
    // Well formed, but there is no such day, so a check of the form alone would let it through.
    Type(date, u"31.02.2020"_s);
    // Leaves the page with the date on purpose. That the first page is in front after the refusal
    // then proves that the dialog went back to it.
    dialog->Tabs()->setCurrentIndex(1);
    RadioOf(*dialog, u"unbekannt"_s)->click();
    {
        BoxAnswerer answerer(u"OK"_s);
        ButtonOf(*dialog, u"OK"_s)->click();
        // Exactly one box: the refusal must not be repeated for each of the three entries.
        ASSERT_EQ(answerer.m_Seen.size(), 1);
        EXPECT_EQ(answerer.m_Seen[0].text,
                  u"Das eingegebene Datum ist falsch.\nDas richtige Format ist dd.mm.jjjj"_s);
        EXPECT_EQ(answerer.m_Seen[0].buttons, QStringList{u"OK"_s});
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Tabs()->currentIndex(), 0);
    // The offscreen platform leaves no window active after a modal box; a desktop gives the focus back
    // to the dialog's focus widget.
    EXPECT_EQ(dialog->focusWidget(), date);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_TRUE(date->hasFocus());
    // Description and origin were valid, yet neither may be written. The date has to be checked
    // before the first entry is touched.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(m_Doc.IsModified());
    EXPECT_FALSE(dialog->Changed());

    // An empty date is a deliberate choice: it clears the dates.
    qobject_cast<QLineEdit*>(date)->clear();
    ButtonOf(*dialog, u"OK"_s)->click();
    EXPECT_FALSE(dialog->isVisible());
    for (const CatalogueEntry* entry : m_Owner) {
        EXPECT_TRUE(entry->m_Datum.IsEmpty());
        // A cleared date is an empty but valid one, not the mark of a failed conversion.
        EXPECT_EQ(entry->m_Datum.m_status, OleDate::valid);
        // The text typed before the refusal is still in the dialog and is written now, and so is
        // the origin.
        EXPECT_EQ(entry->m_Beschreibung, u"Neu"_s);
        EXPECT_EQ(entry->m_Herkunft, 0);
    }
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(GroupTextsDialogTest, AnzeigenWithoutAFocusedFieldListsNothing)
{
    // Focus never reached a field: the dialog is not shown as the active window.
    GroupTextsDialog dialog(m_Doc, Three(), m_Strings);
    EXPECT_FALSE(dialog.Seite1()->LastFocused().has_value());
    QString caption;
    // Starts at -1, so that the 0 expected below can only come from the helper's list.
    int rows = -1;
    BoxAnswerer answerer(u"Übernehmen"_s);
    answerer.m_BeforeClick = [&] {
        auto* helper = qobject_cast<GroupValuesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(helper, nullptr);
        caption = helper->windowTitle();
        rows = helper->List()->count();
    };
    ButtonOf(dialog, u"Anzeigen …"_s)->click();
    EXPECT_EQ(caption, u"Kein geeignetes Feld hatte den Focus"_s);
    EXPECT_EQ(rows, 0);
    // The helper was accepted without a value. That must not mark a field as modified, or a later
    // "OK" could write empty texts into the entries.
    for (int index = 0; index < GroupTexts::fieldCount; ++index) {
        auto* field = FieldNamed(dialog, NameOf(Field(index)));
        if (auto* line = qobject_cast<QLineEdit*>(field))
            EXPECT_FALSE(line->isModified());
        else
            EXPECT_FALSE(qobject_cast<QPlainTextEdit*>(field)->document()->isModified());
    }
}

} // namespace
