/*
 * Turns a path and an optional entry count into a project file on disk and prints its size, with
 * exit code 2 for bad arguments and 1 for a failed write.
 */
#include "ProjectGenerator.h"

#include <cstdio>
#include <QFileInfo>
#include <QString>

// bench_make_project FILE [COUNT]: writes the generated benchmark project.
int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Aufruf: bench_make_project DATEI [ANZAHL]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // Stays true without a second argument; text such as "12x" clears `ok`, so the range check
    // below refuses it as it does negative counts.
    const qsizetype count =
        argc == 3 ? QString::fromLocal8Bit(argv[2]).toLongLong(&ok) : CProjectGenerator::kDefaultCount;
    if (!ok || count < 0 || count > 0x7FFFFFFF) {
        std::fprintf(stderr, "Die Anzahl „%s“ ist keine gültige Zahl von Einträgen.\n", argv[2]);
        return 2;
    }
    QString error;
    if (!CProjectGenerator::WriteProject(path, count, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 size = QFileInfo(path).size();
    std::printf("%lld entries, %lld bytes (%.0f bytes per entry)\n", qint64(count), size,
                count ? double(size) / double(count) : 0.0);
    return 0;
}
