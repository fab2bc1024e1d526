#pragma once

#include <QString>
#include <QStringList>

// How ExifTool is called for camera data and for geo data: the program, its arguments and the file
// list it reads from standard input.
class ExifToolCommand
{
public:
    enum Mode : int
    {
        kamera = 1,
        geo = 2
    };

    // `exiftool` from PATH, or the program named by the environment variable LUMIKAT_EXIFTOOL.
    static QString Program();
    static QStringList Arguments(int mode);
    // The lines written to ExifTool's standard input for these full paths.
    static QStringList InputLines(const QStringList& paths);

    // The folder and the name ExifTool reports ($Directory, $FileName) for a file it was given as
    // `argument`: split at the last "/" as Perl's File::Basename splits, "." for a bare name.
    static QString Directory(const QString& argument);
    static QString FileName(const QString& argument);
    // The name a file header of `mode` carries for that file: the argument itself in the camera
    // data's "======== " lines, "$Directory/$FileName" in the geo data's "*** ***" lines.
    static QString HeaderPath(int mode, const QString& argument);
};
