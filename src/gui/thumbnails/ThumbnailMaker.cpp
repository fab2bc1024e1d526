#include "gui/thumbnails/ThumbnailMaker.h"

#include "core/player/VlcArgList.h"
#include "gui/thumbnails/ThumbnailMakerPlayer.h"

#include <algorithm>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QImageWriter>
#include <QThread>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPollMs = 20;
constexpr int kJpegQuality = 99;
constexpr int kMostPlayers = 4;
// Where the picture of a short file is taken: this long before its end, so that it is still
// playing when its picture comes.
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
    : m_Fn(functions), m_Paths(paths), m_Size(size), m_Results(size_t(paths.size()))
{}

int ThumbnailMaker::PlayersInWork()
{
    return std::clamp(QThread::idealThreadCount(), 2, kMostPlayers);
}

libvlc_instance_t* ThumbnailMaker::NewInstance(int players) const
{
    // No window and no sound: the picture is only taken, never shown. The files in work share the
    // processors, so each decodes on as many threads as its share; the graphics card's decoders
    // are left out, since trying them costs each file more than decoding it to 80 pixels does.
    // Playing faster than real time must not let the decoder cut corners or drop the picture.
    const int threads = std::max(1, QThread::idealThreadCount() / players);
    VlcArgList options;
    options.Add({u"--ignore-config"_s, u"--no-video-title-show"_s, u"--no-snapshot-preview"_s,
                 u"--no-audio"_s, u"--no-spu"_s, u"--no-sub-autodetect-file"_s, u"--vout=dummy"_s,
                 u"--avcodec-hw=none"_s, u"--no-avcodec-hurry-up"_s, u"--no-skip-frames"_s,
                 u"--avcodec-threads="_s + QString::number(threads)});
    options.Add(VlcArgList::EnvironmentOptions());
    return m_Fn.libvlc_new(options.Count(), options.Argv());
}

void ThumbnailMaker::Run()
{
    const int players = int(std::min<qsizetype>(PlayersInWork(), std::max<qsizetype>(1, m_Paths.size())));
    libvlc_instance_t* instance = NewInstance(players);
    m_Working = players;
    std::vector<std::thread> workers;
    for (int i = 0; i < players; ++i)
        workers.emplace_back([this, instance] { Work(instance); });
    HandOut();
    for (std::thread& worker : workers)
        worker.join();
    if (instance)
        m_Fn.libvlc_release(instance);
    Q_EMIT Finished();
}

void ThumbnailMaker::Work(libvlc_instance_t* instance)
{
    for (;;) {
        int index = 0;
        {
            const std::lock_guard lock(m_Mutex);
            if (m_Cancel || m_Taken >= m_Paths.size())
                break;
            index = m_Taken++;
        }
        m_Changed.notify_all();
        Result result;
        if (instance)
            result.jpeg = TakePicture(instance, m_Paths[index], result.error);
        {
            const std::lock_guard lock(m_Mutex);
            m_Results[size_t(index)] = std::move(result);
        }
        m_Changed.notify_all();
    }
    {
        const std::lock_guard lock(m_Mutex);
        --m_Working;
    }
    m_Changed.notify_all();
}

void ThumbnailMaker::HandOut()
{
    int started = 0;
    int done = 0;
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [&] {
            return started < m_Taken || (done < m_Taken && m_Results[size_t(done)]) || m_Working == 0;
        });
        // The signals go out unlocked, so that a receiver on this thread never holds up a worker.
        while (started < m_Taken) {
            const int index = started++;
            lock.unlock();
            Q_EMIT FileStarted(index);
            lock.lock();
        }
        while (done < m_Taken && m_Results[size_t(done)]) {
            const int index = done++;
            const Result result = std::move(*m_Results[size_t(index)]);
            m_Results[size_t(index)].reset();
            lock.unlock();
            Q_EMIT ThumbnailMade(index, result.jpeg, result.error);
            lock.lock();
        }
        if (m_Working == 0 && started == m_Taken && done == m_Taken)
            return;
    }
}

QByteArray ThumbnailMaker::TakePicture(libvlc_instance_t* instance, const QString& path, QString& error)
{
    const QDeadlineTimer deadline(kFileTimeoutMs);
    const QDeadlineTimer seekGivenUp(kFileTimeoutMs / 2);
    ThumbnailMakerPlayer player(m_Fn, instance, m_Size);
    bool playing = player.Start(path, kStartSeconds);
    // A file shorter than the start time shows nothing there: it is opened again shortly before
    // its end, and when even that ends before a picture came, from its start.
    int restarts = 0;
    while (playing && !deadline.hasExpired()) {
        if (player.WaitForPicture(kPollMs))
            return EncodeThumbnailJpeg(player.Picture(), &error);
        const libvlc_state_t state = player.State();
        const libvlc_time_t length = player.Length();
        const bool tooShort = length > 0 && length <= kStartSeconds * 1000;
        if ((IsOver(state) || (IsStarted(state) && tooShort && restarts == 0)) && length > 0 &&
            restarts < 2) {
            const libvlc_time_t from = restarts == 0 ? std::max<libvlc_time_t>(0, length - kBeforeEndMs) : 0;
            playing = player.Start(path, double(from) / 1000.0);
            ++restarts;
            continue;
        }
        if (IsOver(state))
            break;
        // A seek that shows nothing in half the time (an MPEG-TS file whose timestamps the seek
        // misreads) is given up: the file is played once more from its start.
        if (restarts == 0 && seekGivenUp.hasExpired()) {
            playing = player.Start(path, 0);
            restarts = 2;
        }
    }
    return QByteArray();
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
    return EncodeThumbnailJpeg(QImage(pictureFile), error);
}

QByteArray ThumbnailMaker::EncodeThumbnailJpeg(const QImage& picture, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QByteArray();
    };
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
