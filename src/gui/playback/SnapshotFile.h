#pragma once

#include <QString>

class VlcContext;

// Saves the picture a player shows. The library always writes PNG; the picture is converted to the
// format the file name's extension asks for.
namespace SnapshotFile {

// Whether a picture can be written in the format of `path`'s extension.
bool IsWritableFormat(const QString& path);
// The file dialog's filter: the formats that can be written here (GIF only where a writer for it is
// installed), then all files.
QString SaveFilter();
// Writes the picture shown now to `path`, scaled to width × height (0 keeps the video's size or its
// aspect). False when the format is not supported, there is no picture or the file cannot be written.
bool Write(VlcContext& context, const QString& path, int width, int height);

} // namespace SnapshotFile
