/*
 * Builds the search dialog and carries the state of its controls into the settings and the search.
 * The constructor creates all controls, lays them out, gives them their starting values and then
 * loads the stored ones over these. Input gathers the criteria of the dialog and its pages in one
 * structure, which serves both for storing and for searching. The scope goes its own way: Scope
 * reads it from the radio buttons and Filter passes it on separately. On "Suchen", accept stores,
 * filters and closes, in that order.
 */
#include "gui/search/SearchDialog.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/search/SearchSettings.h"
#include "gui/kit/PictureLabel.h"
#include "gui/kit/StringTable.h"
#include "gui/search/SearchGeneralPage.h"
#include "gui/search/SearchMoreFieldsPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPicture = 401;
constexpr int kPictureFrame = 5; // a document and a magnifier
// Numbers of caption texts in the string table; AddScope puts the count of the scope where such a
// text has "%d".
constexpr int kScopeProjectString = 398;
constexpr int kScopeDisplayedString = 393;
constexpr int kScopeMarkedString = 394;
// The id of "Mehrere Projekte verwenden" among the scope buttons; it can never be chosen.
constexpr int kMehrereProjekteId = 100;

// The layout numbers of the pages and the strings of their tab labels.
constexpr int kAllgemeinDialog = 400;
constexpr int kAllgemeinLabel = 396;
constexpr int kWeitereDialog = 412;
constexpr int kWeitereLabel = 397;

} // namespace

// m_Scopes is ready before the body runs, which CreateScopeGroup relies on for counts and enabled
// states. CreateLayout has to follow the other Create calls, since it places and chains the
// controls they leave in the members.
SearchDialog::SearchDialog(ProjectDocument& doc, ListViewPort& view, Profile& profile,
                           const StringTable& strings, QWidget* parent)
    : DialogBase(parent), m_Doc(doc), m_View(view), m_Profile(profile), m_Strings(strings),
      m_Scopes(doc, view)
{
    setWindowTitle(u"Suchen"_s);
    setSizeGripEnabled(true);
    QGroupBox* scopes = CreateScopeGroup();
    CreatePicture();
    CreatePages();
    QWidget* pageJoin = CreatePageJoinGroup();
    CreateButtons();
    CreateLayout(scopes, pageJoin);
    ApplyCheckBoxLook(this);
    ApplyRadioButtonLook(this);

    // Reset first gives every page and the bottom row a defined state; LoadSettings then puts the
    // stored choices over it. In the other order the stored choices would be lost.
    Reset();
    LoadSettings();
    m_Suchen->setFocus();
}

QGroupBox* SearchDialog::CreateScopeGroup()
{
    auto* group = new QGroupBox(u"In welchen Projekten / Zeilen soll gesucht werden?"_s, this);
    m_ScopeButtons = new QButtonGroup(group);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);

    grid->addWidget(AddScope(group, CatalogueSearch::currentProject, kScopeProjectString), 0, 0);
    m_Projekt = new QLineEdit(SearchScopes::ProjectTitle(m_Doc.GetTitle()), group);
    m_Projekt->setReadOnly(true);
    m_Projekt->setAccessibleName(u"Aktuelles Projekt"_s);
    grid->addWidget(m_Projekt, 0, 1);

    // Searching several projects at once is not offered; the choice is shown, but disabled.
    m_MehrereProjekte = new QRadioButton(u"Mehrere Projekte verwenden"_s, group);
    m_MehrereProjekte->setAccessibleName(m_MehrereProjekte->text());
    m_MehrereProjekte->setEnabled(false);
    // Shares the button group, so it excludes the other choices, but its id lies apart from the
    // three scope values and Scope() would treat it as the current project.
    m_ScopeButtons->addButton(m_MehrereProjekte, kMehrereProjekteId);
    grid->addWidget(m_MehrereProjekte, 1, 0);
    m_AuswahlProjekte = new QPushButton(u"Auswahl der Projekte …"_s, group);
    m_AuswahlProjekte->setAccessibleName(m_AuswahlProjekte->text());
    m_AuswahlProjekte->setEnabled(false);
    grid->addWidget(m_AuswahlProjekte, 1, 1, Qt::AlignLeft);

    grid->addWidget(AddScope(group, CatalogueSearch::displayedRows, kScopeDisplayedString), 2, 0, 1, 2);
    grid->addWidget(AddScope(group, CatalogueSearch::markedRows, kScopeMarkedString), 3, 0, 1, 2);
    // The buttons are registered under their Scope values, so the value itself finds the button.
    m_ScopeButtons->button(CatalogueSearch::currentProject)->setChecked(true);
    return group;
}

