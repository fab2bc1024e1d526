// The dialog that replaces texts in the marked entries, and its combo boxes of offered texts.
#include "support/BoxAnswerer.h"

#include "core/catalogue/ProjectDocument.h"
#include "gui/annotate/MultiLineComboBox.h"
#include "gui/annotate/ReplaceDialog.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/StringTable.h"
#include "support/ButtonOf.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Written out in full, so any change to the wording shows up here. `\n` breaks the banner into
// three lines, while `\\n` stays a backslash and an n, the two characters the user is to type for
// a line break.
const QString kTitle =
    u"Es werden alle alten Texte der markierten Zeilen aus dem angegebenen Bereich durch die "
    u"neuen Texte ersetzt.\nGroß- und Kleinschreibung wird NICHT berücksichtigt.\nNeue Zeile "
    u"wird durch \\n dargestellt."_s;
const QString kAreaLabel = u"Aus welchem Bereich sollen die Texte ersetzt werden?"_s;

QString AccessibleName(QWidget* widget)
{
    // Null when Qt has no accessible interface for the widget. The empty name then fails the
    // comparison with a label instead of crashing the test.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// What a screen reader names a field by: the name of the label that labels it. (On Linux a combo
// box reports its text as its own name and its label through this relation.)
QString LabelledBy(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return {};
    // Each relation is a pair of the related interface and the kind of relation. Only the first
    // label counts, so a field with two labels would be judged by one of them.
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
}

// Reads the items as the list shows them. Compared with `Texts()`, this proves that the box's own
// list and its visible items agree.
QStringList ItemTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

// A document whose marked entries are made by the test; two drives are mounted.
class ReplaceDialogTest : public ::testing::Test
{
protected:
    // The lambda reads `m_Drives` at the time of the call and not a copy taken here. It holds
    // `this`, so the document must not outlive the fixture, which as a member it does not.
    ReplaceDialogTest() : m_Doc([this] { return m_Drives; }, nullptr) {}

    // The master list takes over the entry while `m_Marked` only points to it. The reference is
    // taken before the move because `entry` is null afterwards.
    CatalogueEntry& AddEntry(const QString& description, quint32 serial = 0)
    {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Beschreibung = description;
        entry->m_Personen = u"Person "_s + description;
        entry->m_VolumeSerial = serial;
        CatalogueEntry& added = *entry;
        m_Doc.MasterList().Add(std::move(entry));
        m_Marked.append(&added);
        return added;
    }

    // The three entries cover the cases the tests need: a word in two spellings and twice in one
    // text, a line break, and a text without the word. Serial 1234 belongs to a mounted drive and
    // 777 to none.
    void AddThree()
    {
        AddEntry(u"Urlaub am Meer"_s, 1234);
        AddEntry(u"URLAUB, urlaub\r\nzweite Zeile"_s, 777);
        AddEntry(u"Arbeit"_s, 1234);
    }

    // Gives the stored texts in the order of marking, with real line breaks and not the `\\n` that
    // the boxes show.
    QStringList Descriptions() const
    {
        QStringList texts;
        for (const CatalogueEntry* entry : m_Marked)
            texts.append(entry->m_Beschreibung);
        return texts;
    }

    // Shows the dialog without running it modally, so the test keeps control. Entries have to be
    // marked first, since the title's count and the offered texts are made from them.
    std::unique_ptr<ReplaceDialog> Open()
    {
        auto dialog = std::make_unique<ReplaceDialog>(m_Doc, m_Marked, m_Strings);
        dialog->show();
        return dialog;
    }

    // Finds a box as a screen reader would name it. As a reference cannot be null, a missing box
    // throws, which ends the test as failed with the name looked for.
    static MultiLineComboBox& Box(const ReplaceDialog& dialog, const QString& name)
    {
        for (MultiLineComboBox* box : dialog.findChildren<MultiLineComboBox*>()) {
            if (box->accessibleName() == name)
                return *box;
        }
        throw std::runtime_error("no box " + name.toStdString());
    }
    static MultiLineComboBox& Alt(const ReplaceDialog& dialog) { return Box(dialog, u"Alte Texte"_s); }
    static MultiLineComboBox& Neu(const ReplaceDialog& dialog) { return Box(dialog, u"Ersetzen durch"_s); }
    static QComboBox& Area(const ReplaceDialog& dialog)
    {
        // The search for QComboBox also finds the boxes of offered texts, which derive from it.
        // The area list is the one left when those are skipped.
        for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
            if (!qobject_cast<MultiLineComboBox*>(box))
                return *box;
        }
        throw std::runtime_error("no area list");
    }

    StringTable m_Strings;
    // Must stay declared before `m_Doc`, so that the drives exist as long as the document that
    // asks for them.
    DriveInfoList m_Drives{{u"/media/anna/STICK/"_s, 1234u}, {u"/"_s, 42u}};
    ProjectDocument m_Doc;
    // Does not own the entries: each pointer is valid only while the entry is in the document's
    // master list.
    QList<CatalogueEntry*> m_Marked;
};

} // namespace

