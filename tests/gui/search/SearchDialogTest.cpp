// The search dialog over a main window with a project: its scopes, its pages, its settings and what
// "Suchen" makes the list show.
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"

#include "support/CalendarAnswerer.h"

#include "core/search/SearchSettings.h"
#include "gui/frame/ViewCommands.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/CalendarPopup.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/PictureLabel.h"
#include "gui/list/CatalogueView.h"
#include "gui/search/SearchDialog.h"
#include "gui/search/SearchGeneralPage.h"
#include "gui/search/SearchMoreFieldsPage.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The count is part of the caption and so of the accessible name. Finding a scope button by
// kProjekt.arg(10) therefore also checks that the dialog counted 10 entries.
const QString kProjekt = u"Nur im aktuellen Projekt (Anzahl = %1)"_s;
const QString kAngezeigt = u"In allen angezeigten Zeilen (Anzahl = %1)"_s;
const QString kMarkiert = u"In allen markierten Zeilen (Anzahl = %1)"_s;
const QString kSeiten = u"Verknüpfung der Seiten"_s;
const QString kBegriffe = u"Verknüpfung der Suchbegriffe"_s;

// The one widget of type T below `root` with that accessible name.
template <typename T> T* Named(const QWidget& root, const QString& name)
{
    // Collects every match instead of stopping at the first, so that two controls with the same
    // name make the test fail. "UND" and "ODER" occur in several groups, so they have to be looked
    // up below their group and not below the dialog.
    QList<T*> found;
    for (T* widget : root.findChildren<T*>()) {
        if (widget->accessibleName() == name)
            found.append(widget);
    }
    EXPECT_EQ(found.size(), 1) << "controls named " << name.toStdString();
    // Null when nothing matches. The failure above does not stop the caller, so a caller that uses
    // the result at once relies on the control being there.
    return found.value(0);
}

// Gives the first group with that title. "Verknüpfung der Suchbegriffe" is on both pages, so
// callers pass the page they mean as the root. Without a match the test fails and the result is
// null.
QGroupBox* Group(const QWidget& root, const QString& title)
{
    for (QGroupBox* group : root.findChildren<QGroupBox*>()) {
        if (group->title() == title)
            return group;
    }
    ADD_FAILURE() << "no group " << title.toStdString();
    return nullptr;
}

class SearchDialogTest : public ::testing::Test, public FrameFixture
{
protected:
    MainFrame& Frame() { return *m_Frame; }
    // Goes through m_Frame at each call, because ScopesFollowTheList makes a frame for each of its
    // cases and a stored reference could be out of date.
    CatalogueView& View() { return m_Frame->View(); }

