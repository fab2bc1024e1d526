#pragma once

#include "core/player/VlcFunctions.h"

#include <condition_variable>
#include <mutex>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// Plays one file without a window for the thumbnail maker and keeps the first picture it shows. The
// player library scales the picture to the thumbnail's size and draws it into memory, so nothing
// goes through a file. Made and used on one worker thread; the library calls back on its own.
class ThumbnailMakerPlayer
{
public:
    ThumbnailMakerPlayer(const VlcFunctions& functions, libvlc_instance_t* instance, QSize size);
    ~ThumbnailMakerPlayer();
    ThumbnailMakerPlayer(const ThumbnailMakerPlayer&) = delete;
    ThumbnailMakerPlayer& operator=(const ThumbnailMakerPlayer&) = delete;

    // How much faster than real time the file is played: the picture does not wait for the clock of
    // a file whose pictures are stamped ahead of its timing (an MPEG-TS, by most of a second).
    static constexpr int kRate = 4;

    // Plays `path` from `seconds`, after stopping what played before; false when the library
    // refuses the file.
    bool Start(const QString& path, double seconds);
    // Waits up to `ms` for the first picture; true once there is one.
    bool WaitForPicture(int ms);
    // The first picture shown since Start, in the asked size; null before.
    QImage Picture() const;
    libvlc_state_t State() const;
    libvlc_time_t Length() const;

private:
    static void* Lock(void* opaque, void** planes);
    static void Display(void* opaque, void* picture);
    void Keep();
    void Release();

    const VlcFunctions& m_Fn;
    libvlc_instance_t* const m_Instance;
    const QSize m_Size;
    const int m_Pitch; // bytes per line of m_Lines
    libvlc_media_player_t* m_Player = nullptr;
    // What the library draws into, with room to spare below, where scalers may write whole blocks.
    std::vector<uchar> m_Lines;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Shown;
    QImage m_Picture;
};
