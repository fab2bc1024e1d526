#pragma once

#include "gui/annotate/TextPanePage.h"
#include "gui/kit/TypedDateTimeEdit.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The text pane's page "Allgemein": description, persons, places and the date with its time of day.
// Typing marks the document modified at once; the texts reach the entry when the pane writes back,
// a changed date or time at once.
class TextGeneralPage : public TextPanePage
{
    Q_OBJECT

public:
    TextGeneralPage(const TextPageServices& services, QWidget* parent);

    bool SaveToEntry(CatalogueEntry* entry) override;
    void LoadFromEntry(CatalogueEntry* entry) override;

    QLineEdit* Beschreibung() const { return m_Beschreibung; }
    QPlainTextEdit* Personen() const { return m_Personen; }
    QPlainTextEdit* Orte() const { return m_Orte; }
    TypedDateTimeEdit* Datum() const { return m_Datum; }
    TypedDateTimeEdit* Zeit() const { return m_Zeit; }

private:
    void CreateControls();
    void CreateLayout();
    void ShowDate(const CatalogueEntry* entry);
    // The date and time as typed, read the way the program reads dates; an empty date gives none.
    bool ReadDate(struct OleDate& date) const;
    void OnDateChanged();

    QLineEdit* m_Beschreibung = nullptr;
    QPlainTextEdit* m_Personen = nullptr;
    QPlainTextEdit* m_Orte = nullptr;
    TypedDateTimeEdit* m_Datum = nullptr;
    TypedDateTimeEdit* m_Zeit = nullptr;

    // The texts as the controls showed them after loading: what still equals them is not written.
    QString m_ShownBeschreibung;
    QString m_ShownPersonen;
    QString m_ShownOrte;
    // The user changed the date or the time since the entry was loaded.
    bool m_DateEdited = false;
};
