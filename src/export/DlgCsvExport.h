#pragma once

#include "export/CsvOptions.h"
#include "shell/BasisDialog.h"

class CStringTable;
class CTableSource;
class CTextCtrl;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The dialog "Liste als CSV-Datei exportieren": the enclosing character, the separator, the header
// line and the file name, with a live example of the first lines. "Export" writes every row of the
// table and leaves the dialog open for further exports.
class CDlgCsvExport : public CBasisDialog
{
    Q_OBJECT

public:
    // `source` is the list as shown (rows and columns in their on-screen order); `projectPath` is the
    // open project's file, which the export must never replace (empty for a project never saved).
    CDlgCsvExport(const CTableSource& source, const QString& projectPath, const CStringTable& strings,
                  QWidget* parent = nullptr);

    // The options as the controls give them now.
    CCsvOptions Options() const;
    // The text the example shows.
    QString ExampleText() const;
    // Writes the file; false, after telling the user why, when nothing was written.
    bool Export();

private:
    void CreateControls();
    void CreateLayout();
    void ChooseFile();
    void UpdateExample();

    const CTableSource& m_Source;
    QString m_ProjectPath;
    const CStringTable& m_Strings;

    QLineEdit* m_Einschluss = nullptr;
    QComboBox* m_Trennzeichen = nullptr;
    QCheckBox* m_MitUeberschrift = nullptr;
    QLineEdit* m_Dateiname = nullptr;
    QPushButton* m_Durchsuchen = nullptr;
    CTextCtrl* m_Beispiel = nullptr;
    QPushButton* m_Export = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