TEST_F(ReplaceDialogTest, ControlsLabelsAndNames)
{
    AddThree();
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), u"Texte ersetzen für alle 3 markierten Zeilen"_s);
    auto* titel = dialog->findChild<BannerLabel*>();
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->text(), kTitle);

    QComboBox& area = Area(*dialog);
    EXPECT_EQ(ItemTexts(area), (QStringList{u"Beschreibung"_s, u"Personen"_s, u"Orte"_s, u"Verzeichnis"_s,
                                            u"Seriennummer"_s}));
    EXPECT_EQ(area.currentText(), u"Beschreibung"_s);

    auto* compact = dialog->findChild<QCheckBox*>();
    ASSERT_NE(compact, nullptr);
    EXPECT_EQ(compact->text(), u"Kompakte ComboBox"_s);
    EXPECT_TRUE(compact->isChecked());
    EXPECT_EQ(compact->toolTip(), u"Die Liste der Comboboxen wird kompakt dargestellt."_s);
    EXPECT_TRUE(Alt(*dialog).IsCompact());
    EXPECT_TRUE(Neu(*dialog).IsCompact());

    // Each field is named by the label beside it, as a screen reader reads it.
    struct Field
    {
        QWidget* control;
        QString label;
    };
    const Field fields[] = {{&area, kAreaLabel},
                            {&Alt(*dialog), u"Alte Texte"_s},
                            {&Neu(*dialog), u"Ersetzen durch"_s},
                            {compact, u"Kompakte ComboBox"_s}};
    for (const Field& field : fields) {
        EXPECT_EQ(field.control->accessibleName(), field.label);
        if (qobject_cast<QComboBox*>(field.control)) {
            EXPECT_EQ(LabelledBy(field.control), field.label);
        } else {
            EXPECT_EQ(AccessibleName(field.control), field.label);
        }
    }
    // The banner explains the whole dialog and belongs to no field, so it is left out. Each other
    // label must have a buddy, and that buddy must carry the label's text as its name.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label != titel) {
            ASSERT_NE(label->buddy(), nullptr) << label->text().toStdString();
            EXPECT_EQ(label->buddy()->accessibleName(), label->text());
        }
    }

    QPushButton* ersetzen = ButtonOf(*dialog, u"Ersetzen"_s);
    ASSERT_NE(ersetzen, nullptr);
    // Enter in a text box relies on this: the dialog passes the key on to its default button.
    EXPECT_TRUE(ersetzen->isDefault());
    ASSERT_NE(ButtonOf(*dialog, u"Abbrechen"_s), nullptr);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        EXPECT_EQ(button->accessibleName(), button->text());
        EXPECT_EQ(AccessibleName(button), button->text());
    }
}

