#include "core/export/CsvWriter.h"

#include "core/export/TableSource.h"
#include "core/platform/DeviceWrite.h"
#include "core/platform/FileKinds.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// Lines are gathered into chunks of about this many characters before they are encoded and written,
// so a large list neither goes to the device line by line nor is held in memory as a whole.
constexpr qsizetype kChunkChars = 64 * 1024;

} // namespace

qsizetype CsvWriter::RowsToWrite(const TableSource& source, qsizetype rowLimit) const
{
    const qsizetype rows = source.RowCount();
    return rowLimit == kNoLimit ? rows : std::min(rows, std::max<qsizetype>(rowLimit, 0));
}

QString CsvWriter::Text(const TableSource& source, qsizetype rowLimit) const
{
    QString out;
    if (m_Options.m_MitUeberschrift)
        AppendHeaderLine(source, out);
    const qsizetype rows = RowsToWrite(source, rowLimit);
    for (qsizetype row = 0; row < rows; ++row)
        AppendRowLine(source, row, out);
    return out;
}

bool CsvWriter::WriteLines(const TableSource& source, QIODevice& device, qsizetype rowLimit) const
{
    // Little-endian whatever the machine, and without the byte-order mark the encoder could add.
    QStringEncoder encoder(QStringConverter::Utf16LE);
    QString chunk;
    chunk.reserve(kChunkChars + kChunkChars / 4);
    const auto flush = [&] {
        const QByteArray bytes = encoder.encode(chunk);
        chunk.clear();
        return DeviceWrite::WriteAll(device, bytes);
    };
    if (m_Options.m_MitUeberschrift)
        AppendHeaderLine(source, chunk);
    const qsizetype rows = RowsToWrite(source, rowLimit);
    for (qsizetype row = 0; row < rows; ++row) {
        AppendRowLine(source, row, chunk);
        if (chunk.size() >= kChunkChars && !flush())
            return false;
    }
    return flush();
}

bool CsvWriter::Export(const TableSource& source, const QString& path, QString& error) const
{
    if (path.isEmpty()) {
        error = kMsgDateinameLeer.toString();
        return false;
    }
    // QSaveFile would rename its temporary file over a device node or a FIFO.
    if (!FileKinds::IsRegularFileOrMissing(path)) {
        error = kMsgNichtAngelegt.toString() + u'\n' + FileKinds::NonRegularFileMessage(path);
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, because Qt 6.4's QSaveFile reports success when only the flush of its own buffer
    // in commit() falls short (a full disk), and would then replace the old file with a cut-off one.
    // Our chunks are large, and a short write is seen right where it happens.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteLines(source, file) ||
        !file.commit()) {
        // The system's reason as well, so that a full disk says so.
        error = kMsgNichtAngelegt.toString() + u'\n' + file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QString CsvWriter::ProjectClash(const QString& project, const QString& target)
{
    // Compared as the file system resolves them: through links and relative paths alike.
    const QString projectFile = QFileInfo(project).canonicalFilePath();
    if (projectFile.isEmpty() || projectFile != QFileInfo(target).canonicalFilePath())
        return {};
    return u"„%1“ ist die Projektdatei selbst; bitte einen anderen Namen für die CSV-Datei wählen."_s.arg(
        QDir::toNativeSeparators(target));
}

void CsvWriter::AppendHeaderLine(const TableSource& source, QString& out) const
{
    const int columns = source.ColumnCount();
    for (int column = 0; column < columns; ++column)
        AppendCell(QStringView(source.Header(column)).left(kMaxHeaderLength), column == 0, out);
    out += u"\r\n"_s;
}

void CsvWriter::AppendRowLine(const TableSource& source, qsizetype row, QString& out) const
{
    const int columns = source.ColumnCount();
    for (int column = 0; column < columns; ++column)
        AppendCell(source.CellText(row, column), column == 0, out);
    out += u"\r\n"_s;
}

void CsvWriter::AppendCell(QStringView text, bool first, QString& out) const
{
    if (!first && m_Options.m_Separator)
        out += *m_Options.m_Separator;
    if (!m_Options.m_Enclose) {
        out += text;
        return;
    }
    // An enclosing character inside the text is doubled, so that a reader can tell it from the end.
    const QChar enclose = *m_Options.m_Enclose;
    out += enclose;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(enclose); at >= 0; at = text.indexOf(enclose, start)) {
        out += text.mid(start, at + 1 - start);
        out += enclose;
        start = at + 1;
    }
    out += text.mid(start);
    out += enclose;
}
