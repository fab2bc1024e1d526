#include "core/media/ExifToolRuns.h"

#include "core/media/ExifToolCommand.h"
#include "core/media/ProcessRunner.h"
#include "core/platform/UserMessages.h"

#include <algorithm>
#include <memory>
#include <QThread>
#include <vector>

namespace {

// Keeps a run's messages until the calling thread shows them: a run on a thread of its own must not
// show anything itself.
class HeldMessages : public UserMessages
{
public:
    void ShowMessage(const QString& text) override { m_Texts.append(text); }
    QStringList m_Texts;
};

} // namespace

struct ExifToolRuns::PartRun
{
    QStringList m_Files;
    HeldMessages m_Messages;
    QStringList m_Lines;
    int m_Headers = 0;
    bool m_Started = false;
    bool m_Stopped = false; // killed by the cancel before it ended
    ExifToolReport m_Report;
};

ExifToolRuns::ExifToolRuns(UserMessages& messages, QObject* parent) : QObject(parent), m_Messages(messages) {}

int ExifToolRuns::RunCount(qsizetype files, int cores)
{
    const qsizetype byFiles = files / kMinFilesPerRun;
    return int(std::max<qsizetype>(1, std::min<qsizetype>({qsizetype(cores), 4, byFiles})));
}

QList<QStringList> ExifToolRuns::Parts(const QStringList& files, int runs)
{
    QList<QStringList> parts;
    const qsizetype count = std::max(1, runs);
    qsizetype begin = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype end = files.size() * (i + 1) / count;
        parts.append(files.mid(begin, end - begin));
        begin = end;
    }
    return parts;
}

void ExifToolRuns::RunPart(PartRun& part, const QStringList& arguments, const std::atomic_bool& cancel)
{
    ProcessRunner runner(part.m_Messages);
    // Direct: the counter is shared by all runs, and a receiver on another thread gets the signal queued.
    QObject::connect(
        &runner, &ProcessRunner::HeaderRead, &runner,
        [this](const QString& name, int) { Q_EMIT HeaderRead(name, m_Headers++); }, Qt::DirectConnection);
    part.m_Started = runner.Run(ExifToolCommand::Program(), arguments,
                                ExifToolCommand::InputLines(part.m_Files), part.m_Lines, cancel);
    part.m_Headers = runner.HeaderCount();
    part.m_Stopped = runner.WasCancelled();
    // A finished run's summary is taken off its lines, so that it does not stand between two parts.
    if (part.m_Started && !part.m_Stopped)
        part.m_Report.Read(part.m_Lines, runner.ErrorLines(), runner.ExitCode());
}

bool ExifToolRuns::Run(const QStringList& arguments, const QStringList& files, int runs,
                       const std::atomic_bool& cancel, Result& result)
{
    m_Headers = 0;
    std::vector<std::unique_ptr<PartRun>> parts;
    // Two files at least per run: ExifTool's camera data name a file only when a run reads more than
    // one, and a run without a file would print ExifTool's usage.
    const int count = int(std::clamp<qsizetype>(runs, 1, std::max<qsizetype>(1, files.size() / 2)));
    for (const QStringList& partFiles : Parts(files, count)) {
        parts.push_back(std::make_unique<PartRun>());
        parts.back()->m_Files = partFiles;
    }
    std::vector<std::unique_ptr<QThread>> threads;
    for (size_t i = 1; i < parts.size(); ++i) {
        PartRun* part = parts[i].get();
        threads.emplace_back(
            QThread::create([this, part, &arguments, &cancel] { RunPart(*part, arguments, cancel); }));
        threads.back()->start();
    }
    RunPart(*parts.front(), arguments, cancel);
    for (const std::unique_ptr<QThread>& thread : threads)
        thread->wait();

    for (const std::unique_ptr<PartRun>& part : parts) {
        if (!part->m_Started) {
            for (const QString& text : std::as_const(part->m_Messages.m_Texts))
                m_Messages.ShowMessage(text);
            return false;
        }
    }
    QList<ExifToolReport> reports;
    for (const std::unique_ptr<PartRun>& part : parts) {
        for (const QString& text : std::as_const(part->m_Messages.m_Texts))
            m_Messages.ShowMessage(text);
        result.m_Lines += part->m_Lines;
        result.m_Announced += part->m_Headers;
        reports.append(part->m_Report);
        // What follows a stopped run would leave a gap in the list: the files after it are not read.
        if (part->m_Stopped)
            break;
    }
    if (!cancel)
        result.m_Report = ExifToolReport::Joined(reports);
    return true;
}
