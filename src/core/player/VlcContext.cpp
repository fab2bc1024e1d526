/*
 * Builds one player, passes commands to it and gives its handles up for release. Commands run on
 * the caller's thread until Stop() creates a queue; while that queue has work, Run() appends to
 * it, which keeps the commands in order. Calls that must answer at once, the snapshot and the
 * title, return -1 rather than wait for the queue.
 */
#include "core/player/VlcContext.h"

#include "core/player/VlcArgList.h"
#include "core/player/VlcCommandQueue.h"
#include "core/player/VlcReleaser.h"

#include <QFile>
#include <QUrl>

VlcContext::VlcContext() = default;

VlcContext::~VlcContext() = default;

bool VlcContext::Create(const VlcFunctions& functions, VlcReleaser& releaser, const VlcArgList& list)
{
    // Has to come first: it releases the old handles with the function table and the releaser of
    // the previous call, which the next lines replace.
    Destroy();
    m_Releaser = &releaser;
    m_Functions = &functions;
    m_Options = list.Options();
    // A null result makes the steps below skip themselves, and IsComplete() then reports false.
    m_Instance = Fn().libvlc_new(list.Count(), list.Argv());
    if (m_Instance)
        m_Player = Fn().libvlc_media_player_new(m_Instance);
    if (m_Player)
        m_EventManager = Fn().libvlc_media_player_event_manager(m_Player);
    return IsComplete();
}

void VlcContext::Destroy()
{
    if (m_Queue && (m_Player || m_Instance)) {
        // Released after what is still queued for the player, on the queue's thread.
        const VlcFunctions functions = Fn();
        // The task holds its own copies because the members are cleared below, possibly before it
        // runs.
        m_Queue->Post([functions, player = m_Player, instance = m_Instance] {
            VlcReleaser::Release(functions, player, instance);
        });
        m_Releaser->AdoptQueue(std::move(m_Queue));
    } else if (m_Releaser) {
        m_Releaser->ReleaseLater(Fn(), m_Player, m_Instance);
    }
    m_Queue.reset();
    m_Player = nullptr;
    m_Instance = nullptr;
    m_EventManager = nullptr;
}

bool VlcContext::Open(const QString& path, const QByteArrayList& options)
{
    // Set before the check, so Path() names the last file asked for even when opening it fails.
    m_Path = path;
    if (!IsComplete())
        return false;
    // A file address carries every name intact: "#", "%" and letters beyond ASCII are escaped.
    const QByteArray location = QUrl::fromLocalFile(path).toEncoded();
    libvlc_media_t* media = Fn().libvlc_media_new_location(m_Instance, location.constData());
    if (media == nullptr)
        return false;
    for (const QByteArray& option : options)
        Fn().libvlc_media_add_option(media, option.constData());
    // The player takes its own reference to the media, so the one made above is given back. Both
    // calls sit in one command because the media must stay alive until a queued command gets its
    // turn.
    Run([media](const VlcFunctions& fn, libvlc_media_player_t* player) {
        fn.libvlc_media_player_set_media(player, media);
        fn.libvlc_media_release(media);
    });
    return true;
}

void VlcContext::Run(Command command)
{
    if (!IsComplete())
        return;
    // A queue that is not busy has finished its tasks, so a direct call cannot overtake an earlier
    // command.
    if (!IsBusy()) {
        command(Fn(), m_Player);
        return;
    }
    m_Queue->Post(
        [command = std::move(command), functions = Fn(), player = m_Player] { command(functions, player); });
}

void VlcContext::Stop()
{
    if (!IsComplete())
        return;
    if (!m_Queue)
        m_Queue = std::make_unique<VlcCommandQueue>();
    m_Queue->Post([functions = Fn(), player = m_Player] { functions.libvlc_media_player_stop(player); });
}

bool VlcContext::IsBusy() const
{
    return m_Queue && m_Queue->IsBusy();
}

int VlcContext::TakeSnapshot(const QString& path, int width, int height)
{
    if (!IsComplete() || IsBusy())
        return -1;
    // Negative sizes become 0; cast directly, -1 would turn into 4294967295.
    return Fn().libvlc_video_take_snapshot(m_Player, 0, QFile::encodeName(path).constData(),
                                           unsigned(qMax(0, width)), unsigned(qMax(0, height)));
}

int VlcContext::CurrentTitle() const
{
    return IsComplete() && !IsBusy() ? Fn().libvlc_media_player_get_title(m_Player) : -1;
}

void VlcContext::SetVideoWindow(quintptr window)
{
    m_VideoWindow = window;
    // Handing the player a window also resets its choice of video output: without a window it keeps
    // the instance's (the dummy output of headless runs).
    if (IsComplete() && window != 0)
        Fn().libvlc_media_player_set_xwindow(m_Player, uint32_t(window));
}
