// Replacing texts in one field of the marked entries, and the texts offered for it.
#include "core/annotate/TextReplace.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/DriveInfo.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

// Readable texts in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Handed to every TextReplace as the wording for a drive that is not mounted. It turns up in the
// serial number lists, as in "777  (Laufwerk: nicht vorhanden)".
const QString kNotPresent = u"nicht vorhanden"_s;

// Answers with the list given by the test, so the results do not depend on the volumes of the
// machine that runs it.
class FixedDrives : public DriveProvider
{
public:
    explicit FixedDrives(DriveInfoList drives) : m_Drives(std::move(drives)) {}
    const DriveInfoList& DriveList() override { return m_Drives; }

private:
    DriveInfoList m_Drives;
};

// Entries made by the test, handed to the replacement as the marked rows in row order.
class EntrySet
{
public:
    // The reference stays valid after further calls, because each entry is allocated on its own
    // and only the unique_ptrs move when the vector grows.
    CatalogueEntry& Add()
    {
        m_Owned.push_back(std::make_unique<CatalogueEntry>());
        return *m_Owned.back();
    }
    // One entry per text, in `field`.
    void AddTexts(QString CatalogueEntry::*field, const QStringList& texts)
    {
        for (const QString& text : texts)
            Add().*field = text;
    }
    // Borrowed pointers in the order of adding. The set has to live as long as the TextReplace
    // that uses them.
    QList<CatalogueEntry*> Marked() const
    {
        QList<CatalogueEntry*> entries;
        for (const auto& entry : m_Owned)
            entries.append(entry.get());
        return entries;
    }
    QStringList Texts(QString CatalogueEntry::*field) const
    {
        QStringList texts;
        for (const auto& entry : m_Owned)
            texts.append(*entry.*field);
        return texts;
    }
    QList<quint32> Serials() const
    {
        QList<quint32> serials;
        for (const auto& entry : m_Owned)
            serials.append(entry->m_VolumeSerial);
        return serials;
    }

private:
    std::vector<std::unique_ptr<CatalogueEntry>> m_Owned;
};

} // namespace

TEST(TextReplace, AreasInListOrderWithTheirCodes)
{
    // The codes do not follow the positions: Verzeichnis stands fourth but has code 1. Code that
    // turns a list row into an area therefore has to go through m_Code and not through the row
    // index.
    QStringList texts;
    QList<int> codes;
    for (const TextReplace::Area& area : TextReplace::Areas()) {
        texts.append(area.m_Text);
        codes.append(area.m_Code);
        EXPECT_EQ(TextReplace::AreaText(area.m_Code), area.m_Text);
    }
    EXPECT_EQ(texts, (QStringList{u"Beschreibung"_s, u"Personen"_s, u"Orte"_s, u"Verzeichnis"_s,
                                  u"Seriennummer"_s}));
    EXPECT_EQ(codes, (QList<int>{2, 3, 4, 1, 5}));
}

