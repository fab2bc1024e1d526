#pragma once

#include <memory>
#include <QString>
#include <QStringList>

class QTemporaryDir;

// The files one ExifTool run is given. Only regular files: a device such as /dev/zero or a FIFO would
// keep ExifTool reading for ever, and a folder would be walked file by file. ExifTool reads its file
// list line by line and trims each line, so a path with a line break (or a relative one, whose line
// could begin with blanks or "#") is given as a symbolic link with a plain name in a private
// temporary folder; the links live as long as this object.
class ExifToolFiles
{
public:
    explicit ExifToolFiles(const QStringList& paths);
    ~ExifToolFiles();

    // One per path: the name ExifTool gets for it, empty for a file that is left out.
    const QStringList& Arguments() const { return m_Arguments; }
    // The arguments that are not empty, in order.
    QStringList Given() const;
    // Why files were left out, one German line each.
    const QStringList& LeftOut() const { return m_LeftOut; }

    // Whether ExifTool reads `path` from its file list as it stands and names it in one output line.
    static bool IsPlainArgument(const QString& path);

private:
    QString Argument(const QString& path, qsizetype index);
    QString Alias(const QString& path, qsizetype index);

    QStringList m_Arguments;
    QStringList m_LeftOut;
    std::unique_ptr<QTemporaryDir> m_AliasFolder;
};
