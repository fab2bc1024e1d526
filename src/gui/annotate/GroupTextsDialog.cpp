/*
 * Builds a tabbed dialog over one shared GroupTexts object and carries its pages through filling,
 * checking and writing. The constructor creates the controls in a fixed order, since the layout
 * step needs the widgets of the steps before it, and then fills the pages. While the dialog is
 * open, "Anzeigen …" can fetch a listed value into the field last focused on the first page. On
 * "OK" every page must pass its check before the first one writes.
 */
#include "gui/annotate/GroupTextsDialog.h"

#include "gui/annotate/GroupGeneralPage.h"
#include "gui/annotate/GroupOriginPage.h"
#include "gui/annotate/GroupReservedPage.h"
#include "gui/annotate/GroupValuesDialog.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/PictureLabel.h"
#include "gui/kit/StringTable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPicture = 401;
constexpr int kPictureFrame = 3; // texts for a group
constexpr int kAllgemeinLabel = 402;
constexpr int kOptionenLabel = 403;
constexpr int kSeite3Label = 428;
constexpr int kAlleEintraegeCaption = 421;

} // namespace

GroupTextsDialog::GroupTextsDialog(ProjectDocument& doc, QList<CatalogueEntry*> markedEntries,
                                   const StringTable& strings, QWidget* parent)
    : DialogBase(parent), m_Doc(doc), m_Strings(strings), m_Texts(std::move(markedEntries))
{
    // The count is taken from m_Texts because `markedEntries` has been moved from by now.
    setWindowTitle(u"Gruppentexte für alle %d markierten Zeilen"_s.replace(
        u"%d"_s, QString::number(m_Texts.Entries().size())));
    CreateBanner();
    CreatePages();
    CreateModeGroup();
    CreateButtons();
    CreateLayout();
    ApplyRadioButtonLook(this);
    for (GroupTextsPage* page : std::as_const(m_Pages))
        page->Fill();
    m_Tabs->setCurrentWidget(m_Seite1);
    m_Seite1->FieldWidget(GroupTexts::beschreibung)->setFocus();
}

void GroupTextsDialog::CreateBanner()
{
    m_Titel = new BannerLabel(this);
    m_Titel->setText(u"Texte, die nicht in allen markierten Zeilen gleich sind haben einen hellroten "
                     u"Hintergrund.\nTexte, die in allen markierten Zeilen gleich sind haben einen "
                     u"weißen Hintergrund."_s);
    m_Bild = new PictureLabel(this);
    m_Bild->SetAlignment(PictureLabel::AlignRight);
    m_Bild->SetFrame(kPictureFrame);
    m_Bild->LoadPicture(kPicture);
}

void GroupTextsDialog::CreatePages()
{
    m_Tabs = new QTabWidget(this);
    m_Tabs->setTabPosition(QTabWidget::North);
    m_Seite1 = new GroupGeneralPage(m_Texts, m_Doc, m_Strings);
    m_Seite2 = new GroupOriginPage(m_Texts, m_Doc);
    m_Seite3 = new GroupReservedPage;
    AddPage(m_Seite1, kAllgemeinLabel);
    AddPage(m_Seite2, kOptionenLabel);
    AddPage(m_Seite3, kSeite3Label);
}

void GroupTextsDialog::AddPage(GroupTextsPage* page, int labelString)
{
    const QString label = m_Strings.Str(labelString);
    page->setAccessibleName(label);
    // The pages were created without a parent; addTab() puts them under the tab widget, which owns
    // them from here on.
    m_Tabs->addTab(page, label);
    // The order of the AddPage() calls is therefore also the order in which pages are filled,
    // checked and written.
    m_Pages.append(page);
    connect(page, &GroupTextsPage::ShowRequested, this, [this, page] { m_Tabs->setCurrentWidget(page); });
}