TEST(TextReplace, ReplaceInOneText)
{
    struct Case
    {
        // In these literals "\\n" is a backslash followed by the letter n, as a user would type
        // it, whereas "\r\n" is a real line break in the stored text.
        QString text, oldText, newText, result;
    };
    // Hits are found without regard to case and replaced from left to right. "aaa" with "a" to
    // "aa" has three hits and so gives six letters; searching the inserted text again would never
    // end.
    const Case cases[] = {
        {u"Urlaub am Meer"_s, u"urlaub"_s, u"Ferien"_s, u"Ferien am Meer"_s},
        {u"URLAUB, urlaub"_s, u"urlaub"_s, u"Ferien"_s, u"Ferien, Ferien"_s},
        // Each hit is replaced once; the inserted text is not searched again.
        {u"aaa"_s, u"a"_s, u"aa"_s, u"aaaaaa"_s},
        {u"Meer"_s, u"e"_s, u"ee"_s, u"Meeeer"_s},
        {u"Anna"_s, u"ANNA"_s, u"Berta"_s, u"Berta"_s},
        {u"x"_s, u"X"_s, u"x"_s, u"x"_s},
        {u"Anna und Anna"_s, u"anna"_s, u""_s, u" und "_s},
        {u"Kein Treffer"_s, u"urlaub"_s, u"Ferien"_s, u"Kein Treffer"_s},
        {u"ab"_s, u"abc"_s, u"x"_s, u"ab"_s},
        // Umlauts compare without case; "ß" has no upper-case letter and matches only itself.
        {u"Großer ÄRGER"_s, u"ärger"_s, u"Freude"_s, u"Großer Freude"_s},
        {u"Ölmühle"_s, u"ÖLMÜHLE"_s, u"Mühle"_s, u"Mühle"_s},
        {u"Straße"_s, u"STRAßE"_s, u"Weg"_s, u"Weg"_s},
        {u"Straße"_s, u"STRASSE"_s, u"Weg"_s, u"Straße"_s},
        // An empty old text fills only an empty text.
        {u""_s, u""_s, u"unbekannt"_s, u"unbekannt"_s},
        {u"Anna"_s, u""_s, u"unbekannt"_s, u"Anna"_s},
        // "\n" stands for a line break in the old and in the new text.
        {u"Zeile 1"_s, u"Zeile 1"_s, u"Zeile 1\\nZeile 2"_s, u"Zeile 1\r\nZeile 2"_s},
        {u"oben\r\nunten"_s, u"OBEN\\nUNTEN"_s, u"eins"_s, u"eins"_s},
        {u""_s, u""_s, u"a\\nb"_s, u"a\r\nb"_s},
        // Placeholders and other special characters are plain text.
        {u"50% von %s"_s, u"%S"_s, u"x"_s, u"50% von x"_s},
        {u"a.b*c"_s, u".B*"_s, u"-"_s, u"a-c"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextReplace::ReplaceInText(c.text, c.oldText, c.newText), c.result)
            << c.text.toStdString() << " / " << c.oldText.toStdString() << " / " << c.newText.toStdString();
    }
}

