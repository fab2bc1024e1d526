/*
 * Keeps program settings in an ini file through one QSettings object, addressing a value by its
 * section and key joined with a slash. Reads hand back the caller's default when the key is
 * missing, and writes change the settings in memory first. Flush forces them to disk and reports
 * success; after a failure ErrorText turns the same status into a message for the user.
 */
#include "platform/Profile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CProfile::CProfile() : m_Settings(QSettings::IniFormat, QSettings::UserScope, u"Tannwerk"_s, u"Lumikat"_s) {}

CProfile::CProfile(const QString& iniFilePath) : m_Settings(iniFilePath, QSettings::IniFormat) {}

QString CProfile::Path(QStringView section, QStringView key)
{
    return section.toString() + u'/' + key.toString();
}

// A missing key and a text that is no number both fail the conversion and so give the default; a
// stored 0 stays 0.
int CProfile::GetInt(QStringView section, QStringView key, int defaultValue) const
{
    const QVariant value = m_Settings.value(Path(section, key));
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

QString CProfile::GetString(QStringView section, QStringView key, const QString& defaultValue) const
{
    const QVariant value = m_Settings.value(Path(section, key));
    // Only a missing key gives the default. An entry that is present but empty is returned as
    // empty text.
    if (!value.isValid())
        return defaultValue;
    // The ini format reads an unquoted text with commas, as a user may type it, as a list.
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList().join(u", "_s);
    return value.toString();
}

void CProfile::WriteInt(QStringView section, QStringView key, int value)
{
    m_Settings.setValue(Path(section, key), value);
}

void CProfile::WriteString(QStringView section, QStringView key, const QString& value)
{
    m_Settings.setValue(Path(section, key), value);
}

void CProfile::Delete(QStringView section, QStringView key)
{
    m_Settings.remove(Path(section, key));
}

QStringList CProfile::Keys(QStringView section) const
{
    const QString prefix = section.toString() + u'/';
    QStringList keys;
    for (const QString& path : m_Settings.allKeys()) {
        // Takes the section's direct entries only: for "Ini", the path "Ini/A" gives "A", while
        // "Ini/Sub/B" is skipped because of its second slash.
        if (path.startsWith(prefix) && path.indexOf(u'/', prefix.size()) < 0)
            keys.append(path.mid(prefix.size()));
    }
    return keys;
}

QList<int> CProfile::NumberedKeys(QStringView section, QStringView prefix, int digits, int below) const
{
    QList<int> numbers;
    for (const QString& key : Keys(section)) {
        if (!key.startsWith(prefix))
            continue;
        bool ok = false;
        const int number = QStringView(key).mid(prefix.size()).toInt(&ok);
        // The exact spelling only: "Filetypen_7" is not the key of row 7.
        if (ok && number >= 0 && number < below && key == NumberedKey(prefix, number, digits))
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Pads with zeros on the left: number 7 with 3 digits ends in "007". A number with more digits
// than asked for is not cut.
QString CProfile::NumberedKey(QStringView prefix, int number, int digits)
{
    return prefix.toString() + QString::number(number).rightJustified(digits, u'0');
}

bool CProfile::Flush()
{
    m_Settings.sync();
    // The status keeps the first error QSettings met, so a failure from before this sync also
    // gives false.
    return m_Settings.status() == QSettings::NoError;
}

QString CProfile::ErrorText() const
{
    switch (m_Settings.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return u"Die Einstellungen konnten nicht in die Datei \u201E%1\u201C geschrieben werden."_s.arg(
            FileName());
    case QSettings::FormatError:
        break;
    }
    return u"Die Einstellungsdatei \u201E%1\u201C ist fehlerhaft."_s.arg(FileName());
}
