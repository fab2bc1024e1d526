#pragma once

#include <QString>
#include <QStringList>

// What ExifTool says about a run besides the data: its own summary ("    6 image files read",
// "    1 files could not be read") and its error lines. Depending on the options the summary comes on
// the error channel or after the data; either way it is ExifTool's count, not data, and the user
// sees it only when something failed.
class ExifToolReport
{
public:
    // Takes the summary lines off the end of `outputLines` and reads the error channel's lines;
    // `exitCode` is ExifTool's, -1 when it crashed.
    void Read(QStringList& outputLines, const QStringList& errorLines, int exitCode);

    static bool IsSummaryLine(const QString& line);
    // The reports of runs over the parts of one list as one run over the whole list reports: every
    // error line in the runs' order, then one summary with the counts added up.
    static ExifToolReport Joined(const QList<ExifToolReport>& reports);

    // The counts of the summary. ExifTool prints none for a single file that it read: -1 and 0 then.
    int FilesRead() const { return m_FilesRead; }
    int FilesFailed() const { return m_FilesFailed; }
    // A file could not be read, ExifTool wrote an error or warning, or it ended with a failure code.
    bool Failed() const;
    // For the user when something failed: a German heading, then ExifTool's own lines. Empty
    // otherwise.
    QString Message() const;

private:
    QStringList m_Lines; // as ExifTool wrote them: error lines, then the summary
    int m_FilesRead = -1;
    int m_FilesFailed = 0;
    int m_ExitCode = 0;
    bool m_OtherLines = false;
};