TEST_F(ReplaceDialogTest, OpeningOffersTheDescriptions)
{
    AddThree();
    AddEntry(u"  Arbeit "_s);
    AddEntry(QString());
    auto dialog = Open();
    // Five entries give four items. "  Arbeit " counts as the "Arbeit" already there once its
    // outer blanks are gone, and the empty description adds nothing to the empty item at the top.
    // The order is that of the entries, not alphabetical.
    const QStringList offered{u""_s, u"Urlaub am Meer"_s, u"URLAUB, urlaub\\nzweite Zeile"_s, u"Arbeit"_s};
    for (MultiLineComboBox* box : {&Alt(*dialog), &Neu(*dialog)}) {
        EXPECT_EQ(QStringList(box->Texts()), offered);
        EXPECT_EQ(ItemTexts(*box), offered) << "line breaks show as \\n";
        EXPECT_EQ(box->currentIndex(), 0);
        EXPECT_EQ(box->currentText(), QString());
    }
}

TEST_F(ReplaceDialogTest, ChoosingAnAreaRefillsBothBoxes)
{
    AddThree();
    // 555 is a second serial without a mounted drive, so the old texts hold two items marked
    // "nicht vorhanden".
    AddEntry(u"ohne Laufwerk"_s, 555);
    auto dialog = Open();
    struct Case
    {
        QString area;
        QStringList oldTexts, newTexts;
    };
    // For serials the boxes differ: the old texts come from the marked entries, with 1234 listed
    // once although two have it, and the new texts from the mounted drives. 1234 stands before 555
    // and 42, so the order is not numeric. The old list shows the path without its final slash,
    // the new one with it. No entry has a text in "Orte", which leaves the empty item.
    const Case cases[] = {
        {u"Seriennummer"_s,
         {u""_s, u"1234  (Laufwerk: /media/anna/STICK)"_s, u"555  (Laufwerk: nicht vorhanden)"_s,
          u"777  (Laufwerk: nicht vorhanden)"_s},
         {u""_s, u"1234  (Laufwerk: /media/anna/STICK/)"_s, u"42  (Laufwerk: /)"_s}},
        {u"Personen"_s,
         {u""_s, u"Person Urlaub am Meer"_s, u"Person URLAUB, urlaub\\nzweite Zeile"_s, u"Person Arbeit"_s,
          u"Person ohne Laufwerk"_s},
         {u""_s, u"Person Urlaub am Meer"_s, u"Person URLAUB, urlaub\\nzweite Zeile"_s, u"Person Arbeit"_s,
          u"Person ohne Laufwerk"_s}},
        {u"Orte"_s, {u""_s}, {u""_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.toStdString());
        Area(*dialog).setCurrentText(c.area);
        EXPECT_EQ(QStringList(Alt(*dialog).Texts()), c.oldTexts);
        EXPECT_EQ(QStringList(Neu(*dialog).Texts()), c.newTexts);
        // Going from "Personen" to "Orte" shrinks the list from five items to one, so items left
        // over from the area before would be noticed.
        EXPECT_EQ(Alt(*dialog).count(), c.oldTexts.size());
    }
}

TEST_F(ReplaceDialogTest, CompactToggleKeepsTypedTexts)
{
    AddThree();
    auto dialog = Open();
    QTest::keyClicks(Alt(*dialog).lineEdit(), u"urlaub"_s);
    QTest::keyClicks(Neu(*dialog).lineEdit(), u"Ferien"_s);
    auto* compact = dialog->findChild<QCheckBox*>();
    // The box starts ticked, so the first click unticks it and the second ticks it again. Both
    // directions are tested.
    for (bool ticked : {false, true}) {
        compact->click();
        EXPECT_EQ(Alt(*dialog).IsCompact(), ticked);
        EXPECT_EQ(Neu(*dialog).IsCompact(), ticked);
        EXPECT_EQ(Alt(*dialog).currentText(), u"urlaub"_s);
        EXPECT_EQ(Neu(*dialog).currentText(), u"Ferien"_s);
        // The empty item and the three descriptions. The typed text is not among them, neither
        // before nor after the toggle.
        EXPECT_EQ(Alt(*dialog).count(), 4);
        EXPECT_EQ(Neu(*dialog).count(), 4);
    }
    // A new area keeps them too.
    Area(*dialog).setCurrentText(u"Orte"_s);
    // "Orte" offers only the empty item here, so "urlaub" stays in the edit without any item that
    // matches it.
    EXPECT_EQ(Alt(*dialog).currentText(), u"urlaub"_s);
    EXPECT_EQ(Neu(*dialog).currentText(), u"Ferien"_s);
}

TEST_F(ReplaceDialogTest, ChoosingAnItemPutsItsTextIntoTheEdit)
{
    AddThree();
    auto dialog = Open();
    MultiLineComboBox& alt = Alt(*dialog);
    alt.setFocus();
    // The box starts on the empty item at index 0. Two steps down lead to index 2, the text with
    // the line break, which must arrive in the edit as `\\n`.
    QTest::keyClick(&alt, Qt::Key_Down);
    QTest::keyClick(&alt, Qt::Key_Down);
    EXPECT_EQ(alt.currentText(), u"URLAUB, urlaub\\nzweite Zeile"_s);
    EXPECT_EQ(alt.lineEdit()->text(), u"URLAUB, urlaub\\nzweite Zeile"_s);
}

TEST_F(ReplaceDialogTest, ErsetzenAsksAppliesAndReports)
{
    // One click on "Ersetzen" with its input, the texts of the entries afterwards and what the
    // dialog reports about itself.
    struct Case
    {
        const char* name;
        QString answer;
        QString oldText, newText;
        QStringList descriptions;
        QStringList messages; // after the question
        bool modified;
        int count;
    };
    const QStringList unchanged{u"Urlaub am Meer"_s, u"URLAUB, urlaub\r\nzweite Zeile"_s, u"Arbeit"_s};
    // In "Ja" the search ignores case, so "Urlaub", "URLAUB" and "urlaub" are all replaced, yet
    // the count is 2, for entries and not for the three hits. In the last case the typed `\\n`
    // matches the stored `\r\n` and is stored as one again. The "URLAUB" before the comma stays,
    // as "zweite" does not follow it.
    const Case cases[] = {
        {"Ja",
         u"Ja"_s,
         u"urlaub"_s,
         u"Ferien"_s,
         {u"Ferien am Meer"_s, u"Ferien, Ferien\r\nzweite Zeile"_s, u"Arbeit"_s},
         {u"Es wurden Zeilen geändert (Anzahl = 2)."_s},
         true,
         2},
        {"Nein", u"Nein"_s, u"urlaub"_s, u"Ferien"_s, unchanged, {}, false, 0},
        {"nothing found",
         u"Ja"_s,
         u"Sommer"_s,
         u"Ferien"_s,
         unchanged,
         {u"Es wurde nichts ersetzt!"_s},
         false,
         0},
        {"line break typed as \\n",
         u"Ja"_s,
         u"urlaub\\nzweite"_s,
         u"Reise\\ndritte"_s,
         {u"Urlaub am Meer"_s, u"URLAUB, Reise\r\ndritte Zeile"_s, u"Arbeit"_s},
         {u"Es wurden Zeilen geändert (Anzahl = 1)."_s},
         true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts afresh. The pointers in `m_Marked` belong to the entries of the case
        // before and must go with them, and the reset flag makes `modified` tell about this case
        // alone.
        m_Doc.MasterList().RemoveAll();
        m_Marked.clear();
        m_Doc.SetModifiedFlag(false);
        AddThree();
        auto dialog = Open();
        QTest::keyClicks(Alt(*dialog).lineEdit(), c.oldText);
        QTest::keyClicks(Neu(*dialog).lineEdit(), c.newText);

        // Must exist before the click, which returns only when the message boxes it opens have
        // been answered.
        BoxAnswerer answerer(c.answer);
        ButtonOf(*dialog, u"Ersetzen"_s)->click();

        const QStringList texts = answerer.Texts();
        // The question comes in every case, even if nothing will be found: "Nein" gives one box,
        // the others two. The assertion also guards the access to `texts[0]`.
        ASSERT_EQ(texts.size(), 1 + c.messages.size()) << texts.join(u'|').toStdString();
        // The texts are quoted as typed, so a line break appears in the question as `\\n`. The
        // number is that of the marked entries, not of those that will change.
        EXPECT_EQ(texts[0],
                  u"Soll in allen markierten Zeilen (Anzahl = 3)\nim Bereich \"Beschreibung\"\nalle "
                  u"vorhandenen Texte \""_s +
                      c.oldText + u"\"\ndurch die neuen Texte \""_s + c.newText + u"\" ersetzt werden?\n"_s);
        EXPECT_EQ(answerer.m_Seen[0].icon, QMessageBox::Question);
        EXPECT_EQ(answerer.m_Seen[0].buttons, (QStringList{u"Ja"_s, u"Nein"_s}));
        EXPECT_EQ(texts.mid(1), c.messages);
        EXPECT_EQ(Descriptions(), c.descriptions);
        EXPECT_EQ(m_Doc.IsModified(), c.modified);
        EXPECT_EQ(dialog->Changed(), c.modified);
        EXPECT_EQ(dialog->ChangedCount(), c.count);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        // The old text stays in the box, ready for a next replacement.
        EXPECT_EQ(Alt(*dialog).currentText(), c.oldText);
    }
}

TEST_F(ReplaceDialogTest, TwoReplacementsInOneRunAndTheSerialMove)
{
    AddThree();
    auto dialog = Open();
    // Lives through both replacements and so collects question, report, question, report. Index 2
    // is the second question.
    BoxAnswerer answerer(u"Ja"_s);
    QTest::keyClicks(Alt(*dialog).lineEdit(), u"urlaub"_s);
    QTest::keyClicks(Neu(*dialog).lineEdit(), u"Ferien"_s);
    ButtonOf(*dialog, u"Ersetzen"_s)->click();

    // A drive that is not present, moved onto a mounted one, chosen from the offered items.
    Area(*dialog).setCurrentText(u"Seriennummer"_s);
    MultiLineComboBox& alt = Alt(*dialog);
    // Takes the item by index, as choosing from the list does. This proves that a serial can be
    // read back from the whole item text, "777" along with the remark about its drive.
    alt.setCurrentIndex(alt.findText(u"777  (Laufwerk: nicht vorhanden)"_s));
    Neu(*dialog).setCurrentIndex(Neu(*dialog).findText(u"42  (Laufwerk: /)"_s));
    ButtonOf(*dialog, u"Ersetzen"_s)->click();

    ASSERT_EQ(answerer.Texts().size(), 4);
    EXPECT_TRUE(answerer.Texts()[2].contains(u"im Bereich \"Seriennummer\"\nalle vorhandenen Texte \"777  "
                                             u"(Laufwerk: nicht vorhanden)\""_s));
    EXPECT_EQ(answerer.Texts()[3], u"Es wurden Zeilen geändert (Anzahl = 1)."_s);
    // The second replacement touched serials only, so the descriptions are still those left by the
    // first.
    EXPECT_EQ(Descriptions(),
              (QStringList{u"Ferien am Meer"_s, u"Ferien, Ferien\r\nzweite Zeile"_s, u"Arbeit"_s}));
    EXPECT_EQ(m_Marked[0]->m_VolumeSerial, 1234u);
    // Only the entry with 777 moves to 42. The two with 1234 keep their serial.
    EXPECT_EQ(m_Marked[1]->m_VolumeSerial, 42u);
    EXPECT_EQ(m_Marked[2]->m_VolumeSerial, 1234u);
    EXPECT_TRUE(dialog->Changed());
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(ReplaceDialogTest, KeyboardReachesEveryControlAndEnterReplaces)
{
    AddThree();
    auto dialog = Open();
    // Without an active window there is no focus widget to follow.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QList<QWidget*> order{
        &Area(*dialog), dialog->findChild<QCheckBox*>(),  &Alt(*dialog),
        &Neu(*dialog),  ButtonOf(*dialog, u"Ersetzen"_s), ButtonOf(*dialog, u"Abbrechen"_s)};
    EXPECT_EQ(QApplication::focusWidget(), order[0]);
    // Runs one step further than there are controls: at step 6 the index 6 % 6 is 0, so Tab must
    // lead from the last button back to the area list.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* expected = order[i % order.size()];
        QWidget* focus = QApplication::focusWidget();
        // In an editable combo box the focus may sit in the line edit, whose parent is the box.
        // Both count as having reached it.
        EXPECT_TRUE(focus == expected || (focus && focus->parentWidget() == expected)) << "step " << i;
    }

    // Enter in the old-text box runs the default button with the text as typed: the start of an
    // offered text is not completed to it.
    Alt(*dialog).setFocus();
    QTest::keyClicks(&Alt(*dialog), u"arbei"_s);
    EXPECT_EQ(Alt(*dialog).currentText(), u"arbei"_s);
    BoxAnswerer answerer(u"Ja"_s);
    QTest::keyClick(&Alt(*dialog), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Texts().size() == 2; }));
    EXPECT_TRUE(answerer.Texts()[0].contains(u"alle vorhandenen Texte \"arbei\""_s));
    EXPECT_EQ(answerer.Texts()[1], u"Es wurden Zeilen geändert (Anzahl = 1)."_s);
    // "Arbeit" without "arbei" leaves "t". Had the typed text been completed to "Arbeit", nothing
    // would be left.
    EXPECT_EQ(Descriptions().value(2), u"t"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Alt(*dialog).count(), 4) << "nothing typed is added to the items";
}

