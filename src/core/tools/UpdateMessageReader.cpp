/*
 * Cuts a byte stream into messages, however the bytes were split on arrival. After each Append,
 * Next should be called until it returns nothing, as one piece may complete several messages.
 */
#include "core/tools/UpdateMessageReader.h"

#include <QtEndian>

void UpdateMessageReader::Append(const QByteArray& bytes)
{
    if (!m_Broken)
        m_Buffer.append(bytes);
}

std::optional<UpdateMessage> UpdateMessageReader::Next()
{
    if (m_Broken || m_Buffer.size() < UpdateMessage::kHeaderSize)
        return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(m_Buffer.constData() + 4);
    // Checked before waiting for the data, so an oversized announcement is not buffered first.
    if (size > UpdateMessage::kMaxDataSize) {
        m_Broken = true;
        m_Buffer.clear();
        return std::nullopt;
    }
    if (m_Buffer.size() < UpdateMessage::kHeaderSize + qsizetype(size))
        return std::nullopt;
    UpdateMessage message;
    message.m_Identifier = qFromLittleEndian<quint32>(m_Buffer.constData());
    message.m_Data = m_Buffer.mid(UpdateMessage::kHeaderSize, size);
    m_Buffer.remove(0, UpdateMessage::kHeaderSize + size);
    return message;
}
