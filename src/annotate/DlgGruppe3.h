#pragma once

#include "annotate/DlgGruppePage.h"

// The page "Seite 3" of the group-texts dialog, kept for later: it shows two texts and neither reads
// nor writes anything.
class CDlgGruppe3 : public CDlgGruppePage
{
    Q_OBJECT

public:
    explicit CDlgGruppe3(QWidget* parent = nullptr);

    void Fill() override {}
    bool Write(CGroupTexts::Mode) override { return false; }
};
