/*
 * Reads CSV files back for checking in two separate ways. One has a Python script parse the file
 * and return the rows as JSON on its standard output; the other decodes the raw bytes by hand and
 * leaves separators and quotes in the text.
 */
#include "support/CsvReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// newline='' keeps line breaks inside cells unchanged, and pure ASCII JSON makes the output
// independent of the locale. The utf-16-le codec keeps a byte-order mark as U+FEFF in the first
// cell.
const QString kScript = uR"(
import csv, json, sys
path, separator, quote = sys.argv[1], sys.argv[2], sys.argv[3]
options = dict(delimiter=separator, strict=True)
if quote:
    options.update(quotechar=quote, doublequote=True)
else:
    options.update(quoting=csv.QUOTE_NONE)
with open(path, encoding='utf-16-le', newline='') as f:
    rows = list(csv.reader(f, **options))
json.dump(rows, sys.stdout, ensure_ascii=True)
)"_s;

} // namespace

std::optional<QList<QStringList>> ReadCsvWithPython(const QString& path, QChar separator,
                                                    std::optional<QChar> quote, QString& error)
{
    QProcess python;
    python.start(u"python3"_s,
                 {u"-c"_s, kScript, path, QString(separator), quote ? QString(*quote) : QString()});
    if (!python.waitForFinished(60'000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        error = python.errorString() + u'\n' + QString::fromUtf8(python.readAllStandardError());
        return std::nullopt;
    }
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

QString ReadUtf16Le(const QString& path, bool* hadBom)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (hadBom)
        *hadBom = bytes.startsWith("\xFF\xFE");
    // An odd last byte is dropped: 5 bytes give 2 characters.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    // The quint8 casts prevent sign extension: bytes E4 00 give U+00E4, not U+FFE4.
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(quint16(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8));
    return text;
}
