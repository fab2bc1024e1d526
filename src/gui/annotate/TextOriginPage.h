#pragma once

#include "gui/annotate/TextPanePage.h"

#include <array>

class QRadioButton;

// The text pane's page "Optionen": where the film comes from.
class TextOriginPage : public TextPanePage
{
    Q_OBJECT

public:
    TextOriginPage(const TextPageServices& services, QWidget* parent);

    bool SaveToEntry(CatalogueEntry* entry) override;
    void LoadFromEntry(CatalogueEntry* entry) override;

    // The button of an origin code 0 to 3.
    QRadioButton* Herkunft(int code) const { return m_Herkunft.at(code); }

private:
    void Tick(int code);

    std::array<QRadioButton*, 4> m_Herkunft{};
};
