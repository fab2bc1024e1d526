#pragma once

#include "core/catalogue/MarkedRowCursor.h"
#include "core/catalogue/PaneMessage.h"
#include "gui/playback/PlayerServices.h"

#include <QObject>
#include <QTimer>

#include <functional>

class CatalogueEntry;
class PlayerButton;
class PlayerSlider;
class VlcVideoWidget;
class VlcContext;
class QComboBox;
class QLabel;
class QWidget;

// The video area and the transport controls over one player context, shared by the player pane's
// page and the full-screen window: playing a file, the buttons, the two sliders, the rate, the DVD
// titles, "play all" and the position requests of the scene page. The player is polled by two
// timers; nothing waits for it on the user-interface thread.
class VlcPlayerControls : public QObject
{
    Q_OBJECT

public:
    // Creates the controls as children of `host`; `fullScreen` is the full-screen window's variant
    // (no full-screen button; the player asked to fill the screen).
    VlcPlayerControls(const PlayerServices& services, VlcContext& context, bool fullScreen, QWidget* host);
    ~VlcPlayerControls() override;

    // Plays `path`; `paused` loads it and stops at its first picture (the other pane plays).
    void PlayFile(CatalogueEntry* entry, const QString& path, bool paused = false);
    // Pauses what plays; nothing else.
    void PauseIfPlaying();
    // Ends playback when there is no playable file; `reason` is shown in the video area.
    void ShowNoFile(const QString& reason = {});
    // What the stop button does: playback ends, the file stays loaded, play and full screen stay at hand.
    void Stop();
    void EnableControls(bool on);
    void ShowRate(float rate);
    void ShowTime();
    void FillTitleList();
    void ShowTitleProperties(int title);
    void PlayNextSelected();
    // The scene page's position request.
    void OnPositionRequest(PositionRequest& request);
    // Switches "play all" on or off as the check box does.
    void SetPlayAll(bool on);
    // The player was made anew: it draws into the video area again, and nothing plays.
    void OnContextsCreated();
    // The timers' work, also called by tests.
    void PollPlayer();
    void ApplyVolume();
    void StopTimers();
    void StartPolling();

    // Lays the controls out for the host's client size; `barTop` is the slider row's offset from the
    // bottom (45 in the page, 46 in the full-screen window).
    void LayoutControls(int width, int height, int barTop);
    // The width of the time label: the widest time it shows.
    int TimeLabelWidth() const;

    // The entry the titles' properties are shown for.
    std::function<CatalogueEntry*()> m_CurrentEntry;
    // Shows the playing file (the status bar in the page, a label in the full-screen window).
    std::function<void(const QString&)> m_ShowPath;
    // Opens the full-screen window (page only).
    std::function<void()> m_OpenFullScreen;

    VlcContext& Context() const { return m_Context; }
    const QString& Path() const { return m_Path; }
    qint64 Duration() const { return m_Duration; }
    bool PlayAll() const { return m_PlayAll; }

    VlcVideoWidget* m_Video = nullptr;
    PlayerSlider* m_Position = nullptr;
    PlayerSlider* m_Volume = nullptr;
    PlayerButton* m_PlayPause = nullptr;
    PlayerButton* m_Stop = nullptr;
    PlayerButton* m_MuteBox = nullptr;
    PlayerButton* m_FullScreen = nullptr;
    PlayerButton* m_Snapshot = nullptr;
    PlayerButton* m_RateUp = nullptr;
    PlayerButton* m_RateDown = nullptr;
    PlayerButton* m_NextFrame = nullptr;
    PlayerButton* m_PlayAllBox = nullptr;
    QLabel* m_Time = nullptr;
    QLabel* m_Rate = nullptr;
    QComboBox* m_Titles = nullptr;

private:
    void CreateControls(QWidget* host);
    void ConnectControls();
    void SetPlayingLook(bool playing);
    void OnPlayPause();
    // The user played, paused, stopped or moved this player: it is the one that plays from now on.
    void MarkUsed();
    void OnMute(bool muted);
    void OnVolume(int position);
    void OnPosition(int position);
    void OnTitle(int index);
    void OnSnapshot();
    void ReadDuration(CatalogueEntry* entry);
    void PollTitles(int state);

    PlayerServices m_Services;
    VlcContext& m_Context;
    bool m_FullScreenVariant;
    QWidget* m_Host;
    QTimer m_PollTimer;
    QTimer m_VolumeTimer;
    int m_VolumeTries = 0;
    bool m_TitlesPending = true;
    QString m_Path;
    qint64 m_Duration = 0;
    qint64 m_CurrentTime = 0;
    qint64 m_PlayerLength = 0;
    bool m_PlayAll = false;
    MarkedRowCursor m_Cursor;
};
