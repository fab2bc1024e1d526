#pragma once

#include "annotate/DlgGruppePage.h"

#include <array>

class CLumikatDoc;
class QRadioButton;

// The page "Optionen" of the group-texts dialog: the origin of the marked entries. The origin they
// all share is selected; an origin some but not all of them have shows a light-red face. A click on
// any origin gives every marked entry the selected one on "OK".
class CDlgGruppe2 : public CDlgGruppePage
{
    Q_OBJECT

public:
    CDlgGruppe2(CGroupTexts& texts, CLumikatDoc& doc, QWidget* parent = nullptr);

    void Fill() override;
    // Always true: the page reports a write whether or not an origin was clicked.
    bool Write(CGroupTexts::Mode mode) override;

    bool Changed() const { return m_Changed; }
    QRadioButton* OriginButton(int code) const { return m_Herkunft[code]; }

private:
    void CreateControls();
    int CheckedOrigin() const;

    CGroupTexts& m_Texts;
    CLumikatDoc& m_Doc;
    bool m_Changed = false;
    std::array<QRadioButton*, CGroupTexts::kOriginCount> m_Herkunft{};
};
