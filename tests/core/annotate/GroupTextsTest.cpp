// The rules of the group texts: what the fields show for a group of entries, how the origins stand,
// and what is written into the entries with "Ersetzen" and "Hinzufügen".
#include "core/annotate/GroupTexts.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/TextForms.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

// Table-driven checks of how a group of catalogue entries is summarised and written. Each test
// fills an EntrySet, which owns the entries, and hands raw pointers to a GroupTexts, so the set
// has to outlive the group. Questions about shown, differing and listed values come after Collect,
// while the origin summary and the writing calls are used without it. Writing goes straight into
// the entries, so the tests read the results there. The tables pair each input with the expected
// fields, built from three known entries and small helpers that alter one field at a time.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Field = GroupTexts::Field;
using Mode = GroupTexts::Mode;

// Without a time the date falls on midnight, which the list form shows as "00.00.00".
OleDate Day(int year, int month, int day, int hour = 0, int minute = 0)
{
    return OleDate::FromDateAndTime(QDate(year, month, day), QTime(hour, minute));
}

// Entries that own themselves, handed to the group as pointers in row order.
struct EntrySet
{
    // The reference stays valid when more entries are added: the vector may move its unique_ptrs,
    // but the entries on the heap keep their addresses.
    CatalogueEntry& Add()
    {
        m_Owned.push_back(std::make_unique<CatalogueEntry>());
        return *m_Owned.back();
    }
    // The pointers are borrowed and follow the order of the Add calls. They dangle once the set is
    // destroyed.
    QList<CatalogueEntry*> Pointers() const
    {
        QList<CatalogueEntry*> pointers;
        for (const auto& entry : m_Owned)
            pointers.append(entry.get());
        return pointers;
    }
    std::vector<std::unique_ptr<CatalogueEntry>> m_Owned;
};

// Covers the three text fields only. Any other field falls through without a write, so the date
// tests set m_Datum themselves.
void SetText(CatalogueEntry& entry, Field field, const QString& text)
{
    switch (field) {
    case Field::beschreibung:
        entry.m_Beschreibung = text;
        break;
    case Field::personen:
        entry.m_Personen = text;
        break;
    case Field::orte:
        entry.m_Orte = text;
        break;
    default:
        break;
    }
}

// An empty `shown` has two meanings that only `differs` tells apart: all entries share an empty
// text (false), or their texts are not equal (true).
struct ShownCase
{
    const char* name;
    QStringList values; // one per entry
    QString shown;
    bool differs;
};

TEST(GroupTexts, TextFieldShowsTheSharedValueOrDiffers)
{
    // Equality is exact: "Anna" and "anna" differ, and so do "a" and "a " with a trailing blank.
    // An empty text counts as a value of its own, so empty next to "x" differs. No entries at all
    // gives an empty text that does not differ.
    const ShownCase cases[] = {
        {"a, a, a", {u"a"_s, u"a"_s, u"a"_s}, u"a"_s, false},
        {"a, b, a", {u"a"_s, u"b"_s, u"a"_s}, QString(), true},
        {"empty and x", {QString(), u"x"_s}, QString(), true},
        {"case counts", {u"Anna"_s, u"anna"_s}, QString(), true},
        {"a trailing blank counts", {u"a"_s, u"a "_s}, QString(), true},
        {"all empty", {QString(), QString()}, QString(), false},
        {"one entry", {u"Rom\r\nOslo"_s}, u"Rom\r\nOslo"_s, false},
        {"no entry", {}, QString(), false},
    };
    for (Field field : {Field::beschreibung, Field::personen, Field::orte}) {
        for (const ShownCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", field " << field);
            EntrySet entries;
            for (const QString& value : c.values)
                SetText(entries.Add(), field, value);
            GroupTexts group(entries.Pointers());
            // Collect runs after the entries are filled and before the first question about their
            // values.
            group.Collect();
            EXPECT_EQ(group.Shown(field), c.shown);
            EXPECT_EQ(group.Differs(field), c.differs);
            // The set keeps the empty text as a member: "empty and x" gives two values, "a, b, a"
            // gives {a, b}, and no entry gives an empty set.
            EXPECT_EQ(group.Values(field), QSet<QString>(c.values.begin(), c.values.end()));
            // The other fields are empty in every entry: shared and empty.
            for (int other = 0; other < GroupTexts::fieldCount; ++other) {
                // Skips the field under test, whose result was checked above, and the case without
                // entries, which has no other fields to look at.
                if (other != field && !c.values.isEmpty()) {
                    EXPECT_FALSE(group.Differs(Field(other)));
                }
            }
        }
    }
}

struct DateShownCase
{
    const char* name;
    QList<OleDate> dates;
    QString shown;
    bool differs;
};

