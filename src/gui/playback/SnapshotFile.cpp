/*
 * Saves a player's current picture in the format named by the target's extension. Write checks
 * that format first, has the player put a PNG into a temporary folder, loads it and encodes it
 * again at the target. SaveFilter uses the same check, so the formats it lists by name pass it in
 * Write too.
 */
#include "gui/playback/SnapshotFile.h"

#include "core/player/VlcContext.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QStringList>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace SnapshotFile {

namespace {

QByteArray FormatOf(const QString& path)
{
    // Lower case matches the names Qt lists, so "JPG" is found as "jpg".
    return QFileInfo(path).suffix().toLower().toLatin1();
}

} // namespace

bool IsWritableFormat(const QString& path)
{
    const QByteArray format = FormatOf(path);
    return !format.isEmpty() && QImageWriter::supportedImageFormats().contains(format);
}

QString SaveFilter()
{
    static const QStringList kFormats = {u"BMP"_s, u"GIF"_s, u"JPG"_s, u"PNG"_s, u"TIF"_s};
    QStringList filters;
    for (const QString& format : kFormats) {
        const QString extension = format.toLower();
        if (IsWritableFormat(u"bild."_s + extension))
            filters.append(u"%1 Datei (*.%2)"_s.arg(format, extension));
    }
    filters.append(u"Alle Dateien (*)"_s);
    return filters.join(u";;"_s);
}

bool Write(VlcContext& context, const QString& path, int width, int height)
{
    if (!IsWritableFormat(path))
        return false;
    // The folder and the PNG in it are removed when the function returns, on failure too.
    const QTemporaryDir folder;
    const QString shot = folder.filePath(u"snapshot.png"_s);
    if (!folder.isValid() || context.TakeSnapshot(shot, width, height) != 0)
        return false;
    const QImage picture(shot, "png");
    if (picture.isNull())
        return false;
    QImageWriter writer(path, FormatOf(path));
    writer.setQuality(99);
    return writer.write(picture);
}

} // namespace SnapshotFile
