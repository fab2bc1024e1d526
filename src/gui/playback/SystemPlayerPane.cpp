#include "gui/playback/SystemPlayerPane.h"

#include "gui/playback/PlayerChoice.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/FileKinds.h"

#include <algorithm>
#include <limits>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kPlay = u"Wiedergabe"_s;
const QString kPause = u"Pause"_s;
const QString kStop = u"Stopp"_s;
const QString kPositionName = u"Position"_s;

// Debian's Qt 6.4 brings two media backends. Its default, GStreamer, needs the playbin element of
// gstreamer1.0-plugins-base and brings the program down when it is missing; the FFmpeg backend needs
// only the libraries Qt's multimedia package depends on. Qt reads the choice once, when the first
// media object is made; a choice made in the environment stays, and programs started later do not
// inherit ours.
QMediaPlayer* NewMediaPlayer(QObject* parent)
{
    const bool choose = !qEnvironmentVariableIsSet("QT_MEDIA_BACKEND");
    if (choose)
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    auto* player = new QMediaPlayer(parent);
    if (choose)
        qunsetenv("QT_MEDIA_BACKEND");
    return player;
}

QString ErrorText(QMediaPlayer::Error error)
{
    switch (error) {
    case QMediaPlayer::FormatError:
        return u"Das Format der Datei wird nicht unterstützt."_s;
    case QMediaPlayer::AccessDeniedError:
        return u"Kein Zugriff auf die Datei."_s;
    case QMediaPlayer::NetworkError:
        return u"Die Datei kann nicht gelesen werden."_s;
    default:
        return u"Die Datei kann nicht wiedergegeben werden."_s;
    }
}

// "m:ss", or "h:mm:ss" from an hour on.
QString TimeText(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    const QString minutesAndSeconds =
        u"%1:%2"_s.arg(seconds / 60 % 60, seconds >= 3600 ? 2 : 1, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    return seconds >= 3600 ? u"%1:%2"_s.arg(seconds / 3600).arg(minutesAndSeconds) : minutesAndSeconds;
}

} // namespace

SystemPlayerPane::SystemPlayerPane(int id, const QString& caption, DriveProvider* drives,
                                   PlayerChoice* choice, QWidget* parent)
    : DockPane(id, caption, parent), m_Drives(drives), m_Choice(choice)
{
    CreateControls();
    CreateLayout();
    ConnectControls();
    if (m_Choice) {
        connect(m_Choice, &PlayerChoice::Chosen, this, [this](PlayerChoice::Pane pane) {
            if (pane != PlayerChoice::Pane::System && m_Player &&
                m_Player->playbackState() == QMediaPlayer::PlayingState)
                m_Player->pause();
        });
    }
    // Shown (also as the front tab of a docking group), the pane plays the entry the list announced;
    // hidden, it lets go of its file and falls silent.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            LoadCurrentEntry();
        else
            Close();
    });
}

SystemPlayerPane::~SystemPlayerPane()
{
    Close();
}

void SystemPlayerPane::CreateControls()
{
    // Black until the first file plays in it.
    m_Screen = new QWidget;
    m_Screen->setAccessibleName(u"Video"_s);
    m_Screen->setMinimumSize(160, 90);
    QPalette black = m_Screen->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_Screen->setPalette(black);
    m_Screen->setAutoFillBackground(true);
    auto* screen = new QVBoxLayout(m_Screen);
    screen->setContentsMargins(0, 0, 0, 0);

    m_PlayPause = new QToolButton;
    m_PlayPause->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_PlayPause->setToolTip(kPlay);
    m_PlayPause->setAccessibleName(kPlay);
    m_Stop = new QToolButton;
    m_Stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    m_Stop->setToolTip(kStop);
    m_Stop->setAccessibleName(kStop);
    m_Position = new QSlider(Qt::Horizontal);
    m_Position->setAccessibleName(kPositionName);
    m_Position->setToolTip(kPositionName);
    m_Position->setRange(0, 0);
    m_Position->setSingleStep(1000);
    m_Position->setPageStep(10000);
    m_Time = new QLabel;
    m_Message = new QLabel;
    m_Message->setTextFormat(Qt::PlainText); // names files
    m_Message->setWordWrap(true);
    m_Message->setContentsMargins(4, 2, 4, 0);
    m_Message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_Message->hide();
    for (QToolButton* button : {m_PlayPause, m_Stop})
        button->setAutoRaise(true);
    UpdateTimeLabel();
}

