/*
 * Holds the rows that decide which file types are accepted and what the file-type menu shows.
 * Load() fills them from the profile or from the defaults, and Save() writes them back.
 * BuildMenu() hands out the command ids by which Toggle(), IsTicked() and SetTickOfMenuRows() find
 * their rows, so these have no effect before it has run. The editing functions take row indexes,
 * and the moves return the new ones so that a selection can follow its rows.
 */
#include "core/catalogue/FileTypeTable.h"

#include "core/catalogue/FileTypeKeys.h"
#include "core/platform/Profile.h"
#include "core/platform/TextForms.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// There is no active flag: default rows keep the `true` of FileTypeRow. Empty extensions mean that
// the menu text is the extension.
struct DefaultRow
{
    const char16_t* m_MenuText;
    const char16_t* m_Extensions;
    const char16_t* m_Tooltip;
    bool m_Separator;
    bool m_Ticked;
};

// MKV to OGV are the containers of today's cameras, telephones and the web; a table stored before
// they were here gets them at its end (AppendMissingDefaults).
constexpr std::array<DefaultRow, 24> kDefaultRows{{
    {u"AVI", u"", u"", false, true},  {u"DVD", u"DVD", u"DVD Verzeichnis", false, false},
    {u"FLV", u"", u"", false, true},  {u"MOV", u"", u"", false, true},
    {u"MP4", u"", u"", false, true},  {u"MPG", u"MPG;MPEG", u"", false, true},
    {u"MTS", u"", u"", false, true},  {u"WMV", u"", u"", false, true},
    {u"M4V", u"", u"", false, true},  {u"MKV", u"", u"", false, true},
    {u"WEBM", u"", u"", false, true}, {u"M2TS", u"", u"", false, true},
    {u"3GP", u"", u"", false, true},  {u"OGV", u"", u"", false, true},
    {u"", u"", u"", true, false},     {u"MP3", u"", u"", false, false},
    {u"WAV", u"", u"", false, false}, {u"WMA", u"", u"", false, false},
    {u"", u"", u"", true, false},     {u"BMP", u"", u"", false, false},
    {u"GIF", u"", u"", false, false}, {u"ICO", u"", u"", false, false},
    {u"JPG", u"", u"", false, false}, {u"PNG", u"", u"", false, false},
}};

bool IsSet(const QString& field)
{
    return LeadingInteger(field) != 0;
}

QString Flag(bool value)
{
    return value ? u"1"_s : u"0"_s;
}

// "|" separates the stored fields, so a text holding one would shift the fields after it on the
// next load: the row would come back with a cut tooltip and a wrong tick. The broken bar looks alike.
QString StorableText(const QString& text)
{
    QString storable = text;
    storable.replace(FileTypeKeys::kFieldSeparator, u'\u00A6');
    return storable;
}

// Fields the value does not have keep the defaults of FileTypeRow, and those after the sixth are
// ignored. "1|0|MPG;MPEG|MPG||1" is an active, ticked row with two extensions and no tooltip. The
// extensions come before the menu text.
FileTypeRow ParseRow(const QString& value)
{
    FileTypeRow row;
    const QStringList fields = value.split(FileTypeKeys::kFieldSeparator);
    const qsizetype count = fields.size();
    if (count > 0)
        row.m_Active = IsSet(fields[0]);
    if (count > 1)
        row.m_Separator = IsSet(fields[1]);
    if (count > 2)
        row.m_Extensions = UpperGerman(fields[2]);
    if (count > 3)
        row.m_MenuText = UpperGerman(fields[3]);
    if (count > 4)
        row.m_Tooltip = fields[4];
    if (count > 5)
        row.m_Ticked = IsSet(fields[5]);
    return row;
}

// The field order has to match ParseRow(). The texts must have been through StorableText() before,
// as Save() does.
QString StoredRow(const FileTypeRow& row)
{
    const QChar bar = FileTypeKeys::kFieldSeparator;
    return Flag(row.m_Active) + bar + Flag(row.m_Separator) + bar + row.m_Extensions + bar + row.m_MenuText +
           bar + row.m_Tooltip + bar + Flag(row.m_Ticked);
}

QString RowKey(int i)
{
    return Profile::NumberedKey(FileTypeKeys::kRow, i, FileTypeKeys::kDigits);
}

// Compares whole parts and minds the case, so both sides have to be upper case: "MPG" is found in
// "MPG;MPEG", but "MP" is not.
bool ExtensionListHas(const QString& extensions, const QString& extension)
{
    const QStringList parts = extensions.split(u';', Qt::SkipEmptyParts);
    return parts.contains(extension);
}

} // namespace