TEST_F(ReplaceDialogTest, NoMarkedEntryNothingToReplace)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), u"Texte ersetzen für alle 0 markierten Zeilen"_s);
    // Only the empty item, as there is no entry to take texts from.
    EXPECT_EQ(Alt(*dialog).count(), 1);
    BoxAnswerer answerer(u"Ja"_s);
    ButtonOf(*dialog, u"Ersetzen"_s)->click();
    // With nothing marked the click ends before the question, so not a single box appears.
    EXPECT_TRUE(answerer.Texts().isEmpty());
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(ReplaceDialogTest, AbbrechenCloses)
{
    AddThree();
    auto dialog = Open();
    ButtonOf(*dialog, u"Abbrechen"_s)->click();
    // Closing only hides the dialog. The object lives on in the test, so its result can still be
    // asked for.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Changed());
}

namespace {

// The colour the box's item delegate paints at the right edge of an item of row `row`.
QColor ItemBackground(MultiLineComboBox& box, int row, bool selected)
{
    QImage image(100, 20, QImage::Format_RGB32);
    // A colour the tests do not expect anywhere, so a background the delegate fails to paint
    // cannot pass for a painted one.
    image.fill(Qt::magenta);
    // Built by hand with the list's own palette, so an item can be painted as selected or not
    // without opening the list.
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette = box.view()->palette();
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    QPainter painter(&image);
    box.view()->itemDelegate()->paint(&painter, option, box.model()->index(row, 0));
    // Painting has to be finished before the image is read.
    painter.end();
    // Close to the right edge of the 100 pixels and halfway down the 20, away from text that
    // starts at the left.
    return image.pixelColor(98, 10);
}

int ItemHeight(MultiLineComboBox& box, int row)
{
    // Asks the delegate through the view for the height an item wants, which works without the
    // list being open.
    return box.view()->sizeHintForIndex(box.model()->index(row, 0)).height();
}

} // namespace