void SystemPlayerPane::CreateLayout()
{
    auto* transport = new QHBoxLayout;
    transport->setContentsMargins(2, 0, 2, 0);
    transport->addWidget(m_PlayPause);
    transport->addWidget(m_Stop);
    transport->addWidget(m_Position, 1);
    transport->addWidget(m_Time);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(m_Screen, 1);
    layout->addWidget(m_Message);
    layout->addLayout(transport);
    setWidget(body);
}

void SystemPlayerPane::ConnectControls()
{
    connect(m_PlayPause, &QToolButton::clicked, this, [this] {
        MarkUsed();
        TogglePlay();
    });
    connect(m_Stop, &QToolButton::clicked, this, [this] {
        MarkUsed();
        if (m_Player)
            m_Player->stop();
    });
    connect(m_Position, &QSlider::sliderMoved, this, [this](int position) {
        MarkUsed();
        Seek(position);
    });
    // Keys and clicks on the groove move the slider without dragging it.
    connect(m_Position, &QSlider::actionTriggered, this, [this](int action) {
        MarkUsed();
        if (action != QAbstractSlider::SliderMove)
            Seek(m_Position->sliderPosition());
    });
}

void SystemPlayerPane::CreatePlayer()
{
    if (m_Player)
        return;
    m_Player = NewMediaPlayer(this);
    // Qt 6.4's FFmpeg backend brings the program down when it is given an audio output while no
    // audio device exists (no sound server); without a device the pane shows the picture only.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_Audio = new QAudioOutput(this);
        m_Player->setAudioOutput(m_Audio);
    }
    m_Video = new QVideoWidget(m_Screen);
    m_Video->setAspectRatioMode(Qt::KeepAspectRatio);
    m_Screen->layout()->addWidget(m_Video);
    m_Player->setVideoOutput(m_Video);
    connect(m_Player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error) { OnError(error); });
    connect(m_Player, &QMediaPlayer::playbackStateChanged, this, &SystemPlayerPane::OnStateChanged);
    connect(m_Player, &QMediaPlayer::durationChanged, this, &SystemPlayerPane::OnDurationChanged);
    connect(m_Player, &QMediaPlayer::positionChanged, this, &SystemPlayerPane::OnPositionChanged);
}

void SystemPlayerPane::Seek(int position)
{
    if (m_Player && !m_LoadedPath.isEmpty())
        m_Player->setPosition(position);
}

void SystemPlayerPane::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    DockPane::OnPaneMessage(message, args);
    switch (message) {
    case PaneMessage::ListeToDlg:
    case PaneMessage::ResetDlg:
        if (isVisible())
            LoadCurrentEntry();
        break;
    case PaneMessage::GetSetPosition:
        AnswerPositionRequest(static_cast<PositionRequest*>(args.request));
        break;
    default:
        break;
    }
}

void SystemPlayerPane::LoadCurrentEntry()
{
    CatalogueEntry* entry = CurrentEntry();
    const QString path = entry ? entry->GetFullPath(m_Drives) : QString();
    // The same file announced again plays on undisturbed.
    if (!path.isEmpty() && path == m_LoadedPath)
        return;
    Close();
    if (path.isEmpty()) {
        ShowMessage({});
        return;
    }
    const QFileInfo file(path);
    if (!file.exists()) {
        ShowMessage(u"Die Datei wurde nicht gefunden:\n"_s + path);
        return;
    }
    if (file.isDir()) {
        ShowMessage(u"Ein Ordner kann hier nicht wiedergegeben werden:\n"_s + path);
        return;
    }
    if (!file.isFile()) { // a FIFO or a device would never end
        ShowMessage(u"Die Datei kann nicht wiedergegeben werden.\n"_s +
                    FileKinds::NonRegularFileMessage(path));
        return;
    }
    if (file.size() == 0) {
        ShowMessage(u"Die Datei ist leer:\n"_s + path);
        return;
    }
    ShowMessage({});
    m_LoadedPath = path;
    CreatePlayer();
    SetSource(path);
    // Paused, the pane shows the entry's first picture.
    if (!m_Choice || m_Choice->Plays(PlayerChoice::Pane::System))
        m_Player->play();
    else
        m_Player->pause();
}

