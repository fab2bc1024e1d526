#include "core/catalogue/ProjectSaver.h"

#include "core/catalogue/ArchiveWriter.h"
#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"
#include "core/platform/FileKinds.h"

#include <chrono>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// One step encodes about this much, or for about this long: the window answers between two steps.
constexpr qsizetype kChunkBytes = 4 << 20;
constexpr qint64 kStepMs = 20;
// The encoded bytes waiting for the writer are bounded: the caller waits when they are many.
constexpr size_t kMaxChunks = 4;
constexpr auto kWait = std::chrono::milliseconds(10);

QString SaveMessage(const QString& path, const QString& reason)
{
    return u"Die Datei „%1“ kann nicht gespeichert werden.\n%2"_s.arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

ProjectSaver::ProjectSaver(const QString& path, const EntryList& entries, DriveProvider* drives)
    : m_Path(path), m_Entries(entries), m_Drives(drives)
{
    // QSaveFile would rename its temporary file over a device node or a FIFO.
    if (!FileKinds::IsRegularFileOrMissing(path)) {
        m_Error = SaveMessage(path, FileKinds::NonRegularFileMessage(path));
        m_Ended = true;
        return;
    }
    m_Writer = std::thread([this] { Write(); });
}

ProjectSaver::~ProjectSaver()
{
    Cancel();
    Wait();
}

void ProjectSaver::Wait()
{
    if (m_Writer.joinable())
        m_Writer.join();
}

qsizetype ProjectSaver::Total() const
{
    return m_Entries.GetSize();
}

bool ProjectSaver::Succeeded() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Ended && m_Succeeded;
}

QString ProjectSaver::Error() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Error;
}

void ProjectSaver::Cancel()
{
    {
        const std::lock_guard lock(m_Mutex);
        if (m_Ended)
            return;
        m_Cancelled = true;
    }
    m_Changed.notify_all();
}

QByteArray ProjectSaver::Encode()
{
    QByteArray bytes;
    bytes.reserve(kChunkBytes + (64 << 10));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ArchiveWriter out(buffer);
    if (!m_HeadWritten) {
        out.WriteInt32(ProjectFile::kListVersion);
        out.WriteInt32(qint32(m_Entries.GetSize()));
        m_HeadWritten = true;
    }
    QElapsedTimer clock;
    clock.start();
    while (m_Next < m_Entries.GetSize() && buffer.pos() < kChunkBytes && !clock.hasExpired(kStepMs)) {
        // A few entries between the looks at the clock and the size.
        for (int i = 0; i < 16 && m_Next < m_Entries.GetSize(); ++i)
            ProjectFile::WriteEntry(out, *m_Entries[m_Next++], m_Drives);
        out.Flush();
    }
    out.Flush();
    buffer.close();
    return bytes;
}

bool ProjectSaver::Step()
{
    std::unique_lock lock(m_Mutex);
    if (m_Ended || m_Cancelled)
        return false;
    if (m_AllHandedOver) {
        // Only the writer's work is left: the rest of the bytes and the commit.
        m_Changed.wait_for(lock, kWait, [this] { return m_Ended; });
        return !m_Ended;
    }
    if (m_Chunks.size() >= kMaxChunks) {
        m_Changed.wait_for(lock, kWait, [this] { return m_Ended || m_Chunks.size() < kMaxChunks; });
        if (m_Ended || m_Chunks.size() >= kMaxChunks)
            return !m_Ended;
    }
    lock.unlock();
    QByteArray chunk = Encode();
    lock.lock();
    m_Chunks.push_back(std::move(chunk));
    m_AllHandedOver = m_Next >= m_Entries.GetSize();
    lock.unlock();
    m_Changed.notify_all();
    return true;
}

void ProjectSaver::Write()
{
    QSaveFile file(m_Path);
    // Unbuffered: a buffered QSaveFile may report a short final write as a successful commit.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    bool committed = false;
    std::unique_lock lock(m_Mutex);
    while (ok) {
        m_Changed.wait(lock, [this] { return m_Cancelled || !m_Chunks.empty() || m_AllHandedOver; });
        if (m_Cancelled)
            break;
        if (m_Chunks.empty()) {
            // Everything was handed over and written: the new file replaces the old one.
            lock.unlock();
            committed = file.commit();
            ok = committed;
            lock.lock();
            break;
        }
        QByteArray chunk = std::move(m_Chunks.front());
        m_Chunks.pop_front();
        lock.unlock();
        m_Changed.notify_all();
        ok = file.write(chunk) == chunk.size();
        lock.lock();
    }
    if (!committed) {
        m_Error = m_Cancelled ? u"Das Speichern von „%1“ wurde abgebrochen; die Datei ist unverändert."_s.arg(
                                    QDir::toNativeSeparators(m_Path))
                              : SaveMessage(m_Path, file.errorString());
        file.cancelWriting();
    }
    m_Succeeded = committed;
    m_Ended = true;
    lock.unlock();
    m_Changed.notify_all();
}
