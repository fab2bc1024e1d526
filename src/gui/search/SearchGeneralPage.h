#pragma once

#include "gui/search/SearchPage.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The search page "Allgemein": four free-text fields with their join, the allowed origins and a date
// range whose fields can be filled from the calendar pop-up.
class SearchGeneralPage : public SearchPage
{
    Q_OBJECT

public:
    explicit SearchGeneralPage(QWidget* parent = nullptr);

    void Reset() override;
    void ReadCriteria(CatalogueSearch::Input& input) const override;
    void LoadSettings(const Profile& profile) override;
    void SaveSettings(Profile& profile) const override;

    GeneralPageCriteria::Input GetInput() const;
    void SetInput(const GeneralPageCriteria::Input& input);

    // "C": the description's text goes into the other three text fields, joined with "ODER".
    void CopyDescription();

private:
    void CreateTextFields(QVBoxLayout* criteria);
    QWidget* CreateOriginGroup();
    QWidget* CreateDateGroup();
    QPushButton* AddCalendarButton(QLineEdit* field, const QString& fieldLabel);
    void OpenCalendar(QLineEdit* field);

    QLineEdit* m_Beschreibung = nullptr;
    QPushButton* m_C = nullptr;
    QLineEdit* m_Personen = nullptr;
    QLineEdit* m_Orte = nullptr;
    QLineEdit* m_SzenenBeschreibung = nullptr;
    std::array<QCheckBox*, 4> m_Herkunft{}; // by origin code 0 to 3
    QLineEdit* m_DatumVon = nullptr;
    QLineEdit* m_DatumBis = nullptr;
};
