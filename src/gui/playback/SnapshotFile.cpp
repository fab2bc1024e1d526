#include "gui/playback/SnapshotFile.h"

#include "core/player/VlcContext.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace SnapshotFile {

namespace {

QByteArray FormatOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

} // namespace

bool IsWritableFormat(const QString& path)
{
    const QByteArray format = FormatOf(path);
    return !format.isEmpty() && QImageWriter::supportedImageFormats().contains(format);
}

bool Write(VlcContext& context, const QString& path, int width, int height)
{
    if (!IsWritableFormat(path))
        return false;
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
