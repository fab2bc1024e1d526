#pragma once

#include <atomic>
#include <optional>
#include <QObject>
#include <QString>
#include <QStringList>

class UserMessages;

// Runs a command-line program without a shell: writes the input lines to its standard input, then
// collects its standard output line by line as it comes and announces every file header line it
// sees. Knows nothing about entries, so it may run on a worker thread; the header signal then reaches
// receivers of the user-interface thread queued.
class ProcessRunner : public QObject
{
    Q_OBJECT

public:
    // Messages are shown on the thread that calls Run.
    explicit ProcessRunner(UserMessages& messages, QObject* parent = nullptr);

    // Appends every complete output line (without its line end) to `outputLines`. The cancel flag is
    // read after each block of output; once it is set the program is killed and reading stops. True
    // when the program was started and its output read (also when cancelled), false when it could not
    // be started.
    bool Run(const QString& program, const QStringList& arguments, const QStringList& inputLines,
             QStringList& outputLines, const std::atomic_bool& cancel);

    // The file name of a header line, "*** name ***" (geo format) or "======== name" (ExifTool's own
    // header between files); nothing for other lines. "*** - ***" and "*** -/- ***", ExifTool's header
    // for an embedded document that has no file name, are not file headers.
    static std::optional<QString> HeaderName(const QString& line);

    int HeaderCount() const { return m_HeaderCounter; }
    // What the program wrote to its error channel, line by line, and its exit code (-1 when it
    // crashed or was killed); both after Run returned, empty and -1 after a cancel.
    const QStringList& ErrorLines() const { return m_ErrorLines; }
    int ExitCode() const { return m_ExitCode; }
    // Whether the cancel flag stopped the program before it ended.
    bool WasCancelled() const { return m_Cancelled; }

Q_SIGNALS:
    // A file header was read: the file's name and the number of headers before it.
    void HeaderRead(const QString& name, int counter);

private:
    void TakeLines(QByteArray& pending, QStringList& outputLines, const std::atomic_bool& cancel, bool atEnd);

    UserMessages& m_Messages;
    int m_HeaderCounter = 0;
    QStringList m_ErrorLines;
    int m_ExitCode = -1;
    bool m_Cancelled = false;
};
