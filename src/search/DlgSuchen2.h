#pragma once

#include "search/DlgSuchenPage.h"

class QLineEdit;

// The search page "Weitere Suchfelder": file name, folder and type, with their join.
class CDlgSuchen2 : public CDlgSuchenPage
{
    Q_OBJECT

public:
    explicit CDlgSuchen2(QWidget* parent = nullptr);

    void Reset() override;
    void ReadCriteria(CSearch::Input& input) const override;
    void LoadSettings(const CProfile& profile) override;
    void SaveSettings(CProfile& profile) const override;

    CMoreFieldsPageCriteria::Input GetInput() const;
    void SetInput(const CMoreFieldsPageCriteria::Input& input);

private:
    QLineEdit* m_Dateiname = nullptr;
    QLineEdit* m_Verzeichnis = nullptr;
    QLineEdit* m_Typ = nullptr;
};
