/*
 * Builds a search page of three text fields and a join choice, and carries their values between
 * the controls, the search input and the settings. Resetting, loading, saving and collecting
 * criteria all pass through GetInput() and SetInput(), so a new field has to be added to both.
 */
#include "search/DlgSuchen2.h"

#include "search/SearchSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDlgSuchen2::CDlgSuchen2(QWidget* parent) : CDlgSuchenPage(parent)
{
    QVBoxLayout* criteria = CreateCriteriaGroup();
    QGridLayout* grid = nullptr;
    // Supplies the grid that the three fields are placed in, so it runs before the first
    // AddTextField().
    QGroupBox* fields = CreateTextFieldsGroup(grid);
    m_Dateiname = AddTextField(grid, 0, u"Dateiname"_s);
    m_Verzeichnis = AddTextField(grid, 1, u"Verzeichnis"_s);
    m_Typ = AddTextField(grid, 2, u"Typ"_s);
    criteria->addWidget(fields);

    auto* lower = new QHBoxLayout;
    lower->addWidget(CreateJoinGroup(QString(), QString()));
    lower->addStretch();
    criteria->addLayout(lower);
    criteria->addStretch();
    // Comes last because SetInput() dereferences the line edits and sets the join.
    Reset();
}

CMoreFieldsPageCriteria::Input CDlgSuchen2::GetInput() const
{
    CMoreFieldsPageCriteria::Input input;
    input.m_Dateiname = m_Dateiname->text();
    input.m_Verz = m_Verzeichnis->text();
    input.m_Typ = m_Typ->text();
    input.m_Und = IsUnd();
    return input;
}

void CDlgSuchen2::SetInput(const CMoreFieldsPageCriteria::Input& input)
{
    m_Dateiname->setText(input.m_Dateiname);
    m_Verzeichnis->setText(input.m_Verz);
    m_Typ->setText(input.m_Typ);
    SetUnd(input.m_Und);
}

void CDlgSuchen2::Reset()
{
    // A default Input means three empty texts and the "and" join.
    SetInput(CMoreFieldsPageCriteria::Input{});
}

void CDlgSuchen2::ReadCriteria(CSearch::Input& input) const
{
    input.m_Weitere = GetInput();
}

void CDlgSuchen2::LoadSettings(const CProfile& profile)
{
    SetInput(CSearchSettings::ReadWeitere(profile));
}

void CDlgSuchen2::SaveSettings(CProfile& profile) const
{
    CSearchSettings::WriteWeitere(profile, GetInput());
}
