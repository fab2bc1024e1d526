#pragma once

#include "core/export/CsvOptions.h"

#include <QString>
#include <QStringView>

class TableSource;
class QIODevice;

// Writes a table as delimited text lines, for the export file and for the dialog's example:
// UTF-16 little-endian without a byte-order mark, each line ending in "\r\n".
class CsvWriter
{
public:
    static constexpr qsizetype kNoLimit = -1;
    // The example shows the optional header line and at most this many rows.
    static constexpr qsizetype kExampleRows = 5;
    static constexpr qsizetype kMaxHeaderLength = 256;

    static constexpr QStringView kMsgDateinameLeer = u"Dateiname ist leer";
    static constexpr QStringView kMsgNichtAngelegt = u"Datei kann nicht angelegt werden.";
    static constexpr QStringView kMsgFertig = u"Fertig";

    explicit CsvWriter(const CsvOptions& options) : m_Options(options) {}

    // The header line (when asked for) and the rows from 0 up to `rowLimit` rows, as one text.
    QString Text(const TableSource& source, qsizetype rowLimit = kNoLimit) const;
    // The same text written to `device`; false when the device did not take all of it.
    bool WriteLines(const TableSource& source, QIODevice& device, qsizetype rowLimit = kNoLimit) const;
    // The text of the dialog's example.
    QString Example(const TableSource& source) const { return Text(source, kExampleRows); }

    // Writes every row into the file at `path`, replacing an existing file only once everything was
    // written. On failure nothing changes on disk and `error` holds the message for the user.
    bool Export(const TableSource& source, const QString& path, QString& error) const;
    // The message refusing `target` when it is the project file `project` itself, which an export
    // would replace with its own list; empty when the two differ or the project was never saved.
    static QString ProjectClash(const QString& project, const QString& target);

private:
    qsizetype RowsToWrite(const TableSource& source, qsizetype rowLimit) const;
    void AppendHeaderLine(const TableSource& source, QString& out) const;
    void AppendRowLine(const TableSource& source, qsizetype row, QString& out) const;
    void AppendCell(QStringView text, bool first, QString& out) const;

    CsvOptions m_Options;
};
