#pragma once

#include "core/annotate/TextReplace.h"
#include "gui/kit/DialogBase.h"

#include <QList>

class CatalogueEntry;
class ProjectDocument;
class MultiLineComboBox;
class BannerLabel;
class StringTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The dialog "Texte ersetzen für alle %d markierten Zeilen": replaces, in one field of the marked
// entries, an old text by a new one, or moves them to another volume serial. The old-text and
// new-text boxes offer what the entries already hold. Each replacement is asked for, written at once
// and reported; the dialog stays open until "Abbrechen".
class ReplaceDialog : public DialogBase
{
    Q_OBJECT

public:
    // `markedEntries` are the entries of the marked rows in row order.
    ReplaceDialog(ProjectDocument& doc, QList<CatalogueEntry*> markedEntries, const StringTable& strings,
                  QWidget* parent = nullptr);

    // Whether any replacement changed an entry; the caller then redraws the list.
    bool Changed() const { return m_Changed; }
    // The number of entries the last replacement changed.
    int ChangedCount() const { return m_ChangedCount; }

private:
    void CreateControls();
    void CreateTextBoxes();
    void CreateLayout();
    TextReplace::Bereich CurrentArea() const;
    void FillTextBoxes();
    void OnCompactToggled();
    void OnErsetzen();

    ProjectDocument& m_Doc;
    const StringTable& m_Strings;
    TextReplace m_Replace;
    int m_ChangedCount = 0;
    bool m_Changed = false;

    BannerLabel* m_Titel = nullptr;
    QLabel* m_AreaLabel = nullptr;
    QComboBox* m_Area = nullptr;
    QCheckBox* m_Compact = nullptr;
    QLabel* m_AltLabel = nullptr;
    MultiLineComboBox* m_Alt = nullptr;
    QLabel* m_NeuLabel = nullptr;
    MultiLineComboBox* m_Neu = nullptr;
    QPushButton* m_Ersetzen = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
