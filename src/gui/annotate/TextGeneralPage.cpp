/*
 * Shows an entry's description, persons, places and date in editable fields and writes them back
 * by two routes. Loading fills the fields and then records the texts as the controls return them;
 * saving compares against these copies and writes only the texts that differ. A date or time that
 * parses goes into the entry as soon as it changes, while one that does not is held back until
 * saving, which refuses it with a message. The previous entry must be saved before the next is
 * loaded, because loading overwrites the copies and the date flag that saving relies on.
 */
#include "gui/annotate/TextGeneralPage.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/OleDate.h"
#include "core/platform/TextForms.h"
#include "gui/kit/DialogBase.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"

#include <limits>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWrongDate = 388;
// The first day a stored date can hold; the date field shows it as an empty field.
const QDate kNoDate(100, 1, 1);

QPlainTextEdit* MultiLineEdit(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return edit;
}

} // namespace

TextGeneralPage::TextGeneralPage(const TextPageServices& services, QWidget* parent)
    : TextPanePage(services, parent)
{
    CreateControls();
    CreateLayout();
    // Needs the controls to exist; leaves them empty and disabled until an entry is set.
    LoadFromEntry(nullptr);
}

void TextGeneralPage::CreateControls()
{
    m_Beschreibung = new QLineEdit(this);
    // A description pasted from elsewhere may be long; nothing of it is cut off.
    m_Beschreibung->setMaxLength(std::numeric_limits<int>::max());
    m_Personen = MultiLineEdit(this);
    m_Orte = MultiLineEdit(this);
    m_Datum = new TypedDateTimeEdit(TypedDateTimeEdit::Kind::Date, this);
    m_Datum->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_Datum->setCalendarPopup(true);
    // Qt shows the special value text only while the date equals the minimum, so this minimum is
    // what lets kNoDate look empty. The text is one space because an empty string would switch the
    // feature off.
    m_Datum->setMinimumDate(kNoDate);
    m_Datum->setSpecialValueText(u" "_s);
    m_Zeit = new TypedDateTimeEdit(TypedDateTimeEdit::Kind::Time, this);
    // The list's form of a time.
    m_Zeit->setDisplayFormat(u"HH.mm.ss"_s);

    DialogBase::AddToolTip(m_Beschreibung, u"Beschreibung des Filmes"_s);
    DialogBase::AddToolTip(m_Personen, u"Personen, die in diesem Film vorkommen"_s);
    DialogBase::AddToolTip(m_Orte, u"Orte, die in diesem Film vorkommen"_s);
    DialogBase::AddToolTip(m_Datum, u"Dieses Feld wird mit dem Datei-Änderungsdatum vorbelegt."_s);
    DialogBase::AddToolTip(m_Zeit, u"Dieses Feld wird mit der Datei-Änderungsuhrzeit vorbelegt."_s);
    AddToEnableList({m_Beschreibung, m_Personen, m_Orte, m_Datum, m_Zeit});

    // textEdited reports only the user's typing. The signals below also fire when code sets a
    // value, so for them the loading flag has to tell a fill from an edit.
    connect(m_Beschreibung, &QLineEdit::textEdited, this, &TextGeneralPage::MarkModified);
    connect(m_Personen, &QPlainTextEdit::textChanged, this, &TextGeneralPage::MarkModified);
    connect(m_Orte, &QPlainTextEdit::textChanged, this, &TextGeneralPage::MarkModified);
    connect(m_Datum, &QDateTimeEdit::dateChanged, this, &TextGeneralPage::OnDateChanged);
    connect(m_Zeit, &QDateTimeEdit::timeChanged, this, &TextGeneralPage::OnDateChanged);
}

void TextGeneralPage::CreateLayout()
{
    auto* dateAndTime = new QHBoxLayout;
    dateAndTime->addWidget(m_Datum);
    dateAndTime->addWidget(m_Zeit);
    dateAndTime->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(DialogBase::LabelFor(m_Beschreibung, u"Beschreibung"_s, this), 0, 0);
    grid->addWidget(m_Beschreibung, 0, 1, 1, 3);
    grid->addWidget(DialogBase::LabelFor(m_Personen, u"Personen"_s, this), 1, 0, Qt::AlignTop);
    grid->addWidget(m_Personen, 1, 1);
    grid->addWidget(DialogBase::LabelFor(m_Orte, u"Orte"_s, this), 1, 2, Qt::AlignTop);
    grid->addWidget(m_Orte, 1, 3);
    grid->addWidget(DialogBase::LabelFor(m_Datum, u"Datum"_s, this), 2, 0);
    grid->addLayout(dateAndTime, 2, 1, 1, 3);
    m_Zeit->setAccessibleName(u"Uhrzeit"_s);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);
}

