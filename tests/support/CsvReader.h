#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// A CSV file as Python's csv module reads it (UTF-16LE, strict parsing): an independent reader to
// check what our writer produced. `quote` none reads without quoting. Returns nothing and sets
// `error` when Python could not read the file.
std::optional<QList<QStringList>> ReadCsvWithPython(const QString& path, QChar separator,
                                                    std::optional<QChar> quote, QString& error);

// The file's bytes decoded as UTF-16LE; `hadBom` tells whether it started with a byte-order mark.
QString ReadUtf16Le(const QString& path, bool* hadBom = nullptr);