void SystemPlayerPane::MarkUsed()
{
    if (m_Choice)
        m_Choice->Used(PlayerChoice::Pane::System);
}

void SystemPlayerPane::SetSource(const QString& path)
{
    // Qt 6.4's FFmpeg backend hands the library the URL's percent-encoded path, which names no file
    // when the path holds letters beyond ASCII ("Überraschung.mp4"); such a file is given as an open
    // file instead.
    bool ascii = true;
    for (QChar letter : path)
        ascii = ascii && letter.unicode() < 0x80;
    if (ascii) {
        m_Player->setSource(QUrl::fromLocalFile(path));
        return;
    }
    m_SourceFile = new QFile(path, this);
    if (!m_SourceFile->open(QIODevice::ReadOnly)) {
        OnError(QMediaPlayer::AccessDeniedError);
        return;
    }
    m_Player->setSourceDevice(m_SourceFile, QUrl::fromLocalFile(path));
}

void SystemPlayerPane::Close()
{
    m_LoadedPath.clear();
    if (m_Player) {
        m_Player->stop();
        m_Player->setSource(QUrl());
    }
    delete m_SourceFile;
    m_SourceFile = nullptr;
    m_Position->setRange(0, 0);
    UpdateTimeLabel();
}

void SystemPlayerPane::AnswerPositionRequest(PositionRequest* request)
{
    if (!request || !isVisible() || m_LoadedPath.isEmpty())
        return;
    if (request->m_Mode == PositionRequest::getPosition)
        request->m_Position = m_Player->position();
    else if (request->m_Mode == PositionRequest::setPosition && request->m_Position >= 0)
        m_Player->setPosition(request->m_Position);
}

QString SystemPlayerPane::Message() const
{
    return m_Message->text();
}

void SystemPlayerPane::ShowMessage(const QString& text)
{
    m_Message->setText(text);
    m_Message->setVisible(!text.isEmpty());
}

void SystemPlayerPane::OnError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError || m_LoadedPath.isEmpty())
        return;
    ShowMessage(ErrorText(error) + u'\n' + m_LoadedPath);
    m_LoadedPath.clear();
    // The player reports the error from inside its own calls; it is stopped once they returned.
    QTimer::singleShot(0, this, [this] {
        if (m_LoadedPath.isEmpty())
            m_Player->stop();
    });
}

void SystemPlayerPane::OnStateChanged(QMediaPlayer::PlaybackState state)
{
    const bool playing = state == QMediaPlayer::PlayingState;
    const QString name = playing ? kPause : kPlay;
    m_PlayPause->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_PlayPause->setToolTip(name);
    m_PlayPause->setAccessibleName(name);
}

void SystemPlayerPane::TogglePlay()
{
    if (m_LoadedPath.isEmpty())
        return;
    if (m_Player->playbackState() == QMediaPlayer::PlayingState)
        m_Player->pause();
    else
        m_Player->play();
}

void SystemPlayerPane::OnDurationChanged(qint64 duration)
{
    m_Position->setRange(0, int(std::clamp<qint64>(duration, 0, std::numeric_limits<int>::max())));
    UpdateTimeLabel();
}

void SystemPlayerPane::OnPositionChanged(qint64 position)
{
    if (!m_Position->isSliderDown())
        m_Position->setValue(int(std::clamp<qint64>(position, 0, std::numeric_limits<int>::max())));
    UpdateTimeLabel();
}

void SystemPlayerPane::UpdateTimeLabel()
{
    const qint64 position = m_LoadedPath.isEmpty() ? 0 : m_Player->position();
    const qint64 duration = m_LoadedPath.isEmpty() ? 0 : m_Player->duration();
    m_Time->setText(TimeText(position) + u" / "_s + TimeText(duration));
}