TEST(GroupTexts, DateFieldComparesTheDayOnly)
{
    // 9:00 and 18:30 on 14.07.2020 are one value, shown without a time. A day next to a missing
    // date differs. The last case mixes a default date, an invalid one and a null one that still
    // carries the number 5.0; all three count as the same "no date", so nothing differs.
    const DateShownCase cases[] = {
        {"same day, other times", {Day(2020, 7, 14, 9), Day(2020, 7, 14, 18, 30)}, u"14.07.2020"_s, false},
        {"two days", {Day(2020, 7, 14), Day(2020, 7, 15)}, QString(), true},
        {"a day and no date", {Day(2020, 7, 14), OleDate{}}, QString(), true},
        {"no date in every form",
         {OleDate{}, OleDate::Invalid(), OleDate{5.0, OleDate::null}},
         QString(),
         false},
    };
    for (const DateShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        EntrySet entries;
        for (const OleDate& date : c.dates)
            entries.Add().m_Datum = date;
        GroupTexts group(entries.Pointers());
        group.Collect();
        EXPECT_EQ(group.Shown(Field::datum), c.shown);
        EXPECT_EQ(group.Differs(Field::datum), c.differs);
    }
}

TEST(GroupTexts, ListedValuesAreDistinctNonEmptyAndSorted)
{
    EntrySet entries;
    // Nine entries with "Berta" and "anna" twice and one empty text leave six listed values. The
    // text with a line break stays one value and is not split into two persons.
    for (const QString& persons : {u"Berta"_s, u"anna"_s, QString(), u"Zoe"_s, u"Anna"_s, u"Berta"_s,
                                   u"Ärger"_s, u"Carl\r\nDora"_s, u"anna"_s})
        entries.Add().m_Personen = persons;
    GroupTexts group(entries.Pointers());
    group.Collect();
    // German order, case ignored ("Ä" with "A"); names equal but for case in a fixed order.
    EXPECT_EQ(group.SortedValues(Field::personen),
              (QStringList{u"Anna"_s, u"anna"_s, u"Ärger"_s, u"Berta"_s, u"Carl\r\nDora"_s, u"Zoe"_s}));
    EXPECT_TRUE(group.SortedValues(Field::orte).isEmpty()) << "only empty places";

    // Entries 0 and 2 share a day at 0:00 and 8:00, so they give one text. "02.03.2021" comes
    // before "24.12.2020" although it is the later day: the list is not in chronological order.
    entries.m_Owned[0]->m_Datum = Day(2021, 3, 2);
    entries.m_Owned[1]->m_Datum = Day(2020, 12, 24, 20);
    entries.m_Owned[2]->m_Datum = Day(2021, 3, 2, 8);
    // The dates were set after the first Collect, so the group gathers again before it is asked
    // for them.
    group.Collect();
    EXPECT_EQ(group.SortedValues(Field::datum), (QStringList{u"02.03.2021"_s, u"24.12.2020"_s}));
}

// `partial` is indexed by the origin code 0 to 3. `shared` has no value both for mixed origins and
// for an empty group; the flags tell these apart, since they are all false when there is no entry.
struct OriginCase
{
    const char* name;
    QList<quint8> origins;
    std::optional<quint8> shared;
    std::array<bool, 4> partial;
};

TEST(GroupTexts, OriginSummary)
{
    // For 1, 1, 3 the flags at 1 and 3 are set and nothing is shared. 0, 7 and 255 all become code
    // 0 before they are compared, so they share 0 and set no flag; 7 next to 1 sets the flags at 0
    // and 1.
    const OriginCase cases[] = {
        {"1, 1, 3", {1, 1, 3}, std::nullopt, {false, true, false, true}},
        {"2, 2", {2, 2}, 2, {}},
        {"codes outside 1..3 count as unbekannt", {0, 7, 255}, 0, {}},
        {"7 and 1", {7, 1}, std::nullopt, {true, true, false, false}},
        {"one entry", {3}, 3, {}},
        {"no entry", {}, std::nullopt, {}},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.name);
        EntrySet entries;
        for (quint8 origin : c.origins)
            entries.Add().m_Herkunft = origin;
        const GroupTexts::OriginSummary summary = GroupTexts(entries.Pointers()).SummarizeOrigins();
        EXPECT_EQ(summary.m_Shared, c.shared);
        EXPECT_EQ(summary.m_Partial, c.partial);
    }
}

TEST(GroupTexts, ChosenOriginGoesIntoEveryEntry)
{
    EntrySet entries;
    for (quint8 origin : {1, 1, 3})
        entries.Add().m_Herkunft = origin;
    GroupTexts group(entries.Pointers());
    group.ApplyOrigin(CatalogueEntry::ausDemInternet);
    for (const auto& entry : entries.m_Owned)
        EXPECT_EQ(entry->m_Herkunft, CatalogueEntry::ausDemInternet);
    // The summary is asked from the same group after writing, so it has to reflect the new codes
    // in the entries. The literal 2 also pins the numeric value of the enumerator.
    EXPECT_EQ(group.SummarizeOrigins().m_Shared, quint8(2));
}

