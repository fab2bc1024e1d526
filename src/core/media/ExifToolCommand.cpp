#include "core/media/ExifToolCommand.h"

#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

QString ExifToolCommand::Program()
{
    const QString configured = QProcessEnvironment::systemEnvironment().value(u"LUMIKAT_EXIFTOOL"_s);
    return configured.isEmpty() ? u"exiftool"_s : configured;
}

QStringList ExifToolCommand::Arguments(int mode)
{
    // UTF-8 throughout: a Latin-1 charset would mix encodings with UTF-8 file names, and the file
    // header lines could no longer be matched against the entries' paths. "-@ -" comes last so that
    // the "--" leading the file list ends the options (see InputLines).
    if (mode == kamera)
        return {u"-sort"_s,    u"-g2"_s,  u"-c"_s, u"%d %d %.8f"_s,        u"-lang"_s, u"de"_s,
                u"-charset"_s, u"UTF8"_s, u"-d"_s, u"%Y.%m.%d %H:%M:%S"_s, u"-@"_s,    u"-"_s};
    // -f keeps the samples of a track that lack one of the six tags (printed as "-"); without it
    // ExifTool silently drops them. The file header names the whole path, so that two files of one
    // name in different folders stay apart.
    return {
        u"-ee"_s,
        u"-f"_s,
        u"-c"_s,
        u"%.6f"_s,
        u"-d"_s,
        u"%Y-%m-%dT%H:%M:%SZ"_s,
        u"-charset"_s,
        u"UTF8"_s,
        u"-p"_s,
        u"*** $Directory/$FileName ***"_s,
        u"-p"_s,
        u"$gpslatitude| $gpslongitude| $gpsaltitude| $gpsspeed $GPSSpeedRef| $gpstimestamp| $DateTimeOriginal"_s,
        u"-@"_s,
        u"-"_s};
}

QStringList ExifToolCommand::InputLines(const QStringList& paths)
{
    // Every line ExifTool reads here is an argument; "--" makes sure a file name that begins with "-"
    // or holds a line break is never taken for an option.
    return QStringList{u"--"_s} + paths;
}

QString ExifToolCommand::Directory(const QString& argument)
{
    const qsizetype slash = argument.lastIndexOf(u'/');
    if (slash < 0)
        return u"."_s;
    QString folder = argument.left(slash);
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return folder.isEmpty() ? u"/"_s : folder;
}

QString ExifToolCommand::FileName(const QString& argument)
{
    return argument.mid(argument.lastIndexOf(u'/') + 1);
}

QString ExifToolCommand::HeaderPath(int mode, const QString& argument)
{
    return mode == kamera ? argument : Directory(argument) + u'/' + FileName(argument);
}
