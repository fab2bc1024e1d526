#pragma once

#include "core/search/CatalogueSearch.h"
#include "core/search/SearchScopes.h"
#include "gui/kit/DialogBase.h"

#include <QList>

class PictureLabel;
class SearchPage;
class ListViewPort;
class ProjectDocument;
class Profile;
class StringTable;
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
class SearchDialog : public DialogBase
{
    Q_OBJECT

public:
    // A page of the tab control: the page, the number of its layout and of the string that labels
    // its tab. The tab control owns the page.
    struct PageTab
    {
        SearchPage* m_Page = nullptr;
        int m_Dialog = 0;
        int m_TabLabel = 0;
    };
    using PageTabList = QList<PageTab>;

    SearchDialog(ProjectDocument& doc, ListViewPort& view, Profile& profile, const StringTable& strings,
                 QWidget* parent = nullptr);

    // The scope chosen.
    CatalogueSearch::Scope Scope() const;
    // The criteria as the controls hold them.
    CatalogueSearch::Input Input() const;
    const PageTabList& Pages() const { return m_Pages; }

    // "Rücksetzen": every control back to its starting state; the scope stays.
    void Reset();

public Q_SLOTS:
    // "Suchen".
    void accept() override;

private:
    QGroupBox* CreateScopeGroup();
    QRadioButton* AddScope(QWidget* group, CatalogueSearch::Scope scope, int captionString);
    void CreatePicture();
    void CreatePages();
    QWidget* CreatePageJoinGroup();
    void CreateButtons();
    void CreateLayout(QGroupBox* scopes, QWidget* pageJoin);
    void LoadSettings();
    void SaveSettings() const;
    void Filter() const;

    ProjectDocument& m_Doc;
    ListViewPort& m_View;
    Profile& m_Profile;
    const StringTable& m_Strings;
    SearchScopes m_Scopes;
    PageTabList m_Pages;

    QButtonGroup* m_ScopeButtons = nullptr;
    QLineEdit* m_Projekt = nullptr;
    QRadioButton* m_MehrereProjekte = nullptr;
    QPushButton* m_AuswahlProjekte = nullptr;
    PictureLabel* m_Bild = nullptr;
    QTabWidget* m_Tabs = nullptr;
    QPushButton* m_Suchen = nullptr;
    QCheckBox* m_Umdrehen = nullptr;
    QPushButton* m_Ruecksetzen = nullptr;
    QRadioButton* m_UndSeiten = nullptr;
    QRadioButton* m_OderSeiten = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
