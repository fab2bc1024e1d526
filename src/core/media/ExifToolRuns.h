#pragma once

#include "core/media/ExifToolReport.h"

#include <atomic>
#include <QObject>
#include <QString>
#include <QStringList>

class UserMessages;

// ExifTool over a list of files in several processes at once, each over a part of the list that
// follows the part before, their outputs joined in the list's order as one run would have written
// them. ExifTool reads one file after the other on one core; a list of many files is read in the
// time of its part on each core.
class ExifToolRuns : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        QStringList m_Lines;
        // The file headers announced before a cancel stopped the reading, counted in m_Lines.
        int m_Announced = 0;
        // ExifTool's summary and failures of all runs, as one run reports them; only without a cancel.
        ExifToolReport m_Report = {};
    };

    explicit ExifToolRuns(UserMessages& messages, QObject* parent = nullptr);

    // How many runs read `files` files on `cores` processor cores: one per core, at most four, each
    // over at least kMinFilesPerRun files (a run costs the start of Perl and ExifTool).
    static int RunCount(qsizetype files, int cores);
    static constexpr qsizetype kMinFilesPerRun = 8;
    // The list cut into `runs` parts in its order, their sizes differing by one at most.
    static QList<QStringList> Parts(const QStringList& files, int runs);

    // Runs ExifTool with `arguments` over `files` (the names it is given) in `runs` processes, fewer
    // when there are not two files for each. The cancel flag stops them all; the output then ends
    // with the part the first stopped run had read. False when ExifTool could not be started; the
    // reason was shown on the calling thread, as are all messages.
    bool Run(const QStringList& arguments, const QStringList& files, int runs, const std::atomic_bool& cancel,
             Result& result);

Q_SIGNALS:
    // A file header was read by one of the runs: the file's name and the number of headers all runs
    // announced before it. Emitted on the thread of the run that read it.
    void HeaderRead(const QString& name, int counter);

private:
    struct PartRun;
    void RunPart(PartRun& part, const QStringList& arguments, const std::atomic_bool& cancel);

    UserMessages& m_Messages;
    std::atomic_int m_Headers = 0;
};
