#pragma once

#include "gui/annotate/GroupTextsPage.h"

// The page "Seite 3" of the group-texts dialog, kept for later: it shows two texts and neither reads
// nor writes anything.
class GroupReservedPage : public GroupTextsPage
{
    Q_OBJECT

public:
    explicit GroupReservedPage(QWidget* parent = nullptr);

    void Fill() override {}
    bool Write(GroupTexts::Mode) override { return false; }
};
