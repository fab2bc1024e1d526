#pragma once

#include "core/player/VlcFunctions.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class VlcCommandQueue;

class VlcArgList;
class VlcReleaser;

// One player of the library: its instance, its media player and the player's event manager, with
// the volume and mute the windows keep re-applying. Complete when all three handles exist.
class VlcContext
{
public:
    VlcContext();
    ~VlcContext();
    VlcContext(const VlcContext&) = delete;
    VlcContext& operator=(const VlcContext&) = delete;

    // Makes a new instance and player with `list` (the old ones go to `releaser`); true when complete.
    // `functions` and `releaser` must outlive the context.
    bool Create(const VlcFunctions& functions, VlcReleaser& releaser, const VlcArgList& list);
    // Releases player and instance (on a thread of their own).
    void Destroy();
    bool IsComplete() const { return m_Instance && m_Player && m_EventManager; }

    using Command = std::function<void(const VlcFunctions&, libvlc_media_player_t*)>;
    // Runs a command on the player: at once, or after the commands still running on the player's
    // queue. Nothing without a player.
    void Run(Command command);
    // Stops the player on its queue, without waiting for its input to end.
    void Stop();
    // Whether commands are still running on the queue; the player's state may lag behind then.
    bool IsBusy() const;

    // Hands a file to the player, given as its full file address so that any name reaches the
    // library unchanged; does not start playback. False without a player or when the library
    // refuses the media.
    // `options` are libvlc's media options (":start-paused").
    bool Open(const QString& path, const QByteArrayList& options = {});
    // The picture shown now as a PNG file at `path` (whatever its extension), scaled to width ×
    // height where 0 keeps the video's size or aspect. 0 for success, -1 for failure.
    int TakeSnapshot(const QString& path, int width, int height);
    // The DVD title playing, -1 when there is none.
    int CurrentTitle() const;
    // Makes the player draw into the native window `window` (0: the library's own or dummy output).
    void SetVideoWindow(quintptr window);

    const VlcFunctions& Fn() const { return *m_Functions; }
    libvlc_media_player_t* Player() const { return m_Player; }
    libvlc_instance_t* Instance() const { return m_Instance; }
    const QString& Path() const { return m_Path; }
    quintptr VideoWindow() const { return m_VideoWindow; }
    // The start options the instance was made with.
    const QStringList& Options() const { return m_Options; }

    int m_Volume = 100; // 0 to 200
    bool m_Mute = false;

private:
    VlcReleaser* m_Releaser = nullptr;
    const VlcFunctions* m_Functions = nullptr;
    libvlc_instance_t* m_Instance = nullptr;
    libvlc_media_player_t* m_Player = nullptr;
    libvlc_event_manager_t* m_EventManager = nullptr;
    QString m_Path;
    quintptr m_VideoWindow = 0;
    QStringList m_Options;
    std::unique_ptr<VlcCommandQueue> m_Queue;
};