// Builds the button of one scope and registers it under the scope's value, which Scope() later
// gets back from checkedId(). The count is put in as plain text: a caption with "(%d)" and a count
// of 12 reads "(12)", and one without "%d" stays as it is. The counts are taken once, while the
// dialog is built, and are not renewed while it is open.
QRadioButton* SearchDialog::AddScope(QWidget* group, CatalogueSearch::Scope scope, int captionString)
{
    const QString caption =
        m_Strings.Str(captionString).replace(u"%d"_s, QString::number(m_Scopes.Count(scope)));
    auto* radio = new QRadioButton(caption, group);
    radio->setAccessibleName(caption);
    radio->setEnabled(m_Scopes.IsEnabled(scope));
    m_ScopeButtons->addButton(radio, scope);
    return radio;
}

void SearchDialog::CreatePicture()
{
    m_Bild = new PictureLabel(this);
    m_Bild->SetAlignment(PictureLabel::AlignRight);
    m_Bild->SetFrame(kPictureFrame);
    m_Bild->LoadPicture(kPicture);
}

void SearchDialog::CreatePages()
{
    m_Tabs = new QTabWidget(this);
    m_Tabs->setTabPosition(QTabWidget::North);
    // The order here is the order of the tabs and also the order in which the pages are read,
    // reset, loaded and stored. A further page needs only an entry in this list to take part in
    // all of that.
    m_Pages = {
        {new SearchGeneralPage(m_Tabs), kAllgemeinDialog, kAllgemeinLabel},
        {new SearchMoreFieldsPage(m_Tabs), kWeitereDialog, kWeitereLabel},
    };
    for (const PageTab& record : m_Pages) {
        const QString label = m_Strings.Str(record.m_TabLabel);
        record.m_Page->setAccessibleName(label);
        m_Tabs->addTab(record.m_Page, label);
    }
}

QWidget* SearchDialog::CreatePageJoinGroup()
{
    auto* group = new QGroupBox(u"Verknüpfung der Seiten"_s, this);
    m_UndSeiten = new QRadioButton(u"UND"_s, group);
    m_OderSeiten = new QRadioButton(u"ODER"_s, group);
    AddToolTip(m_UndSeiten, u"Alle Seiten werden untereinander mit UND verknüpft."_s);
    AddToolTip(m_OderSeiten, u"Alle Seiten werden untereinander mit ODER verknüpft."_s);
    // Makes the two exclusive, so Reset and LoadSettings need only check the wanted one and the
    // other goes out by itself.
    auto* buttons = new QButtonGroup(group);
    auto* layout = new QHBoxLayout(group);
    for (QRadioButton* radio : {m_UndSeiten, m_OderSeiten}) {
        radio->setAccessibleName(radio->text());
        buttons->addButton(radio);
        layout->addWidget(radio);
    }
    return group;
}

void SearchDialog::CreateButtons()
{
    m_Suchen = AddButton(u"Suchen"_s, u"Die Suchen nach den geforderten Videos beginnt und das Ergebnis wird "
                                      u"in einer Liste angezeigt."_s);
    // Enter in the dialog then starts the search.
    m_Suchen->setDefault(true);
    connect(m_Suchen, &QPushButton::clicked, this, &SearchDialog::accept);

    m_Umdrehen = new QCheckBox(u"Suchergebnis umdrehen"_s, this);
    m_Umdrehen->setAccessibleName(m_Umdrehen->text());
    AddToolTip(m_Umdrehen, u"Das Suchergebnis wird umgedreht."_s);

    m_Ruecksetzen = AddButton(u"Rücksetzen"_s, u"Alle Felder werden auf den Anfangszustand zurückgesetzt."_s);
    // Changes the controls only; the stored settings stay as they are until the next "Suchen".
    connect(m_Ruecksetzen, &QPushButton::clicked, this, &SearchDialog::Reset);
    m_Abbrechen = AddCancelButton(QString());
    for (QPushButton* button : {m_Suchen, m_Ruecksetzen, m_Abbrechen})
        button->setAccessibleName(button->text());
}