    // A project of the entries 0.mp4 ... (count - 1).mp4 in that order; the even ones are described
    // as "gerade", the odd ones as "ungerade". Every entry is shown.
    void OpenProject(int count)
    {
        QList<std::pair<QString, qint64>> entries;
        for (int i = 0; i < count; ++i)
            entries.append({u"%1.mp4"_s.arg(i), -1});
        {
            // Should opening ask what to show, empty criteria show every entry.
            BoxAnswerer answerer(u"Suchen"_s);
            // Runs before the answerer presses "Suchen". Without the reset, criteria kept in the
            // settings by an earlier search could hide some of the entries.
            answerer.m_BeforeClick = [] {
                if (auto* dialog = qobject_cast<SearchDialog*>(QApplication::activeModalWidget()))
                    dialog->Reset();
            };
            ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(WriteProject(u"zehn.pkat"_s, entries)));
        }
        for (CatalogueEntry* entry : Frame().Document().MasterList()) {
            // The number comes from the file name, so it does not depend on the order of the
            // master list: "7.mp4" gives "7", which is odd. The descriptions are set in memory
            // after opening. Since "ungerade" contains "gerade", the searches use the longer word,
            // which picks out the odd entries.
            const int number = entry->m_Dateiname.section(u'.', 0, 0).toInt();
            entry->m_Beschreibung = number % 2 == 0 ? u"gerade"_s : u"ungerade"_s;
        }
        // A premise for the tests, which count rows. The assertion leaves only this helper; the
        // test body goes on after a failure.
        ASSERT_EQ(Rows().size(), count);
    }

    // The dialog takes its counts and its stored criteria when it is made, so rows have to be
    // marked, and settings written, before this call.
    std::unique_ptr<SearchDialog> MakeDialog()
    {
        return std::make_unique<SearchDialog>(Frame().Document(), View(), m_Profile, m_Strings, &Frame());
    }

    // Takes row positions, not entry numbers. The two agree while every entry is shown in order;
    // in a list narrowed to 3, 5 and 7, row 1 is entry 5.
    void Mark(std::initializer_list<qsizetype> rows)
    {
        for (qsizetype row : rows)
            View().SetMarked(row, true);
    }

    // The numbers of the entries the list shows, in row order.
    QStringList Rows()
    {
        // Takes the first column up to the first dot, so "3.mp4" becomes "3" and can be compared
        // with Numbers().
        QStringList names;
        for (int row = 0; row < View().model()->rowCount(); ++row)
            names.append(View().model()->index(row, 0).data().toString().section(u'.', 0, 0));
        return names;
    }

    QByteArray SettingsFile()
    {
        // Flushed first so that the file holds what the profile has been given. A file that cannot
        // be opened counts as empty, which lets tests compare the state before and after even if
        // nothing has been stored yet.
        EXPECT_TRUE(m_Profile.Flush());
        QFile file(m_Profile.FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the dialog, lets `fill` set its controls and presses "Suchen".
    void Search(const std::function<void(SearchDialog&)>& fill)
    {
        // Each call makes a new dialog that starts from the criteria of the last search. `fill`
        // changes just what it sets, so a test has to clear the fields an earlier search left
        // behind. The dialog is never shown; click() works without that.
        const auto dialog = MakeDialog();
        fill(*dialog);
        Named<QPushButton>(*dialog, u"Suchen"_s)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
};

// The page that holds a control.
QWidget* PageOf(QWidget* control)
{
    // Climbs the parents up to the page, or to null when the control is on none. The tab widget
    // needs the page itself to switch to it.
    QWidget* widget = control;
    while (widget && !qobject_cast<SearchPage*>(widget))
        widget = widget->parentWidget();
    return widget;
}

void SetText(SearchDialog& dialog, const QString& field, const QString& text)
{
    // The field names are unique across both pages, so the whole dialog can serve as the root, and
    // a field can be set while its page is not the current one.
    Named<QLineEdit>(dialog, field)->setText(text);
}

void ChooseScope(SearchDialog& dialog, const QString& caption)
{
    QRadioButton* radio = Named<QRadioButton>(dialog, caption);
    // click() does nothing on a disabled button, so a scope that is not on offer has to fail here
    // and not later as a puzzling search result.
    ASSERT_TRUE(radio && radio->isEnabled()) << caption.toStdString();
    radio->click();
}

QStringList Numbers(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts;
}

} // namespace

TEST_F(SearchDialogTest, ControlsTextsAndToolTips)
{
    OpenProject(10);
    Mark({1, 2, 3});
    const auto dialog = MakeDialog();
    EXPECT_EQ(dialog->windowTitle(), u"Suchen"_s);
    EXPECT_TRUE(dialog->isSizeGripEnabled());

    auto* picture = dialog->findChild<PictureLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->IsEmpty()) << "picture 401 is in the resources";
    // Frame 5 of the strip of 32 × 32 frames.
    const QImage resource(u":/pictures/401.png"_s);
    EXPECT_EQ(picture->Frame(), 5);
    // Frame 5 begins at x = 5 * 32 = 160 and ends at 191, so the picture has to be at least 192
    // pixels wide. The check below tests that against the resource itself.
    EXPECT_EQ(PictureLabel::SourceRect(resource.size(), picture->Frame()), QRect(5 * 32, 0, 32, 32));
    EXPECT_TRUE(resource.rect().contains(QRect(5 * 32, 0, 32, 32)));
    EXPECT_EQ(picture->PictureAlignment(), PictureLabel::AlignRight);

    EXPECT_NE(Group(*dialog, u"In welchen Projekten / Zeilen soll gesucht werden?"_s), nullptr);
    EXPECT_TRUE(Named<QRadioButton>(*dialog, kProjekt.arg(10))->isChecked());
    EXPECT_EQ(dialog->Scope(), CatalogueSearch::currentProject);
    // Searching several projects is shown but cannot be chosen: neither the scope nor its
    // selection button is enabled.
    EXPECT_FALSE(Named<QRadioButton>(*dialog, u"Mehrere Projekte verwenden"_s)->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(*dialog, u"Auswahl der Projekte …"_s)->isEnabled());

    auto* tabs = dialog->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::North);
    EXPECT_EQ(tabs->tabText(0), u"Allgemein"_s);
    EXPECT_EQ(tabs->tabText(1), u"Weitere Suchfelder"_s);
    EXPECT_TRUE(qobject_cast<SearchGeneralPage*>(tabs->widget(0)));
    EXPECT_TRUE(qobject_cast<SearchMoreFieldsPage*>(tabs->widget(1)));
    ASSERT_EQ(dialog->Pages().size(), 2);
    EXPECT_EQ(dialog->Pages()[0].m_Dialog, 400);
    EXPECT_EQ(dialog->Pages()[0].m_TabLabel, 396);
    EXPECT_EQ(dialog->Pages()[1].m_Dialog, 412);
    EXPECT_EQ(dialog->Pages()[1].m_TabLabel, 397);
    for (int page = 0; page < 2; ++page) {
        QWidget& widget = *tabs->widget(page);
        ASSERT_NE(Group(widget, u"Suchkriterien"_s), nullptr);
        ASSERT_NE(Group(widget, u"Textfelder (können mit UND oder ODER verknüpft werden)"_s), nullptr);
        auto* hint = widget.findChild<BannerLabel*>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text(),
                  u" Mehrere Suchbegriffe in einem Textfeld durch Semikolon (;) [entspricht ODER] "
                  u"oder durch Plus (+) [entspricht UND] trennen.\n"_s);
    }
    QWidget& allgemein = *tabs->widget(0);
    for (const QString& group : {u"Herkunft"_s, u"Datum"_s, kBegriffe})
        EXPECT_NE(Group(allgemein, group), nullptr) << group.toStdString();

    QPushButton* suchen = Named<QPushButton>(*dialog, u"Suchen"_s);
    EXPECT_TRUE(suchen->isDefault());
    ASSERT_NE(Named<QPushButton>(*dialog, u"Abbrechen"_s), nullptr);

    struct Tip
    {
        QWidget* control;
        const char16_t* text;
    };
    // Both groups contain buttons named "UND" and "ODER" with different tool tips, so each is
    // looked up in its own group.
    QGroupBox* seiten = Group(*dialog, kSeiten);
    QGroupBox* begriffe = Group(allgemein, kBegriffe);
    const Tip tips[] = {
        {Named<QPushButton>(*dialog, u"Rücksetzen"_s),
         u"Alle Felder werden auf den Anfangszustand zurückgesetzt."},
        {suchen,
         u"Die Suchen nach den geforderten Videos beginnt und das Ergebnis wird in einer Liste angezeigt."},
        {Named<QCheckBox>(*dialog, u"Suchergebnis umdrehen"_s), u"Das Suchergebnis wird umgedreht."},
        {Named<QRadioButton>(*seiten, u"UND"_s), u"Alle Seiten werden untereinander mit UND verknüpft."},
        {Named<QRadioButton>(*seiten, u"ODER"_s), u"Alle Seiten werden untereinander mit ODER verknüpft."},
        {Named<QPushButton>(allgemein, u"C"_s),
         u"Der Inhalt des Beschreibungsfeldes wird in alle anderen Textfelder kopiert."},
        {Named<QRadioButton>(*begriffe, u"UND"_s),
         u"Alle Textfelder werden untereinander mit UND verknüpft."},
        {Named<QRadioButton>(*begriffe, u"ODER"_s),
         u"Alle Textfelder werden untereinander mit ODER verknüpft."},
        {Named<QCheckBox>(allgemein, u"unbekannt"_s), u"Die Herkunft des Filmes ist nicht bekannt."},
        {Named<QCheckBox>(allgemein, u"eigener Film"_s), u"Es ist ein eigener Film."},
        {Named<QCheckBox>(allgemein, u"aus dem Internet"_s), u"Der Film wurde aus dem Internet geladen."},
        {Named<QCheckBox>(allgemein, u"gekaufter Film"_s), u"Der Film wurde gekauft."},
        {Named<QLineEdit>(allgemein, u"Von Datum"_s),
         u"Datum von (Format: dd.mm.jjjj).\nDie Uhrzeit wird vom Programm auf 00:00:00 gesetzt"},
        {Named<QLineEdit>(allgemein, u"Bis Datum"_s),
         u"Datum bis (Format:dd.mm.jjjj.\nDie Uhrzeit wird vom Programm auf 23:59:59 gesetzt"},
    };
    for (const Tip& tip : tips) {
        ASSERT_NE(tip.control, nullptr);
        // The accessible name in the message tells which of the controls failed, since they share
        // one loop.
        EXPECT_EQ(tip.control->toolTip(), QString::fromUtf16(tip.text))
            << tip.control->accessibleName().toStdString();
    }
    // The page "Weitere Suchfelder" has no tool tips.
    for (const QWidget* control : tabs->widget(1)->findChildren<QWidget*>())
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->accessibleName().toStdString();

    // A focus widget exists only in the active window, so the dialog is activated and waited for
    // before the focus is checked.
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), suchen);
}

