#pragma once

#include "core/tools/ExternalProgramList.h"
#include "gui/kit/DialogBase.h"

#include <functional>

class BannerLabel;
class ProgramListEditor;
class StringTable;
class QLineEdit;
class QPushButton;

// The dialog "Programmverwaltung": edits copies of the external programs; "OK" hands back the lines
// in their order, "Abbrechen" drops them.
class ProgramsDialog : public DialogBase
{
    Q_OBJECT

public:
    ProgramsDialog(const ExternalProgramList& programme, const StringTable& strings,
                   QWidget* parent = nullptr);

    // The programs as the dialog closed with "OK", numbered by their new positions.
    const ExternalProgramList& Programme() const { return m_Result; }
    ProgramListEditor& ListBox() const { return *m_ListBox; }

    // Asks for a working folder, starting from `current`; empty when the user cancelled.
    std::function<QString(QWidget* parent, const QString& current)> m_ChooseFolder;

public Q_SLOTS:
    void accept() override;

private:
    void CreateControls();
    void CreateLayout();
    void ShowCurrent();
    void StoreCurrent();

    const StringTable& m_Strings;
    ExternalProgramList m_Result;

    BannerLabel* m_Titel = nullptr;
    ProgramListEditor* m_ListBox = nullptr;
    QLineEdit* m_Menutext = nullptr;
    QLineEdit* m_Parameter = nullptr;
    QLineEdit* m_Arbeitsverzeichnis = nullptr;
    QPushButton* m_OrdnerWaehlen = nullptr;
    QLineEdit* m_Tooltip = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