void SearchDialog::CreateLayout(QGroupBox* scopes, QWidget* pageJoin)
{
    // The two rows have no owner yet; they get one when they are added to the dialog's layout
    // below.
    auto* top = new QHBoxLayout;
    top->addWidget(scopes, 1);
    top->addWidget(m_Bild, 0, Qt::AlignTop | Qt::AlignRight);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_Suchen);
    bottom->addSpacing(8);
    bottom->addWidget(m_Umdrehen);
    bottom->addSpacing(8);
    bottom->addWidget(pageJoin);
    bottom->addStretch();
    bottom->addWidget(m_Ruecksetzen);
    bottom->addWidget(m_Abbrechen);

    // The bottom row in the order it reads.
    setTabOrder(m_Suchen, m_Umdrehen);
    // Each call puts its second control right after its first, so every link starts with the
    // control the previous one ended with. A control added to this row has to be linked in at its
    // place.
    setTabOrder(m_Umdrehen, m_UndSeiten);
    setTabOrder(m_UndSeiten, m_OderSeiten);
    setTabOrder(m_OderSeiten, m_Ruecksetzen);
    setTabOrder(m_Ruecksetzen, m_Abbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The pages take whatever room the dialog is given.
    layout->addWidget(m_Tabs, 1);
    layout->addLayout(bottom);
}

// Translates the checked button's id back into a scope. The cases are spelled out so that an id
// that is no scope, such as -1 when nothing is checked, gives the current project instead of an
// invalid enum value.
CatalogueSearch::Scope SearchDialog::Scope() const
{
    switch (m_ScopeButtons->checkedId()) {
    case CatalogueSearch::displayedRows:
        return CatalogueSearch::displayedRows;
    case CatalogueSearch::markedRows:
        return CatalogueSearch::markedRows;
    default:
        return CatalogueSearch::currentProject;
    }
}

// Collects a snapshot of the controls. The dialog sets the two choices that concern all pages,
// then each page adds its own criteria to the same structure.
CatalogueSearch::Input SearchDialog::Input() const
{
    CatalogueSearch::Input input;
    input.m_UndSeiten = m_UndSeiten->isChecked();
    input.m_Umdrehen = m_Umdrehen->isChecked();
    for (const PageTab& record : m_Pages)
        record.m_Page->ReadCriteria(input);
    return input;
}

void SearchDialog::Reset()
{
    m_Umdrehen->setChecked(false);
    m_UndSeiten->setChecked(true);
    for (const PageTab& record : m_Pages)
        record.m_Page->Reset();
}

void SearchDialog::LoadSettings()
{
    for (const PageTab& record : m_Pages)
        record.m_Page->LoadSettings(m_Profile);
    // Serves only to carry the two choices that concern all pages; the pages have already loaded
    // their own criteria from the profile.
    CatalogueSearch::Input seiten;
    SearchSettings::ReadSeiten(m_Profile, seiten);
    m_Umdrehen->setChecked(seiten.m_Umdrehen);
    (seiten.m_UndSeiten ? m_UndSeiten : m_OderSeiten)->setChecked(true);
}

// The pages store their own criteria, and the reversal and the joining of the pages follow through
// Input(). The chosen scope is not handed over, so the dialog opens with the current project
// checked.
void SearchDialog::SaveSettings() const
{
    for (const PageTab& record : m_Pages)
        record.m_Page->SaveSettings(m_Profile);
    SearchSettings::WriteSeiten(m_Profile, Input());
}

void SearchDialog::Filter() const
{
    CatalogueSearch search;
    search.ReadCriteria(Input());
    // Filter runs on the window's thread, so the dialog does not react until it returns. Override
    // cursors are stacked: each one set needs exactly one restore, also if a return is ever added
    // in between.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    search.Filter(m_Doc, m_View, Scope());
    QApplication::restoreOverrideCursor();
}

// The base class closes the dialog, so it comes last: when the caller learns of the acceptance,
// the settings are stored and the list is already filtered.
void SearchDialog::accept()
{
    SaveSettings();
    Filter();
    DialogBase::accept();
}
