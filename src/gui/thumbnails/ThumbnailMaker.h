#pragma once

#include "core/player/VlcFunctions.h"

#include <atomic>
#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QStringList>

// Takes the thumbnails of a list of files on a thread of its own: each file is opened about two
// seconds after its start (a shorter file at its last picture) by one player library instance for
// the whole run, and the picture is handed out as JPEG bytes of the asked size. It gets copies of
// the paths and never touches an entry.
class ThumbnailMaker : public QObject
{
    Q_OBJECT

public:
    ThumbnailMaker(const VlcFunctions& functions, const QStringList& paths, QSize size);

    // The seconds from the start of a file where its picture is taken.
    static constexpr int kStartSeconds = 2;
    // The longest a file may take before it is given up.
    static constexpr int kFileTimeoutMs = 5000;

    // Works through the files; call on the maker's thread.
    void Run();
    // Lets the file in work finish and then stops. Callable from any thread.
    void Cancel() { m_Cancel = true; }
    bool IsCancelled() const { return m_Cancel; }

    // What is said of a picture that could not be read, and of one that could not be encoded.
    static QString DrawError();
    static QString EncodeError();

    // A picture file (the library writes PNG) encoded as JPEG with quality 99; empty on failure, with
    // the reason in `error` (may be null).
    static QByteArray EncodeThumbnailJpeg(const QString& pictureFile, QString* error = nullptr);

Q_SIGNALS:
    void FileStarted(int index);
    // The JPEG bytes of file `index`; empty when it gave no picture. `error` tells why a picture that
    // was taken could not be made a thumbnail; empty when the file played no picture at all.
    void ThumbnailMade(int index, const QByteArray& jpeg, const QString& error);
    void Finished();

private:
    QByteArray TakePicture(libvlc_instance_t* instance, const QString& path, const QString& snapshotFile,
                           QString& error);
    bool TakeSnapshot(libvlc_media_player_t* player, const QString& snapshotFile);
    // Plays `path` from `seconds`; null when the library refuses it.
    libvlc_media_player_t* StartAt(libvlc_instance_t* instance, const QString& path, double seconds);
    void Release(libvlc_media_player_t* player);

    const VlcFunctions m_Fn;
    const QStringList m_Paths;
    const QSize m_Size;
    std::atomic_bool m_Cancel{false};
};