// One entry's four fields after writing; the date in the list's form, with its status.
struct Expected
{
    QString beschreibung, personen, orte, datum;
    // Stays valid even where `datum` is empty: an entry that never got a date is expected to have
    // the status valid and an empty list text.
    qint32 status = OleDate::valid;
};

struct ApplyCase
{
    const char* name;
    GroupTexts::Changes changes;
    Mode mode;
    bool wrote;
    std::array<Expected, 3> entries;
};

// Three entries: full texts, empty texts without a date, texts with a line break.
EntrySet ThreeEntries()
{
    // The three entries cover the cases that matter for appending: a plain text, an empty text
    // that must not get a separator, and a text that already has a line break.
    EntrySet entries;
    CatalogueEntry& first = entries.Add();
    first.m_Beschreibung = u"Sommer"_s;
    first.m_Personen = u"Berta"_s;
    first.m_Orte = u"Rom"_s;
    first.m_Datum = Day(2019, 8, 1, 10, 15);
    entries.Add();
    CatalogueEntry& third = entries.Add();
    third.m_Beschreibung = u"Winter"_s;
    third.m_Personen = u"Carl\r\nDora"_s;
    third.m_Orte = u"Oslo"_s;
    third.m_Datum = Day(2020, 1, 5, 7);
    // Handing the set out by value does not copy entries; the heap objects stay where they are and
    // only their ownership passes on.
    return entries;
}

const Expected kFirst{u"Sommer"_s, u"Berta"_s, u"Rom"_s, u"01.08.2019 10.15.00"_s};
const Expected kSecond{};
const Expected kThird{u"Winter"_s, u"Carl\r\nDora"_s, u"Oslo"_s, u"05.01.2020 07.00.00"_s};

// Sets exactly one field. A field set to an empty text is a change to "empty", whereas an
// untouched field is no change at all; the cases below rely on this difference.
GroupTexts::Changes Change(Field field, const QString& text)
{
    GroupTexts::Changes changes;
    changes[field] = text;
    return changes;
}

// Takes the entry by value and returns the altered copy, so calls can be nested to change two
// fields and the shared constants stay as they are. `status` has an effect only for the date.
Expected With(Expected entry, Field field, const QString& text, qint32 status = OleDate::valid)
{
    switch (field) {
    case Field::beschreibung:
        entry.beschreibung = text;
        break;
    case Field::personen:
        entry.personen = text;
        break;
    case Field::orte:
        entry.orte = text;
        break;
    default:
        entry.datum = text;
        entry.status = status;
        break;
    }
    return entry;
}