void TextGeneralPage::LoadFromEntry(CatalogueEntry* entry)
{
    // The fill triggers the change signals, and during a switch Entry() still is the previous
    // entry. Without Filling, OnDateChanged would write the new entry's date into the old one.
    Filling([&] {
        EnableControls(entry != nullptr);
        m_Beschreibung->setText(entry ? TextForEdit(entry->m_Beschreibung) : QString());
        m_Beschreibung->setCursorPosition(0);
        m_Personen->setPlainText(entry ? TextForEdit(entry->m_Personen) : QString());
        m_Orte->setPlainText(entry ? TextForEdit(entry->m_Orte) : QString());
        ShowDate(entry);
    });
    // Read back from the controls, not from the entry: a control may alter a text it is given, and
    // that difference must not pass for an edit.
    m_ShownBeschreibung = m_Beschreibung->text();
    m_ShownPersonen = m_Personen->toPlainText();
    m_ShownOrte = m_Orte->toPlainText();
    m_DateEdited = false;
}

// A date that cannot be converted looks like a missing one, with an empty date and 00.00.00. The
// stored value survives, as saving leaves it alone until the user changes date or time.
void TextGeneralPage::ShowDate(const CatalogueEntry* entry)
{
    QDate date;
    QTime time;
    if (entry && !entry->m_Datum.IsEmpty() && entry->m_Datum.ToDateAndTime(date, time)) {
        m_Datum->setDate(date);
        m_Zeit->setTime(time);
    } else {
        m_Datum->setDate(kNoDate);
        m_Zeit->setTime(QTime(0, 0));
    }
}

// The texts are stored before the date is checked, so a false result means only that the date was
// refused.
bool TextGeneralPage::SaveToEntry(CatalogueEntry* entry)
{
    if (!entry)
        return true;
    // Only what the user changed is written, so an entry that was only shown keeps its bytes (line
    // breaks, spaces the controls would change, a date that does not fit the fields).
    const auto store = [](QString& field, const QString& now, QString& shown) {
        if (now != shown) {
            field = TextFromEdit(now);
            shown = now;
        }
    };
    store(entry->m_Beschreibung, m_Beschreibung->text(), m_ShownBeschreibung);
    store(entry->m_Personen, m_Personen->toPlainText(), m_ShownPersonen);
    store(entry->m_Orte, m_Orte->toPlainText(), m_ShownOrte);
    if (!m_DateEdited)
        return true;
    OleDate date;
    if (!ReadDate(date)) {
        MessageBoxes::Inform(this, m_Services.m_Strings.Str(kWrongDate));
        m_Datum->setFocus();
        return false;
    }
    entry->m_Datum = date;
    return true;
}

// Joins both fields into one text: "24.12.2010" and "20.14.00" become "24.12.2010 20:14:00". Only
// the time's dots are replaced. After a failure `date` holds the failed parse result, so callers
// pass a local and copy it on success.
bool TextGeneralPage::ReadDate(OleDate& date) const
{
    if (m_Datum->date() == kNoDate && m_Datum->text().trimmed().isEmpty()) {
        date = OleDate{};
        return true;
    }
    // The time is shown as the list shows it, "20.14.00"; the parser reads "20:14:00".
    date = OleDate::Parse(
        QString(m_Datum->text() + u' ' + QString(m_Zeit->text()).replace(u'.', u':')).trimmed());
    return date.m_status == OleDate::valid;
}

void TextGeneralPage::OnDateChanged()
{
    if (IsLoading() || !Entry())
        return;
    // Set even if the parse below fails, so that SaveToEntry checks the fields again.
    m_DateEdited = true;
    // A text that is no date is refused when the pane writes back; until then the entry keeps its date.
    OleDate date;
    if (ReadDate(date))
        Entry()->m_Datum = date;
    MarkModified();
}
