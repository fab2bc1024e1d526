/*
 * The search page with text fields, origin boxes and a date range. GetInput and SetInput translate
 * between the controls and GeneralPageCriteria::Input, and resetting, loading, storing and
 * searching all go through these two. A new control therefore has to be added to both, or its
 * value is lost on one of the ways. The texts are passed on as typed; the page does not check
 * them, not even the dates.
 */
#include "gui/search/SearchGeneralPage.h"

#include "core/search/SearchSettings.h"
#include "gui/kit/CalendarPopup.h"
#include "gui/kit/DialogBase.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Caption and tool tip of one origin check box.
struct OriginBox
{
    QString m_Text;
    QString m_ToolTip;
};

// The position in this list is the origin's index in m_Herkunft and in the criteria, and so in
// what is stored. Reordering the texts alone would put them on the wrong flags. The list is built
// on the first call and then shared.
const std::array<OriginBox, 4>& OriginBoxes()
{
    static const std::array<OriginBox, 4> boxes{{
        {u"unbekannt"_s, u"Die Herkunft des Filmes ist nicht bekannt."_s},
        {u"eigener Film"_s, u"Es ist ein eigener Film."_s},
        {u"aus dem Internet"_s, u"Der Film wurde aus dem Internet geladen."_s},
        {u"gekaufter Film"_s, u"Der Film wurde gekauft."_s},
    }};
    return boxes;
}

// A small sheet of a wall calendar: a red band over a grid of days.
QIcon CalendarIcon()
{
    // The desktop's own icon is preferred; the drawing below is only for themes that have none.
    QIcon themed = QIcon::fromTheme(u"x-office-calendar"_s);
    if (!themed.isNull())
        return themed;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(1, 2, 14, 13), Qt::white);
    painter.fillRect(QRect(1, 2, 14, 4), QColor(200, 40, 40));
    painter.setPen(QColor(64, 64, 64));
    // An outline drawn with a one-pixel pen covers one pixel more than its rectangle each way: 13
    // by 12 from (1, 2) ends at (14, 14), exactly the edge of the 14 by 13 sheet filled above.
    painter.drawRect(QRect(1, 2, 13, 12));
    for (int row = 0; row < 3; ++row) {
        // Days are 2 pixels wide with 1 pixel between them: the columns start at x = 3, 6, 9 and
        // 12, and the rows lie at y = 7, 9 and 11, below the red band, which ends at y = 5.
        for (int column = 0; column < 4; ++column)
            painter.fillRect(QRect(3 + column * 3, 7 + row * 2, 2, 1), QColor(64, 64, 64));
    }
    return QIcon(pixmap);
}

} // namespace

SearchGeneralPage::SearchGeneralPage(QWidget* parent) : SearchPage(parent)
{
    QVBoxLayout* criteria = CreateCriteriaGroup();
    CreateTextFields(criteria);

    auto* lower = new QHBoxLayout;
    lower->addWidget(CreateJoinGroup(u"Alle Textfelder werden untereinander mit UND verknüpft."_s,
                                     u"Alle Textfelder werden untereinander mit ODER verknüpft."_s),
                     0, Qt::AlignTop);
    lower->addWidget(CreateOriginGroup(), 0, Qt::AlignTop);
    lower->addWidget(CreateDateGroup(), 1, Qt::AlignTop);
    criteria->addLayout(lower);
    criteria->addStretch();
    // Has to come last, because SetInput writes to every control and they must all exist by then.
    Reset();
}

void SearchGeneralPage::CreateTextFields(QVBoxLayout* criteria)
{
    QGridLayout* grid = nullptr;
    // Sets `grid`, which AddTextField needs, so the group comes before the fields.
    QGroupBox* group = CreateTextFieldsGroup(grid);
    m_Beschreibung = AddTextField(grid, 0, u"Beschreibung"_s);
    m_C = new QPushButton(u"C"_s, group);
    m_C->setAccessibleName(m_C->text());
    DialogBase::AddToolTip(m_C,
                           u"Der Inhalt des Beschreibungsfeldes wird in alle anderen Textfelder kopiert."_s);
    // As narrow as its letter: a full-width push button would dwarf it.
    m_C->setFixedWidth(m_C->fontMetrics().horizontalAdvance(u"CCC"_s) + 12);
    connect(m_C, &QPushButton::clicked, this, &SearchGeneralPage::CopyDescription);
    grid->addWidget(m_C, 0, 2);
    m_Personen = AddTextField(grid, 1, u"Personen"_s);
    m_Orte = AddTextField(grid, 2, u"Orte"_s);
    m_SzenenBeschreibung = AddTextField(grid, 3, u"Szenen-Beschreibung"_s);
    criteria->addWidget(group);
}

QWidget* SearchGeneralPage::CreateOriginGroup()
{
    auto* group = new QGroupBox(u"Herkunft"_s, this);
    auto* layout = new QVBoxLayout(group);
    // Runs over m_Herkunft and takes the text at the same index, so the two arrays have to keep
    // the same length and order.
    for (size_t origin = 0; origin < m_Herkunft.size(); ++origin) {
        const OriginBox& box = OriginBoxes()[origin];
        m_Herkunft[origin] = new QCheckBox(box.m_Text, group);
        m_Herkunft[origin]->setAccessibleName(box.m_Text);
        DialogBase::AddToolTip(m_Herkunft[origin], box.m_ToolTip);
        layout->addWidget(m_Herkunft[origin]);
    }
    return group;
}

