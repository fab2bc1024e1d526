#pragma once

#include "search/Search.h"
#include "search/SearchScopes.h"
#include "shell/BasisDialog.h"

#include <QList>

class CBildCtrl;
class CDlgSuchenPage;
class CListViewPort;
class CLumikatDoc;
class CProfile;
class CStringTable;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The dialog "Suchen": where to search, the criteria on the pages "Allgemein" and "Weitere
// Suchfelder", how the pages are joined and whether the result is reversed. "Suchen" stores the
// choices in the settings, makes the list show exactly the entries found and closes the dialog; the
// caller sorts the list and fits its columns. "Abbrechen" changes neither the list nor the settings.
class CDlgSuchen : public CBasisDialog
{
    Q_OBJECT

public:
    // A page of the tab control: the page, the number of its layout and of the string that labels
    // its tab. The tab control owns the page.
    struct CHelperTabCtrl
    {
        CDlgSuchenPage* m_Page = nullptr;
        int m_Dialog = 0;
        int m_TabLabel = 0;
    };
    using CHelperTabCtrlArray = QList<CHelperTabCtrl>;

    CDlgSuchen(CLumikatDoc& doc, CListViewPort& view, CProfile& profile, const CStringTable& strings,
               QWidget* parent = nullptr);

    // The scope chosen.
    CSearch::Scope Scope() const;
    // The criteria as the controls hold them.
    CSearch::Input Input() const;
    const CHelperTabCtrlArray& Pages() const { return m_Pages; }

    // "Rücksetzen": every control back to its starting state; the scope stays.
    void Reset();

public Q_SLOTS:
    // "Suchen".
    void accept() override;

private:
    QGroupBox* CreateScopeGroup();
    QRadioButton* AddScope(QWidget* group, CSearch::Scope scope, int captionString);
    void CreatePicture();
    void CreatePages();
    QWidget* CreatePageJoinGroup();
    void CreateButtons();
    void CreateLayout(QGroupBox* scopes, QWidget* pageJoin);
    void LoadSettings();
    void SaveSettings() const;
    void Filter() const;

    CLumikatDoc& m_Doc;
    CListViewPort& m_View;
    CProfile& m_Profile;
    const CStringTable& m_Strings;
    CSearchScopes m_Scopes;
    CHelperTabCtrlArray m_Pages;

    QButtonGroup* m_ScopeButtons = nullptr;
    QLineEdit* m_Projekt = nullptr;
    QRadioButton* m_MehrereProjekte = nullptr;
    QPushButton* m_AuswahlProjekte = nullptr;
    CBildCtrl* m_Bild = nullptr;
    QTabWidget* m_Tabs = nullptr;
    QPushButton* m_Suchen = nullptr;
    QCheckBox* m_Umdrehen = nullptr;
    QPushButton* m_Ruecksetzen = nullptr;
    QRadioButton* m_UndSeiten = nullptr;
    QRadioButton* m_OderSeiten = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