void GroupTextsDialog::CreateModeGroup()
{
    auto* group = new QGroupBox(u"Ersetzen / Hinzufügen"_s, this);
    group->setAccessibleName(group->title());
    // Both buttons share the group box as parent, so Qt makes them exclusive: ticking one unticks
    // the other.
    m_Ersetzen =
        new QRadioButton(u"Ersetzen (der neu eingegebene Text ersetzt den vorhandenen Text)"_s, group);
    m_Hinzufuegen = new QRadioButton(u"Hinzufügen (der neu eingegebene Text wird zum bereits vorhandenen "
                                     u"Text hinzugefügt; getrennt durch Leerzeichen oder neue Zeile)"_s,
                                     group);
    auto* layout = new QVBoxLayout(group);
    for (QRadioButton* button : {m_Ersetzen, m_Hinzufuegen}) {
        button->setAccessibleName(button->text());
        layout->addWidget(button);
    }
    m_Ersetzen->setChecked(true);
    m_ModeGroup = group;
}

void GroupTextsDialog::CreateButtons()
{
    m_Ok = AddOkButton(QString());
    m_Anzeigen = AddButton(u"Anzeigen …"_s, QString());
    connect(m_Anzeigen, &QPushButton::clicked, this, &GroupTextsDialog::OnAnzeigen);
    m_Abbrechen = AddCancelButton(QString());
    for (QPushButton* button : {m_Ok, m_Anzeigen, m_Abbrechen})
        button->setAccessibleName(button->text());
}

void GroupTextsDialog::CreateLayout()
{
    auto* top = new QHBoxLayout;
    top->addWidget(m_Titel, 1, Qt::AlignTop);
    top->addWidget(m_Bild, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Ok);
    buttons->addWidget(m_Anzeigen);
    buttons->addStretch();
    buttons->addWidget(m_Abbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_Tabs, 1);
    layout->addWidget(m_ModeGroup);
    layout->addLayout(buttons);
    // The chain links each button to the one before it, so Tab passes from the mode choice through
    // the buttons in their visual order.
    setTabOrder(m_Hinzufuegen, m_Ok);
    setTabOrder(m_Ok, m_Anzeigen);
    setTabOrder(m_Anzeigen, m_Abbrechen);
}

GroupTexts::Mode GroupTextsDialog::Mode() const
{
    // Asking one button is enough, as the two exclude each other; "Ersetzen" is ticked at the
    // start, so replacing is the default.
    return m_Hinzufuegen->isChecked() ? GroupTexts::Mode::hinzufuegen : GroupTexts::Mode::ersetzen;
}

void GroupTextsDialog::OnAnzeigen()
{
    // Read once, before the helper opens, so that the chosen value goes to the same field whose
    // values were listed.
    const std::optional<GroupTexts::Field> field = m_Seite1->LastFocused();
    GroupValuesDialog helper(this);
    // Without a field the helper keeps its empty list and its initial title, which says that no
    // suitable field had the focus.
    if (field) {
        helper.Fill(
            m_Strings.Str(kAlleEintraegeCaption).replace(u"%s"_s, GroupGeneralPage::FieldName(*field)),
            m_Texts.SortedValues(*field));
    }
    // Accepting alone is not enough: the helper can also be accepted with nothing selected, and
    // then Chosen() is empty.
    if (helper.exec() != QDialog::Accepted || !field || !helper.Chosen())
        return;
    // The button can be pressed while another tab is showing; the user should see the field that
    // receives the value.
    m_Tabs->setCurrentWidget(m_Seite1);
    m_Seite1->TakeValue(*field, *helper.Chosen());
}

void GroupTextsDialog::accept()
{
    // Checking is a loop of its own: if the second page refuses, the first has not yet written,
    // and the dialog stays open.
    for (GroupTextsPage* page : std::as_const(m_Pages)) {
        if (!page->CheckInput())
            return;
    }
    const GroupTexts::Mode mode = Mode();
    for (GroupTextsPage* page : std::as_const(m_Pages)) {
        // Write() is called for each page whatever the earlier ones returned; folding it into
        // `m_Changed || page->Write(mode)` would skip the pages after the first change.
        if (page->Write(mode))
            m_Changed = true;
    }
    DialogBase::accept();
}
