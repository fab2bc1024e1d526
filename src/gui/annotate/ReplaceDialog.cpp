/*
 * Replaces a text in one chosen area of all marked entries once the user has confirmed it. The
 * chosen area determines the lists that m_Replace builds for the two combo boxes; a new area or
 * item style refills them but keeps what was typed. OnErsetzen() takes the texts from the edit
 * fields, asks, lets m_Replace do the work and reports the number of changed rows. It does not
 * close the dialog, so several replacements can follow one another.
 */
#include "gui/annotate/ReplaceDialog.h"

#include "core/catalogue/ProjectDocument.h"
#include "gui/annotate/MultiLineComboBox.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotPresent = 415;
constexpr int kQuestion = 416;
constexpr int kNothingReplaced = 417;
constexpr int kRowsChanged = 418;
constexpr int kTextBoxWidth = 450;

QString TitleText()
{
    // The doubled backslash puts a visible \n into the text, the same form in which
    // MultiLineComboBox::EditText() shows a line break.
    return u"Es werden alle alten Texte der markierten Zeilen aus dem angegebenen Bereich durch die neuen "
           u"Texte ersetzt.\nGroß- und Kleinschreibung wird NICHT berücksichtigt.\nNeue Zeile wird durch \\n "
           u"dargestellt."_s;
}

} // namespace

ReplaceDialog::ReplaceDialog(ProjectDocument& doc, QList<CatalogueEntry*> markedEntries,
                             const StringTable& strings, QWidget* parent)
    : DialogBase(parent), m_Doc(doc), m_Strings(strings),
      m_Replace(std::move(markedEntries), &doc, strings.Str(kNotPresent))
{
    // `markedEntries` has been moved into m_Replace, so the count comes from there.
    setWindowTitle(TextReplace::FillPlaceholders(u"Texte ersetzen für alle %d markierten Zeilen"_s,
                                                 {QString::number(m_Replace.EntryCount())}));
    CreateControls();
    CreateLayout();
    ApplyCheckBoxLook(this);
    FillTextBoxes();
    // Connected only now: CreateControls() already sets the current area, at a time when the text
    // boxes that FillTextBoxes() uses do not exist yet.
    connect(m_Area, &QComboBox::currentIndexChanged, this, &ReplaceDialog::FillTextBoxes);
    m_Area->setFocus();
}

void ReplaceDialog::CreateControls()
{
    m_Titel = new BannerLabel(this);
    m_Titel->setText(TitleText());
    // Three short lines: shown whole, never wrapped into more lines than the banner has room for.
    m_Titel->setMinimumSize(m_Titel->sizeHint());

    m_AreaLabel = new QLabel(u"Aus welchem Bereich sollen die Texte ersetzt werden?"_s, this);
    m_Area = new QComboBox(this);
    // Each item carries its area code as data, so CurrentArea() does not depend on the order of
    // the items.
    for (const TextReplace::Area& area : TextReplace::Areas())
        m_Area->addItem(area.m_Text, int(area.m_Code));
    m_Area->setCurrentIndex(m_Area->findData(int(TextReplace::Beschreibung)));
    m_AreaLabel->setBuddy(m_Area);
    m_Area->setAccessibleName(m_AreaLabel->text());

    m_Compact = new QCheckBox(u"Kompakte ComboBox"_s, this);
    m_Compact->setAccessibleName(m_Compact->text());
    // Ticked before the signal is connected, because OnCompactToggled() would reach for text boxes
    // not yet created.
    m_Compact->setChecked(true);
    AddToolTip(m_Compact, u"Die Liste der Comboboxen wird kompakt dargestellt."_s);
    connect(m_Compact, &QCheckBox::toggled, this, &ReplaceDialog::OnCompactToggled);

    // Must follow the check box, whose state decides the item style the text boxes start with.
    CreateTextBoxes();

    m_Ersetzen = AddButton(u"Ersetzen"_s, QString());
    m_Ersetzen->setAccessibleName(m_Ersetzen->text());
    m_Ersetzen->setDefault(true);
    connect(m_Ersetzen, &QPushButton::clicked, this, &ReplaceDialog::OnErsetzen);
    m_Abbrechen = AddCancelButton(QString());
    m_Abbrechen->setAccessibleName(m_Abbrechen->text());
}

