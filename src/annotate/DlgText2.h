#pragma once

#include "annotate/BasisDlgText.h"

#include <array>

class QRadioButton;

// The text pane's page "Optionen": where the film comes from.
class CDlgText2 : public CBasisDlgText
{
    Q_OBJECT

public:
    CDlgText2(const CTextPageServices& services, QWidget* parent);

    bool SaveToEntry(CListData* entry) override;
    void LoadFromEntry(CListData* entry) override;

    // The button of an origin code 0 to 3.
    QRadioButton* Herkunft(int code) const { return m_Herkunft.at(code); }

private:
    void Tick(int code);

    std::array<QRadioButton*, 4> m_Herkunft{};
};
