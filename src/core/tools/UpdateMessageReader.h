#pragma once

#include "core/tools/UpdateMessage.h"

#include <optional>
#include <QByteArray>

// Collects the bytes arriving on the socket and hands out the complete messages. A message that
// announces more data than any message may hold breaks the stream for good: the connection is to be
// dropped.
class UpdateMessageReader
{
public:
    void Append(const QByteArray& bytes);
    // The next complete message; nothing while it is incomplete or the stream is broken.
    std::optional<UpdateMessage> Next();
    bool IsBroken() const { return m_Broken; }

private:
    QByteArray m_Buffer;
    bool m_Broken = false;
};
