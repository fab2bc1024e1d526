#pragma once

#include "core/annotate/SortableTextList.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class DriveProvider;
class CatalogueEntry;

// Replaces, in one field of a group of entries (the marked rows, in row order), every occurrence of
// an old text by a new one, ignoring case; for the volume serial it moves the entries from one volume
// to another. It also gathers the values the entries already hold, so that the user can pick the old
// and the new text instead of typing them. Nothing here repaints or announces anything.
class TextReplace
{
public:
    // The field a replacement works on; the value is the field's code.
    enum Bereich
    {
        Verzeichnis = 1,
        Beschreibung = 2,
        Personen = 3,
        Orte = 4,
        Seriennummer = 5
    };

    struct Area
    {
        Bereich m_Code;
        QString m_Text;
    };
    // In the order of the area list: "Beschreibung", "Personen", "Orte", "Verzeichnis", "Seriennummer".
    static const QList<Area>& Areas();
    static QString AreaText(Bereich area);

    // The texts offered as old and as new texts; each list starts with the empty text.
    struct Lists
    {
        SortableTextList m_Old;
        SortableTextList m_New;
    };

    // `drives` may be null: folders then stay as stored and no drive is present. `notPresent` stands
    // for the drive of a serial number that no mounted volume carries.
    TextReplace(QList<CatalogueEntry*> entries, DriveProvider* drives, QString notPresent);

    qsizetype EntryCount() const { return m_Entries.size(); }

    // Text fields: the entries' texts in row order, both lists alike. Serial numbers: the old list
    // names the entries' serials with the drive carrying each now, the new list every mounted drive;
    // both sorted. Reading the folders re-bases them as everywhere else.
    Lists BuildLists(Bereich area);

    // Applies the replacement to every entry in row order; returns the number of entries changed.
    int Replace(Bereich area, const QString& oldText, const QString& newText);

    // `text` with every `oldText` replaced by `newText`, ignoring case; "\n" (a backslash and an n) in
    // either stands for a line break. An empty old text replaces only an empty text.
    static QString ReplaceInText(const QString& text, const QString& oldText, const QString& newText);

    // "%u  (Laufwerk: %s)".
    static QString SerialItem(quint32 serial, const QString& drive);
    // The decimal number a serial-number text starts with, 0 when it starts with none; nothing when
    // that number is negative or too large for a serial, so that no entry is moved to a wrong volume.
    static std::optional<quint32> LeadingSerial(QStringView text);

    // `pattern` with each "%d", "%u" or "%s" taken in turn by the next of `args`; inserted texts are
    // not looked at again, so a typed "%s" stays as it is.
    static QString FillPlaceholders(const QString& pattern, const QStringList& args);

private:
    Lists BuildTextLists(Bereich area);
    Lists BuildSerialLists();
    QString DriveOfSerial(quint32 serial) const;
    int ReplaceText(Bereich area, const QString& oldText, const QString& newText);
    int ReplaceSerial(const QString& oldText, const QString& newText);

    QList<CatalogueEntry*> m_Entries;
    DriveProvider* m_Drives;
    QString m_NotPresent;
};
