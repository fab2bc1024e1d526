#include "gui/tools/UpdateLink.h"

#include "core/tools/UpdateMessageReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeleteTries = 100;
constexpr int kDeleteInterval = 100;

} // namespace

UpdateLink::UpdateLink(QObject* parent) : QObject(parent)
{
    // Only this user may connect; the process check below then picks the one process wanted.
    m_Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_Server, &QLocalServer::newConnection, this, &UpdateLink::OnNewConnection);
    m_DeleteTimer.setInterval(kDeleteInterval);
    connect(&m_DeleteTimer, &QTimer::timeout, this, &UpdateLink::TryDelete);
}

bool UpdateLink::Listen()
{
    if (m_Server.isListening())
        return true;
    // A name no other link has: the process id and a count within the process. A socket of that name
    // can only be left over from an ended process that had the same id.
    static int links = 0;
    const QString name = u"lumikat-update-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++links);
    QLocalServer::removeServer(name);
    return m_Server.listen(name);
}

UpdateLink::~UpdateLink() = default;

QString UpdateLink::ServerName() const
{
    return m_Server.isListening() ? m_Server.fullServerName() : QString();
}

UpdateLink::StartResult UpdateLink::Start(const QString& updateProgram, UpdateStartRecord record)
{
    if (updateProgram.isEmpty() || !QFileInfo(updateProgram).isFile())
        return StartResult::NoProgram;
    // The socket opens with the first update only: most runs of the program never need it.
    if (!Listen())
        return StartResult::NoServer;

    // A folder of its own with an unguessable name: nobody else can have put a file there.
    QTemporaryDir folder(QDir::tempPath() + u"/lumikat-update-XXXXXX"_s);
    if (!folder.isValid())
        return StartResult::CopyFailed;
    const QString copy = folder.filePath(QFileInfo(updateProgram).fileName());
    if (!QFile::copy(updateProgram, copy))
        return StartResult::CopyFailed;

    auto process = std::make_unique<ChildProcess>();
    if (!process->Start(copy, {ServerName()}, folder.path()))
        return StartResult::StartFailed; // the folder goes with `folder`

    folder.setAutoRemove(false);
    m_DeleteTimer.stop();
    m_Check = UpdateRequestCheck(process->ProcessId(), copy, QDir::tempPath());
    m_Process = std::move(process);
    connect(m_Process.get(), &ChildProcess::Ended, this, &UpdateLink::OnProgramEnded);
    record.m_Folder = folder.path() + u'/';
    m_Record = UpdateMessage{UpdateMessage::kStartRecord, record.ToBytes()}.Encode();
    return StartResult::Started;
}

void UpdateLink::OnNewConnection()
{
    while (QLocalSocket* socket = m_Server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const qint64 peer = UpdateRequestCheck::PeerProcessId(socket->socketDescriptor());
        // The start record goes to the started process only: it names this program's paths.
        if (m_Record.isEmpty() || !IsPartner(peer)) {
            Q_EMIT RequestRefused();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto reader = std::make_shared<UpdateMessageReader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            reader->Append(socket->readAll());
            while (socket->state() == QLocalSocket::ConnectedState) {
                const std::optional<UpdateMessage> message = reader->Next();
                if (!message)
                    break;
                Handle(socket, *message);
            }
            if (reader->IsBroken()) {
                Q_EMIT RequestRefused();
                socket->abort();
            }
        });
        socket->write(m_Record);
    }
}

void UpdateLink::Handle(QLocalSocket* socket, const UpdateMessage& message)
{
    const qint64 peer = UpdateRequestCheck::PeerProcessId(socket->socketDescriptor());
    switch (m_Check.Check(IsPartner(peer) ? peer : -1, message)) {
    case UpdateRequestCheck::Verdict::Refused:
        Q_EMIT RequestRefused();
        socket->abort();
        break;
    case UpdateRequestCheck::Verdict::Close:
        // After the request is answered: closing may ask the user first.
        QMetaObject::invokeMethod(this, &UpdateLink::CloseRequested, Qt::QueuedConnection);
        break;
    case UpdateRequestCheck::Verdict::DeleteFile:
        if (QFileInfo::exists(m_Check.UpdateFile()) && !m_DeleteTimer.isActive()) {
            m_DeleteTries = 0;
            TryDelete();
        }
        break;
    case UpdateRequestCheck::Verdict::Ignored:
        break;
    }
}

void UpdateLink::TryDelete()
{
    // The update program may still be running from its file: try again for a while.
    const bool deleted = QFile::remove(m_Check.UpdateFile()) || !QFileInfo::exists(m_Check.UpdateFile());
    if (!deleted && ++m_DeleteTries < kDeleteTries) {
        m_DeleteTimer.start();
        return;
    }
    m_DeleteTimer.stop();
    if (const QString folder = m_Check.FolderToRemove(); !folder.isEmpty())
        QDir().rmdir(folder);
    Q_EMIT UpdateFileDeleted(deleted);
}

void UpdateLink::OnProgramEnded()
{
    m_DeleteTimer.stop();
    // What the copy left in its folder goes too: the folder was made for it alone.
    if (const QString folder = m_Check.FolderToRemove(); !folder.isEmpty())
        QDir(folder).removeRecursively();
    else
        QFile::remove(m_Check.UpdateFile());
    // Nobody is taken as partner from now on: IsPartner asks whether the copy still runs.
    Q_EMIT UpdateProgramEnded();
}
