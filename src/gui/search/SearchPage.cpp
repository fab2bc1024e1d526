/*
 * Builds the controls that the search pages share and keeps the UND/ODER choice. A derived
 * constructor calls CreateCriteriaGroup() first, then puts its text fields and the join group into
 * the layout it returns. IsUnd() and SetUnd() work on radio buttons that CreateJoinGroup()
 * creates, so they need that call before them.
 */
#include "gui/search/SearchPage.h"

#include "gui/kit/BannerLabel.h"
#include "gui/kit/DialogBase.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SearchPage::SearchPage(QWidget* parent) : QWidget(parent) {}

QString SearchPage::HintText()
{
    return u" Mehrere Suchbegriffe in einem Textfeld durch Semikolon (;) [entspricht ODER] oder durch Plus "
           u"(+) [entspricht UND] trennen.\n"_s;
}

bool SearchPage::IsUnd() const
{
    return m_Und->isChecked();
}

// Checking one button of the exclusive pair unchecks the other, so no button is ever unchecked by
// hand.
void SearchPage::SetUnd(bool und)
{
    (und ? m_Und : m_Oder)->setChecked(true);
}

QVBoxLayout* SearchPage::CreateCriteriaGroup()
{
    auto* group = new QGroupBox(u"Suchkriterien"_s, this);
    auto* hint = new BannerLabel(group);
    hint->setText(HintText());
    // The hint starts with a blank and ends with a line break for its layout; the accessible name
    // goes without them.
    hint->setAccessibleName(HintText().trimmed());
    // The banner does not grow with its wrapped lines: room for two, as the text takes in a dialog
    // of ordinary width.
    hint->setMinimumHeight(2 * hint->fontMetrics().lineSpacing() + 2 * BannerLabel::kInset);

    auto* inner = new QVBoxLayout(group);
    inner->addWidget(hint);
    // Installed on the page itself, and a widget takes one layout, so this may run once per page.
    auto* page = new QVBoxLayout(this);
    page->addWidget(group);
    return inner;
}

QGroupBox* SearchPage::CreateTextFieldsGroup(QGridLayout*& grid)
{
    auto* group = new QGroupBox(u"Textfelder (können mit UND oder ODER verknüpft werden)"_s, this);
    grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    return group;
}

QLineEdit* SearchPage::AddTextField(QGridLayout* grid, int row, const QString& label)
{
    // The grid was created on its group box, which thus becomes the parent of label and field.
    QWidget* parent = grid->parentWidget();
    auto* field = new QLineEdit(parent);
    grid->addWidget(DialogBase::LabelFor(field, label, parent), row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

QGroupBox* SearchPage::CreateJoinGroup(const QString& undToolTip, const QString& oderToolTip)
{
    auto* group = new QGroupBox(u"Verknüpfung der Suchbegriffe"_s, this);
    m_Und = new QRadioButton(u"UND"_s, group);
    m_Oder = new QRadioButton(u"ODER"_s, group);
    auto* buttons = new QButtonGroup(group);
    for (QRadioButton* radio : {m_Und, m_Oder}) {
        radio->setAccessibleName(radio->text());
        buttons->addButton(radio);
    }
    if (!undToolTip.isEmpty())
        DialogBase::AddToolTip(m_Und, undToolTip);
    if (!oderToolTip.isEmpty())
        DialogBase::AddToolTip(m_Oder, oderToolTip);
    // Gives the pair a defined state from the start, since IsUnd() would report ODER with neither
    // button checked.
    m_Und->setChecked(true);

    auto* layout = new QHBoxLayout(group);
    layout->addWidget(m_Und);
    layout->addWidget(m_Oder);
    layout->addStretch();
    return group;
}
