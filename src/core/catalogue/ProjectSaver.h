#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class DriveProvider;
class EntryList;

// Saves a big project without holding the caller's thread for long: the caller encodes the entries
// in steps (Step, on the thread the entries live on, which is the only one that reads them), and a
// thread of its own writes the encoded bytes to the file and commits it, the slow part at the end
// included. The old file survives a failure or a cancel, as with ProjectFile::Save. The caller must
// keep the entries unchanged from the first step to the last, e.g. behind a modal progress window.
class ProjectSaver
{
public:
    ProjectSaver(const QString& path, const EntryList& entries, DriveProvider* drives);
    // Cancels a save that did not finish and waits for the writing thread.
    ~ProjectSaver();
    ProjectSaver(const ProjectSaver&) = delete;
    ProjectSaver& operator=(const ProjectSaver&) = delete;

    // Encodes the next entries and hands them over; waits a few milliseconds at most, for room in
    // the hand-over or for the end of the writing. False once the save has ended.
    bool Step();
    // The file stays as it was; Step answers false from now on.
    void Cancel();
    // Waits until the writing thread has ended (after the last Step or a Cancel).
    void Wait();

    qsizetype Done() const { return m_Next; }
    qsizetype Total() const;
    bool Succeeded() const;
    // The German message of a failed or cancelled save; empty after success.
    QString Error() const;

private:
    void Write();
    QByteArray Encode();

    QString m_Path;
    const EntryList& m_Entries;
    DriveProvider* m_Drives;
    qsizetype m_Next = 0;
    bool m_HeadWritten = false;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<QByteArray> m_Chunks;
    bool m_AllHandedOver = false;
    bool m_Cancelled = false;
    bool m_Ended = false;
    bool m_Succeeded = false;
    QString m_Error;
    std::thread m_Writer;
};
