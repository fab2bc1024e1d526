/*
 * Separates what ExifTool says about a run from the data it printed, and turns it into a message.
 * Read fills a report from one run, Joined merges the reports of several, and Failed and Message
 * work on either kind. One pattern recognises summary lines throughout, so whatever does not match
 * it counts as a remark of its own.
 */
#include "core/media/ExifToolReport.h"

#include <algorithm>
#include <QList>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// "%5d image files read", "%5d files could not be read", "%5d directories scanned", ...
const QRegularExpression& SummaryPattern()
{
    // "    6 image files read" gives "6" and "image files read". The text must be lower case up to
    // the line's end, so a line with a colon or a second number does not match.
    static const QRegularExpression pattern(u"^ *(\\d+) ([a-z][a-z' ]*)$"_s);
    return pattern;
}

} // namespace

bool ExifToolReport::IsSummaryLine(const QString& line)
{
    return SummaryPattern().match(line).hasMatch();
}

// Call it once per report: the counts and m_OtherLines are not reset here.
void ExifToolReport::Read(QStringList& outputLines, const QStringList& errorLines, int exitCode)
{
    m_ExitCode = exitCode;
    m_Lines = errorLines;
    // Goes backwards and stops at the first line of another form, so a similar line further up
    // stays in the data.
    qsizetype firstSummary = outputLines.size();
    while (firstSummary > 0 && IsSummaryLine(outputLines.at(firstSummary - 1)))
        --firstSummary;
    m_Lines += outputLines.mid(firstSummary);
    outputLines.resize(firstSummary);

    for (const QString& line : std::as_const(m_Lines)) {
        const QRegularExpressionMatch match = SummaryPattern().match(line);
        if (!match.hasMatch()) {
            // A blank line is kept in m_Lines but is not a sign of failure.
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

ExifToolReport ExifToolReport::Joined(const QList<ExifToolReport>& reports)
{
    if (reports.size() == 1)
        return reports.constFirst();
    ExifToolReport joined;
    QStringList kinds; // of the summary lines, in the order they come
    QList<int> counts;
    for (const ExifToolReport& report : reports) {
        // The first code other than 0 wins, in the runs' order.
        if (joined.m_ExitCode == 0)
            joined.m_ExitCode = report.m_ExitCode;
        joined.m_OtherLines = joined.m_OtherLines || report.m_OtherLines;
        joined.m_FilesFailed += report.m_FilesFailed;
        // -1 stands for no count and must not be added: runs with 25, -1 and 30 give 55, and -1
        // remains when no run has a count.
        if (report.m_FilesRead >= 0)
            joined.m_FilesRead = std::max(joined.m_FilesRead, 0) + report.m_FilesRead;
        for (const QString& line : report.m_Lines) {
            const QRegularExpressionMatch match = SummaryPattern().match(line);
            if (!match.hasMatch()) {
                joined.m_Lines.append(line);
                continue;
            }
            // kinds and counts run in parallel: the same index holds a summary text and its total.
            const qsizetype kind = kinds.indexOf(match.captured(2));
            if (kind < 0) {
                kinds.append(match.captured(2));
                counts.append(match.captured(1).toInt());
            } else {
                counts[kind] += match.captured(1).toInt();
            }
        }
    }
    // ExifTool's own form: the count right-aligned in five places.
    for (qsizetype i = 0; i < kinds.size(); ++i)
        joined.m_Lines.append(u"%1 %2"_s.arg(counts.at(i), 5).arg(kinds.at(i)));
    return joined;
}

bool ExifToolReport::Failed() const
{
    return m_ExitCode != 0 || m_FilesFailed > 0 || m_OtherLines;
}

QString ExifToolReport::Message() const
{
    if (!Failed())
        return {};
    QString text;
    // The order matters: a crashed run that also left error lines gets the heading for those
    // lines, and the crash text appears only when there are none.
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
