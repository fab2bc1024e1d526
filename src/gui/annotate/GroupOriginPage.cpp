/*
 * Offers the origin of the marked entries as a group of radio buttons. Fill marks and selects
 * buttons from the summary of the entries, a click sets `m_Changed`, and Write applies the checked
 * origin if there was such a click. A button's index is its origin code throughout.
 */
#include "gui/annotate/GroupOriginPage.h"

#include "core/catalogue/ProjectDocument.h"
#include "gui/annotate/MixedValueEdit.h"
#include "gui/kit/DialogBase.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

GroupOriginPage::GroupOriginPage(GroupTexts& texts, ProjectDocument& doc, QWidget* parent)
    : GroupTextsPage(parent), m_Texts(texts), m_Doc(doc)
{
    CreateControls();
}

void GroupOriginPage::CreateControls()
{
    struct Origin
    {
        QString m_Text;
        QString m_ToolTip;
    };
    // The position is the code that Write passes on: "gekaufter Film" is 3. Reordering the rows
    // would change what a code means.
    const std::array<Origin, GroupTexts::kOriginCount> origins{{
        {u"unbekannt"_s, u"Die Herkunft des Filmes ist nicht bekannt."_s},
        {u"eigener Film"_s, u"Es ist ein eigener Film."_s},
        {u"aus dem Internet"_s, u"Der Film wurde aus dem Internet heruntergeladen."_s},
        {u"gekaufter Film"_s, u"Der Film wurde auf DVD oder BluRay gekauft."_s},
    }};
    auto* group = new QGroupBox(u"Herkunft"_s, this);
    group->setAccessibleName(group->title());
    auto* buttons = new QVBoxLayout(group);
    for (int code = 0; code < GroupTexts::kOriginCount; ++code) {
        auto* button = new QRadioButton(origins[code].m_Text, group);
        button->setAccessibleName(button->text());
        DialogBase::AddToolTip(button, origins[code].m_ToolTip);
        // Arrow keys move the selection by a click too, so they count as a change.
        connect(button, &QRadioButton::clicked, this, [this] { m_Changed = true; });
        // As wide as its text, so that a light-red face marks the button and not the whole row.
        buttons->addWidget(button, 0, Qt::AlignLeft);
        m_Herkunft[code] = button;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

// Selecting the shared origin by setChecked emits no `clicked`, so `m_Changed` stays false and
// merely opening the page changes no entry.
void GroupOriginPage::Fill()
{
    const GroupTexts::OriginSummary summary = m_Texts.SummarizeOrigins();
    for (int code = 0; code < GroupTexts::kOriginCount; ++code) {
        if (summary.m_Partial[code])
            PaintRot(*m_Herkunft[code]);
    }
    // The buttons start with none selected, which is what differing origins show.
    if (summary.m_Shared)
        m_Herkunft[*summary.m_Shared]->setChecked(true);
}

int GroupOriginPage::CheckedOrigin() const
{
    for (int code = 0; code < GroupTexts::kOriginCount; ++code) {
        if (m_Herkunft[code]->isChecked())
            return code;
    }
    // No button is checked, as with differing origins before a click.
    return -1;
}

bool GroupOriginPage::Write(GroupTexts::Mode)
{
    const int origin = CheckedOrigin();
    // Clicking the origin that is already selected counts too. The check for -1 keeps "none" from
    // being cast to 255.
    if (m_Changed && origin >= 0) {
        m_Texts.ApplyOrigin(quint8(origin));
        m_Doc.SetModifiedFlag();
    }
    return true;
}
