/*
 * Builds a tabbed dialog that changes the texts of several marked entries at once. One CGroupTexts
 * holds the entries and is handed to the first two pages. The constructor makes the controls, lays
 * them out and then lets each page fill itself. Confirming first asks the pages to check their
 * input and then lets them write with the chosen mode. The list of existing values feeds a chosen
 * text back into the first page's control, not into the entries.
 */
#include "annotate/DlgGruppe.h"

#include "annotate/DlgGruppe1.h"
#include "annotate/DlgGruppe2.h"
#include "annotate/DlgGruppe3.h"
#include "annotate/DlgGruppeHelper.h"
#include "shell/BildCtrl.h"
#include "shell/MyTitel.h"
#include "shell/StringTable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPicture = 401;
constexpr int kAllgemeinLabel = 402;
constexpr int kOptionenLabel = 403;
constexpr int kSeite3Label = 428;
constexpr int kAlleEintraegeCaption = 421;

} // namespace

CDlgGruppe::CDlgGruppe(CLumikatDoc& doc, QList<CListData*> markedEntries, const CStringTable& strings,
                       QWidget* parent)
    : CBasisDialog(parent), m_Doc(doc), m_Strings(strings), m_Texts(std::move(markedEntries))
{
    // Counts through m_Texts, as markedEntries has been moved from by now. With 12 entries the
    // title reads "Gruppentexte für alle 12 markierten Zeilen".
    setWindowTitle(u"Gruppentexte für alle %d markierten Zeilen"_s.replace(
        u"%d"_s, QString::number(m_Texts.Entries().size())));
    CreateBanner();
    CreatePages();
    CreateModeGroup();
    CreateButtons();
    // Has to come after the four calls above, because it places and chains the widgets they
    // create.
    CreateLayout();
    for (CDlgGruppePage* page : std::as_const(m_Pages))
        page->Fill();
    m_Tabs->setCurrentWidget(m_Seite1);
    // When the window gets the focus, the first page's event filter sees it arrive here, so
    // "Anzeigen ..." has a field to work on before the user clicks into one.
    m_Seite1->FieldWidget(CGroupTexts::beschreibung)->setFocus();
}

void CDlgGruppe::CreateBanner()
{
    m_Titel = new CMyTitel(this);
    m_Titel->setText(u"Texte, die nicht in allen markierten Zeilen gleich sind haben einen hellroten "
                     u"Hintergrund.\nTexte, die in allen markierten Zeilen gleich sind haben einen "
                     u"weißen Hintergrund."_s);
    m_Bild = new CBildCtrl(this);
    m_Bild->SetAlignment(CBildCtrl::AlignRight);
    m_Bild->LoadPicture(kPicture);
}

void CDlgGruppe::CreatePages()
{
    m_Tabs = new QTabWidget(this);
    m_Tabs->setTabPosition(QTabWidget::North);
    m_Seite1 = new CDlgGruppe1(m_Texts, m_Doc, m_Strings);
    m_Seite2 = new CDlgGruppe2(m_Texts, m_Doc);
    m_Seite3 = new CDlgGruppe3;
    AddPage(m_Seite1, kAllgemeinLabel);
    AddPage(m_Seite2, kOptionenLabel);
    AddPage(m_Seite3, kSeite3Label);
}

void CDlgGruppe::AddPage(CDlgGruppePage* page, int labelString)
{
    const QString label = m_Strings.Str(labelString);
    page->setAccessibleName(label);
    // The pages are made without a parent; the tab widget takes them over here and deletes them
    // with itself.
    m_Tabs->addTab(page, label);
    m_Pages.append(page);
    // A page can refuse its input while another tab is in front; this brings it forward.
    connect(page, &CDlgGruppePage::ShowRequested, this, [this, page] { m_Tabs->setCurrentWidget(page); });
}

void CDlgGruppe::CreateModeGroup()
{
    auto* group = new QGroupBox(u"Ersetzen / Hinzufügen"_s, this);
    group->setAccessibleName(group->title());
    // Both buttons share the group box as parent, which makes them exclude each other, so Mode()
    // needs to look at one of them only.
    m_Ersetzen = new QRadioButton(u"Ersetzen (Der neu eingegebeneText ersetzt den vorhandenenText)"_s, group);
    m_Hinzufuegen = new QRadioButton(u"Hinzufügen (Der neu eingegebene Text wird zum bereits vorhandenem "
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

void CDlgGruppe::CreateButtons()
{
    m_Ok = AddOkButton(QString());
    m_Anzeigen = AddButton(u"Anzeigen ..."_s, QString());
    connect(m_Anzeigen, &QPushButton::clicked, this, &CDlgGruppe::OnAnzeigen);
    m_Abbrechen = AddCancelButton(QString());
    for (QPushButton* button : {m_Ok, m_Anzeigen, m_Abbrechen})
        button->setAccessibleName(button->text());
}

void CDlgGruppe::CreateLayout()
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
    // Each call links just two widgets, so the three together form the chain from the mode buttons
    // through "OK" and "Anzeigen ..." to the cancel button.
    setTabOrder(m_Hinzufuegen, m_Ok);
    setTabOrder(m_Ok, m_Anzeigen);
    setTabOrder(m_Anzeigen, m_Abbrechen);
}

CGroupTexts::Mode CDlgGruppe::Mode() const
{
    return m_Hinzufuegen->isChecked() ? CGroupTexts::Mode::hinzufuegen : CGroupTexts::Mode::ersetzen;
}

void CDlgGruppe::OnAnzeigen()
{
    // Clicking the button may have taken the focus from the edit, hence the remembered field. For
    // Field::orte the caption's "%s" becomes "Orte".
    const std::optional<CGroupTexts::Field> field = m_Seite1->LastFocused();
    CDlgGruppeHelper helper(this);
    if (field) {
        helper.Fill(m_Strings.Str(kAlleEintraegeCaption).replace(u"%s"_s, CDlgGruppe1::FieldName(*field)),
                    m_Texts.SortedValues(*field));
    }
    // Without a remembered field the helper still opens, unfilled, and its result is dropped.
    if (helper.exec() != QDialog::Accepted || !field || !helper.Chosen())
        return;
    // The page comes to the front first, since TakeValue also sets the focus.
    m_Tabs->setCurrentWidget(m_Seite1);
    m_Seite1->TakeValue(*field, *helper.Chosen());
}

void CDlgGruppe::accept()
{
    // All checks finish before the first write, so a refusal by a later page cannot leave an
    // earlier one already written. Returning here keeps the dialog open.
    for (CDlgGruppePage* page : std::as_const(m_Pages)) {
        if (!page->CheckInput())
            return;
    }
    const CGroupTexts::Mode mode = Mode();
    for (CDlgGruppePage* page : std::as_const(m_Pages)) {
        // The flag is only ever raised, so a page that wrote nothing does not hide the write of
        // another.
        if (page->Write(mode))
            m_Changed = true;
    }
    CBasisDialog::accept();
}
