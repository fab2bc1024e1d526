/*
 * Lets the user edit four texts of all marked entries at once. Fill shows what GroupTexts has
 * collected, CheckInput holds back an unusable date, and Write hands over the modified fields. The
 * edits' modified flags carry the state between these steps, so code that sets a value for the
 * user must set the flag as well. Loops run over the field index and reach the edits through
 * ForField, which hides whether an edit has one line or several.
 */
#include "gui/annotate/GroupGeneralPage.h"

#include "core/catalogue/ProjectDocument.h"
#include "gui/kit/CalendarPopup.h"
#include "gui/kit/DialogBase.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWrongDateMessage = 388;
constexpr int kMultiLineRows = 3;

} // namespace

GroupGeneralPage::GroupGeneralPage(GroupTexts& texts, ProjectDocument& doc, const StringTable& strings,
                                   QWidget* parent)
    : GroupTextsPage(parent), m_Texts(texts), m_Doc(doc), m_Strings(strings)
{
    CreateControls();
    CreateLayout();
}

// `action` has to compile for both kinds of edit and return the same type for them, because the
// `auto` result is deduced once for all branches. Hence the generic lambdas, or one that takes a
// QWidget&. The default branch stands for the description.
template <class Action> auto GroupGeneralPage::ForField(Field field, Action&& action) const
{
    switch (field) {
    case Field::datum:
        return action(*m_Datum);
    case Field::personen:
        return action(*m_Personen);
    case Field::orte:
        return action(*m_Orte);
    default:
        return action(*m_Beschreibung);
    }
}

QString GroupGeneralPage::FieldName(Field field)
{
    switch (field) {
    case Field::datum:
        return u"Datum"_s;
    case Field::personen:
        return u"Personen"_s;
    case Field::orte:
        return u"Orte"_s;
    default:
        return u"Beschreibung"_s;
    }
}

void GroupGeneralPage::CreateControls()
{
    m_Beschreibung = new MixedValueEdit<QLineEdit>(this);
    m_Datum = new MixedValueEdit<QLineEdit>(this);
    // Room for a full date with time, plus 16 pixels.
    m_Datum->setMaximumWidth(m_Datum->fontMetrics().horizontalAdvance(u"00.00.0000 00:00:00"_s) + 16);
    m_Kalender = new QPushButton(u"Kalender"_s, this);
    m_Kalender->setAccessibleName(m_Kalender->text());
    DialogBase::AddToolTip(m_Kalender, u"Das Datum im Kalender auswählen."_s);
    connect(m_Kalender, &QPushButton::clicked, this, &GroupGeneralPage::OnKalender);
    m_Personen = new MixedValueEdit<QPlainTextEdit>(this);
    m_Orte = new MixedValueEdit<QPlainTextEdit>(this);
    for (QPlainTextEdit* edit :
         {static_cast<QPlainTextEdit*>(m_Personen), static_cast<QPlainTextEdit*>(m_Orte)}) {
        const QMargins margins = edit->contentsMargins();
        // Three rows plus the margins: a line spacing of 16 and a document margin of 4 give 3 * 16
        // + 2 * 4 = 56 pixels, before the contents margins.
        edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * kMultiLineRows + margins.top() +
                               margins.bottom() + 2 * int(edit->document()->documentMargin()));
    }
    // Done last, since FieldWidget dereferences the edits and all four must exist.
    for (int field = 0; field < GroupTexts::fieldCount; ++field)
        FieldWidget(Field(field))->installEventFilter(this);
}

void GroupGeneralPage::CreateLayout()
{
    auto* date = new QHBoxLayout;
    date->addWidget(m_Datum);
    date->addWidget(m_Kalender);
    date->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(DialogBase::LabelFor(m_Beschreibung, FieldName(Field::beschreibung), this), 0, 0);
    grid->addWidget(m_Beschreibung, 0, 1);
    grid->addWidget(DialogBase::LabelFor(m_Datum, FieldName(Field::datum), this), 1, 0);
    grid->addLayout(date, 1, 1);
    grid->addWidget(DialogBase::LabelFor(m_Personen, FieldName(Field::personen), this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_Personen, 2, 1);
    grid->addWidget(DialogBase::LabelFor(m_Orte, FieldName(Field::orte), this), 3, 0, Qt::AlignTop);
    grid->addWidget(m_Orte, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    grid->setRowStretch(3, 1);
}

QWidget* GroupGeneralPage::FieldWidget(Field field) const
{
    return ForField(field, [](QWidget& edit) { return &edit; });
}

void GroupGeneralPage::Fill()
{
    m_Texts.Collect();
    for (int index = 0; index < GroupTexts::fieldCount; ++index) {
        const Field field = Field(index);
        const bool differs = m_Texts.Differs(field);
        const QString shown = m_Texts.Shown(field);
        ForField(field, [&](auto& edit) {
            if (differs)
                edit.SetRot();
            edit.SetText(shown);
        });
    }
}

bool GroupGeneralPage::CheckInput()
{
    // An untouched date passes whatever it holds, because Write leaves it out.
    if (!m_Datum->IsModified() || GroupTexts::IsDateTextUsable(m_Datum->Text()))
        return true;
    // A typo would otherwise take the date of every marked entry.
    Q_EMIT ShowRequested();
    MessageBoxes::Inform(window(), m_Strings.Str(kWrongDateMessage));
    // With the whole text selected, the next key typed replaces the wrong date.
    m_Datum->setFocus();
    m_Datum->selectAll();
    return false;
}

bool GroupGeneralPage::Write(GroupTexts::Mode mode)
{
    // An unmodified field leaves its place in `changes` unset. A field the user has emptied counts
    // as modified and is handed over as an empty text.
    GroupTexts::Changes changes;
    for (int index = 0; index < GroupTexts::fieldCount; ++index) {
        ForField(Field(index), [&](auto& edit) {
            if (edit.IsModified())
                changes[index] = edit.Text();
        });
    }
    const bool wrote = m_Texts.Apply(changes, mode);
    // The document counts as modified only if Apply reports that it wrote something.
    if (wrote)
        m_Doc.SetModifiedFlag();
    return wrote;
}

void GroupGeneralPage::TakeValue(Field field, const QString& value)
{
    // Qt does not treat a text set by code as a user's edit, so the flag is set by hand, and after
    // the text. Without it Write would skip the value.
    ForField(field, [&](auto& edit) {
        edit.SetText(value);
        edit.SetModified(true);
        edit.setFocus();
    });
}

bool GroupGeneralPage::eventFilter(QObject* watched, QEvent* event)
{
    // Losing the focus does not reset the field, so LastFocused still names it after the user has
    // moved on to a button.
    if (event->type() == QEvent::FocusIn) {
        for (int field = 0; field < GroupTexts::fieldCount; ++field) {
            if (watched == FieldWidget(Field(field)))
                m_LastFocused = Field(field);
        }
    }
    return GroupTextsPage::eventFilter(watched, event);
}

void GroupGeneralPage::OnKalender()
{
    CalendarPopup kalender(this);
    // The popup starts from the field's current text and gets the field's screen rectangle as its
    // anchor. On cancel, text and modified flag stay as they are, but the focus returns to the
    // date either way.
    kalender.m_Text = m_Datum->Text();
    kalender.m_Anchor = QRect(m_Datum->mapToGlobal(QPoint(0, 0)), m_Datum->size());
    if (kalender.exec() == QDialog::Accepted) {
        m_Datum->SetText(kalender.m_Text);
        m_Datum->SetModified(true);
    }
    m_Datum->setFocus();
}
