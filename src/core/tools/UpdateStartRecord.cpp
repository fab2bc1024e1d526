/*
 * Lays out the start record as bytes and prepares two of its texts, the restart command line and
 * the version. ToBytes begins with a zeroed buffer and WriteText puts in only the characters, so
 * terminators, padding and the header come from that first fill. ReadText is the reverse for a
 * single field.
 */
#include "core/tools/UpdateStartRecord.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kTitleText = u"Software - Update";
// The program's name, as the update program knows which program it updates.
constexpr auto kProgramNameText = u"lumikat";

void WriteText(QByteArray& record, UpdateStartRecord::Field field, QStringView text)
{
    // One unit is kept back for the terminator: a field of 200 bytes takes 99 units.
    qsizetype units = std::min<qsizetype>(text.size(), field.m_Size / 2 - 1);
    // A cut between the two halves of a surrogate pair would leave half a character behind.
    if (units > 0 && units < text.size() && text.at(units - 1).isHighSurrogate())
        --units;
    char* out = record.data() + field.m_Offset;
    for (qsizetype i = 0; i < units; ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), out + 2 * i);
}

QString QuotedIfNeeded(const QString& argument)
{
    // An empty argument is quoted too, or it would vanish when the line is split.
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'"'))
        return argument;
    QString quoted = argument;
    // QProcess reads three quotes in a row as one literal quote, so a"b is written as "a"""b".
    quoted.replace(u"\""_s, u"\"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace

QByteArray UpdateStartRecord::ToBytes() const
{
    QByteArray record(kSize, '\0');
    WriteText(record, kTitle, kTitleText);
    WriteText(record, kCommandLine, m_CommandLine);
    WriteText(record, kVersion, m_Version);
    WriteText(record, kProgramName, kProgramNameText);
    WriteText(record, kFileName, kProgramNameText);
    WriteText(record, kFolder, m_Folder);
    WriteText(record, kExecutable, m_Executable);
    return record;
}

QString UpdateStartRecord::RestartCommandLine(const QString& executable, const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(QuotedIfNeeded(argument));
    // Passing both texts in one arg call keeps a "%2" inside the path from being taken for a
    // placeholder.
    return u"\"%1\" %2"_s.arg(executable, quoted.join(u' '));
}

QString UpdateStartRecord::FileVersion(const QString& applicationVersion)
{
    const QStringList parts = applicationVersion.split(u'.');
    if (applicationVersion.isEmpty() || parts.size() > 4)
        return QString();
    QStringList numbers;
    for (qsizetype i = 0; i < 4; ++i) {
        bool ok = true;
        // A part that is no number, as in "1.2.x", makes the whole version empty; parts that are
        // absent count as 0.
        const int number = i < parts.size() ? parts.at(i).toInt(&ok) : 0;
        if (!ok)
            return QString();
        numbers.append(QString::number(number));
    }
    return numbers.join(u',');
}

QString UpdateStartRecord::ReadText(const QByteArray& record, Field field)
{
    QString text;
    if (record.size() < field.m_Offset + field.m_Size)
        return text;
    const char* in = record.constData() + field.m_Offset;
    // A field without a terminator is read to its end and no further, so the next field's text
    // cannot run into it.
    for (int i = 0; i + 1 < field.m_Size; i += 2) {
        const char16_t unit = qFromLittleEndian<quint16>(in + i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}
