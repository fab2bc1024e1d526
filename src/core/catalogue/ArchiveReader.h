#pragma once

#include <cstring>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>

class QIODevice;

// Reads the primitive encodings of a project file (little-endian integers, archive strings and string
// lists) from a device through a buffer, or from bytes in memory. A read past the end, or a length that
// claims more bytes than the device has left, puts the reader into a failed state that sticks: later
// reads return zeros and empty texts, so callers check Failed() once at the end and before every loop.
class ArchiveReader
{
public:
    explicit ArchiveReader(QIODevice& device);
    // Reads the bytes themselves (a block kept as it was stored); texts are not shared between reads.
    explicit ArchiveReader(const QByteArray& bytes);

    bool Failed() const { return m_Failed; }
    // Bytes read so far, counted from where the device stood.
    qint64 Position() const { return m_Consumed + (m_Pos - m_Begin); }
    qint64 Remaining() const { return (m_End - m_Pos) + m_DeviceRemaining; }
    // The bytes read from the device and not yet handed out; valid until the next read.
    QByteArrayView Buffered() const { return QByteArrayView(m_Pos, m_End - m_Pos); }

    quint8 ReadByte() { return Read<quint8>(); }
    quint16 ReadWord() { return Read<quint16>(); }
    qint32 ReadInt32() { return Read<qint32>(); }
    quint32 ReadUInt32() { return Read<quint32>(); }
    qint64 ReadInt64() { return Read<qint64>(); }
    double ReadDouble();
    // Short texts recur all over a project (codec names, property labels, folders): once a text has
    // come round again, equal ones are handed out as shared copies, so a large project keeps it once.
    QString ReadString();
    // The same; a text equal to `likely` (the same field of the record read before) is handed out as
    // a shared copy of it, at the cost of one comparison.
    QString ReadString(const QString& likely) { return SkipIfNext(likely) ? likely : ReadString(); }
    // For texts that seldom repeat (file names, time stamps): not looked for among the texts before.
    QString ReadOwnString() { return ReadText(false); }
    QStringList ReadStringList();
    // For lists that usually repeat through a file, such as the property names of metadata records:
    // a list equal to the last one of the same length is handed out as a shared copy of it.
    QStringList ReadSharedStringList();
    QByteArray ReadBytes(qint64 count);
    void Skip(qint64 count);
    // The next text into `text`, reusing its memory: for callers that only pass texts on.
    void ReadStringInto(QString& text);
    // The element count that heads a string list.
    qint64 ReadListCount();
    // Pass over a text or a string list with the same length checks as reading it. SkipString answers
    // whether the text had the writer's form of a short text (wide marker, one-byte length) and lay in
    // the buffer whole.
    bool SkipString();
    void SkipStringList();

    // The bytes of everything read between BeginCapture() and EndCapture(), valid until the next read;
    // empty when the reader failed meanwhile.
    void BeginCapture();
    QByteArrayView EndCapture();

    // Whether `count` elements of at least `minBytes` each can still follow; fails the reader if not.
    // Called before anything is allocated for a counted block.
    bool CanHold(qint64 count, qint64 minBytes);
    void Fail();

private:
    template <typename T> T Read()
    {
        if (m_End - m_Pos < qsizetype(sizeof(T)) && !Fill(sizeof(T)))
            return T{};
        const T value = qFromLittleEndian<T>(m_Pos);
        m_Pos += sizeof(T);
        return value;
    }
    bool Fill(qint64 count);
    bool ReadRaw(void* destination, qint64 count);
    qint64 ReadStringLength(bool& wide);
    QString ReadText(bool share);
    QString SharedText(qint64 length);
    QString ReadAnsiText(qint64 length);
    QString ReadWideText(qint64 length);
    // Keeps the captured bytes that the buffer is about to drop.
    void KeepCaptured();
    // Consumes the next string if it is `text` written as wide text with a one-byte length.
    bool SkipIfNext(const QString& text);

    QIODevice* m_Device = nullptr;
    QByteArray m_Buffer;
    const char* m_Begin = nullptr;
    const char* m_Pos = nullptr;
    const char* m_End = nullptr;
    qint64 m_DeviceRemaining = 0;
    qint64 m_Consumed = 0; // bytes before m_Begin
    bool m_Failed = false;
    bool m_ShareTexts = true;
    bool m_Capturing = false;
    const char* m_CaptureFrom = nullptr; // the first captured byte still in the buffer
    QByteArray m_Captured;               // captured bytes the buffer no longer holds
    struct RecentText
    {
        quint64 hash = 0;
        QString text;
    };
    QList<RecentText> m_RecentTexts;  // empty until the first wide text
    QList<QStringList> m_RecentLists; // most recently used first
};
