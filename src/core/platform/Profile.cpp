/*
 * Keeps settings in an ini file through QSettings, addressing each value as "section/key".
 * Numbered keys are written with NumberedKey and found again by NumberedKeys, which only works
 * with the same prefix and digit count. Writes reach the file for certain through Flush, whose
 * outcome ErrorText puts into words.
 */
#include "core/platform/Profile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Profile::Profile() : m_Settings(QSettings::IniFormat, QSettings::UserScope, u"Tannwerk"_s, u"Lumikat"_s) {}

Profile::Profile(const QString& iniFilePath) : m_Settings(iniFilePath, QSettings::IniFormat) {}

QString Profile::Path(QStringView section, QStringView key)
{
    return section.toString() + u'/' + key.toString();
}

int Profile::GetInt(QStringView section, QStringView key, int defaultValue) const
{
    const QVariant value = m_Settings.value(Path(section, key));
    bool ok = false;
    // The ini file holds text, so the number is parsed here; a missing key and a text that is no
    // number both give the default.
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

QString Profile::GetString(QStringView section, QStringView key, const QString& defaultValue) const
{
    const QVariant value = m_Settings.value(Path(section, key));
    // Only a missing key gives the default; a stored empty text is returned as it is.
    if (!value.isValid())
        return defaultValue;
    // The ini format reads an unquoted text with commas, as a user may type it, as a list.
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList().join(u", "_s);
    return value.toString();
}

void Profile::WriteInt(QStringView section, QStringView key, int value)
{
    m_Settings.setValue(Path(section, key), value);
}

void Profile::WriteString(QStringView section, QStringView key, const QString& value)
{
    m_Settings.setValue(Path(section, key), value);
}

void Profile::Delete(QStringView section, QStringView key)
{
    m_Settings.remove(Path(section, key));
}

QStringList Profile::Keys(QStringView section) const
{
    const QString prefix = section.toString() + u'/';
    QStringList keys;
    for (const QString& path : m_Settings.allKeys()) {
        // Keeps direct keys only: for section "A", "A/x" yields "x", while "A/B/x" has a further
        // slash and is skipped.
        if (path.startsWith(prefix) && path.indexOf(u'/', prefix.size()) < 0)
            keys.append(path.mid(prefix.size()));
    }
    return keys;
}

QList<int> Profile::NumberedKeys(QStringView section, QStringView prefix, int digits, int below) const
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
    // Keys do not come in numeric order: as texts, "10" sorts before "2".
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString Profile::NumberedKey(QStringView prefix, int number, int digits)
{
    // Pads but never cuts: with three digits 7 becomes "007" and 1234 stays "1234".
    return prefix.toString() + QString::number(number).rightJustified(digits, u'0');
}

bool Profile::Flush()
{
    // setValue() may only change the copy in memory, so a write error need not show in status()
    // before sync() has run.
    m_Settings.sync();
    return m_Settings.status() == QSettings::NoError;
}

QString Profile::ErrorText() const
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
