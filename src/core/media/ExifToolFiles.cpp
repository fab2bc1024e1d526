/*
 * Turns a list of paths into names that fit ExifTool's line-based file list. The constructor sends
 * each path once through Argument, which leaves it out with a German reason, passes it on as an
 * absolute path, or has Alias link to it. Every path yields one entry, so an index into
 * Arguments() matches the index in the input; Given() loses that match by dropping the empty
 * entries.
 */
#include "core/media/ExifToolFiles.h"

#include "core/platform/FileKinds.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString LeftOutText(const QString& path, FileKinds::Kind kind)
{
    switch (kind) {
    case FileKinds::Kind::Missing:
        return u"„%1“ wurde nicht gefunden."_s.arg(Native(path));
    case FileKinds::Kind::Unknown:
        return u"„%1“ ist nicht zugänglich."_s.arg(Native(path));
    default:
        return FileKinds::NonRegularFileMessage(path);
    }
}

// A suffix the link keeps, so that ExifTool still tells the file type by it.
bool IsPlainSuffix(const QString& suffix)
{
    return !suffix.isEmpty() && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
        return c.isDigit() || (c.unicode() < 0x80 && c.isLetter());
    });
}

} // namespace

ExifToolFiles::ExifToolFiles(const QStringList& paths)
{
    for (qsizetype i = 0; i < paths.size(); ++i)
        m_Arguments.append(Argument(paths.at(i), i));
}

// Defaulted here because the header only declares QTemporaryDir, and unique_ptr needs the full
// type to delete it. The deletion removes the folder with its links.
ExifToolFiles::~ExifToolFiles() = default;

bool ExifToolFiles::IsPlainArgument(const QString& path)
{
    return path.startsWith(u'/') && !path.contains(u'\n') && !path.contains(u'\r');
}

QStringList ExifToolFiles::Given() const
{
    QStringList given;
    for (const QString& argument : m_Arguments) {
        if (!argument.isEmpty())
            given.append(argument);
    }
    return given;
}

QString ExifToolFiles::Argument(const QString& path, qsizetype index)
{
    const FileKinds::Kind kind = FileKinds::KindOf(path);
    if (kind != FileKinds::Kind::Regular) {
        m_LeftOut.append(LeftOutText(path, kind));
        return {};
    }
    // Made absolute first, a relative "#a.jpg" in /home becomes "/home/#a.jpg" and needs no link.
    const QString absolute = QDir::isRelativePath(path) ? QFileInfo(path).absoluteFilePath() : path;
    return IsPlainArgument(absolute) ? absolute : Alias(absolute, index);
}

QString ExifToolFiles::Alias(const QString& path, qsizetype index)
{
    if (!m_AliasFolder)
        m_AliasFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/lumikat-exiftool-XXXXXX"_s);
    const QString suffix = QFileInfo(path).suffix();
    // The index keeps names unique: a third path "/x/a\nb.JPG" becomes "3.JPG". A suffix with
    // other characters is dropped, since it could carry the line break into the alias.
    const QString alias = m_AliasFolder->filePath(QString::number(index + 1) +
                                                  (IsPlainSuffix(suffix) ? u'.' + suffix : QString()));
    QFile file(path);
    QString problem;
    // The alias is tested too, because the temporary folder's own path may hold a line break.
    if (!m_AliasFolder->isValid())
        problem = m_AliasFolder->errorString();
    else if (!IsPlainArgument(alias))
        problem = u"Der Name des temporären Ordners ist nicht verwendbar."_s;
    else if (!file.link(alias))
        problem = file.errorString();
    if (problem.isEmpty())
        return alias;
    m_LeftOut.append(u"„%1“ kann ExifTool nicht übergeben werden: %2"_s.arg(Native(path), problem));
    return {};
}