FileTypeTable FileTypeTable::DefaultTable()
{
    FileTypeTable table;
    for (const DefaultRow& d : kDefaultRows) {
        FileTypeRow row;
        row.m_MenuText = QString::fromUtf16(d.m_MenuText);
        row.m_Extensions = QString::fromUtf16(d.m_Extensions);
        row.m_Tooltip = QString::fromUtf16(d.m_Tooltip);
        row.m_Separator = d.m_Separator;
        row.m_Ticked = d.m_Ticked;
        table.Add(row);
    }
    return table;
}

void FileTypeTable::Load(const Profile& profile)
{
    RemoveAll();
    const int count = profile.GetInt(FileTypeKeys::kAnzahl);
    // A profile without a table and one that stored an empty table look the same here; both give
    // the defaults.
    if (count <= 0) {
        *this = DefaultTable();
        return;
    }
    // Only the rows present can hold a value; the others would be skipped as empty anyway.
    for (int i :
         profile.NumberedKeys(FileTypeKeys::kSection, FileTypeKeys::kRow, FileTypeKeys::kDigits, count)) {
        const QString value = profile.GetString(FileTypeKeys::kSection, RowKey(i), QString());
        // Missing or empty rows are closed up, so a row's index can be lower than the number in
        // its key.
        if (!value.isEmpty())
            m_Rows.append(ParseRow(value));
    }
}

void FileTypeTable::Save(Profile& profile)
{
    // The old count is read before it is overwritten, as it bounds the keys to delete. Without the
    // deletion, saving three rows over five would leave rows 003 and 004 in the profile.
    const int storedCount = profile.GetInt(FileTypeKeys::kAnzahl);
    for (int i :
         profile.NumberedKeys(FileTypeKeys::kSection, FileTypeKeys::kRow, FileTypeKeys::kDigits, storedCount))
        profile.Delete(FileTypeKeys::kSection, RowKey(i));
    profile.WriteInt(FileTypeKeys::kAnzahl, 0);

    profile.WriteInt(FileTypeKeys::kAnzahl, int(m_Rows.size()));
    for (qsizetype i = 0; i < m_Rows.size(); ++i) {
        FileTypeRow& row = m_Rows[i];
        // The cleaned texts also go back into the table, so memory holds the same as the next
        // Load() will.
        row.m_Extensions = UpperGerman(StorableText(row.m_Extensions));
        row.m_MenuText = UpperGerman(StorableText(row.m_MenuText));
        row.m_Tooltip = StorableText(row.m_Tooltip);
        profile.WriteString(FileTypeKeys::kSection, RowKey(int(i)), StoredRow(row));
    }
}

bool FileTypeTable::IsTypeAccepted(QStringView extension) const
{
    // Accepts "mpeg" and ".mpeg" alike.
    while (extension.startsWith(u'.'))
        extension = extension.mid(1);
    if (extension.isEmpty())
        return false;
    const QString wanted = UpperGerman(extension);
    for (const FileTypeRow& row : m_Rows) {
        // Only the tick counts; a row hidden from the menu still accepts its type.
        if (!row.m_Ticked)
            continue;
        // Once a row has extensions, its menu text no longer counts. A blank row matches nothing,
        // since `wanted` is not empty here.
        const bool matches = row.m_Extensions.isEmpty() ? row.m_MenuText == wanted
                                                        : ExtensionListHas(row.m_Extensions, wanted);
        if (matches)
            return true;
    }
    return false;
}

// Ids are numbered afresh in row order, so those of an earlier menu may now belong to other rows.
// A check item, a separator and a check item get the first id, 0 and the second id.
QList<FileTypeMenuItem> FileTypeTable::BuildMenu()
{
    QList<FileTypeMenuItem> items;
    int nextId = kFirstCommandId;
    for (FileTypeRow& row : m_Rows) {
        // Cleared first, so that a row no longer in the menu does not keep an old id that another
        // row is given now.
        row.m_CommandId = 0;
        if (!row.m_Active)
            continue;
        if (row.m_Separator) {
            items.append(FileTypeMenuItem{QString(), QString(), true, 0});
            continue;
        }
        // Once the ids are used up, further check items are left out with id 0, while separators
        // are still added.
        if (nextId > kLastCommandId)
            continue;
        row.m_CommandId = nextId++;
        items.append(FileTypeMenuItem{row.m_MenuText, row.m_Tooltip, false, row.m_CommandId});
    }
    return items;
}

