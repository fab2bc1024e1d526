#pragma once

#include "core/annotate/GroupTexts.h"
#include "gui/kit/DialogBase.h"

#include <QList>

class PictureLabel;
class GroupGeneralPage;
class GroupOriginPage;
class GroupReservedPage;
class GroupTextsPage;
class CatalogueEntry;
class ProjectDocument;
class BannerLabel;
class StringTable;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The dialog "Gruppentexte für alle %d markierten Zeilen": sets description, persons, places, date
// and origin of all marked entries in one step, replacing the old texts or appending to them. Nothing
// is written before "OK". The caller refreshes the list when Changed() says so; the document is
// marked modified by the pages that wrote.
class GroupTextsDialog : public DialogBase
{
    Q_OBJECT

public:
    // `markedEntries` in row order.
    GroupTextsDialog(ProjectDocument& doc, QList<CatalogueEntry*> markedEntries, const StringTable& strings,
                     QWidget* parent = nullptr);

    // Whether a page reported a write on "OK".
    bool Changed() const { return m_Changed; }
    GroupTexts::Mode Mode() const;

    QTabWidget* Tabs() const { return m_Tabs; }
    GroupGeneralPage* Seite1() const { return m_Seite1; }
    GroupOriginPage* Seite2() const { return m_Seite2; }

public Q_SLOTS:
    void accept() override;

private:
    void CreateBanner();
    void CreatePages();
    void AddPage(GroupTextsPage* page, int labelString);
    void CreateModeGroup();
    void CreateButtons();
    void CreateLayout();
    void OnAnzeigen();

    ProjectDocument& m_Doc;
    const StringTable& m_Strings;
    GroupTexts m_Texts;
    bool m_Changed = false;

    BannerLabel* m_Titel = nullptr;
    PictureLabel* m_Bild = nullptr;
    QTabWidget* m_Tabs = nullptr;
    QList<GroupTextsPage*> m_Pages; // in tab order
    GroupGeneralPage* m_Seite1 = nullptr;
    GroupOriginPage* m_Seite2 = nullptr;
    GroupReservedPage* m_Seite3 = nullptr;
    QWidget* m_ModeGroup = nullptr;
    QRadioButton* m_Ersetzen = nullptr;
    QRadioButton* m_Hinzufuegen = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Anzeigen = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
