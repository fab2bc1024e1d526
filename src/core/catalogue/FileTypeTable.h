#pragma once

#include "core/catalogue/FileTypeMenuItem.h"
#include "core/catalogue/FileTypeRow.h"

#include <QList>
#include <QStringView>

class Profile;

// The file-type table: which files a dropped folder contributes, and the file-type menu. The
// program keeps one current table; the dialog "Datentypen" edits a copy.
class FileTypeTable
{
public:
    // The commands of the menu's check items, up to where the list's own commands begin; rows
    // beyond the last are left out of the menu.
    static constexpr int kFirstCommandId = 5000;
    static constexpr int kLastCommandId = 32775;

    // The 24 rows used when the profile holds none and by the dialog's "Standard".
    static FileTypeTable DefaultTable();

    qsizetype GetSize() const { return m_Rows.size(); }
    bool IsEmpty() const { return m_Rows.isEmpty(); }
    const FileTypeRow& GetAt(qsizetype i) const { return m_Rows.at(i); }
    FileTypeRow& ElementAt(qsizetype i) { return m_Rows[i]; }
    void Add(const FileTypeRow& row) { m_Rows.append(row); }
    void RemoveAll() { m_Rows.clear(); }
    QList<FileTypeRow>::const_iterator begin() const { return m_Rows.cbegin(); }
    QList<FileTypeRow>::const_iterator end() const { return m_Rows.cend(); }

    // Replaces the table by the one in the profile, or by the default table when the profile counts
    // no rows.
    void Load(const Profile& profile);
    // Replaces the table in the profile. The texts are upper-cased here as well as there.
    void Save(Profile& profile);

    // Whether a file with this extension ("avi", ".AVI") is taken from a dropped folder: an
    // extension of a ticked row, or its menu text when it lists none. Not for an empty extension.
    bool IsTypeAccepted(QStringView extension) const;

    // Numbers the active rows for the menu and returns its items in table order.
    QList<FileTypeMenuItem> BuildMenu();
    // Tick or untick every row that has an item in the menu.
    void TickAll() { SetTickOfMenuRows(true); }
    void TickNone() { SetTickOfMenuRows(false); }
    // Toggles the row of a menu command; false when the command is outside the handled range or
    // belongs to no row.
    bool Toggle(int commandId);
    // The check state of a menu command's item.
    bool IsTicked(int commandId) const;

    // The operations of the dialog "Datentypen" on its copy. Selections are row numbers.
    // Appends each default row whose menu text (ignoring case) is missing; true when any was
    // appended, and the table must then be applied at once.
    bool AppendMissingDefaults();
    // Appends a new, ticked row and returns its number.
    qsizetype AppendNew();
    void RemoveRows(const QList<qsizetype>& selected);
    // Moves each selected row one place up (down), past a row that is not selected, and returns the
    // rows selected afterwards. A selected block at the top (bottom) stays where it is.
    QList<qsizetype> MoveUp(const QList<qsizetype>& selected);
    QList<qsizetype> MoveDown(const QList<qsizetype>& selected);

    friend bool operator==(const FileTypeTable&, const FileTypeTable&) = default;

private:
    qsizetype IndexOfCommandId(int commandId) const;
    void SetTickOfMenuRows(bool ticked);
    QList<bool> SelectionFlags(const QList<qsizetype>& selected) const;
    static QList<qsizetype> SelectedRows(const QList<bool>& flags);

    QList<FileTypeRow> m_Rows;
};