qsizetype FileTypeTable::IndexOfCommandId(int commandId) const
{
    // Every row outside the menu has id 0, so a search for it would hit an unrelated row.
    if (commandId == 0)
        return -1;
    for (qsizetype i = 0; i < m_Rows.size(); ++i) {
        if (m_Rows.at(i).m_CommandId == commandId)
            return i;
    }
    return -1;
}

void FileTypeTable::SetTickOfMenuRows(bool ticked)
{
    for (FileTypeRow& row : m_Rows) {
        // Leaves hidden rows, separators and rows that got no id as they were.
        if (row.m_CommandId != 0)
            row.m_Ticked = ticked;
    }
}

bool FileTypeTable::Toggle(int commandId)
{
    if (commandId < kFirstCommandId || commandId > kLastCommandId)
        return false;
    const qsizetype i = IndexOfCommandId(commandId);
    if (i < 0)
        return false;
    m_Rows[i].m_Ticked = !m_Rows[i].m_Ticked;
    return true;
}

bool FileTypeTable::IsTicked(int commandId) const
{
    const qsizetype i = IndexOfCommandId(commandId);
    return i >= 0 && m_Rows.at(i).m_Ticked;
}

bool FileTypeTable::AppendMissingDefaults()
{
    bool appended = false;
    for (const FileTypeRow& defaultRow : DefaultTable()) {
        // Only the menu text is compared. The default separators have an empty one, so any row
        // without menu text counts as their match; if there is none, the first separator is
        // appended and the second then finds it.
        const bool present = std::any_of(m_Rows.cbegin(), m_Rows.cend(), [&](const FileTypeRow& row) {
            return row.m_MenuText.compare(defaultRow.m_MenuText, Qt::CaseInsensitive) == 0;
        });
        if (!present) {
            m_Rows.append(defaultRow);
            appended = true;
        }
    }
    return appended;
}

qsizetype FileTypeTable::AppendNew()
{
    FileTypeRow row;
    // Ticked from the start, but it accepts no file until a menu text or extensions are filled in.
    row.m_Ticked = true;
    m_Rows.append(row);
    return m_Rows.size() - 1;
}

void FileTypeTable::RemoveRows(const QList<qsizetype>& selected)
{
    const QList<bool> flags = SelectionFlags(selected);
    // Runs from the end because the flags keep the old numbering: removing row 3 before row 1
    // leaves index 1 valid.
    for (qsizetype i = m_Rows.size() - 1; i >= 0; --i) {
        if (flags.at(i))
            m_Rows.removeAt(i);
    }
}

QList<qsizetype> FileTypeTable::MoveUp(const QList<qsizetype>& selected)
{
    QList<bool> flags = SelectionFlags(selected);
    // Going downwards lets a block move as one: with rows 1 and 2 selected, row 1 moves to 0,
    // which frees place 1 for row 2. The flags are swapped along with the rows, so they show the
    // new places at the end.
    for (qsizetype i = 1; i < m_Rows.size(); ++i) {
        // Swapping with a selected row above would only reverse the two and rotate a selected block
        // that already stands at the top.
        if (flags.at(i) && !flags.at(i - 1)) {
            m_Rows.swapItemsAt(i, i - 1);
            flags.swapItemsAt(i, i - 1);
        }
    }
    return SelectedRows(flags);
}

QList<qsizetype> FileTypeTable::MoveDown(const QList<qsizetype>& selected)
{
    QList<bool> flags = SelectionFlags(selected);
    // The mirror of MoveUp(), from the end so that the lowest row of a block makes room first: of
    // four rows, 1 and 2 become 2 and 3. With fewer than two rows the start is negative and
    // nothing happens.
    for (qsizetype i = m_Rows.size() - 2; i >= 0; --i) {
        if (flags.at(i) && !flags.at(i + 1)) {
            m_Rows.swapItemsAt(i, i + 1);
            flags.swapItemsAt(i, i + 1);
        }
    }
    return SelectedRows(flags);
}

QList<bool> FileTypeTable::SelectionFlags(const QList<qsizetype>& selected) const
{
    QList<bool> flags(m_Rows.size(), false);
    for (qsizetype i : selected) {
        // Indexes outside the table are passed over, and one given twice counts once.
        if (i >= 0 && i < flags.size())
            flags[i] = true;
    }
    return flags;
}

// The result is in ascending order, whatever the order of the selection was.
QList<qsizetype> FileTypeTable::SelectedRows(const QList<bool>& flags)
{
    QList<qsizetype> rows;
    for (qsizetype i = 0; i < flags.size(); ++i) {
        if (flags.at(i))
            rows.append(i);
    }
    return rows;
}
