#pragma once

#include "core/platform/OleDate.h"

#include <array>
#include <optional>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class CatalogueEntry;

// The texts, date and origin of a group of marked entries, edited in one step: which values the
// entries share, which differ, and how changed fields are written into every entry, replacing the
// old texts or appended to them. Writing touches only the entries; repainting and announcing is the
// caller's business, once for the whole group.
class GroupTexts
{
public:
    enum Field
    {
        beschreibung,
        datum,
        personen,
        orte,
        fieldCount
    };

    enum class Mode
    {
        ersetzen,
        hinzufuegen
    };

    static constexpr int kOriginCount = 4; // "unbekannt" ... "gekaufter Film"

    // How the origins of the entries stand: the code every entry has (none when they differ or there
    // is no entry), and the codes that some but not all entries have.
    struct OriginSummary
    {
        std::optional<quint8> m_Shared;
        std::array<bool, kOriginCount> m_Partial{};

        friend bool operator==(const OriginSummary&, const OriginSummary&) = default;
    };

    // The texts the user changed, by field; a field without a text is left as it is in every entry.
    using Changes = std::array<std::optional<QString>, fieldCount>;

    explicit GroupTexts(QList<CatalogueEntry*> entries);

    const QList<CatalogueEntry*>& Entries() const { return m_Entries; }

    // Gathers the distinct values of the four fields over the entries: compared exactly, the empty
    // text included.
    void Collect();
    const QSet<QString>& Values(Field field) const { return m_Values[field]; }
    // Whether the entries hold more than one value in the field.
    bool Differs(Field field) const { return m_Values[field].size() > 1; }
    // What the field shows: the one value all entries share, else empty.
    QString Shown(Field field) const;
    // The non-empty distinct values, sorted as a sorted list shows them: alphabetically in German,
    // ignoring case, equal ones in a fixed order.
    QStringList SortedValues(Field field) const;

    // The field's text in one entry; the date as "%d.%m.%Y", empty for no date.
    static QString ValueOf(const CatalogueEntry& entry, Field field);

    OriginSummary SummarizeOrigins() const;
    // The origin as the group counts it: codes outside 1 to 3 are "unbekannt" (0).
    static quint8 OriginCode(quint8 stored);

    // Writes the changed fields into every entry; true when anything was written (a change and at
    // least one entry).
    bool Apply(const Changes& changes, Mode mode) const;
    // Gives every entry the origin `code`.
    void ApplyOrigin(quint8 code) const;

    // The date a typed text gives: the empty text clears the date (no date), a text without a time
    // means 00:00:00, a text that does not convert gives an invalid date.
    static OleDate DateOfText(const QString& text);
    // Whether a typed date text is either empty or a date.
    static bool IsDateTextUsable(const QString& text);

    // The separator put between an old text and an appended one.
    static QString AppendSeparator(Field field);

private:
    static QString& TextOf(CatalogueEntry& entry, Field field);
    static void Append(QString& text, const QString& added, const QString& separator);

    QList<CatalogueEntry*> m_Entries;
    std::array<QSet<QString>, fieldCount> m_Values;
};
