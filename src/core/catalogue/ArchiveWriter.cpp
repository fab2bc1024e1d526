/*
 * Values collect in one fixed buffer and reach the device when the next one would not fit, or at
 * Flush(). The short-text paths fill the buffer directly; longer data goes through Put(), which
 * sends blocks larger than the buffer straight on. After a device error the calls still run, but
 * nothing more is written, so callers need only look at Flush() or Failed() at the end.
 */
#include "core/catalogue/ArchiveWriter.h"

#include "core/catalogue/Latin1Utf16.h"
#include "core/platform/DeviceWrite.h"

#include <QIODevice>

namespace {

constexpr qsizetype kBufferSize = 1 << 20;

} // namespace

ArchiveWriter::ArchiveWriter(QIODevice& device) : m_Device(device), m_Buffer(kBufferSize, Qt::Uninitialized)
{
    m_Data = m_Buffer.data();
}

void ArchiveWriter::Drain()
{
    if (m_Used > 0 && !m_Failed && !DeviceWrite::WriteAll(m_Device, m_Data, m_Used))
        m_Failed = true;
    // Emptied even after a failure: the writers rely on free space after Drain() and would
    // otherwise run past the buffer.
    m_Used = 0;
}

void ArchiveWriter::Put(const void* data, qsizetype size)
{
    if (m_Used + size > m_Buffer.size()) {
        // What is buffered has to go out first, or a large block written directly would overtake
        // it.
        Drain();
        if (size > m_Buffer.size()) {
            if (!m_Failed && !DeviceWrite::WriteAll(m_Device, static_cast<const char*>(data), size))
                m_Failed = true;
            return;
        }
    }
    std::memcpy(m_Data + m_Used, data, size_t(size));
    m_Used += size;
}

void ArchiveWriter::WriteDouble(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    Write(bits);
}

void ArchiveWriter::WriteString(const QString& text)
{
    const qsizetype length = text.size();
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Nearly every text is short and fits the buffer: marker, length and characters in one step.
    if (length < 0xFF && m_Used + 4 + length * 2 <= m_Buffer.size()) {
        char* out = m_Data + m_Used;
        const quint8 header[4] = {0xFF, 0xFE, 0xFF, quint8(length)};
        std::memcpy(out, header, 4);
        std::memcpy(out + 4, text.constData(), size_t(length) * 2);
        m_Used += 4 + length * 2;
        return;
    }
#endif
    WriteByte(0xFF);
    WriteWord(0xFFFE);
    // The length takes the narrowest form, and 0xFF and 0xFFFF announce a wider one. 300
    // characters give FF FE FF, then FF 2C 01, then 600 bytes. A length of 0xFFFE already takes
    // the 32-bit form, because that word is the wide marker.
    if (length < 0xFF) {
        WriteByte(quint8(length));
    } else if (length < 0xFFFE) {
        WriteByte(0xFF);
        WriteWord(quint16(length));
    } else {
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteUInt32(quint32(length));
    }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    Put(text.constData(), length * 2);
#else
    for (QChar c : text)
        WriteWord(c.unicode());
#endif
}

void ArchiveWriter::WriteLatin1String(QByteArrayView text)
{
    const qsizetype length = text.size();
    if (length >= 0xFF || m_Used + 4 + length * 2 > m_Buffer.size()) {
        WriteString(QString::fromLatin1(text));
        return;
    }
    char* out = m_Data + m_Used;
    const char header[4] = {char(0xFF), char(0xFE), char(0xFF), char(length)};
    std::memcpy(out, header, 4);
    Latin1Utf16::Widen(text.data(), length, out + 4);
    m_Used += 4 + length * 2;
}

void ArchiveWriter::WriteListCount(qsizetype count)
{
    // 65534 still fits the word; 65535 is written as FF FF FF FF 00 00.
    if (count < 0xFFFF) {
        WriteWord(quint16(count));
    } else {
        WriteWord(0xFFFF);
        WriteUInt32(quint32(count));
    }
}

void ArchiveWriter::WriteStringList(const QStringList& list)
{
    WriteListCount(list.size());
    for (const QString& text : list)
        WriteString(text);
}

bool ArchiveWriter::Flush()
{
    Drain();
    return !m_Failed;
}
