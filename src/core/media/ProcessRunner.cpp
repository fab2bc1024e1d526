/*
 * Feeds a child process its input, then polls its output in short waits so that a cancel is
 * noticed even while the program is silent. Bytes gather in a buffer local to Run; TakeLines cuts
 * lines from it, appends them to the caller's list and signals those that HeaderName recognises.
 * The error channel is turned into lines only after the process has ended.
 */
#include "core/media/ProcessRunner.h"

#include "core/platform/UserMessages.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kBlockSize = 4096;
// How long one wait for output may take before the cancel flag is looked at again.
constexpr int kWaitMs = 100;

QStringList TextLines(const QByteArray& bytes)
{
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    // The split leaves an empty piece after a final line feed: "a\r\nb\n" gives "a", "b" and "",
    // and only that last one goes. Empty input thus gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

ProcessRunner::ProcessRunner(UserMessages& messages, QObject* parent) : QObject(parent), m_Messages(messages)
{}

std::optional<QString> ProcessRunner::HeaderName(const QString& line)
{
    // The two markers take four characters each; the length check keeps "*** ***" (seven) out,
    // where they would share a blank. "*** a ***" has nine, so mid(4, 1) gives "a".
    if (line.size() >= 8 && line.startsWith(u"*** "_s) && line.endsWith(u" ***"_s)) {
        const QString name = line.mid(4, line.size() - 8);
        // "-" for a tag an embedded document lacks: "$Directory/$FileName" prints as "-/-" there.
        if (name == u"-"_s || name == u"-/-"_s)
            return std::nullopt;
        return name;
    }
    if (line.startsWith(u"======== "_s))
        return line.mid(9);
    return std::nullopt;
}

bool ProcessRunner::Run(const QString& program, const QStringList& arguments, const QStringList& inputLines,
                        QStringList& outputLines, const std::atomic_bool& cancel)
{
    m_HeaderCounter = 0;
    m_ErrorLines.clear();
    m_ExitCode = -1;
    m_Cancelled = false;
    QProcess process;
    // The error channel is kept apart and handed to the caller: ExifTool's summary and error lines
    // are for the caller to judge, not for the terminal.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        m_Messages.ShowMessage(u"„%1“ kann nicht gestartet werden: %2"_s.arg(program, process.errorString()));
        m_Messages.ShowMessage(u"Create process failed with"_s);
        return false;
    }

    for (const QString& line : inputLines) {
        if (process.write(line.toUtf8() + '\n') < 0)
            m_Messages.ShowMessage(u"Fehler bei WriteFile"_s);
    }
    // A program that reads its input to the end would otherwise wait for more and never finish.
    process.closeWriteChannel();

    QByteArray pending;
    for (;;) {
        const bool ready = process.waitForReadyRead(kWaitMs);
        while (process.bytesAvailable() > 0) {
            pending += process.read(kBlockSize);
            TakeLines(pending, outputLines, cancel, false);
        }
        if (cancel) {
            m_Cancelled = true;
            process.kill();
            // Waits until the killed process is gone before the local QProcess is destroyed. An
            // unfinished last line in `pending` is dropped.
            process.waitForFinished(-1);
            return true;
        }
        // A wait that returns false may just have timed out, so the process state decides whether
        // the output is over.
        if (!ready && process.state() == QProcess::NotRunning)
            break;
    }
    pending += process.readAllStandardOutput();
    TakeLines(pending, outputLines, cancel, true);
    m_ErrorLines = TextLines(process.readAllStandardError());
    m_ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return true;
}

void ProcessRunner::TakeLines(QByteArray& pending, QStringList& outputLines, const std::atomic_bool& cancel,
                              bool atEnd)
{
    // Lines are cut as bytes first, so a UTF-8 character split between two blocks stays whole.
    qsizetype start = 0;
    for (;;) {
        // With "ab\ncd" pending, "ab" is taken and "cd" stays for the next block; when `atEnd` is
        // set, "cd" counts as a line too.
        qsizetype end = pending.indexOf('\n', start);
        if (end < 0 && !(atEnd && start < pending.size()))
            break;
        const qsizetype next = end < 0 ? pending.size() : end + 1;
        if (end < 0)
            end = pending.size();
        QByteArrayView bytes(pending.constData() + start, end - start);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = QString::fromUtf8(bytes);
        outputLines.append(line);
        // After a cancel the remaining lines are still appended, but no more headers are announced
        // or counted.
        if (const std::optional<QString> name = HeaderName(line); name && !cancel) {
            Q_EMIT HeaderRead(*name, m_HeaderCounter);
            ++m_HeaderCounter;
        }
        start = next;
    }
    pending.remove(0, start);
}