TEST_F(SearchDialogTest, ScopesFollowTheList)
{
    struct Case
    {
        const char* what;
        int entries;
        QString narrowTo; // a description searched first; empty: every entry stays shown
        std::initializer_list<qsizetype> marked;
        int displayed, markedCount;
        bool displayedEnabled, markedEnabled;
    };
    // The narrowing text is typed into "Dateiname", where "3;5;7" finds 3.mp4, 5.mp4 and 7.mp4.
    // The list then shows 3 of 10 entries while the project scope still counts 10. A scope with a
    // count of 0 cannot be chosen, except the project's, which stays enabled and checked even when
    // empty.
    const Case cases[] = {
        {"empty project", 0, {}, {}, 0, 0, false, false},
        {"nothing found", 10, u"nichts"_s, {}, 0, 0, false, false},
        {"rows, none marked", 10, {}, {}, 10, 0, true, false},
        {"rows, two marked", 10, {}, {0, 9}, 10, 2, true, true},
        {"three found, one marked", 10, u"3;5;7"_s, {1}, 3, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts with its own frame and project, so that marks and a narrowed list do
        // not carry over.
        MakeFrame();
        OpenProject(c.entries);
        if (!c.narrowTo.isEmpty())
            Search([&](SearchDialog& d) { SetText(d, u"Dateiname"_s, c.narrowTo); });
        // Marked after the search, because a search clears the marks, and before MakeDialog(),
        // which counts them.
        Mark(c.marked);

        const auto dialog = MakeDialog();
        QRadioButton* project = Named<QRadioButton>(*dialog, kProjekt.arg(c.entries));
        QRadioButton* displayed = Named<QRadioButton>(*dialog, kAngezeigt.arg(c.displayed));
        QRadioButton* marked = Named<QRadioButton>(*dialog, kMarkiert.arg(c.markedCount));
        ASSERT_TRUE(project && displayed && marked);
        EXPECT_TRUE(project->isEnabled());
        EXPECT_TRUE(project->isChecked());
        EXPECT_EQ(displayed->isEnabled(), c.displayedEnabled);
        EXPECT_EQ(marked->isEnabled(), c.markedEnabled);
        // The scope captions show the numbers as the strings give them.
        EXPECT_EQ(displayed->text(), m_Strings.Str(393).replace(u"%d"_s, QString::number(c.displayed)));
    }
}

TEST_F(SearchDialogTest, ProjectTitleWithoutModifiedMarker)
{
    OpenProject(2);
    Frame().Document().SetModifiedFlag(true);
    // Confirms that the document title does carry the marker; without this the check of the
    // dialog's title would prove nothing.
    ASSERT_EQ(Frame().Document().GetTitle(), u"zehn.pkat (*)"_s);
    const auto dialog = MakeDialog();
    QLineEdit* title = Named<QLineEdit>(*dialog, u"Aktuelles Projekt"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"zehn.pkat"_s);
    EXPECT_TRUE(title->isReadOnly());
}

TEST_F(SearchDialogTest, DisplayedScopeSearchesOnlyTheRowsShown)
{
    OpenProject(10);
    // Leaves the five odd entries in the list, which are the displayed rows of the next search.
    Search([](SearchDialog& d) { SetText(d, u"Beschreibung"_s, u"ungerade"_s); });
    EXPECT_EQ(Rows(), Numbers({1, 3, 5, 7, 9}));

    // The new dialog starts with "ungerade" from the last search, so that field is cleared first.
    // The semicolons mean "or", and the dot ends the number: "1." is found in "1.mp4".
    const auto fileNames = [](SearchDialog& d) {
        SetText(d, u"Beschreibung"_s, QString());
        SetText(d, u"Dateiname"_s, u"1.;2.;3."_s);
    };
    // The terms name the entries 1, 2 and 3, but 2 is not among the five rows shown, so 1 and 3
    // remain. The project's count stays at 10 although the list is shorter.
    Search([&](SearchDialog& d) {
        EXPECT_NE(Named<QRadioButton>(d, kProjekt.arg(10)), nullptr);
        fileNames(d);
        ChooseScope(d, kAngezeigt.arg(5));
        EXPECT_EQ(d.Scope(), CatalogueSearch::displayedRows);
    });
    EXPECT_EQ(Rows(), Numbers({1, 3}));

    // The whole project again: the even entry that the narrowed list had left out is back.
    Search([&](SearchDialog& d) {
        // The list now shows two rows. Entry 2 can come back only if this scope searches the
        // project's own list and not the rows.
        fileNames(d);
        ChooseScope(d, kProjekt.arg(10));
    });
    EXPECT_EQ(Rows(), Numbers({1, 2, 3}));
}

TEST_F(SearchDialogTest, ReversedResultAmongTheMarkedRows)
{
    OpenProject(10);
    // Every entry is shown in order, so these rows are the entries 1, 2, 3 and 6. The search
    // matches 1 and 3 among them, and reversing leaves 2 and 6. Reversing over the whole project
    // would also bring in 0, 4 and 8.
    Mark({1, 2, 3, 6});
    Search([](SearchDialog& d) {
        SetText(d, u"Beschreibung"_s, u"ungerade"_s);
        Named<QCheckBox>(d, u"Suchergebnis umdrehen"_s)->click();
        ChooseScope(d, kMarkiert.arg(4));
    });
    // The marked rows that do not match; unmarked rows stay out.
    EXPECT_EQ(Rows(), Numbers({2, 6}));
    EXPECT_EQ(View().MarkedCount(), 0) << "the rows now show other entries";
}

TEST_F(SearchDialogTest, EmptyCriteriaShowEveryEntryAgain)
{
    OpenProject(10);
    Search([](SearchDialog& d) {
        SetText(d, u"Typ"_s, u"avi"_s);
        // The first page has no text at all. Joined with ODER, such a page must not count as a
        // match, or every entry would stay in the list instead of none.
        Named<QRadioButton>(*Group(d, kSeiten), u"ODER"_s)->click();
    });
    EXPECT_TRUE(Rows().isEmpty());
    Search([](SearchDialog& d) {
        EXPECT_EQ(Named<QLineEdit>(d, u"Typ"_s)->text(), u"avi"_s) << "loaded from the settings";
        Named<QPushButton>(d, u"Rücksetzen"_s)->click();
    });
    EXPECT_EQ(Rows().size(), 10);
}

TEST_F(SearchDialogTest, SettingsWrittenOnlyBySuchen)
{
    OpenProject(10);
    // Opening and cancelling the dialog writes nothing.
    const QByteArray before = SettingsFile();
    {
        const auto dialog = MakeDialog();
        // Typed and then cancelled: the settings file has to be byte for byte the same afterwards.
        SetText(*dialog, u"Personen"_s, u"Anna"_s);
        Named<QPushButton>(*dialog, u"Abbrechen"_s)->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_EQ(SettingsFile(), before);

    // Every control set, searched modally as the main window runs the dialog.
    CatalogueSearch::Input typed;
    {
        const auto dialog = MakeDialog();
        QWidget& allgemein = *dialog->Pages()[0].m_Page;
        SetText(*dialog, u"Beschreibung"_s, u"ungerade"_s);
        SetText(*dialog, u"Personen"_s, u"Anna; Berta"_s);
        SetText(*dialog, u"Orte"_s, u"köln"_s);
        SetText(*dialog, u"Szenen-Beschreibung"_s, u"a+b"_s);
        Named<QRadioButton>(*Group(allgemein, kBegriffe), u"ODER"_s)->click();
        SetText(*dialog, u"Von Datum"_s, u"01.01.2010"_s);
        SetText(*dialog, u"Bis Datum"_s, u"31.12.2010"_s);
        // The four origins start out checked, so these two clicks switch the second and the fourth
        // off. That is the {true, false, true, false} expected below.
        Named<QCheckBox>(*dialog, u"eigener Film"_s)->click();
        Named<QCheckBox>(*dialog, u"gekaufter Film"_s)->click();
        SetText(*dialog, u"Dateiname"_s, u"mp4"_s);
        SetText(*dialog, u"Verzeichnis"_s, u"/"_s);
        SetText(*dialog, u"Typ"_s, u"MP4"_s);
        Named<QRadioButton>(*Group(*dialog->Pages()[1].m_Page, kBegriffe), u"ODER"_s)->click();
        Named<QCheckBox>(*dialog, u"Suchergebnis umdrehen"_s)->click();
        // Every file name contains "mp4", so the second page accepts all ten entries, and with
        // ODER between the pages that is enough. Reversed, the result is empty.
        Named<QRadioButton>(*Group(*dialog, kSeiten), u"ODER"_s)->click();
        typed = dialog->Input();
        // exec() does not return until the dialog is closed, so the answerer that presses "Suchen"
        // has to exist beforehand. The input is copied before that for comparison with a later
        // dialog.
        BoxAnswerer answerer(u"Suchen"_s);
        EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    }
    // Read from the profile and not from a dialog, so this checks what was stored, apart from how
    // a dialog loads it.
    const CatalogueSearch::Input stored = SearchSettings::Read(m_Profile);
    EXPECT_EQ(stored.m_Allgemein.m_Beschreibung, u"ungerade"_s);
    EXPECT_EQ(stored.m_Allgemein.m_Personen, u"Anna; Berta"_s);
    EXPECT_EQ(stored.m_Allgemein.m_Orte, u"köln"_s);
    EXPECT_EQ(stored.m_Allgemein.m_SzenenBeschreibung, u"a+b"_s);
    EXPECT_FALSE(stored.m_Allgemein.m_Und);
    EXPECT_EQ(stored.m_Allgemein.m_DatumVon, u"01.01.2010"_s);
    EXPECT_EQ(stored.m_Allgemein.m_DatumBis, u"31.12.2010"_s);
    EXPECT_EQ(stored.m_Allgemein.m_Herkunft, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(stored.m_Weitere.m_Dateiname, u"mp4"_s);
    EXPECT_EQ(stored.m_Weitere.m_Verz, u"/"_s);
    EXPECT_EQ(stored.m_Weitere.m_Typ, u"MP4"_s);
    EXPECT_FALSE(stored.m_Weitere.m_Und);
    EXPECT_FALSE(stored.m_UndSeiten);
    EXPECT_TRUE(stored.m_Umdrehen);
    // Both pages' text fields match on "ODER": nothing is left after reversing.
    EXPECT_TRUE(Rows().isEmpty());

    // Changed and cancelled: neither the file nor the list changes, and the next opening shows the
    // choices of the last search.
    const QByteArray searched = SettingsFile();
    {
        const auto dialog = MakeDialog();
        const CatalogueSearch::Input shown = dialog->Input();
        EXPECT_EQ(shown.m_Allgemein.m_Personen, typed.m_Allgemein.m_Personen);
        EXPECT_EQ(shown.m_Allgemein.m_Herkunft, typed.m_Allgemein.m_Herkunft);
        EXPECT_EQ(shown.m_Weitere.m_Typ, typed.m_Weitere.m_Typ);
        EXPECT_EQ(shown.m_Umdrehen, typed.m_Umdrehen);
        EXPECT_EQ(shown.m_UndSeiten, typed.m_UndSeiten);
        // The reset and the new text would give a different result, and "Abbrechen" has to discard
        // both. The dialog made at the end must show "ungerade" and the reversal again.
        Named<QPushButton>(*dialog, u"Rücksetzen"_s)->click();
        SetText(*dialog, u"Beschreibung"_s, u"gerade"_s);
        BoxAnswerer answerer(u"Abbrechen"_s);
        EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    }
    EXPECT_EQ(SettingsFile(), searched);
    EXPECT_TRUE(Rows().isEmpty());
    const auto again = MakeDialog();
    EXPECT_EQ(again->Input().m_Allgemein.m_Beschreibung, u"ungerade"_s);
    EXPECT_TRUE(again->Input().m_Umdrehen);
}

TEST_F(SearchDialogTest, RuecksetzenRestoresTheStartingState)
{
    OpenProject(10);
    CatalogueSearch::Input stored;
    // Every value differs from the starting state: texts filled, joins on ODER, origins off,
    // result reversed. Each check after "Rücksetzen" therefore proves that its control was really
    // changed.
    stored.m_Allgemein = {u"b"_s, u"p"_s,          u"o"_s,          u"s"_s,
                          false,  u"01.02.2003"_s, u"04.05.2006"_s, {false, false, false, false}};
    stored.m_Weitere = {u"d"_s, u"v"_s, u"t"_s, false};
    stored.m_UndSeiten = false;
    stored.m_Umdrehen = true;
    SearchSettings::Write(m_Profile, stored);
    const QByteArray file = SettingsFile();

    const auto dialog = MakeDialog();
    const CatalogueSearch::Input loaded = dialog->Input();
    EXPECT_EQ(loaded.m_Allgemein.m_Orte, u"o"_s);
    EXPECT_EQ(loaded.m_Allgemein.m_Herkunft, stored.m_Allgemein.m_Herkunft);
    EXPECT_EQ(loaded.m_Weitere.m_Verz, u"v"_s);
    EXPECT_FALSE(loaded.m_UndSeiten);
    // Moves the scope away from its default, so the check at the end can tell a scope that was
    // kept from one that was reset.
    ChooseScope(*dialog, kAngezeigt.arg(10));

    Named<QPushButton>(*dialog, u"Rücksetzen"_s)->click();
    const CatalogueSearch::Input reset = dialog->Input();
    const GeneralPageCriteria::Input& a = reset.m_Allgemein;
    for (const QString& text :
         {a.m_Beschreibung, a.m_Personen, a.m_Orte, a.m_SzenenBeschreibung, a.m_DatumVon, a.m_DatumBis,
          reset.m_Weitere.m_Dateiname, reset.m_Weitere.m_Verz, reset.m_Weitere.m_Typ})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_TRUE(a.m_Und);
    // The starting state has every origin checked, not every one cleared.
    EXPECT_EQ(a.m_Herkunft, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(reset.m_Weitere.m_Und);
    EXPECT_TRUE(reset.m_UndSeiten);
    EXPECT_FALSE(reset.m_Umdrehen);
    EXPECT_EQ(dialog->Scope(), CatalogueSearch::displayedRows) << "the scope is no criterion";
    EXPECT_EQ(SettingsFile(), file) << "resetting stores nothing";
}

TEST_F(SearchDialogTest, CCopiesTheDescriptionAndJoinsWithOder)
{
    OpenProject(10);
    const auto dialog = MakeDialog();
    QWidget& allgemein = *dialog->Pages()[0].m_Page;
    SetText(*dialog, u"Beschreibung"_s, u"anna;berta+carl"_s);
    // Holds a text already, to show that copying replaces the old content. "Dateiname" is on the
    // other page and has to keep its own.
    SetText(*dialog, u"Orte"_s, u"alt"_s);
    SetText(*dialog, u"Dateiname"_s, u"bleibt"_s);
    ASSERT_TRUE(Named<QRadioButton>(*Group(allgemein, kBegriffe), u"UND"_s)->isChecked());

    // Copies the text as typed, with ";" and "+", into the other three text fields of this page
    // and switches the page to ODER. With UND, an entry would have to match in all four fields at
    // once.
    Named<QPushButton>(allgemein, u"C"_s)->click();
    const CatalogueSearch::Input input = dialog->Input();
    EXPECT_EQ(input.m_Allgemein.m_Beschreibung, u"anna;berta+carl"_s);
    EXPECT_EQ(input.m_Allgemein.m_Personen, u"anna;berta+carl"_s);
    EXPECT_EQ(input.m_Allgemein.m_Orte, u"anna;berta+carl"_s);
    EXPECT_EQ(input.m_Allgemein.m_SzenenBeschreibung, u"anna;berta+carl"_s);
    EXPECT_FALSE(input.m_Allgemein.m_Und);
    EXPECT_TRUE(Named<QRadioButton>(*Group(allgemein, kBegriffe), u"ODER"_s)->isChecked());
    EXPECT_EQ(input.m_Weitere.m_Dateiname, u"bleibt"_s);
    EXPECT_TRUE(input.m_Weitere.m_Und) << "the other page keeps its join";
    EXPECT_TRUE(input.m_UndSeiten);
}

TEST_F(SearchDialogTest, EnterInATextFieldSearchesEscapeCancels)
{
    OpenProject(10);
    const QString fields[] = {
        u"Beschreibung"_s,        u"Personen"_s,    u"Orte"_s,
        u"Szenen-Beschreibung"_s, u"Von Datum"_s,   u"Bis Datum"_s,
        u"Dateiname"_s,           u"Verzeichnis"_s, u"Typ"_s,
    };
    int round = 0;
    for (const QString& name : fields) {
        SCOPED_TRACE(name.toStdString());
        // Alternately the odd entries and every entry, so that each search shows in the list.
        const bool odd = round++ % 2 == 0;
        const auto dialog = MakeDialog();
        SetText(*dialog, u"Beschreibung"_s, odd ? u"ungerade"_s : QString());
        QLineEdit* field = Named<QLineEdit>(*dialog, name);
        // A field on a page that is not current cannot take the focus, so its page is brought to
        // the front before the dialog is shown.
        dialog->findChild<QTabWidget*>()->setCurrentWidget(PageOf(field));
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        // Enter in a text field has to press the default button, "Suchen", which searches and
        // closes the dialog.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(Rows().size(), odd ? 5 : 10);
    }

    // The ninth and last round searched for the odd entries, so five rows are on show here. Escape
    // has to leave them, and the settings, as they are.
    const QStringList shown = Rows();
    const QByteArray file = SettingsFile();
    const auto dialog = MakeDialog();
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QLineEdit* typ = Named<QLineEdit>(*dialog, u"Typ"_s);
    typ->setText(u"avi"_s);
    QTest::keyClick(typ, Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Rows(), shown);
    EXPECT_EQ(SettingsFile(), file);
}

TEST_F(SearchDialogTest, CalendarButtonFillsItsDateField)
{
    struct Case
    {
        const char16_t* field;
        QDate pick; // invalid: the calendar is closed with Escape
        const char16_t* expected;
    };
    // The third case closes the calendar without a choice and expects the field to keep the date
    // it was given.
    const Case cases[] = {
        {u"Von Datum", QDate(2012, 3, 20), u"20.03.2012"},
        {u"Bis Datum", QDate(1999, 12, 31), u"31.12.1999"},
        {u"Von Datum", QDate(), u"15.03.2012"},
    };
    OpenProject(1);
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.field);
        SCOPED_TRACE(name.toStdString());
        const auto dialog = MakeDialog();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QLineEdit* field = Named<QLineEdit>(*dialog, name);
        // Filled in first so that the calendar has a date to open on. The button for a field is
        // named "Kalender für " followed by the field's name.
        field->setText(u"15.03.2012"_s);
        QPushButton* button = Named<QPushButton>(*dialog, u"Kalender für "_s + name);
        ASSERT_NE(button, nullptr);

        // Made before the click so that it is ready when the calendar opens.
        CalendarAnswerer answerer(c.pick);
        button->click();
        EXPECT_EQ(answerer.m_Opened, 1);
        EXPECT_EQ(answerer.m_Shown, QDate(2012, 3, 15)) << "opens on the field's date";
        // The calendar is placed against the date field, in screen coordinates, not against the
        // button that opens it.
        EXPECT_EQ(answerer.m_Anchor, QRect(field->mapToGlobal(QPoint(0, 0)), field->size()));
        EXPECT_EQ(field->text(), QString::fromUtf16(c.expected));
        EXPECT_TRUE(dialog->isVisible()) << "the search dialog stays open";
    }
}

TEST_F(SearchDialogTest, AccessibleNamesAreTheVisibleLabels)
{
    OpenProject(3);
    const auto dialog = MakeDialog();
    // Every text field is named by the label beside it, which also leads the keyboard to it.
    QStringList fieldNames;
    // Goes from each label to its buddy and skips labels that lead to no text field. A field
    // without a label therefore shows up as missing from the list compared below.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        auto* field = qobject_cast<QLineEdit*>(label->buddy());
        if (!field)
            continue;
        fieldNames.append(label->text());
        EXPECT_EQ(field->accessibleName(), label->text());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
    }
    QStringList expected{u"Beschreibung"_s,        u"Personen"_s,    u"Orte"_s,
                         u"Szenen-Beschreibung"_s, u"Von Datum"_s,   u"Bis Datum"_s,
                         u"Dateiname"_s,           u"Verzeichnis"_s, u"Typ"_s};
    // Sorted on both sides because findChildren() follows the object tree, not the reading order.
    // Joined into one text, a difference is easy to read.
    fieldNames.sort();
    expected.sort();
    EXPECT_EQ(fieldNames.join(u", "_s), expected.join(u", "_s));
    // Nine labelled fields and the read-only project title make ten. A new text field without a
    // label breaks this count.
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().size(), fieldNames.size() + 1) << "and the project's title";

    // Buttons, check boxes and radio buttons carry their text; the calendar buttons, which show a
    // picture only, the title of their tool tip.
    int pictureButtons = 0;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QTabBar*>(button->parentWidget()))
            continue; // the tab bar's scroll arrows
        if (button->text().isEmpty()) {
            ++pictureButtons;
            EXPECT_TRUE(qobject_cast<QPushButton*>(button));
            EXPECT_FALSE(button->icon().isNull());
            // The first line of the tool tip serves as the name; any further lines are left out.
            EXPECT_EQ(button->accessibleName(), button->toolTip().section(u'\n', 0, 0));
            EXPECT_TRUE(button->accessibleName().startsWith(u"Kalender für "_s));
        } else {
            EXPECT_EQ(button->accessibleName(), button->text());
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), button->accessibleName());
    }
    // One each for "Von Datum" and "Bis Datum".
    EXPECT_EQ(pictureButtons, 2);

    // The pages are tabs named by their captions.
    auto* tabs = dialog->findChild<QTabWidget*>();
    QAccessibleInterface* tabBar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    ASSERT_NE(tabBar, nullptr);
    QStringList tabNames;
    for (int i = 0; i < tabBar->childCount(); ++i) {
        QAccessibleInterface* tab = tabBar->child(i);
        // The tab bar can have other children besides its tabs, such as scroll buttons, so the
        // role decides which count.
        if (tab && tab->role() == QAccessible::PageTab)
            tabNames.append(tab->text(QAccessible::Name));
    }
    EXPECT_EQ(tabNames, (QStringList{u"Allgemein"_s, u"Weitere Suchfelder"_s}));
    for (int page = 0; page < tabs->count(); ++page)
        EXPECT_EQ(tabs->widget(page)->accessibleName(), tabs->tabText(page));
}

