#pragma once

#include "gui/annotate/GroupTextsPage.h"

#include <array>

class ProjectDocument;
class QRadioButton;

// The page "Optionen" of the group-texts dialog: the origin of the marked entries. The origin they
// all share is selected; an origin some but not all of them have shows a light-red face. A click on
// any origin gives every marked entry the selected one on "OK".
class GroupOriginPage : public GroupTextsPage
{
    Q_OBJECT

public:
    GroupOriginPage(GroupTexts& texts, ProjectDocument& doc, QWidget* parent = nullptr);

    void Fill() override;
    // Always true: the page reports a write whether or not an origin was clicked.
    bool Write(GroupTexts::Mode mode) override;

    bool Changed() const { return m_Changed; }
    QRadioButton* OriginButton(int code) const { return m_Herkunft[code]; }

private:
    void CreateControls();
    int CheckedOrigin() const;

    GroupTexts& m_Texts;
    ProjectDocument& m_Doc;
    bool m_Changed = false;
    std::array<QRadioButton*, GroupTexts::kOriginCount> m_Herkunft{};
};
