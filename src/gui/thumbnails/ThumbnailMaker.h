#pragma once

#include "core/player/VlcFunctions.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <vector>

// Takes the thumbnails of a list of files: each file is opened about two seconds after its start (a
// shorter file at its last picture) by one player library instance for the whole run, and the
// picture is handed out as JPEG bytes of the asked size. Several files are in work at once, each on
// a worker thread of its own; the signals all come from the thread that runs Run, in list order. It
// gets copies of the paths and never touches an entry.
class ThumbnailMaker : public QObject
{
    Q_OBJECT

public:
    ThumbnailMaker(const VlcFunctions& functions, const QStringList& paths, QSize size);

    // The seconds from the start of a file where its picture is taken.
    static constexpr int kStartSeconds = 2;
    // The longest a file may take before it is given up.
    static constexpr int kFileTimeoutMs = 5000;

    // How many files are in work at once: one per processor, at least two (the player library waits
    // for the file while it opens it) and at most four.
    static int PlayersInWork();

    // Works through the files and returns when the last one in work is handed out.
    void Run();
    // Lets the files in work finish and then stops. Callable from any thread.
    void Cancel() { m_Cancel = true; }
    bool IsCancelled() const { return m_Cancel; }

    // What is said of a picture that could not be read, and of one that could not be encoded.
    static QString DrawError();
    static QString EncodeError();

    // A picture, or a picture file, encoded as JPEG with quality 99; empty on failure, with the reason
    // in `error` (may be null).
    static QByteArray EncodeThumbnailJpeg(const QImage& picture, QString* error = nullptr);
    static QByteArray EncodeThumbnailJpeg(const QString& pictureFile, QString* error = nullptr);

Q_SIGNALS:
    void FileStarted(int index);
    // The JPEG bytes of file `index`; empty when it gave no picture. `error` tells why a picture that
    // was taken could not be made a thumbnail; empty when the file played no picture at all.
    void ThumbnailMade(int index, const QByteArray& jpeg, const QString& error);
    void Finished();

private:
    struct Result
    {
        QByteArray jpeg;
        QString error;
    };

    libvlc_instance_t* NewInstance(int players) const;
    // A worker thread: takes the next file until there is none or the run is cancelled.
    void Work(libvlc_instance_t* instance);
    // On Run's thread: the signals of the files started and done, in list order, until the workers
    // have ended.
    void HandOut();
    QByteArray TakePicture(libvlc_instance_t* instance, const QString& path, QString& error);

    const VlcFunctions m_Fn;
    const QStringList m_Paths;
    const QSize m_Size;
    std::atomic_bool m_Cancel{false};
    // Shared between the workers and Run's thread.
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Taken = 0;   // files given to a worker, from the first
    int m_Working = 0; // workers not ended
    std::vector<std::optional<Result>> m_Results;
};
