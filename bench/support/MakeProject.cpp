#include "support/ProjectGenerator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

template <typename T> void Append(QByteArray& bytes, T value)
{
    char data[sizeof(T)];
    qToLittleEndian(value, data);
    bytes.append(data, sizeof(T));
}

// `count` empty texts in their shortest form, one byte each, as a list.
bool WriteEmptyTexts(QFile& file, quint32 count)
{
    QByteArray head;
    Append<quint16>(head, 0xFFFF);
    Append<quint32>(head, count);
    if (file.write(head) != head.size())
        return false;
    const QByteArray zeros(1 << 20, '\0');
    for (qint64 left = count; left > 0; left -= zeros.size()) {
        const qint64 size = std::min<qint64>(left, zeros.size());
        if (file.write(zeros.constData(), size) != size)
            return false;
    }
    return true;
}

// A valid project of one entry whose camera data is one record of `count` empty names and as many
// empty values: small on disk, millions of texts once decoded.
bool WriteCraftedProject(const QString& path, quint32 count, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QByteArray head;
    for (const qint32 value : {4, 1, 9})
        Append(head, value);
    for (int text = 0; text < 5; ++text)    // folder, file name, description, persons, places
        head.append("\xFF\xFE\xFF\x00", 4); // empty, in the form the writer gives it
    Append<qint32>(head, 0);
    Append<double>(head, 0.0);
    for (const qint32 value : {0, 1, 0}) // no media record, no scenes
        Append(head, value);
    head.append('\0');
    Append<quint32>(head, 0); // volume serial
    Append<quint32>(head, 0); // thumbnail size
    Append<qint32>(head, 1);
    Append<qint32>(head, 1);
    Append<qint64>(head, 1);
    Append<qint32>(head, 1);
    head.append('\0'); // group
    QByteArray tail;
    Append<qint32>(tail, 1);
    Append<qint32>(tail, 1);
    Append<qint64>(tail, 0); // no geo data
    const bool written = file.write(head) == head.size() && WriteEmptyTexts(file, count) &&
                         WriteEmptyTexts(file, count) && file.write(tail) == tail.size() && file.flush();
    if (!written)
        error = file.errorString();
    return written;
}

qint64 Number(const char* text, qint64 max)
{
    bool ok = true;
    const qint64 value = QString::fromLocal8Bit(text).toLongLong(&ok);
    if (!ok || value < 0 || value > max) {
        std::fprintf(stderr, "Die Anzahl „%s“ ist keine gültige Zahl.\n", text);
        return -1;
    }
    return value;
}

} // namespace

// bench_make_project FILE [COUNT]: writes the generated benchmark project.
// bench_make_project --crafted FILE [TEXTS]: writes one entry with one camera record of TEXTS empty
// names and values (default 52,000,000).
int main(int argc, char** argv)
{
    const bool crafted = argc >= 2 && std::strcmp(argv[1], "--crafted") == 0;
    const int first = crafted ? 2 : 1;
    if (argc < first + 1 || argc > first + 2) {
        std::fprintf(stderr, "Aufruf: bench_make_project [--crafted] DATEI [ANZAHL]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[first]);
    const qint64 count = argc == first + 2 ? Number(argv[first + 1], crafted ? 0xFFFFFFFE : 0x7FFFFFFF)
                         : crafted         ? 52'000'000
                                           : ProjectGenerator::kDefaultCount;
    if (count < 0)
        return 2;
    QString error;
    const bool written = crafted ? WriteCraftedProject(path, quint32(count), error)
                                 : ProjectGenerator::WriteProject(path, count, error);
    if (!written) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 size = QFileInfo(path).size();
    if (crafted)
        std::printf("1 entry of %lld empty names and values, %lld bytes\n", count, size);
    else
        std::printf("%lld entries, %lld bytes (%.0f bytes per entry)\n", count, size,
                    count ? double(size) / double(count) : 0.0);
    return 0;
}
