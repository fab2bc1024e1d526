#include "gui/thumbnails/ThumbnailMaker.h"

#include "core/player/VlcArgList.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPollMs = 20;
constexpr int kJpegQuality = 99;
// Where the picture of a short file is taken: this long before its end, so that it is still
// playing when the snapshot is asked for.
constexpr libvlc_time_t kBeforeEndMs = 250;

bool IsStarted(libvlc_state_t state)
{
    return state == libvlc_Playing || state == libvlc_Paused;
}

bool IsOver(libvlc_state_t state)
{
    return state == libvlc_Ended || state == libvlc_Error;
}

} // namespace

ThumbnailMaker::ThumbnailMaker(const VlcFunctions& functions, const QStringList& paths, QSize size)
    : m_Fn(functions), m_Paths(paths), m_Size(size)
{}

void ThumbnailMaker::Run()
{
    // No window and no sound: the picture is only taken, never shown.
    VlcArgList options;
    options.Add({u"--ignore-config"_s, u"--no-video-title-show"_s, u"--no-snapshot-preview"_s,
                 u"--no-audio"_s, u"--vout=dummy"_s});
    options.Add(VlcArgList::EnvironmentOptions());
    libvlc_instance_t* instance = m_Fn.libvlc_new(options.Count(), options.Argv());
    QTemporaryDir folder;
    const QString snapshotFile = folder.filePath(u"snapshot.png"_s);
    for (int index = 0; index < m_Paths.size() && !m_Cancel; ++index) {
        Q_EMIT FileStarted(index);
        QString error;
        const QByteArray jpeg = instance && folder.isValid()
                                    ? TakePicture(instance, m_Paths[index], snapshotFile, error)
                                    : QByteArray();
        Q_EMIT ThumbnailMade(index, jpeg, error);
    }
    if (instance)
        m_Fn.libvlc_release(instance);
    Q_EMIT Finished();
}

QByteArray ThumbnailMaker::TakePicture(libvlc_instance_t* instance, const QString& path,
                                       const QString& snapshotFile, QString& error)
{
    const QDeadlineTimer deadline(kFileTimeoutMs);
    const QDeadlineTimer seekGivenUp(kFileTimeoutMs / 2);
    libvlc_media_player_t* player = StartAt(instance, path, kStartSeconds);
    // A file shorter than the start time shows nothing there: it is opened again shortly before
    // its end, and when even that ends before a picture was taken, from its start.
    int restarts = 0;
    QByteArray jpeg;
    while (player && jpeg.isEmpty() && error.isEmpty() && !deadline.hasExpired()) {
        const libvlc_state_t state = m_Fn.libvlc_media_player_get_state(player);
        const libvlc_time_t length = m_Fn.libvlc_media_player_get_length(player);
        const bool tooShort = length > 0 && length <= kStartSeconds * 1000;
        if ((IsOver(state) || (IsStarted(state) && tooShort && restarts == 0)) && length > 0 &&
            restarts < 2) {
            Release(player);
            const libvlc_time_t from = restarts == 0 ? std::max<libvlc_time_t>(0, length - kBeforeEndMs) : 0;
            player = StartAt(instance, path, from / 1000.0);
            ++restarts;
            continue;
        }
        if (IsOver(state))
            break;
        // A seek that shows nothing in half the time (an MPEG-TS file whose timestamps the seek
        // misreads) is given up: the file is played once more from its start.
        if (restarts == 0 && seekGivenUp.hasExpired()) {
            Release(player);
            player = StartAt(instance, path, 0);
            restarts = 2;
            continue;
        }
        if (IsStarted(state) && TakeSnapshot(player, snapshotFile))
            jpeg = EncodeThumbnailJpeg(snapshotFile, &error);
        else
            QThread::msleep(kPollMs);
    }
    if (player)
        Release(player);
    QFile::remove(snapshotFile);
    return jpeg;
}

bool ThumbnailMaker::TakeSnapshot(libvlc_media_player_t* player, const QString& snapshotFile)
{
    QFile::remove(snapshotFile);
    const QByteArray file = snapshotFile.toUtf8();
    // A return of 0 without a file counts as failed.
    return m_Fn.libvlc_video_take_snapshot(player, 0, file.constData(), unsigned(m_Size.width()),
                                           unsigned(m_Size.height())) == 0 &&
           QFile::exists(snapshotFile);
}

libvlc_media_player_t* ThumbnailMaker::StartAt(libvlc_instance_t* instance, const QString& path,
                                               double seconds)
{
    // A file address carries every name intact: "#", "%" and letters beyond ASCII are escaped.
    const QByteArray location = QUrl::fromLocalFile(path).toEncoded();
    libvlc_media_t* media = m_Fn.libvlc_media_new_location(instance, location.constData());
    if (!media)
        return nullptr;
    const QByteArray start = ":start-time=" + QByteArray::number(seconds, 'f', 3);
    m_Fn.libvlc_media_add_option(media, start.constData());
    libvlc_media_player_t* player = m_Fn.libvlc_media_player_new_from_media(media);
    m_Fn.libvlc_media_release(media);
    if (player && m_Fn.libvlc_media_player_play(player) != 0) {
        Release(player);
        return nullptr;
    }
    return player;
}

void ThumbnailMaker::Release(libvlc_media_player_t* player)
{
    m_Fn.libvlc_media_player_stop(player);
    m_Fn.libvlc_media_player_release(player);
}

QString ThumbnailMaker::DrawError()
{
    return u"Das Bild der Datei konnte nicht gelesen werden:"_s;
}

QString ThumbnailMaker::EncodeError()
{
    return u"Das Miniaturbild konnte nicht gespeichert werden:"_s;
}

QByteArray ThumbnailMaker::EncodeThumbnailJpeg(const QString& pictureFile, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QByteArray();
    };
    QImage picture(pictureFile);
    if (picture.isNull())
        return fail(DrawError());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return fail(EncodeError());
    return bytes;
}
