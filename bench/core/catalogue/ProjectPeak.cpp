#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <cstdio>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

// The high-water mark of the resident memory in bytes, 0 where /proc is not available.
qint64 PeakResidentBytes()
{
    QFile status(u"/proc/self/status"_s);
    // /proc files report a size of 0, so read to the end instead of testing atEnd().
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

// bench_project_peak FILE: loads the project once and reports the peak resident memory against the
// file size, and how long the load took, as key=value lines for scripts. Unlike the repeated loads of
// bench_project_file, this load gets all its memory new from the system, as opening a project does.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: bench_project_peak DATEI\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const qint64 before = PeakResidentBytes();
    EntryList entries(true);
    QString error;
    QElapsedTimer timer;
    timer.start();
    const bool loaded = ProjectFile::Load(path, entries, error);
    const qint64 loadNs = timer.nsecsElapsed();
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 peak = PeakResidentBytes();
    const qint64 size = QFileInfo(path).size();
    std::printf("entries=%lld\nfile_bytes=%lld\npeak_before_bytes=%lld\npeak_bytes=%lld\nratio=%.2f\n"
                "load_seconds=%.3f\n",
                qint64(entries.GetSize()), size, before, peak, size > 0 ? double(peak) / double(size) : 0.0,
                double(loadNs) / 1e9);
    return 0;
}
