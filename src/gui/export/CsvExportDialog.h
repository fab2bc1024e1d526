#pragma once

#include "core/export/CsvOptions.h"
#include "gui/kit/DialogBase.h"

class StringTable;
class TableSource;
class PictureLabel;
class TextLinesView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The dialog "Liste als CSV-Datei exportieren": the enclosing character, the separator, the header
// line, "Eigene Texte mitexportieren" and the file name, with a live example of the first lines.
// "Export" writes every row of the table and leaves the dialog open for further exports.
class CsvExportDialog : public DialogBase
{
    Q_OBJECT

public:
    // `source` is the list as shown (rows and columns in their on-screen order); `withOwnTexts`, when
    // given, the same with the user's own texts after the columns, exported while its box is ticked.
    // `projectPath` is the open project's file, which the export must never replace (empty for a
    // project never saved).
    CsvExportDialog(const TableSource& source, const QString& projectPath, const StringTable& strings,
                    QWidget* parent = nullptr, const TableSource* withOwnTexts = nullptr);

    // The options as the controls give them now.
    CsvOptions Options() const;
    // The text the example shows.
    QString ExampleText() const;
    // Writes the file; false, after telling the user why, when nothing was written.
    bool Export();

private:
    void CreateControls();
    void CreateLayout();
    void ChooseFile();
    void UpdateExample();
    // The table that "Export" writes now.
    const TableSource& Source() const;

    const TableSource& m_Source;
    const TableSource* m_WithOwnTexts;
    QString m_ProjectPath;
    const StringTable& m_Strings;

    QLineEdit* m_Einschluss = nullptr;
    QComboBox* m_Trennzeichen = nullptr;
    QCheckBox* m_MitUeberschrift = nullptr;
    QCheckBox* m_EigeneTexte = nullptr;
    QLineEdit* m_Dateiname = nullptr;
    QPushButton* m_Durchsuchen = nullptr;
    TextLinesView* m_Beispiel = nullptr;
    QPushButton* m_Export = nullptr;
    QPushButton* m_Abbrechen = nullptr;
    PictureLabel* m_Bild = nullptr;
};
