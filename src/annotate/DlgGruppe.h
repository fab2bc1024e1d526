#pragma once

#include "annotate/GroupTexts.h"
#include "shell/BasisDialog.h"

#include <QList>

class CBildCtrl;
class CDlgGruppe1;
class CDlgGruppe2;
class CDlgGruppe3;
class CDlgGruppePage;
class CListData;
class CLumikatDoc;
class CMyTitel;
class CStringTable;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The dialog "Gruppentexte für alle %d markierten Zeilen": sets description, persons, places, date
// and origin of all marked entries in one step, replacing the old texts or appending to them. Nothing
// is written before "OK". The caller refreshes the list when Changed() says so; the document is
// marked modified by the pages that wrote.
class CDlgGruppe : public CBasisDialog
{
    Q_OBJECT

public:
    // `markedEntries` in row order.
    CDlgGruppe(CLumikatDoc& doc, QList<CListData*> markedEntries, const CStringTable& strings,
               QWidget* parent = nullptr);

    // Whether a page reported a write on "OK".
    bool Changed() const { return m_Changed; }
    CGroupTexts::Mode Mode() const;

    QTabWidget* Tabs() const { return m_Tabs; }
    CDlgGruppe1* Seite1() const { return m_Seite1; }
    CDlgGruppe2* Seite2() const { return m_Seite2; }

public Q_SLOTS:
    void accept() override;

private:
    void CreateBanner();
    void CreatePages();
    void AddPage(CDlgGruppePage* page, int labelString);
    void CreateModeGroup();
    void CreateButtons();
    void CreateLayout();
    void OnAnzeigen();

    CLumikatDoc& m_Doc;
    const CStringTable& m_Strings;
    CGroupTexts m_Texts;
    bool m_Changed = false;

    CMyTitel* m_Titel = nullptr;
    CBildCtrl* m_Bild = nullptr;
    QTabWidget* m_Tabs = nullptr;
    QList<CDlgGruppePage*> m_Pages; // in tab order
    CDlgGruppe1* m_Seite1 = nullptr;
    CDlgGruppe2* m_Seite2 = nullptr;
    CDlgGruppe3* m_Seite3 = nullptr;
    QWidget* m_ModeGroup = nullptr;
    QRadioButton* m_Ersetzen = nullptr;
    QRadioButton* m_Hinzufuegen = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Anzeigen = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
