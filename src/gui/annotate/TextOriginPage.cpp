/*
 * Offers four radio buttons for the origin of a film, where a button's index is the code kept in
 * the entry. Loading ticks the button of the stored code, or none if the code is above the last
 * known one. Saving writes the index of the ticked button and, with none ticked, leaves the
 * entry's code as it is.
 */
#include "gui/annotate/TextOriginPage.h"

#include "core/catalogue/CatalogueEntry.h"
#include "gui/kit/DialogBase.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TextOriginPage::TextOriginPage(const TextPageServices& services, QWidget* parent)
    : TextPanePage(services, parent)
{
    struct Choice
    {
        QString text;
        QString toolTip;
    };
    const Choice choices[] = {
        {u"unbekannt"_s, u"Die Herkunft des Filmes ist nicht bekannt."_s},
        {u"eigener Film"_s, u"Es ist ein eigener Film."_s},
        {u"aus dem Internet"_s, u"Der Film wurde aus dem Internet heruntergeladen."_s},
        {u"gekaufter Film"_s, u"Der Film wurde auf DVD oder BluRay gekauft."_s},
    };
    auto* group = new QGroupBox(u"Herkunft"_s, this);
    auto* buttons = new QVBoxLayout(group);
    // The index serves as row of `choices`, slot in m_Herkunft and stored code, so reordering the
    // table would change what existing entries mean.
    for (int code = 0; code < 4; ++code) {
        auto* button = new QRadioButton(choices[code].text, group);
        button->setAccessibleName(choices[code].text);
        DialogBase::AddToolTip(button, choices[code].toolTip);
        // clicked is not emitted by setChecked, so Tick does not mark the document modified.
        connect(button, &QRadioButton::clicked, this, &TextOriginPage::MarkModified);
        buttons->addWidget(button);
        m_Herkunft[code] = button;
        AddToEnableList({button});
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    LoadFromEntry(nullptr);
}

void TextOriginPage::Tick(int code)
{
    // Unticking all needs the group's exclusiveness off for a moment.
    for (QRadioButton* button : m_Herkunft)
        button->setAutoExclusive(false);
    // Code 2 ticks only the third button; -1 equals no index and leaves all four unticked.
    for (int i = 0; i < 4; ++i)
        m_Herkunft[i]->setChecked(i == code);
    for (QRadioButton* button : m_Herkunft)
        button->setAutoExclusive(true);
}

void TextOriginPage::LoadFromEntry(CatalogueEntry* entry)
{
    Filling([&] {
        EnableControls(entry != nullptr);
        if (!entry)
            Tick(CatalogueEntry::unbekannt);
        else if (entry->m_Herkunft <= CatalogueEntry::gekaufterFilm)
            Tick(entry->m_Herkunft);
        else
            Tick(-1); // an origin this program does not know ticks none and stays
    });
}

bool TextOriginPage::SaveToEntry(CatalogueEntry* entry)
{
    if (!entry)
        return true;
    for (int code = 0; code < 4; ++code) {
        if (m_Herkunft[code]->isChecked()) {
            entry->m_Herkunft = quint8(code);
            break;
        }
    }
    return true;
}