void ReplaceDialog::CreateTextBoxes()
{
    // The label and box are references to member pointers, so one call sets both members of a row.
    const auto create = [this](QLabel*& label, const QString& text, MultiLineComboBox*& box) {
        box = new MultiLineComboBox(m_Compact->isChecked(), this);
        box->setMinimumWidth(kTextBoxWidth);
        label = LabelFor(box, text, this);
    };
    create(m_AltLabel, u"Alte Texte"_s, m_Alt);
    create(m_NeuLabel, u"Ersetzen durch"_s, m_Neu);
}

void ReplaceDialog::CreateLayout()
{
    auto* boxes = new QGridLayout;
    boxes->addWidget(m_AltLabel, 0, 0);
    boxes->addWidget(m_Alt, 0, 1);
    boxes->addWidget(m_NeuLabel, 1, 0);
    boxes->addWidget(m_Neu, 1, 1);
    boxes->setColumnStretch(1, 1);

    auto* area = new QHBoxLayout;
    area->addWidget(m_Area);
    area->addSpacing(16);
    area->addWidget(m_Compact);
    area->addStretch();

    QDialogButtonBox* buttons = ButtonRow({m_Ersetzen, m_Abbrechen});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Titel);
    layout->addSpacing(8);
    layout->addWidget(m_AreaLabel);
    layout->addLayout(area);
    layout->addSpacing(8);
    layout->addLayout(boxes);
    layout->addStretch();
    layout->addWidget(buttons);

    setTabOrder(m_Area, m_Compact);
    setTabOrder(m_Compact, m_Alt);
    setTabOrder(m_Alt, m_Neu);
    setTabOrder(m_Neu, m_Ersetzen);
    setTabOrder(m_Ersetzen, m_Abbrechen);
}

TextReplace::Bereich ReplaceDialog::CurrentArea() const
{
    // With no current item the data is invalid and yields code 0; OnErsetzen() therefore tests the
    // index before it calls this.
    return TextReplace::Bereich(m_Area->currentData().toInt());
}

void ReplaceDialog::FillTextBoxes()
{
    // What the user typed survives a new area and a new item style.
    const QString oldTyped = m_Alt->currentText();
    const QString newTyped = m_Neu->currentText();
    const TextReplace::Lists lists = m_Replace.BuildLists(CurrentArea());
    m_Alt->SetTexts(lists.m_Old);
    m_Neu->SetTexts(lists.m_New);
    // Has to come after SetTexts(), which selects the first item and so overwrites the edit field.
    // On the first call both typed texts are empty, and the fields end up empty.
    m_Alt->setEditText(oldTyped);
    m_Neu->setEditText(newTyped);
}

void ReplaceDialog::OnCompactToggled()
{
    m_Alt->SetCompact(m_Compact->isChecked());
    m_Neu->SetCompact(m_Compact->isChecked());
    // Fills the boxes again from the current area, so that their items are rebuilt in the new
    // style.
    FillTextBoxes();
}

void ReplaceDialog::OnErsetzen()
{
    // Reset at once, so that an early return or a "Nein" does not leave the count of the previous
    // run.
    m_ChangedCount = 0;
    if (m_Area->currentIndex() < 0 || m_Replace.EntryCount() == 0)
        return;
    // Area and texts are read once, before the question, so what the user confirms is exactly what
    // is replaced.
    const TextReplace::Bereich area = CurrentArea();
    const QString oldText = m_Alt->currentText();
    const QString newText = m_Neu->currentText();
    // The values are passed in this order: number of entries, area, old text, new text.
    const QString question = TextReplace::FillPlaceholders(
        m_Strings.Str(kQuestion),
        {QString::number(m_Replace.EntryCount()), TextReplace::AreaText(area), oldText, newText});
    if (!MessageBoxes::AskYesNo(this, question, true))
        return;

    m_ChangedCount = m_Replace.Replace(area, oldText, newText);
    // The document is marked modified only if at least one row changed. m_Changed stays true even
    // if a later replacement finds nothing, whereas m_ChangedCount describes the latest attempt
    // alone.
    if (m_ChangedCount > 0) {
        m_Doc.SetModifiedFlag();
        m_Changed = true;
        MessageBoxes::Inform(this, TextReplace::FillPlaceholders(m_Strings.Str(kRowsChanged),
                                                                 {QString::number(m_ChangedCount)}));
    } else {
        MessageBoxes::Inform(this, m_Strings.Str(kNothingReplaced));
    }
}
