/*
 * Splits ExifTool's own messages from its data and judges by them whether the run failed. Read
 * comes first: it stores the lines, counts and exit code from which Failed and Message draw their
 * answers.
 */
#include "core/media/ExifToolReport.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// "%5d image files read", "%5d files could not be read", "%5d directories scanned", ...
const QRegularExpression& SummaryPattern()
{
    static const QRegularExpression pattern(u"^ *(\\d+) ([a-z][a-z' ]*)$"_s);
    return pattern;
}

} // namespace

bool ExifToolReport::IsSummaryLine(const QString& line)
{
    return SummaryPattern().match(line).hasMatch();
}

void ExifToolReport::Read(QStringList& outputLines, const QStringList& errorLines, int exitCode)
{
    m_ExitCode = exitCode;
    m_Lines = errorLines;
    qsizetype firstSummary = outputLines.size();
    // Only the unbroken run of summary lines at the end is taken, so a data line of the same shape
    // further up stays data. With one data line followed by two summary lines, firstSummary goes
    // from 3 to 1.
    while (firstSummary > 0 && IsSummaryLine(outputLines.at(firstSummary - 1)))
        --firstSummary;
    m_Lines += outputLines.mid(firstSummary);
    outputLines.resize(firstSummary);

    for (const QString& line : std::as_const(m_Lines)) {
        const QRegularExpressionMatch match = SummaryPattern().match(line);
        if (!match.hasMatch()) {
            // Blank lines do not count as a failure.
            m_OtherLines = m_OtherLines || !line.trimmed().isEmpty();
            continue;
        }
        const int count = match.captured(1).toInt();
        if (match.captured(2) == u"image files read"_s)
            m_FilesRead = count;
        else if (match.captured(2) == u"files could not be read"_s)
            m_FilesFailed = count;
    }
}

bool ExifToolReport::Failed() const
{
    return m_ExitCode != 0 || m_FilesFailed > 0 || m_OtherLines;
}

QString ExifToolReport::Message() const
{
    if (!Failed())
        return {};
    // The first matching cause gives the heading, so a crash that also left error lines reads
    // "ExifTool meldet:".
    QString text;
    if (m_FilesFailed > 0)
        text = u"ExifTool konnte %1 Dateien nicht lesen:"_s.arg(m_FilesFailed);
    else if (m_OtherLines)
        text = u"ExifTool meldet:"_s;
    else if (m_ExitCode < 0)
        text = u"ExifTool ist abgestürzt."_s;
    else // the reason is among the data, as a camera tag "Fehler"
        text = u"ExifTool endete mit dem Code %1."_s.arg(m_ExitCode);
    for (const QString& line : m_Lines)
        text += u'\n' + line;
    return text;
}
