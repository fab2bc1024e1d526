#pragma once

#include <QByteArray>

class QIODevice;

// Writes until the device took everything or failed. A file write may take only part of the data
// without an error (the disk filled up on the way); only the next write fails and sets the device's
// error text ("No space left on device", "File too large"), which a single short write leaves at
// "Unknown error".
namespace DeviceWrite {

bool WriteAll(QIODevice& device, const char* data, qint64 size);
inline bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    return WriteAll(device, bytes.constData(), bytes.size());
}

} // namespace DeviceWrite
