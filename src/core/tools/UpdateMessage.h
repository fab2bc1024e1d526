#pragma once

#include <QByteArray>
#include <QString>

// One message between the program and its update program on their local socket: a 32-bit
// identifier, the 32-bit size of the data (both little-endian), then the data.
struct UpdateMessage
{
    static constexpr quint32 kStartRecord = 1; // to the update program: the start record
    static constexpr quint32 kDeleteFile = 2;  // from it: a zero-terminated UTF-16 path to delete
    static constexpr quint32 kClose = 3;       // from it: close the program
    static constexpr int kHeaderSize = 8;
    // Larger messages are not accepted: nothing between the two needs more.
    static constexpr quint32 kMaxDataSize = 64 * 1024;

    quint32 m_Identifier = 0;
    QByteArray m_Data;

    QByteArray Encode() const;
    // A delete request's data for a path, and the path a delete request names.
    static QByteArray PathData(const QString& path);
    static QString PathOf(const QByteArray& data);
};
