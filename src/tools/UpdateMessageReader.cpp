/*
 * Cuts messages out of a byte stream that may arrive in pieces of any size. Call Next() after
 * Append() until it returns nothing; an incomplete message stays buffered.
 */
#include "tools/UpdateMessageReader.h"

#include <QtEndian>

void CUpdateMessageReader::Append(const QByteArray& bytes)
{
    if (!m_Broken)
        m_Buffer.append(bytes);
}

std::optional<CUpdateMessage> CUpdateMessageReader::Next()
{
    if (m_Broken || m_Buffer.size() < CUpdateMessage::kHeaderSize)
        return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(m_Buffer.constData() + 4);
    // An oversized length breaks the reader for good, since the next message's start is no longer
    // known.
    if (size > CUpdateMessage::kMaxDataSize) {
        m_Broken = true;
        m_Buffer.clear();
        return std::nullopt;
    }
    if (m_Buffer.size() < CUpdateMessage::kHeaderSize + qsizetype(size))
        return std::nullopt;
    CUpdateMessage message;
    message.m_Identifier = qFromLittleEndian<quint32>(m_Buffer.constData());
    message.m_Data = m_Buffer.mid(CUpdateMessage::kHeaderSize, size);
    m_Buffer.remove(0, CUpdateMessage::kHeaderSize + size);
    return message;
}