TEST(MultiLineComboBox, ItemColoursAlternateAndSelectionIsHighlighted)
{
    MultiLineComboBox box(true);
    // Empty texts, so that the pixel looked at is background and never part of a letter.
    box.SetTexts(SortableTextList{u""_s, u""_s, u""_s});
    const QColor grey = QColor::fromRgb(MultiLineComboBox::kEvenItemBackground);
    EXPECT_EQ(grey, QColor(220, 220, 220));
    // Rows count from 0: 0 and 2 are grey and 1 has the normal background. The selection colour
    // covers both kinds.
    EXPECT_EQ(ItemBackground(box, 0, false), grey);
    EXPECT_EQ(ItemBackground(box, 1, false), box.view()->palette().color(QPalette::Base));
    EXPECT_EQ(ItemBackground(box, 2, false), grey);
    EXPECT_EQ(ItemBackground(box, 1, true), box.view()->palette().color(QPalette::Highlight));
    EXPECT_EQ(ItemBackground(box, 0, true), box.view()->palette().color(QPalette::Highlight));
}

TEST(MultiLineComboBox, CompactItemsAreOneLineOthersWrap)
{
    MultiLineComboBox box(true);
    // The width decides where long texts wrap, so it is fixed before any item is measured.
    box.resize(200, box.sizeHint().height());
    const QString longText = QString(u"Urlaub am Meer mit "_s).repeated(10);
    box.SetTexts(SortableTextList{u""_s, u"Zeile 1\r\nZeile 2\r\nZeile 3"_s, longText});
    // The line break is dropped without a blank in its place.
    EXPECT_EQ(MultiLineComboBox::OneLine(u"Zeile 1\r\nZeile 2"_s), u"Zeile 1Zeile 2"_s);

    const int line = ItemHeight(box, 0);
    EXPECT_EQ(ItemHeight(box, 1), line);
    EXPECT_EQ(ItemHeight(box, 2), line);
    // A compact item does not wrap, so the list must be able to grow as wide as its longest text,
    // and the item has to ask for that width.
    EXPECT_GE(box.HorizontalExtent(), box.fontMetrics().horizontalAdvance(longText));
    EXPECT_GE(box.view()->sizeHintForIndex(box.model()->index(2, 0)).width(), box.HorizontalExtent());

    box.SetCompact(false);
    // The same texts are set once more after the change of mode, so the heights below come from a
    // box filled while wrapping.
    box.SetTexts(box.Texts());
    EXPECT_EQ(ItemHeight(box, 0), line) << "an empty text is one line high";
    // Three lines need two line spacings more than one. Two pixels are allowed for rounding.
    EXPECT_GE(ItemHeight(box, 1), line + 2 * box.fontMetrics().lineSpacing() - 2);
    EXPECT_GT(ItemHeight(box, 2), 2 * line) << "a long text wraps";
    EXPECT_LE(box.view()->sizeHintForIndex(box.model()->index(2, 0)).width(), box.width());
}

