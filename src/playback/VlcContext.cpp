#include "playback/VlcContext.h"

#include "playback/VlcArgList.h"
#include "playback/VlcLibrary.h"

#include <QFile>
#include <QUrl>

bool CVlcContext::Create(CVlcLibrary& library, const CVlcArgList& list)
{
    Destroy();
    m_Library = &library;
    m_Functions = &library.Functions();
    m_Options = list.Options();
    m_Instance = Fn().libvlc_new(list.Count(), list.Argv());
    if (m_Instance)
        m_Player = Fn().libvlc_media_player_new(m_Instance);
    if (m_Player)
        m_EventManager = Fn().libvlc_media_player_event_manager(m_Player);
    return IsComplete();
}

void CVlcContext::Destroy()
{
    if (m_Library)
        m_Library->ReleaseLater(m_Player, m_Instance);
    m_Player = nullptr;
    m_Instance = nullptr;
    m_EventManager = nullptr;
}

bool CVlcContext::Open(const QString& path)
{
    m_Path = path;
    if (!IsComplete())
        return false;
    // A file address carries every name intact: "#", "%" and letters beyond ASCII are escaped.
    const QByteArray location = QUrl::fromLocalFile(path).toEncoded();
    libvlc_media_t* media = Fn().libvlc_media_new_location(m_Instance, location.constData());
    if (media == nullptr)
        return false;
    Fn().libvlc_media_player_set_media(m_Player, media);
    Fn().libvlc_media_release(media);
    return true;
}

int CVlcContext::TakeSnapshot(const QString& path, int width, int height)
{
    if (!IsComplete())
        return -1;
    return Fn().libvlc_video_take_snapshot(m_Player, 0, QFile::encodeName(path).constData(),
                                           unsigned(qMax(0, width)), unsigned(qMax(0, height)));
}

int CVlcContext::CurrentTitle() const
{
    return IsComplete() ? Fn().libvlc_media_player_get_title(m_Player) : -1;
}

void CVlcContext::SetVideoWindow(quintptr window)
{
    m_VideoWindow = window;
    // Handing the player a window also resets its choice of video output: without a window it keeps
    // the instance's (the dummy output of headless runs).
    if (IsComplete() && window != 0)
        Fn().libvlc_media_player_set_xwindow(m_Player, uint32_t(window));
}
