/*
 * Builds the bytes of a message and converts paths to and from the form its data uses. Byte order
 * is fixed explicitly, so the result does not depend on the machine.
 */
#include "core/tools/UpdateMessage.h"

#include <QtEndian>

QByteArray UpdateMessage::Encode() const
{
    QByteArray bytes(kHeaderSize, '\0');
    qToLittleEndian<quint32>(m_Identifier, bytes.data());
    qToLittleEndian<quint32>(quint32(m_Data.size()), bytes.data() + 4);
    return bytes + m_Data;
}

QByteArray UpdateMessage::PathData(const QString& path)
{
    // The extra unit stays zero and is the terminator: a path of 3 units takes 8 bytes.
    QByteArray data((path.size() + 1) * 2, '\0');
    for (qsizetype i = 0; i < path.size(); ++i)
        qToLittleEndian<quint16>(path.at(i).unicode(), data.data() + 2 * i);
    return data;
}

QString UpdateMessage::PathOf(const QByteArray& data)
{
    QString path;
    // An odd last byte is not half-read as a unit.
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = qFromLittleEndian<quint16>(data.constData() + i);
        if (unit == 0)
            return path;
        path.append(QChar(unit));
    }
    // Without its terminator the path may have been cut off: it names no file for sure.
    return QString();
}
