#pragma once

#include "export/CsvOptions.h"

#include <QString>
#include <QStringView>

class CTableSource;
class QIODevice;

// Writes a table as delimited text lines, for the export file and for the dialog's example:
// UTF-16 little-endian without a byte-order mark, each line ending in "\r\n".
class CCsvWriter
{
public:
    static constexpr qsizetype kNoLimit = -1;
    // The example shows the optional header line and at most this many rows.
    static constexpr qsizetype kExampleRows = 5;
    static constexpr qsizetype kMaxHeaderLength = 256;

    static constexpr QStringView kMsgDateinameLeer = u"Dateiname ist leer";
    static constexpr QStringView kMsgNichtAngelegt = u"Datei kann nicht angelegt werden.";
    static constexpr QStringView kMsgFertig = u"Fertig";

    explicit CCsvWriter(const CCsvOptions& options) : m_Options(options) {}

    // The header line (when asked for) and the rows from 0 up to `rowLimit` rows, as one text.
    QString Text(const CTableSource& source, qsizetype rowLimit = kNoLimit) const;
    // The same text written to `device`; false when the device did not take all of it.
    bool WriteLines(const CTableSource& source, QIODevice& device, qsizetype rowLimit = kNoLimit) const;
    // The text of the dialog's example.
    QString Example(const CTableSource& source) const { return Text(source, kExampleRows); }

    // Writes every row into the file at `path`, replacing an existing file only once everything was
    // written. On failure nothing changes on disk and `error` holds the message for the user.
    bool Export(const CTableSource& source, const QString& path, QString& error) const;
    // The message refusing `target` when it is the project file `project` itself, which an export
    // would replace with its own list; empty when the two differ or the project was never saved.
    static QString ProjectClash(const QString& project, const QString& target);

private:
    qsizetype RowsToWrite(const CTableSource& source, qsizetype rowLimit) const;
    void AppendHeaderLine(const CTableSource& source, QString& out) const;
    void AppendRowLine(const CTableSource& source, qsizetype row, QString& out) const;
    void AppendCell(QStringView text, bool first, QString& out) const;

    CCsvOptions m_Options;
};