QWidget* SearchGeneralPage::CreateDateGroup()
{
    auto* group = new QGroupBox(u"Datum"_s, this);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    m_DatumVon = AddTextField(grid, 0, u"Von Datum"_s);
    DialogBase::AddToolTip(
        m_DatumVon, u"Datum von (Format: dd.mm.jjjj).\nDie Uhrzeit wird vom Programm auf 00:00:00 gesetzt"_s);
    grid->addWidget(AddCalendarButton(m_DatumVon, u"Von Datum"_s), 0, 2);
    m_DatumBis = AddTextField(grid, 1, u"Bis Datum"_s);
    DialogBase::AddToolTip(
        m_DatumBis, u"Datum bis (Format:dd.mm.jjjj.\nDie Uhrzeit wird vom Programm auf 23:59:59 gesetzt"_s);
    grid->addWidget(AddCalendarButton(m_DatumBis, u"Bis Datum"_s), 1, 2);
    return group;
}

// Creates the button beside a date field. The button remembers which field it belongs to, so both
// date fields share OpenCalendar.
QPushButton* SearchGeneralPage::AddCalendarButton(QLineEdit* field, const QString& fieldLabel)
{
    auto* button = new QPushButton(field->parentWidget());
    button->setIcon(CalendarIcon());
    // A picture only: it is named by its tool tip's title.
    const QString title = u"Kalender für %1"_s.arg(fieldLabel);
    button->setAccessibleName(title);
    DialogBase::AddToolTip(
        button,
        title + u"\nDer im Kalender angeklickte Tag wird in das Feld „%1“ übernommen."_s.arg(fieldLabel));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(button, &QPushButton::clicked, this, [this, field] { OpenCalendar(field); });
    return button;
}

// The popup starts with the field's text and gives the chosen day back in the same member. If it
// is cancelled, the field keeps its text. The focus returns to the field either way, so typing can
// go on there.
void SearchGeneralPage::OpenCalendar(QLineEdit* field)
{
    CalendarPopup calendar(this);
    calendar.m_Text = field->text();
    // The popup is a window of its own and needs screen coordinates; field->pos() would be
    // relative to the group box.
    calendar.m_Anchor = QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    if (calendar.exec() == QDialog::Accepted)
        field->setText(calendar.m_Text);
    field->setFocus();
}

// Overwrites the three other fields, also with an empty text if the description is empty.
void SearchGeneralPage::CopyDescription()
{
    const QString text = m_Beschreibung->text();
    for (QLineEdit* field : {m_Personen, m_Orte, m_SzenenBeschreibung})
        field->setText(text);
    // The same text now stands in all four fields. Joined with "UND" an entry would have to
    // contain it in each of them; with "ODER" a word such as "Hund" is found wherever it occurs.
    SetUnd(false);
}

// Reads the controls as they are now and changes nothing, so storing and searching straight after
// one another get the same values.
GeneralPageCriteria::Input SearchGeneralPage::GetInput() const
{
    GeneralPageCriteria::Input input;
    input.m_Beschreibung = m_Beschreibung->text();
    input.m_Personen = m_Personen->text();
    input.m_Orte = m_Orte->text();
    input.m_SzenenBeschreibung = m_SzenenBeschreibung->text();
    input.m_Und = IsUnd();
    input.m_DatumVon = m_DatumVon->text();
    input.m_DatumBis = m_DatumBis->text();
    for (size_t origin = 0; origin < m_Herkunft.size(); ++origin)
        input.m_Herkunft[origin] = m_Herkunft[origin]->isChecked();
    return input;
}

// Replaces the value of every control on the page, so nothing of an earlier input remains. The
// origin flags are matched by index, as in GetInput.
void SearchGeneralPage::SetInput(const GeneralPageCriteria::Input& input)
{
    m_Beschreibung->setText(input.m_Beschreibung);
    m_Personen->setText(input.m_Personen);
    m_Orte->setText(input.m_Orte);
    m_SzenenBeschreibung->setText(input.m_SzenenBeschreibung);
    SetUnd(input.m_Und);
    m_DatumVon->setText(input.m_DatumVon);
    m_DatumBis->setText(input.m_DatumBis);
    for (size_t origin = 0; origin < m_Herkunft.size(); ++origin)
        m_Herkunft[origin]->setChecked(input.m_Herkunft[origin]);
}

void SearchGeneralPage::Reset()
{
    // The criteria's own starting values: empty texts, "UND" and every origin allowed.
    SetInput(GeneralPageCriteria::Input{});
}

// Fills only this page's part of the shared structure and leaves alone what the dialog and the
// other page put there.
void SearchGeneralPage::ReadCriteria(CatalogueSearch::Input& input) const
{
    input.m_Allgemein = GetInput();
}

// Sets the whole page from the profile, so anything typed before is replaced.
void SearchGeneralPage::LoadSettings(const Profile& profile)
{
    SetInput(SearchSettings::ReadAllgemein(profile));
}

// Stores the same snapshot that ReadCriteria hands to the search, so LoadSettings can bring these
// criteria back the next time the dialog is opened.
void SearchGeneralPage::SaveSettings(Profile& profile) const
{
    SearchSettings::WriteAllgemein(profile, GetInput());
}