TEST_F(SearchDialogTest, PagesTakeTheRoomTheDialogIsGiven)
{
    OpenProject(1);
    const auto dialog = MakeDialog();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* tabs = dialog->findChild<QTabWidget*>();
    const QSize before = tabs->size();
    dialog->resize(dialog->size() + QSize(200, 150));
    // The layout may follow the new size a little later, so the test waits for a change and then
    // compares the exact size. The tabs have to take all 200 by 150 pixels; the rows around them
    // keep their height.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->size() != before; }));
    EXPECT_EQ(tabs->size(), before + QSize(200, 150));
}

TEST_F(SearchDialogTest, TabWalksTheBottomRowInReadingOrder)
{
    OpenProject(1);
    const auto dialog = MakeDialog();
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QGroupBox* seiten = Group(*dialog, kSeiten);
    // "UND" stands for its whole group: Tab stops at the checked button of a radio group and
    // passes over "ODER", which is reached with the arrow keys.
    const QWidget* expected[] = {
        Named<QCheckBox>(*dialog, u"Suchergebnis umdrehen"_s),
        Named<QRadioButton>(*seiten, u"UND"_s),
        Named<QPushButton>(*dialog, u"Rücksetzen"_s),
        Named<QPushButton>(*dialog, u"Abbrechen"_s),
    };
    // "Suchen" has the focus when the dialog opens, so the walk starts there. Each key then goes
    // to whichever control has the focus at that moment.
    ASSERT_EQ(QApplication::focusWidget(), Named<QPushButton>(*dialog, u"Suchen"_s));
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
    // Back to the top: the scope chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Named<QRadioButton>(*dialog, kProjekt.arg(1)));
}

