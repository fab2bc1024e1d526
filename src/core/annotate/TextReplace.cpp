#include "core/annotate/TextReplace.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/DriveInfo.h"
#include "core/platform/TextForms.h"

#include <algorithm>
#include <limits>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kLineBreak = u"\r\n"_s;
const QString kShownLineBreak = u"\\n"_s;

// A list of offered texts: each text trimmed of blanks and then of line-break characters at both
// ends, with its line breaks shown as "\n"; empty texts and texts already there are left out.
class History
{
public:
    explicit History(QStringList& list) : m_List(list)
    {
        for (const QString& text : list)
            m_Seen.insert(text);
    }

    void Add(const QString& text)
    {
        QString shown = Trimmed(Trimmed(text, u" "), u"\r\n");
        if (shown.isEmpty())
            return;
        shown.replace(kLineBreak, kShownLineBreak);
        if (!m_Seen.contains(shown)) {
            m_Seen.insert(shown);
            m_List.append(shown);
        }
    }

private:
    static QString Trimmed(const QString& text, QStringView characters)
    {
        qsizetype first = 0;
        qsizetype last = text.size();
        while (first < last && characters.contains(text[first]))
            ++first;
        while (last > first && characters.contains(text[last - 1]))
            --last;
        return text.sliced(first, last - first);
    }

    QStringList& m_List;
    QSet<QString> m_Seen;
};

// The old and the new text of one replacement, prepared once for all entries.
class Pattern
{
public:
    // Folders hold no line breaks but may well hold "\n", a separator and a folder name beginning
    // with n; for them `lineBreaks` is false and "\n" is taken as it stands.
    Pattern(const QString& oldText, const QString& newText, bool lineBreaks) : m_Old(oldText), m_New(newText)
    {
        if (lineBreaks) {
            m_Old.replace(kShownLineBreak, kLineBreak);
            m_New.replace(kShownLineBreak, kLineBreak);
        }
        m_UpperOld = UpperGerman(m_Old);
    }

    // Replaces in `text`; true when it changed. `upper` is working storage kept between calls.
    bool Apply(QString& text, QString& upper) const
    {
        // An empty old text matches only an empty text as a whole.
        if (m_Old.isEmpty()) {
            if (!text.isEmpty() || m_New.isEmpty())
                return false;
            text = m_New;
            return true;
        }
        if (text.size() < m_Old.size())
            return false;
        UpperGerman(text, upper);
        qsizetype hit = upper.indexOf(m_UpperOld);
        if (hit < 0)
            return false;
        // Upper-casing keeps the length, so the positions in `upper` are those in `text`. Searching
        // on behind each inserted text in the upper-cased result is searching on in `upper` behind
        // the old text: the new text is never searched, and a new text holding the old cannot loop.
        QString result;
        result.reserve(text.size() + 4 * std::max<qsizetype>(0, m_New.size() - m_Old.size()));
        qsizetype from = 0;
        while (hit >= 0) {
            result.append(QStringView(text).sliced(from, hit - from));
            result.append(m_New);
            from = hit + m_Old.size();
            hit = upper.indexOf(m_UpperOld, from);
        }
        result.append(QStringView(text).sliced(from));
        // An exact comparison: a result that differs only in a way a collation ignores is still a
        // change that must be saved.
        if (result == text)
            return false;
        text = std::move(result);
        return true;
    }

private:
    QString m_Old;
    QString m_New;
    QString m_UpperOld;
};

QString* TextField(TextReplace::Bereich area, CatalogueEntry& entry)
{
    switch (area) {
    case TextReplace::Beschreibung:
        return &entry.m_Beschreibung;
    case TextReplace::Personen:
        return &entry.m_Personen;
    case TextReplace::Orte:
        return &entry.m_Orte;
    default:
        return nullptr;
    }
}

} // namespace

const QList<TextReplace::Area>& TextReplace::Areas()
{
    static const QList<Area> areas = {
        {Beschreibung, u"Beschreibung"_s}, {Personen, u"Personen"_s},         {Orte, u"Orte"_s},
        {Verzeichnis, u"Verzeichnis"_s},   {Seriennummer, u"Seriennummer"_s},
    };
    return areas;
}

QString TextReplace::AreaText(Bereich area)
{
    for (const Area& a : Areas()) {
        if (a.m_Code == area)
            return a.m_Text;
    }
    return {};
}

TextReplace::TextReplace(QList<CatalogueEntry*> entries, DriveProvider* drives, QString notPresent)
    : m_Entries(std::move(entries)), m_Drives(drives), m_NotPresent(std::move(notPresent))
{}