TEST(GroupTexts, ApplyWritesOnlyTheChangedFields)
{
    using F = Field;
    GroupTexts::Changes two;
    two[F::beschreibung] = u"Urlaub"_s;
    two[F::personen] = u"Anna"_s;
    // Descriptions are joined with a blank ("Sommer" becomes "Sommer Urlaub"), persons and places
    // with "\r\n" ("Berta" becomes "Berta\r\nAnna"). Where the entry is empty, the new text stands
    // alone. An empty text empties the field under Ersetzen and returns true, but under Hinzufügen
    // it writes nothing and returns false.
    const ApplyCase cases[] = {
        {"nothing changed", {}, Mode::ersetzen, false, {kFirst, kSecond, kThird}},
        {"Ersetzen, only places",
         Change(F::orte, u"Berlin"_s),
         Mode::ersetzen,
         true,
         {With(kFirst, F::orte, u"Berlin"_s), With(kSecond, F::orte, u"Berlin"_s),
          With(kThird, F::orte, u"Berlin"_s)}},
        {"Ersetzen with an empty description empties it",
         Change(F::beschreibung, QString()),
         Mode::ersetzen,
         true,
         {With(kFirst, F::beschreibung, QString()), kSecond, With(kThird, F::beschreibung, QString())}},
        {"Hinzufügen, description after a blank",
         Change(F::beschreibung, u"Urlaub"_s),
         Mode::hinzufuegen,
         true,
         {With(kFirst, F::beschreibung, u"Sommer Urlaub"_s), With(kSecond, F::beschreibung, u"Urlaub"_s),
          With(kThird, F::beschreibung, u"Winter Urlaub"_s)}},
        {"Hinzufügen, persons on a new line",
         Change(F::personen, u"Anna"_s),
         Mode::hinzufuegen,
         true,
         {With(kFirst, F::personen, u"Berta\r\nAnna"_s), With(kSecond, F::personen, u"Anna"_s),
          With(kThird, F::personen, u"Carl\r\nDora\r\nAnna"_s)}},
        {"Hinzufügen, places on a new line",
         Change(F::orte, u"Bern"_s),
         Mode::hinzufuegen,
         true,
         {With(kFirst, F::orte, u"Rom\r\nBern"_s), With(kSecond, F::orte, u"Bern"_s),
          With(kThird, F::orte, u"Oslo\r\nBern"_s)}},
        {"Hinzufügen of an empty text adds no separator",
         Change(F::personen, QString()),
         Mode::hinzufuegen,
         false,
         {kFirst, kSecond, kThird}},
        {"Hinzufügen, two fields",
         two,
         Mode::hinzufuegen,
         true,
         {With(With(kFirst, F::beschreibung, u"Sommer Urlaub"_s), F::personen, u"Berta\r\nAnna"_s),
          With(With(kSecond, F::beschreibung, u"Urlaub"_s), F::personen, u"Anna"_s),
          With(With(kThird, F::beschreibung, u"Winter Urlaub"_s), F::personen, u"Carl\r\nDora\r\nAnna"_s)}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Apply changes the entries in place, so each case starts from fresh ones.
        EntrySet entries = ThreeEntries();
        const GroupTexts group(entries.Pointers());
        EXPECT_EQ(group.Apply(c.changes, c.mode), c.wrote);
        // Compares every field of every entry, not just the changed one, so a write into a
        // neighbouring field fails here.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "entry " << i);
            const CatalogueEntry& entry = *entries.m_Owned[i];
            EXPECT_EQ(entry.m_Beschreibung, c.entries[i].beschreibung);
            EXPECT_EQ(entry.m_Personen, c.entries[i].personen);
            EXPECT_EQ(entry.m_Orte, c.entries[i].orte);
            EXPECT_EQ(FormatListDate(entry.m_Datum), c.entries[i].datum);
            EXPECT_EQ(entry.m_Datum.m_status, c.entries[i].status);
        }
    }
}

struct DateCase
{
    const char* text;
    QString listDate; // what every entry shows afterwards
    qint32 status;
    bool usable;
};

TEST(GroupTexts, TypedDateReplacesInBothModes)
{
    // A missing time becomes midnight and the two-digit year 21 becomes 2021. Empty or blank text
    // clears the date and leaves the status valid, while unreadable text leaves the status
    // invalid. Both show an empty list text, so only the status and `usable` tell them apart.
    const DateCase cases[] = {
        {"24.12.2020", u"24.12.2020 00.00.00"_s, OleDate::valid, true},
        {"1.2.21 14:30", u"01.02.2021 14.30.00"_s, OleDate::valid, true},
        {"", QString(), OleDate::valid, true},   // clears the date
        {"  ", QString(), OleDate::valid, true}, // blanks are no text either
        {"31.02.2020", QString(), OleDate::invalid, false},
        {"24.12.2020x", QString(), OleDate::invalid, false},
        {"Weihnachten", QString(), OleDate::invalid, false},
    };
    for (Mode mode : {Mode::ersetzen, Mode::hinzufuegen}) {
        for (const DateCase& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\", mode " << int(mode));
            EXPECT_EQ(GroupTexts::IsDateTextUsable(text), c.usable);
            EntrySet entries = ThreeEntries();
            // Apply also writes a text that IsDateTextUsable rejects and returns true. A caller
            // that wants to keep the old date has to ask IsDateTextUsable first.
            EXPECT_TRUE(GroupTexts(entries.Pointers()).Apply(Change(Field::datum, text), mode));
            for (const auto& entry : entries.m_Owned) {
                EXPECT_EQ(FormatListDate(entry->m_Datum), c.listDate);
                EXPECT_EQ(entry->m_Datum.m_status, c.status);
                EXPECT_EQ(entry->m_Datum.IsEmpty(), c.listDate.isEmpty());
            }
            // The texts stay.
            EXPECT_EQ(entries.m_Owned[0]->m_Beschreibung, u"Sommer"_s);
            EXPECT_EQ(entries.m_Owned[2]->m_Personen, u"Carl\r\nDora"_s);
        }
    }
}

TEST(GroupTexts, NoEntryNothingWritten)
{
    GroupTexts::Changes all;
    // The text is a readable date and not empty, so each field has something to write in both
    // modes and only the missing entries can explain the result false.
    for (auto& change : all)
        change = u"01.01.2020"_s;
    const GroupTexts group({});
    EXPECT_FALSE(group.Apply(all, Mode::ersetzen));
    EXPECT_FALSE(group.Apply(all, Mode::hinzufuegen));
}

} // namespace
