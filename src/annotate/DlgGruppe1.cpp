/*
 * Edits description, date, persons and places for all marked entries. Fill shows what CGroupTexts
 * collected and turns on the marking of fields whose texts differ. From then on each control's
 * modified flag decides: CheckInput tests the date only if it was changed, and Write hands over
 * only changed fields. Texts set by code, from the calendar or from TakeValue, therefore raise the
 * flag themselves. An event filter remembers the field last focused.
 */
#include "annotate/DlgGruppe1.h"

#include "annotate/DlgKalender.h"
#include "catalogue/LumikatDoc.h"
#include "shell/BasisDialog.h"
#include "shell/MessageBoxes.h"
#include "shell/StringTable.h"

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

CDlgGruppe1::CDlgGruppe1(CGroupTexts& texts, CLumikatDoc& doc, const CStringTable& strings, QWidget* parent)
    : CDlgGruppePage(parent), m_Texts(texts), m_Doc(doc), m_Strings(strings)
{
    CreateControls();
    CreateLayout();
}

// The single-line and multi-line edits are different types, so the action is compiled for each of
// them and must return the same type for all. Any field without its own case ends at the
// description.
template <class Action> auto CDlgGruppe1::ForField(Field field, Action&& action) const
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

QString CDlgGruppe1::FieldName(Field field)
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

void CDlgGruppe1::CreateControls()
{
    m_Beschreibung = new CEditRot<QLineEdit>(this);
    m_Datum = new CEditRot<QLineEdit>(this);
    // Wide enough for a full date with time in the current font, plus a little room.
    m_Datum->setMaximumWidth(m_Datum->fontMetrics().horizontalAdvance(u"00.00.0000 00:00:00"_s) + 16);
    m_Kalender = new QPushButton(u"Kalender"_s, this);
    m_Kalender->setAccessibleName(m_Kalender->text());
    CBasisDialog::AddToolTip(m_Kalender, u"Das Datum im Kalender auswählen."_s);
    connect(m_Kalender, &QPushButton::clicked, this, &CDlgGruppe1::OnKalender);
    m_Personen = new CEditRot<QPlainTextEdit>(this);
    m_Orte = new CEditRot<QPlainTextEdit>(this);
    for (QPlainTextEdit* edit :
         {static_cast<QPlainTextEdit*>(m_Personen), static_cast<QPlainTextEdit*>(m_Orte)}) {
        const QMargins margins = edit->contentsMargins();
        // Room for three lines: with a line spacing of 16, contents margins of 1 and a document
        // margin of 4 this gives 48 + 1 + 1 + 8 = 58 pixels.
        edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * kMultiLineRows + margins.top() +
                               margins.bottom() + 2 * int(edit->document()->documentMargin()));
    }
    // Needs all four edits to exist, because FieldWidget dereferences them.
    for (int field = 0; field < CGroupTexts::fieldCount; ++field)
        FieldWidget(Field(field))->installEventFilter(this);
}

void CDlgGruppe1::CreateLayout()
{
    auto* date = new QHBoxLayout;
    date->addWidget(m_Datum);
    date->addWidget(m_Kalender);
    date->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(CBasisDialog::LabelFor(m_Beschreibung, FieldName(Field::beschreibung), this), 0, 0);
    grid->addWidget(m_Beschreibung, 0, 1);
    grid->addWidget(CBasisDialog::LabelFor(m_Datum, FieldName(Field::datum), this), 1, 0);
    grid->addLayout(date, 1, 1);
    grid->addWidget(CBasisDialog::LabelFor(m_Personen, FieldName(Field::personen), this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_Personen, 2, 1);
    grid->addWidget(CBasisDialog::LabelFor(m_Orte, FieldName(Field::orte), this), 3, 0, Qt::AlignTop);
    grid->addWidget(m_Orte, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    grid->setRowStretch(3, 1);
}

QWidget* CDlgGruppe1::FieldWidget(Field field) const
{
    // Taking the edit as QWidget& gives every case the same return type; with auto& the pointer
    // types would differ and ForField would not compile.
    return ForField(field, [](QWidget& edit) { return &edit; });
}

void CDlgGruppe1::Fill()
{
    // Collects before the loop asks for differences and texts.
    m_Texts.Collect();
    for (int index = 0; index < CGroupTexts::fieldCount; ++index) {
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

bool CDlgGruppe1::CheckInput()
{
    // An untouched date passes whatever it holds, so the other fields can be changed without
    // correcting it.
    if (!m_Datum->IsModified() || CGroupTexts::IsDateTextUsable(m_Datum->Text()))
        return true;
    // A typo would otherwise take the date of every marked entry.
    Q_EMIT ShowRequested();
    // The emit above runs the dialog's slot at once, so the page is already in front when the
    // message appears and the date can take the focus afterwards.
    MessageBoxes::Inform(window(), m_Strings.Str(kWrongDateMessage));
    m_Datum->setFocus();
    m_Datum->selectAll();
    return false;
}

bool CDlgGruppe1::Write(CGroupTexts::Mode mode)
{
    CGroupTexts::Changes changes;
    for (int index = 0; index < CGroupTexts::fieldCount; ++index) {
        ForField(Field(index), [&](auto& edit) {
            // Tests the flag and not the text, so a field the user emptied is handed over too. If
            // only the places were edited, only their index is assigned.
            if (edit.IsModified())
                changes[index] = edit.Text();
        });
    }
    // Apply decides whether anything was written; the document stays unmarked if not.
    const bool wrote = m_Texts.Apply(changes, mode);
    if (wrote)
        m_Doc.SetModifiedFlag();
    return wrote;
}

void CDlgGruppe1::TakeValue(Field field, const QString& value)
{
    ForField(field, [&](auto& edit) {
        edit.SetText(value);
        // Set after the text, since replacing an edit's text can clear the flag, and Write would
        // then skip the value.
        edit.SetModified(true);
        edit.setFocus();
    });
}

bool CDlgGruppe1::eventFilter(QObject* watched, QEvent* event)
{
    // Only the four edits are watched, so moving on to a button leaves the last field remembered.
    if (event->type() == QEvent::FocusIn) {
        for (int field = 0; field < CGroupTexts::fieldCount; ++field) {
            if (watched == FieldWidget(Field(field)))
                m_LastFocused = Field(field);
        }
    }
    // The event is passed on, so the edit still handles its focus as usual.
    return CDlgGruppePage::eventFilter(watched, event);
}

void CDlgGruppe1::OnKalender()
{
    CDlgKalender kalender(this);
    kalender.m_Text = m_Datum->Text();
    // In screen coordinates: a 150 by 24 field at (200, 300) on the screen gives QRect(200, 300,
    // 150, 24).
    kalender.m_Anchor = QRect(m_Datum->mapToGlobal(QPoint(0, 0)), m_Datum->size());
    if (kalender.exec() == QDialog::Accepted) {
        m_Datum->SetText(kalender.m_Text);
        m_Datum->SetModified(true);
    }
    // Runs after a cancel as well, so the user is back in the date field either way.
    m_Datum->setFocus();
}
