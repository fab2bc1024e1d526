#pragma once

#include "gui/search/SearchPage.h"

class QLineEdit;

// The search page "Weitere Suchfelder": file name, folder and type, with their join.
class SearchMoreFieldsPage : public SearchPage
{
    Q_OBJECT

public:
    explicit SearchMoreFieldsPage(QWidget* parent = nullptr);

    void Reset() override;
    void ReadCriteria(CatalogueSearch::Input& input) const override;
    void LoadSettings(const Profile& profile) override;
    void SaveSettings(Profile& profile) const override;

    MoreFieldsPageCriteria::Input GetInput() const;
    void SetInput(const MoreFieldsPageCriteria::Input& input);

private:
    QLineEdit* m_Dateiname = nullptr;
    QLineEdit* m_Verzeichnis = nullptr;
    QLineEdit* m_Typ = nullptr;
};
