#pragma once

#include "gui/kit/DockPane.h"

#include <QMediaPlayer>
#include <QString>

class DriveProvider;
class PlayerChoice;
class QAudioOutput;
class QFile;
class QLabel;
class QSlider;
class QToolButton;
class QVideoWidget;

// The pane "Medienwiedergabe (System)": plays the entry the list announces with the system's media
// framework, with a small transport row of its own, and answers the scene page's position requests.
// While hidden it loads nothing; shown again it plays the entry announced meanwhile. With the VLC
// pane beside it, `choice` decides which of the two plays; the other shows the entry paused.
class SystemPlayerPane : public DockPane
{
    Q_OBJECT

public:
    // `drives` resolves the entries' folders onto the drives that carry them now; may be null.
    // `choice` may be null: then the pane plays every entry.
    SystemPlayerPane(int id, const QString& caption, DriveProvider* drives, PlayerChoice* choice = nullptr,
                     QWidget* parent = nullptr);
    ~SystemPlayerPane() override;

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;

    // Null until the pane loads its first file.
    QMediaPlayer* Player() const { return m_Player; }
    // The file loaded now; empty when the pane plays nothing.
    const QString& LoadedPath() const { return m_LoadedPath; }
    // The line that says why nothing plays; empty while all is well.
    QString Message() const;

    QToolButton* PlayPauseButton() const { return m_PlayPause; }
    QToolButton* StopButton() const { return m_Stop; }
    QSlider* PositionSlider() const { return m_Position; }
    QLabel* TimeLabel() const { return m_Time; }

private:
    void CreateControls();
    void CreateLayout();
    void ConnectControls();
    // The media framework takes a moment to start, so the pane starts it with the first file.
    void CreatePlayer();
    void Seek(int position);
    void LoadCurrentEntry();
    void Close();
    void SetSource(const QString& path);
    void AnswerPositionRequest(PositionRequest* request);
    void ShowMessage(const QString& text);
    void OnError(QMediaPlayer::Error error);
    void OnStateChanged(QMediaPlayer::PlaybackState state);
    void OnDurationChanged(qint64 duration);
    void OnPositionChanged(qint64 position);
    void TogglePlay();
    // The user played, paused, stopped or moved the pane: it is the one that plays from now on.
    void MarkUsed();
    void UpdateTimeLabel();

    DriveProvider* m_Drives;
    PlayerChoice* m_Choice;
    QString m_LoadedPath;
    QMediaPlayer* m_Player = nullptr;
    QFile* m_SourceFile = nullptr; // what the player reads, for paths it cannot open itself
    QAudioOutput* m_Audio = nullptr;
    QWidget* m_Screen = nullptr;
    QVideoWidget* m_Video = nullptr;
    QToolButton* m_PlayPause = nullptr;
    QToolButton* m_Stop = nullptr;
    QSlider* m_Position = nullptr;
    QLabel* m_Time = nullptr;
    QLabel* m_Message = nullptr;
};