TEST(MultiLineComboBox, VisibleItemCount)
{
    struct Case
    {
        QList<int> heights;
        int expected;
    };
    // As many items as fit into 400 px, but at least ten and no more than there are. At 50 px only
    // eight fit, which is raised to ten. At 39 px ten take 390 and an eleventh would make 429.
    // Four items of 401 px together are all shown. An empty list still gives 1.
    const Case cases[] = {
        {{}, 1},
        {{20, 20, 20}, 3},
        {QList<int>(30, 20), 20},  // 400 px of 20-px items
        {QList<int>(30, 50), 10},  // tall items: still ten
        {QList<int>(5, 300), 5},   // fewer than ten: all
        {{100, 100, 100, 101}, 4}, // fewer than ten items are all shown
        {QList<int>(12, 39), 10},  // 390 px
        {QList<int>(12, 30), 12},  // 360 px
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MultiLineComboBox::VisibleItemCount(c.heights, MultiLineComboBox::kMaxListHeight,
                                                      MultiLineComboBox::kMinVisibleItems),
                  c.expected)
            << c.heights.size() << " items";
    }
}

TEST(MultiLineComboBox, OpenListIsAtMost400PixelsHigh)
{
    QWidget window;
    // The window owns the box, so it is not deleted here.
    auto* box = new MultiLineComboBox(true, &window);
    box->resize(300, box->sizeHint().height());
    SortableTextList texts;
    // A hundred items are more than either limit lets through, so the list has to be cut.
    for (int i = 0; i < 100; ++i)
        texts.append(u"Text %1"_s.arg(i));
    box->SetTexts(texts);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->showPopup();
    QWidget* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const int itemHeight = ItemHeight(*box, 0);
    // Worked out from the real item height, which depends on font and style: 20 px would give 20
    // items, 50 px the minimum.
    EXPECT_EQ(box->maxVisibleItems(), std::max(MultiLineComboBox::kMinVisibleItems, 400 / itemHeight));
    // The 8 px leave room for the frame around the items. The limit supposes items of about 40 px
    // at most, since ten are shown even if they are taller.
    EXPECT_LE(list->height(), 400 + 8);
    EXPECT_GE(list->height(), MultiLineComboBox::kMinVisibleItems * itemHeight);
    // Closes the list before the window and the box in it are destroyed.
    box->hidePopup();
}
