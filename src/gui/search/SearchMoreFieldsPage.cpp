/*
 * Three text fields and the UND/ODER join are converted to a MoreFieldsPageCriteria::Input and
 * back. GetInput() and SetInput() form the pair that moves values between controls and struct;
 * resetting, reading criteria, loading and saving all go through it. A further field therefore has
 * to be handled in both, or it would be dropped on one of the two ways.
 */
#include "gui/search/SearchMoreFieldsPage.h"

#include "core/search/SearchSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SearchMoreFieldsPage::SearchMoreFieldsPage(QWidget* parent) : SearchPage(parent)
{
    QVBoxLayout* criteria = CreateCriteriaGroup();
    QGridLayout* grid = nullptr;
    QGroupBox* fields = CreateTextFieldsGroup(grid);
    m_Dateiname = AddTextField(grid, 0, u"Dateiname"_s);
    m_Verzeichnis = AddTextField(grid, 1, u"Verzeichnis"_s);
    m_Typ = AddTextField(grid, 2, u"Typ"_s);
    criteria->addWidget(fields);

    auto* lower = new QHBoxLayout;
    // Creates m_Und and m_Oder, which Reset() below reaches through SetUnd(), so it has to come
    // first. Empty strings mean no tool tips.
    lower->addWidget(CreateJoinGroup(QString(), QString()));
    lower->addStretch();
    criteria->addLayout(lower);
    criteria->addStretch();
    Reset();
}

MoreFieldsPageCriteria::Input SearchMoreFieldsPage::GetInput() const
{
    MoreFieldsPageCriteria::Input input;
    input.m_Dateiname = m_Dateiname->text();
    input.m_Verz = m_Verzeichnis->text();
    input.m_Typ = m_Typ->text();
    input.m_Und = IsUnd();
    return input;
}

void SearchMoreFieldsPage::SetInput(const MoreFieldsPageCriteria::Input& input)
{
    m_Dateiname->setText(input.m_Dateiname);
    m_Verzeichnis->setText(input.m_Verz);
    m_Typ->setText(input.m_Typ);
    SetUnd(input.m_Und);
}

void SearchMoreFieldsPage::Reset()
{
    // The starting state is whatever a default-constructed struct holds, join included.
    SetInput(MoreFieldsPageCriteria::Input{});
}

void SearchMoreFieldsPage::ReadCriteria(CatalogueSearch::Input& input) const
{
    input.m_Weitere = GetInput();
}

void SearchMoreFieldsPage::LoadSettings(const Profile& profile)
{
    SetInput(SearchSettings::ReadWeitere(profile));
}

void SearchMoreFieldsPage::SaveSettings(Profile& profile) const
{
    SearchSettings::WriteWeitere(profile, GetInput());
}