TextReplace::Lists TextReplace::BuildLists(Bereich area)
{
    return area == Seriennummer ? BuildSerialLists() : BuildTextLists(area);
}

TextReplace::Lists TextReplace::BuildTextLists(Bereich area)
{
    Lists lists;
    lists.m_Old.append(QString());
    History history(lists.m_Old);
    for (CatalogueEntry* entry : std::as_const(m_Entries)) {
        if (area == Verzeichnis)
            history.Add(entry->GetResolvedFolder(m_Drives));
        else if (const QString* field = TextField(area, *entry))
            history.Add(*field);
    }
    lists.m_New = lists.m_Old;
    return lists;
}

TextReplace::Lists TextReplace::BuildSerialLists()
{
    Lists lists;
    lists.m_New.append(QString());
    if (m_Drives) {
        History drives(lists.m_New);
        for (const DriveInfo& drive : m_Drives->DriveList())
            drives.Add(SerialItem(drive.m_Serial, drive.m_RootPath));
    }

    lists.m_Old.append(QString());
    History serials(lists.m_Old);
    QSet<quint32> seen;
    for (const CatalogueEntry* entry : std::as_const(m_Entries)) {
        const quint32 serial = entry->m_VolumeSerial;
        if (serial == 0 || seen.contains(serial))
            continue;
        seen.insert(serial);
        serials.Add(SerialItem(serial, DriveOfSerial(serial)));
    }
    lists.m_Old.Sort();
    lists.m_New.Sort();
    return lists;
}

QString TextReplace::DriveOfSerial(quint32 serial) const
{
    if (!m_Drives)
        return m_NotPresent;
    for (const DriveInfo& drive : m_Drives->DriveList()) {
        if (drive.m_Serial != serial)
            continue;
        // "E:\" is shown as "E:", "/media/anna/STICK/" as "/media/anna/STICK"; the root "/" stays.
        const QString& root = drive.m_RootPath;
        return root.size() > 1 ? root.chopped(1) : root;
    }
    return m_NotPresent;
}

int TextReplace::Replace(Bereich area, const QString& oldText, const QString& newText)
{
    return area == Seriennummer ? ReplaceSerial(oldText, newText) : ReplaceText(area, oldText, newText);
}

int TextReplace::ReplaceText(Bereich area, const QString& oldText, const QString& newText)
{
    const Pattern pattern(oldText, newText, area != Verzeichnis);
    QString upper;
    int changed = 0;
    for (CatalogueEntry* entry : std::as_const(m_Entries)) {
        QString* field = TextField(area, *entry);
        if (area == Verzeichnis) {
            // The folder as the entry's volume is mounted now; the result becomes the stored folder.
            entry->GetResolvedFolder(m_Drives);
            field = &entry->m_Verzeichnis;
        }
        if (field && pattern.Apply(*field, upper))
            ++changed;
    }
    return changed;
}

int TextReplace::ReplaceSerial(const QString& oldText, const QString& newText)
{
    const std::optional<quint32> oldSerial = LeadingSerial(oldText);
    const std::optional<quint32> newSerial = LeadingSerial(newText);
    if (!oldSerial || !newSerial)
        return 0;
    int changed = 0;
    for (CatalogueEntry* entry : std::as_const(m_Entries)) {
        // Counted even when both numbers are equal: the user asked for it and was told the count.
        if (entry->m_VolumeSerial == *oldSerial) {
            entry->m_VolumeSerial = *newSerial;
            ++changed;
        }
    }
    return changed;
}

QString TextReplace::ReplaceInText(const QString& text, const QString& oldText, const QString& newText)
{
    QString result = text;
    QString upper;
    Pattern(oldText, newText, true).Apply(result, upper);
    return result;
}

QString TextReplace::SerialItem(quint32 serial, const QString& drive)
{
    return QString::number(serial) + u"  (Laufwerk: "_s + drive + u')';
}

std::optional<quint32> TextReplace::LeadingSerial(QStringView text)
{
    const qint64 number = LeadingInteger(text);
    if (number < 0 || number > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return quint32(number);
}

QString TextReplace::FillPlaceholders(const QString& pattern, const QStringList& args)
{
    QString result;
    result.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == u'%' && i + 1 < pattern.size() &&
                                 (pattern[i + 1] == u'd' || pattern[i + 1] == u'u' || pattern[i + 1] == u's');
        if (placeholder && next < args.size()) {
            result.append(args[next++]);
            ++i;
        } else {
            result.append(pattern[i]);
        }
    }
    return result;
}