TEST(TextReplace, CountsTheEntriesWhoseFieldChanged)
{
    struct Case
    {
        const char* name;
        QStringList texts;
        QString oldText, newText;
        QStringList results;
        int count;
    };
    // The count is of entries whose text ends up different, not of hits: "URLAUB, urlaub" has two
    // hits but adds one. "X" to "x" finds a hit in "xy" yet leaves it as it was, so it adds
    // nothing. A text of one blank is not empty and is left alone by an empty old text.
    const Case cases[] = {
        {"urlaub",
         {u"Urlaub am Meer"_s, u"URLAUB, urlaub"_s, u"Arbeit"_s, u""_s},
         u"urlaub"_s,
         u"Ferien"_s,
         {u"Ferien am Meer"_s, u"Ferien, Ferien"_s, u"Arbeit"_s, u""_s},
         2},
        {"empty old text fills only empty fields",
         {u""_s, u"Anna"_s, u""_s, u" "_s},
         u""_s,
         u"unbekannt"_s,
         {u"unbekannt"_s, u"Anna"_s, u"unbekannt"_s, u" "_s},
         2},
        {"same text in other case is no change", {u"x"_s, u"xy"_s}, u"X"_s, u"x"_s, {u"x"_s, u"xy"_s}, 0},
        {"both empty", {u""_s, u"a"_s}, u""_s, u""_s, {u""_s, u"a"_s}, 0},
        {"nothing found", {u"Arbeit"_s}, u"Urlaub"_s, u"Ferien"_s, {u"Arbeit"_s}, 0},
        {"line break",
         {u"Zeile 1"_s, u"Zeile 1\r\nZeile 2"_s},
         u"zeile 2"_s,
         u"Ende"_s,
         {u"Zeile 1"_s, u"Zeile 1\r\nEnde"_s},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntrySet entries;
        entries.AddTexts(&CatalogueEntry::m_Beschreibung, c.texts);
        // The description needs no drives, so a null provider is enough here.
        TextReplace replace(entries.Marked(), nullptr, kNotPresent);
        EXPECT_EQ(replace.Replace(TextReplace::Beschreibung, c.oldText, c.newText), c.count);
        EXPECT_EQ(entries.Texts(&CatalogueEntry::m_Beschreibung), c.results);
    }
}

TEST(TextReplace, EachAreaChangesOnlyItsField)
{
    struct Case
    {
        TextReplace::Bereich area;
        QString CatalogueEntry::*field;
    };
    const Case cases[] = {
        {TextReplace::Beschreibung, &CatalogueEntry::m_Beschreibung},
        {TextReplace::Personen, &CatalogueEntry::m_Personen},
        {TextReplace::Orte, &CatalogueEntry::m_Orte},
        {TextReplace::Verzeichnis, &CatalogueEntry::m_Verzeichnis},
    };
    // Holds the same four members as the cases, so the inner loop can check the chosen field and
    // the three others together.
    QString CatalogueEntry::*const fields[] = {&CatalogueEntry::m_Beschreibung, &CatalogueEntry::m_Personen,
                                               &CatalogueEntry::m_Orte, &CatalogueEntry::m_Verzeichnis};
    for (const Case& c : cases) {
        SCOPED_TRACE(TextReplace::AreaText(c.area).toStdString());
        EntrySet entries;
        CatalogueEntry& entry = entries.Add();
        // All four fields hold the same text. A replacement that reached a second field would find
        // a hit there and be noticed.
        for (QString CatalogueEntry::*field : fields)
            entry.*field = u"/alt/"_s;
        entry.m_VolumeSerial = 7;
        CatalogueEntry& other = entries.Add();
        // This entry's field already holds the new text and has no hit for "ALT", so the expected
        // count is 1 although two entries are marked.
        other.*c.field = u"/neu/"_s;

        TextReplace replace(entries.Marked(), nullptr, kNotPresent);
        EXPECT_EQ(replace.Replace(c.area, u"ALT"_s, u"neu"_s), 1);
        for (QString CatalogueEntry::*field : fields)
            EXPECT_EQ(entry.*field, field == c.field ? u"/neu/"_s : u"/alt/"_s);
        EXPECT_EQ(entry.m_VolumeSerial, 7u);
        EXPECT_EQ(other.*c.field, u"/neu/"_s);
    }
}

TEST(TextReplace, TextListsFollowTheHistoryRule)
{
    struct Case
    {
        const char* name;
        QStringList texts;
        QStringList offered;
    };
    // Each text is trimmed, its inner line breaks are written as "\n", and only then are
    // duplicates dropped. "Zeile 1\r\nZeile 2\r\n" loses its final break and then equals the
    // second text, which holds a typed backslash and n, so one row is offered. The empty text is
    // always first, even without entries.
    const Case cases[] = {
        {"row order, empty text first, no sorting",
         {u"Zoo"_s, u"Anna"_s, u"Meer"_s},
         {u""_s, u"Zoo"_s, u"Anna"_s, u"Meer"_s}},
        {"trimmed, empty ones skipped",
         {u"  Anna  "_s, u""_s, u"   "_s, u"\r\n"_s, u"\r\nMeer\r\n"_s},
         {u""_s, u"Anna"_s, u"Meer"_s}},
        // Blanks are trimmed before line breaks, so a blank before a final line break stays.
        {"blanks first, then line breaks", {u"Anna \r\n"_s, u"\r\n Meer"_s}, {u""_s, u"Anna "_s, u" Meer"_s}},
        {"equal texts once, compared exactly",
         {u"Anna"_s, u" Anna"_s, u"anna"_s, u"Anna"_s},
         {u""_s, u"Anna"_s, u"anna"_s}},
        {"line breaks shown as \\n",
         {u"Zeile 1\r\nZeile 2\r\n"_s, u"Zeile 1\\nZeile 2"_s},
         {u""_s, u"Zeile 1\\nZeile 2"_s}},
        {"no entries", {}, {u""_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntrySet entries;
        entries.AddTexts(&CatalogueEntry::m_Personen, c.texts);
        TextReplace replace(entries.Marked(), nullptr, kNotPresent);
        const TextReplace::Lists lists = replace.BuildLists(TextReplace::Personen);
        // For a text field both lists offer the same rows, as the old and the new text come from
        // the same stored values.
        EXPECT_EQ(QStringList(lists.m_Old), c.offered);
        EXPECT_EQ(QStringList(lists.m_New), c.offered);
    }
}

TEST(TextReplace, OfferedLineBreakReplacesTheStoredOne)
{
    EntrySet entries;
    entries.AddTexts(&CatalogueEntry::m_Orte, {u"Rügen\r\nHiddensee"_s, u"Rügen"_s});
    TextReplace replace(entries.Marked(), nullptr, kNotPresent);
    // Row 0 is the empty text, so the first stored text is at index 1.
    const QString offered = replace.BuildLists(TextReplace::Orte).m_Old.value(1);
    ASSERT_EQ(offered, u"Rügen\\nHiddensee"_s);
    // The offered row goes back in unchanged: its "\n" is read as a line break again and so
    // matches the stored "\r\n". Only the first entry changes, since "Rügen" alone does not
    // contain the whole old text.
    EXPECT_EQ(replace.Replace(TextReplace::Orte, offered, u"Ostsee\\nInseln"_s), 1);
    EXPECT_EQ(entries.Texts(&CatalogueEntry::m_Orte), (QStringList{u"Ostsee\r\nInseln"_s, u"Rügen"_s}));
}

TEST(TextReplace, SortArrayIgnoresCase)
{
    // Digits are compared as text, so "10" comes before "9". "A" and "a" rank next to each other
    // ahead of "b", and the empty text comes first.
    SortableTextList texts{u"b"_s, u"A"_s, u""_s, u"a"_s, u"C"_s, u"10"_s, u"9"_s};
    texts.Sort();
    EXPECT_EQ(QStringList(texts), (QStringList{u""_s, u"10"_s, u"9"_s, u"A"_s, u"a"_s, u"b"_s, u"C"_s}));
}

namespace {

// Two mounted drives and entries on them, on a volume not mounted and with no known volume.
struct SerialFixture
{
    // The body can use `entries` although it is declared further down, because all members are
    // initialised before the constructor body runs.
    SerialFixture()
    {
        // 1234 and 777 occur twice to test duplicates and counts. 0 stands for no known volume,
        // 777 has no drive below, and 3000000000 does not fit into a signed 32-bit number.
        for (quint32 serial : {1234u, 0u, 777u, 3000000000u, 777u, 1234u})
            entries.Add().m_VolumeSerial = serial;
    }

    FixedDrives drives{{{u"E:\\"_s, 1234u}, {u"/media/anna/STICK/"_s, 3000000000u}, {u"/"_s, 42u}}};
    EntrySet entries;
};

} // namespace

TEST(TextReplace, SerialNumberLists)
{
    SerialFixture f;
    TextReplace replace(f.entries.Marked(), &f.drives, kNotPresent);
    const TextReplace::Lists lists = replace.BuildLists(TextReplace::Seriennummer);
    // The old list has each serial of the entries once; 0 gets no row of its own. The rows are in
    // text order, so 3000000000 comes before 777. The drive is shown without its final separator.
    EXPECT_EQ(QStringList(lists.m_Old),
              (QStringList{u""_s, u"1234  (Laufwerk: E:)"_s, u"3000000000  (Laufwerk: /media/anna/STICK)"_s,
                           u"777  (Laufwerk: nicht vorhanden)"_s}));
    // The new list comes from the mounted drives and not from the entries: 42 is offered although
    // no entry has it, and 777 is missing. Here the drive keeps its final separator.
    EXPECT_EQ(QStringList(lists.m_New),
              (QStringList{u""_s, u"1234  (Laufwerk: E:\\)"_s,
                           u"3000000000  (Laufwerk: /media/anna/STICK/)"_s, u"42  (Laufwerk: /)"_s}));

    // The root folder keeps its "/" when shown as the drive of an entry's serial.
    EntrySet onRoot;
    onRoot.Add().m_VolumeSerial = 42;
    // Cutting the final separator as for the other drives would leave nothing of "/", hence the
    // separate check.
    EXPECT_EQ(
        QStringList(
            TextReplace(onRoot.Marked(), &f.drives, kNotPresent).BuildLists(TextReplace::Seriennummer).m_Old),
        (QStringList{u""_s, u"42  (Laufwerk: /)"_s}));
    // Without drives every serial's drive is missing and nothing is offered as new.
    const TextReplace::Lists noDrives =
        TextReplace(f.entries.Marked(), nullptr, kNotPresent).BuildLists(TextReplace::Seriennummer);
    EXPECT_EQ(noDrives.m_Old.value(1), u"1234  (Laufwerk: nicht vorhanden)"_s);
    EXPECT_EQ(QStringList(noDrives.m_New), QStringList{QString()});
}

TEST(TextReplace, SerialNumberMove)
{
    struct Case
    {
        const char* name;
        QString oldText, newText;
        int count;
        QList<quint32> serials;
    };
    // Only the leading number of each text counts, after any blanks: "  777x" reads as 777, and
    // the drive in brackets is ignored. A text without digits reads as 0, so an empty old text
    // moves the entry without a volume. Unlike in the text fields, moving 1234 to 1234 still
    // counts its two entries. 4294967295 is the largest number accepted; one more, or a minus
    // sign, gives the count 0.
    const Case cases[] = {
        {"from a missing drive to a present one",
         u"777  (Laufwerk: nicht vorhanden)"_s,
         u"1234  (Laufwerk: E:\\)"_s,
         2,
         {1234, 0, 1234, 3000000000, 1234, 1234}},
        {"a serial beyond the range of int",
         u"3000000000  (Laufwerk: /media/anna/STICK)"_s,
         u"777"_s,
         1,
         {1234, 0, 777, 777, 777, 1234}},
        {"to a serial beyond the range of int",
         u"777"_s,
         u"4294967295"_s,
         2,
         {1234, 0, 4294967295u, 3000000000, 4294967295u, 1234}},
        {"equal numbers still count",
         u"1234"_s,
         u"1234  (Laufwerk: E:\\)"_s,
         2,
         {1234, 0, 777, 3000000000, 777, 1234}},
        {"no digits read as 0", u""_s, u"1234"_s, 1, {1234, 1234, 777, 3000000000, 777, 1234}},
        {"to 0", u"Laufwerk"_s, u"x"_s, 1, {1234, 0, 777, 3000000000, 777, 1234}},
        {"leading blanks", u"  777x"_s, u" 42"_s, 2, {1234, 0, 42, 3000000000, 42, 1234}},
        {"not found", u"555"_s, u"1234"_s, 0, {1234, 0, 777, 3000000000, 777, 1234}},
        // Numbers no volume can carry move nothing rather than onto a wrong volume.
        {"new number too large", u"777"_s, u"4294967296"_s, 0, {1234, 0, 777, 3000000000, 777, 1234}},
        {"old number too large", u"99999999999999999999"_s, u"1"_s, 0, {1234, 0, 777, 3000000000, 777, 1234}},
        {"negative number", u"-5"_s, u"1234"_s, 0, {1234, 0, 777, 3000000000, 777, 1234}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replace writes into the entries, so each case gets its own fixture.
        SerialFixture f;
        TextReplace replace(f.entries.Marked(), &f.drives, kNotPresent);
        EXPECT_EQ(replace.Replace(TextReplace::Seriennummer, c.oldText, c.newText), c.count);
        // Compares all six serials, so the refused numbers are also shown to leave the entries as
        // they were.
        EXPECT_EQ(f.entries.Serials(), c.serials);
    }
}

TEST(TextReplace, FolderIsSearchedWhereItsVolumeIsMountedNow)
{
    // Volume 1234 is mounted at a path other than the "E:\" under which the first entry was
    // stored. The second entry gets no serial, so its folder is used as it stands.
    FixedDrives drives{{{u"/media/anna/STICK/"_s, 1234u}}};
    EntrySet entries;
    CatalogueEntry& mounted = entries.Add();
    mounted.m_Verzeichnis = u"E:\\Filme\\Urlaub\\"_s;
    mounted.m_VolumeSerial = 1234;
    CatalogueEntry& unknown = entries.Add();
    unknown.m_Verzeichnis = u"/home/anna/Filme/"_s;
    TextReplace replace(entries.Marked(), &drives, kNotPresent);

    EXPECT_EQ(QStringList(replace.BuildLists(TextReplace::Verzeichnis).m_Old),
              (QStringList{u""_s, u"/media/anna/STICK/Filme/Urlaub/"_s, u"/home/anna/Filme/"_s}));
    // "/FILME/" can match the first entry only in its translated form, since the stored text has
    // backslashes. The count 2 shows that both entries were searched by the path that BuildLists
    // offers.
    EXPECT_EQ(replace.Replace(TextReplace::Verzeichnis, u"/FILME/"_s, u"/Videos/"_s), 2);
    // The translated path is what gets stored, with the new folder name in it; the old "E:\" form
    // is gone.
    EXPECT_EQ(mounted.m_Verzeichnis, u"/media/anna/STICK/Videos/Urlaub/"_s);
    EXPECT_EQ(unknown.m_Verzeichnis, u"/home/anna/Videos/"_s);
}

TEST(TextReplace, FolderTakesBackslashNAsItStands)
{
    // A Windows folder whose volume is not mounted: "\neu" is a folder name, not a line break.
    EntrySet entries;
    CatalogueEntry& entry = entries.Add();
    entry.m_Verzeichnis = u"F:\\Filme\\neu\\"_s;
    entry.m_VolumeSerial = 99;
    // With no drive mounted, the volume 99 is not found and the folder keeps its stored Windows
    // form.
    FixedDrives drives{{}};
    TextReplace replace(entries.Marked(), &drives, kNotPresent);
    EXPECT_EQ(replace.Replace(TextReplace::Verzeichnis, u"f:\\filme\\neu\\"_s, u"G:\\Filme\\neu\\"_s), 1);
    EXPECT_EQ(entry.m_Verzeichnis, u"G:\\Filme\\neu\\"_s);
    // In the other text fields "\n" in the old or new text would become a line break. Here both
    // characters are matched and written literally, so "\neu" turns into "\nord".
    EXPECT_EQ(replace.Replace(TextReplace::Verzeichnis, u"\\neu"_s, u"\\nord"_s), 1);
    EXPECT_EQ(entry.m_Verzeichnis, u"G:\\Filme\\nord\\"_s);
}

TEST(TextReplace, FillPlaceholdersInTurn)
{
    const QString question =
        u"Soll in allen markierten Zeilen (Anzahl = %d)\nim Bereich \"%s\"\nalle vorhandenen "
        u"Texte \"%s\"\ndurch die neuen Texte \"%s\" ersetzt werden?\n"_s;
    // The arguments are used in order, whatever the letter after the percent sign. Inserted text
    // is not scanned again: the "%s" given as third argument stays, and the fourth one still goes
    // to the last placeholder.
    EXPECT_EQ(TextReplace::FillPlaceholders(question, {u"3"_s, u"Orte"_s, u"%s"_s, u"100%d"_s}),
              u"Soll in allen markierten Zeilen (Anzahl = 3)\nim Bereich \"Orte\"\nalle vorhandenen Texte "
              u"\"%s\"\ndurch die neuen Texte \"100%d\" ersetzt werden?\n"_s);
    // Two arguments fill "%u" and "%s". The "%d" left over and the single "%" at the end stay as
    // they are.
    EXPECT_EQ(TextReplace::FillPlaceholders(u"%u  (%s) %d 100%"_s, {u"1"_s, u"2"_s}), u"1  (2) %d 100%"_s);
}
