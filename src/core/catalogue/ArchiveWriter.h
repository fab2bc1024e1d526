#pragma once

#include <cstring>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtEndian>

class QIODevice;

// Writes the primitive encodings of a project file through a buffer. Strings are always written as
// UTF-16 with the wide-text marker. A device error sticks; Flush() reports it.
class ArchiveWriter
{
public:
    explicit ArchiveWriter(QIODevice& device);

    void WriteByte(quint8 value) { Write(value); }
    void WriteWord(quint16 value) { Write(value); }
    void WriteInt32(qint32 value) { Write(value); }
    void WriteUInt32(quint32 value) { Write(value); }
    void WriteInt64(qint64 value) { Write(value); }
    void WriteDouble(double value);
    void WriteString(const QString& text);
    void WriteStringList(const QStringList& list);
    // The element count that heads a string list.
    void WriteListCount(qsizetype count);
    void WriteBytes(const QByteArray& bytes) { Put(bytes.constData(), bytes.size()); }
    void WriteRaw(const char* data, qsizetype size) { Put(data, size); }
    // The same bytes as WriteString(QString::fromLatin1(text)).
    void WriteLatin1String(QByteArrayView text);

    // Hands everything buffered to the device; false once any write failed.
    bool Flush();
    bool Failed() const { return m_Failed; }

private:
    template <typename T> void Write(T value)
    {
        if (m_Used + qsizetype(sizeof(T)) > m_Buffer.size())
            Drain();
        qToLittleEndian(value, m_Data + m_Used);
        m_Used += sizeof(T);
    }
    void Put(const void* data, qsizetype size);
    void Drain();

    QIODevice& m_Device;
    QByteArray m_Buffer;
    char* m_Data = nullptr;
    qsizetype m_Used = 0;
    bool m_Failed = false;
};
