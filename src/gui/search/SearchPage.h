#pragma once

#include "core/search/CatalogueSearch.h"

#include <QString>
#include <QWidget>

class Profile;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

// A page of the search dialog. The dialog drives its pages in page order: reset the controls, read
// the criteria, load the controls from the settings and save them there. Both pages share the group
// "Suchkriterien" with its hint line, a group of text fields and the join of those fields.
class SearchPage : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPage(QWidget* parent = nullptr);

    // Empties the texts and selects "UND" (and whatever else the page starts with).
    virtual void Reset() = 0;
    // Puts the page's criteria, as typed, into its part of `input`.
    virtual void ReadCriteria(CatalogueSearch::Input& input) const = 0;
    virtual void LoadSettings(const Profile& profile) = 0;
    virtual void SaveSettings(Profile& profile) const = 0;

    // The join of the page's text fields: true for "UND".
    bool IsUnd() const;
    void SetUnd(bool und);

    static QString HintText();

protected:
    // The group "Suchkriterien" with the hint line, filling the page; the page adds its groups to
    // the returned layout.
    QVBoxLayout* CreateCriteriaGroup();
    // The group of text fields; its grid holds a label and a field per row.
    QGroupBox* CreateTextFieldsGroup(QGridLayout*& grid);
    // A text field named by the label beside it, in row `row` of `grid`.
    QLineEdit* AddTextField(QGridLayout* grid, int row, const QString& label);
    // The group "Verknüpfung der Suchbegriffe" with "UND" and "ODER", with these tool tips.
    QGroupBox* CreateJoinGroup(const QString& undToolTip, const QString& oderToolTip);

    QRadioButton* m_Und = nullptr;
    QRadioButton* m_Oder = nullptr;
};