// --- As the main window runs it ------------------------------------------------------------------

TEST_F(SearchDialogTest, OpeningAProjectAsksWhatToShowAndAbbrechenLeavesTheListEmpty)
{
    // Gives the list the real dialog to ask with while a project opens. The next test puts a
    // failure here instead, to prove that an empty project does not ask.
    View().m_ChooseShownEntries = [this] {
        Frame().GetViewCommands().RunSearchDialog();
    };
    // Stored in the order 2, 0, 1, so that the order expected after the search can only come from
    // sorting.
    const QString path = WriteProject(u"drei.pkat"_s, {{u"2.mp4"_s, -1}, {u"0.mp4"_s, -1}, {u"1.mp4"_s, -1}});
    {
        BoxAnswerer answerer(u"Abbrechen"_s);
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(path));
        EXPECT_EQ(answerer.Texts().size(), 1) << "the dialog was shown once";
    }
    EXPECT_TRUE(Rows().isEmpty()) << "reading a project fills only the project's own list";
    // Brings the state of the commands up to date before it is checked. Searching has to be
    // possible although the list is empty, because the project has entries; otherwise nobody could
    // get them shown after "Abbrechen".
    Frame().Commands().UpdateCommandUI();
    ASSERT_TRUE(Frame().Commands().Action(CommandIds::kSearch)->isEnabled());

    // Sorted by another column first: after the search the list is sorted by file name again.
    View().Sort(3, false);
    {
        // No criteria were typed and the cancelled dialog stored none, so "Suchen" shows all three
        // entries. The sorting by column 3 set above has to give way to ascending file names.
        BoxAnswerer answerer(u"Suchen"_s);
        Frame().Commands().Execute(CommandIds::kSearch);
    }
    EXPECT_EQ(Rows(), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(View().SortColumn(), 0);
    EXPECT_TRUE(View().SortAscending());
}

TEST_F(SearchDialogTest, AProjectWithoutEntriesOpensWithoutAskingAndCannotBeSearched)
{
    View().m_ChooseShownEntries = [] {
        ADD_FAILURE() << "the search dialog was asked for";
    };
    // With no entries there is nothing to choose from: the callback above must not run, and the
    // search command is disabled, unlike in the test before, where the list was empty but the
    // project was not.
    ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(WriteProject(u"leer.pkat"_s, {})));
    Frame().Commands().UpdateCommandUI();
    EXPECT_FALSE(Frame().Commands().Action(CommandIds::kSearch)->isEnabled());
}
