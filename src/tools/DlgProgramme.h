#pragma once

#include "shell/BasisDialog.h"
#include "tools/ProgrammArray.h"

#include <functional>

class CMyTitel;
class CProgrammListBox;
class CStringTable;
class QLineEdit;
class QPushButton;

// The dialog "Programmverwaltung": edits copies of the external programs; "OK" hands back the lines
// in their order, "Abbrechen" drops them.
class CDlgProgramme : public CBasisDialog
{
    Q_OBJECT

public:
    CDlgProgramme(const CProgrammArray& programme, const CStringTable& strings, QWidget* parent = nullptr);

    // The programs as the dialog closed with "OK", numbered by their new positions.
    const CProgrammArray& Programme() const { return m_Result; }
    CProgrammListBox& ListBox() const { return *m_ListBox; }

    // Asks for a working folder, starting from `current`; empty when the user cancelled.
    std::function<QString(QWidget* parent, const QString& current)> m_ChooseFolder;

public Q_SLOTS:
    void accept() override;

private:
    void CreateControls();
    void CreateLayout();
    void ShowCurrent();
    void StoreCurrent();

    const CStringTable& m_Strings;
    CProgrammArray m_Result;

    CMyTitel* m_Titel = nullptr;
    CProgrammListBox* m_ListBox = nullptr;
    QLineEdit* m_Menutext = nullptr;
    QLineEdit* m_Parameter = nullptr;
    QLineEdit* m_Arbeitsverzeichnis = nullptr;
    QPushButton* m_OrdnerWaehlen = nullptr;
    QLineEdit* m_Tooltip = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
