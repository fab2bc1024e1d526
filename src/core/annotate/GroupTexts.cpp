/*
 * Treats a group of entries as one: gathers the distinct values of their texts and dates for
 * display, and writes new values to the whole group. Collect has to run before Shown or
 * SortedValues, and again after Apply, because writing does not refresh the gathered sets. Origins
 * are counted straight from the entries. The entries are held by pointer, so even const methods
 * change them, and they must stay alive while this object uses them.
 */
#include "core/annotate/GroupTexts.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/TextForms.h"

#include <algorithm>
#include <QCollator>
#include <QLocale>

using namespace Qt::StringLiterals;

GroupTexts::GroupTexts(QList<CatalogueEntry*> entries) : m_Entries(std::move(entries)) {}

void GroupTexts::Collect()
{
    for (QSet<QString>& values : m_Values)
        values.clear();
    for (const CatalogueEntry* entry : std::as_const(m_Entries)) {
        m_Values[beschreibung].insert(entry->m_Beschreibung);
        m_Values[personen].insert(entry->m_Personen);
        m_Values[orte].insert(entry->m_Orte);
        m_Values[datum].insert(FormatDate(entry->m_Datum));
    }
}

QString GroupTexts::Shown(Field field) const
{
    const QSet<QString>& values = m_Values[field];
    // A single distinct value is common to the whole group. Mixed values give an empty string,
    // just as a group whose texts are all empty does.
    return values.size() == 1 ? *values.cbegin() : QString();
}

QStringList GroupTexts::SortedValues(Field field) const
{
    QStringList values;
    values.reserve(m_Values[field].size());
    for (const QString& value : m_Values[field]) {
        if (!value.isEmpty())
            values.append(value);
    }
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(values.begin(), values.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        // Texts that differ only in case compare as equal in the collator. The plain comparison
        // then puts "Anna" before "anna"; otherwise their order would depend on the set's
        // iteration order.
        return order != 0 ? order < 0 : a < b;
    });
    return values;
}

QString GroupTexts::ValueOf(const CatalogueEntry& entry, Field field)
{
    switch (field) {
    case beschreibung:
        return entry.m_Beschreibung;
    case datum:
        return FormatDate(entry.m_Datum);
    case personen:
        return entry.m_Personen;
    case orte:
        return entry.m_Orte;
    case fieldCount:
        break;
    }
    return {};
}

quint8 GroupTexts::OriginCode(quint8 stored)
{
    // SummarizeOrigins uses the result as an array index, so codes outside the known range must
    // not pass through.
    return stored >= CatalogueEntry::eigenerFilm && stored <= CatalogueEntry::gekaufterFilm
               ? stored
               : quint8(CatalogueEntry::unbekannt);
}

GroupTexts::OriginSummary GroupTexts::SummarizeOrigins() const
{
    std::array<qsizetype, kOriginCount> counts{};
    for (const CatalogueEntry* entry : m_Entries)
        ++counts[OriginCode(entry->m_Herkunft)];
    OriginSummary summary;
    for (int code = 0; code < kOriginCount; ++code) {
        if (counts[code] == 0)
            continue;
        // With five entries, three of one code and two of another, both codes are partial and
        // m_Shared keeps its default. If all five agree, only m_Shared is set.
        if (counts[code] == m_Entries.size())
            summary.m_Shared = quint8(code);
        else
            summary.m_Partial[code] = true;
    }
    return summary;
}

bool GroupTexts::Apply(const Changes& changes, Mode mode) const
{
    bool wrote = false;
    for (Field field : {beschreibung, personen, orte}) {
        const std::optional<QString>& text = changes[field];
        // An unset text leaves the field alone, whereas an empty one in mode ersetzen clears it.
        if (!text)
            continue;
        // Appending nothing would only add a separator to every entry.
        if (mode == Mode::hinzufuegen && text->isEmpty())
            continue;
        const QString separator = AppendSeparator(field);
        for (CatalogueEntry* entry : m_Entries) {
            QString& old = TextOf(*entry, field);
            if (mode == Mode::ersetzen)
                old = *text;
            else
                Append(old, *text, separator);
        }
        // Reports that entries were written, even if their text was the same before.
        wrote = wrote || !m_Entries.isEmpty();
    }
    // A date is never appended: both modes replace it.
    if (const std::optional<QString>& text = changes[datum]) {
        // Blank text gives a default OleDate in both modes. The status is not checked here;
        // IsDateTextUsable is the test for that.
        const OleDate date = DateOfText(*text);
        for (CatalogueEntry* entry : m_Entries)
            entry->m_Datum = date;
        wrote = wrote || !m_Entries.isEmpty();
    }
    return wrote;
}

void GroupTexts::ApplyOrigin(quint8 code) const
{
    // Stored as given, without the mapping that OriginCode applies on reading.
    for (CatalogueEntry* entry : m_Entries)
        entry->m_Herkunft = code;
}

OleDate GroupTexts::DateOfText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return OleDate{};
    return OleDate::Parse(text);
}

bool GroupTexts::IsDateTextUsable(const QString& text)
{
    return DateOfText(text).m_status == OleDate::valid;
}

QString GroupTexts::AppendSeparator(Field field)
{
    return field == beschreibung ? u" "_s : u"\r\n"_s;
}

QString& GroupTexts::TextOf(CatalogueEntry& entry, Field field)
{
    switch (field) {
    case personen:
        return entry.m_Personen;
    case orte:
        return entry.m_Orte;
    // datum would also land here and yield the description, so Apply passes only the three text
    // fields.
    default:
        return entry.m_Beschreibung;
    }
}

void GroupTexts::Append(QString& text, const QString& added, const QString& separator)
{
    // "Anna" plus "Ben" in personen becomes "Anna\r\nBen"; an empty field becomes just "Ben", with
    // no leading separator.
    if (!text.isEmpty())
        text += separator;
    text += added;
}
