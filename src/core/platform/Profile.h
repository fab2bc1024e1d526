#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QStringView>

// One entry declared once with its section and default, so that its reader and writer cannot differ.
struct IntEntry
{
    QStringView m_Section;
    QStringView m_Key;
    int m_Default;
};

struct StringEntry
{
    QStringView m_Section;
    QStringView m_Key;
    QStringView m_Default;
};

// The per-user settings store: sections with named integer and text entries, kept in an ini file.
// Sections are QSettings groups; a missing entry reads as the caller's default.
class Profile
{
public:
    // The user's own store (Tannwerk/Lumikat.ini in the user's configuration folder).
    Profile();
    // A store in the given ini file, for tests and a command-line override.
    explicit Profile(const QString& iniFilePath);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    QString FileName() const { return m_Settings.fileName(); }

    // An entry that is not a whole number reads as the default, as a registry value of the wrong type.
    int GetInt(QStringView section, QStringView key, int defaultValue) const;
    QString GetString(QStringView section, QStringView key, const QString& defaultValue) const;
    void WriteInt(QStringView section, QStringView key, int value);
    void WriteString(QStringView section, QStringView key, const QString& value);
    void Delete(QStringView section, QStringView key);

    int GetInt(const IntEntry& entry) const { return GetInt(entry.m_Section, entry.m_Key, entry.m_Default); }
    QString GetString(const StringEntry& entry) const
    {
        return GetString(entry.m_Section, entry.m_Key, entry.m_Default.toString());
    }
    void WriteInt(const IntEntry& entry, int value) { WriteInt(entry.m_Section, entry.m_Key, value); }
    void WriteString(const StringEntry& entry, const QString& value)
    {
        WriteString(entry.m_Section, entry.m_Key, value);
    }

    // The names of the entries present in a section.
    QStringList Keys(QStringView section) const;
    // The numbers n, ascending, for which an entry named `prefix` + n written with at least `digits`
    // digits exists and n < `below`. Lets item lists honour a stored count without walking up to it
    // one key at a time, which a damaged count of two billion would turn into a hang.
    QList<int> NumberedKeys(QStringView section, QStringView prefix, int digits, int below) const;
    // "Dateiname_%02d": `prefix` followed by `number` with at least `digits` digits.
    static QString NumberedKey(QStringView prefix, int number, int digits);

    // Writes pending changes to the file. False, with ErrorText() set, when that failed.
    bool Flush();
    // A German description of the last failure of Flush(), empty when there was none.
    QString ErrorText() const;

private:
    static QString Path(QStringView section, QStringView key);

    QSettings m_Settings;
};
