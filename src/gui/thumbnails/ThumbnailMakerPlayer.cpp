/*
 * Plays one file into memory and keeps the first picture shown. Start opens the file and hooks up
 * the callbacks; the library then draws into m_Lines, and Keep copies the result to m_Picture
 * under m_Mutex and wakes WaitForPicture. Start may be called again on the same object, which
 * drops the earlier player and picture.
 */
#include "gui/thumbnails/ThumbnailMakerPlayer.h"

#include <chrono>
#include <cstring>
#include <QUrl>

namespace {

// 32-bit pixels in the byte order blue, green, red, unused: QImage's RGB32 once the unused byte is set.
constexpr char kChroma[] = "RV32";
constexpr int kLineAlignment = 32;
constexpr int kSpareLines = 16;

int PitchOf(QSize size)
{
    // Rounds the row up to a multiple of 32 bytes: 82 pixels need 328 bytes and get 352, while 80
    // pixels need 320 and keep 320.
    const int bytes = size.width() * 4;
    return (bytes + kLineAlignment - 1) / kLineAlignment * kLineAlignment;
}

} // namespace

// The buffer's size is computed from m_Pitch, so that member must be declared before m_Lines.
ThumbnailMakerPlayer::ThumbnailMakerPlayer(const VlcFunctions& functions, libvlc_instance_t* instance,
                                           QSize size)
    : m_Fn(functions), m_Instance(instance), m_Size(size), m_Pitch(PitchOf(size)),
      m_Lines(size_t(m_Pitch) * size_t(size.height() + kSpareLines))
{}

ThumbnailMakerPlayer::~ThumbnailMakerPlayer()
{
    Release();
}

bool ThumbnailMakerPlayer::Start(const QString& path, double seconds)
{
    // The old player must be stopped before the picture is cleared, or it could still deliver one
    // from the earlier position.
    Release();
    {
        const std::lock_guard lock(m_Mutex);
        m_Picture = QImage();
    }
    // A file address carries every name intact: "#", "%" and letters beyond ASCII are escaped.
    const QByteArray location = QUrl::fromLocalFile(path).toEncoded();
    libvlc_media_t* media = m_Fn.libvlc_media_new_location(m_Instance, location.constData());
    if (!media)
        return false;
    // Three decimals keep the milliseconds: 1.75 becomes ":start-time=1.750".
    const QByteArray start = ":start-time=" + QByteArray::number(seconds, 'f', 3);
    const QByteArray rate = ":rate=" + QByteArray::number(kRate);
    m_Fn.libvlc_media_add_option(media, start.constData());
    m_Fn.libvlc_media_add_option(media, rate.constData());
    m_Player = m_Fn.libvlc_media_player_new_from_media(media);
    // The player holds its own reference to the media, so ours is given up whether or not the
    // player was made.
    m_Fn.libvlc_media_release(media);
    if (!m_Player)
        return false;
    m_Fn.libvlc_video_set_callbacks(m_Player, &ThumbnailMakerPlayer::Lock, nullptr,
                                    &ThumbnailMakerPlayer::Display, this);
    m_Fn.libvlc_video_set_format(m_Player, kChroma, unsigned(m_Size.width()), unsigned(m_Size.height()),
                                 unsigned(m_Pitch));
    if (m_Fn.libvlc_media_player_play(m_Player) != 0) {
        Release();
        return false;
    }
    return true;
}

bool ThumbnailMakerPlayer::WaitForPicture(int ms)
{
    std::unique_lock lock(m_Mutex);
    // The condition is tested before waiting, so a picture that came earlier is not missed.
    return m_Shown.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_Picture.isNull(); });
}

QImage ThumbnailMakerPlayer::Picture() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Picture;
}

libvlc_state_t ThumbnailMakerPlayer::State() const
{
    // Without a player this counts as over, which ends the caller's polling.
    return m_Player ? m_Fn.libvlc_media_player_get_state(m_Player) : libvlc_Error;
}

libvlc_time_t ThumbnailMakerPlayer::Length() const
{
    return m_Player ? m_Fn.libvlc_media_player_get_length(m_Player) : -1;
}

void* ThumbnailMakerPlayer::Lock(void* opaque, void** planes)
{
    planes[0] = static_cast<ThumbnailMakerPlayer*>(opaque)->m_Lines.data();
    return nullptr;
}

void ThumbnailMakerPlayer::Display(void* opaque, void*)
{
    static_cast<ThumbnailMakerPlayer*>(opaque)->Keep();
}

void ThumbnailMakerPlayer::Keep()
{
    // Called on the library's output thread, which draws the next picture only after this returns.
    const std::lock_guard lock(m_Mutex);
    // Later pictures are ignored until Start clears this one.
    if (!m_Picture.isNull())
        return;
    QImage picture(m_Size, QImage::Format_RGB32);
    for (int y = 0; y < m_Size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        // Copied row by row, since a row in m_Lines may be padded beyond the picture's width.
        std::memcpy(line, m_Lines.data() + size_t(y) * size_t(m_Pitch), size_t(m_Size.width()) * 4);
        for (int x = 0; x < m_Size.width(); ++x)
            line[x] |= 0xff000000u;
    }
    m_Picture = picture;
    m_Shown.notify_all();
}

void ThumbnailMakerPlayer::Release()
{
    // Call this without holding m_Mutex: stopping waits for the output thread, which may itself be
    // waiting for the mutex in Keep.
    if (!m_Player)
        return;
    // Stopping ends the library's calls into this object.
    m_Fn.libvlc_media_player_stop(m_Player);
    m_Fn.libvlc_media_player_release(m_Player);
    m_Player = nullptr;
}
