#pragma once

#include "core/tools/ChildProcess.h"
#include "core/tools/UpdateRequestCheck.h"
#include "core/tools/UpdateStartRecord.h"

#include <memory>
#include <QLocalServer>
#include <QObject>
#include <QTimer>

class QLocalSocket;

// The link to the update program. Starting it copies the update program into a fresh folder of its
// own, starts that copy with the name of this program's local socket as its argument and, once the
// copy has connected, hands it the start record. Afterwards the copy may ask the program to close or
// to delete the copy. Requests are taken only from the started process while it runs (told by the
// kernel's peer credentials and the copy being this program's child, whose id nobody else can have
// before its end is collected), and a delete request only for the copy itself. When the copy ends,
// its folder is removed, whether it asked for that or not.
class UpdateLink : public QObject
{
    Q_OBJECT

public:
    enum class StartResult
    {
        Started,
        NoServer,    // the socket could not be opened
        NoProgram,   // no update program is set, or its file is missing
        CopyFailed,  // the copy could not be written
        StartFailed, // the copy could not be started (its file and folder are removed again)
    };

    explicit UpdateLink(QObject* parent = nullptr);
    ~UpdateLink() override;

    // The socket's full name, unique to this link; empty before the first start.
    QString ServerName() const;
    // `record` is sent as it is, with the folder of the copy filled in.
    StartResult Start(const QString& updateProgram, UpdateStartRecord record);
    // The copy started last; empty before.
    const QString& UpdateFile() const { return m_Check.UpdateFile(); }
    // The id of the copy while it runs; -1 before and after.
    qint64 ProcessId() const { return m_Process ? m_Process->ProcessId() : -1; }

Q_SIGNALS:
    // The update program asked the program to close.
    void CloseRequested();
    // The copy of the update program and its folder are gone (or given up on after the tries).
    void UpdateFileDeleted(bool deleted);
    // The started copy has ended; its folder is gone and nobody is taken as partner any more.
    void UpdateProgramEnded();
    // A request was refused; the connection that sent it is dropped.
    void RequestRefused();

private:
    bool Listen();
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    void Handle(QLocalSocket* socket, const UpdateMessage& message);
    void TryDelete();
    void OnProgramEnded();
    bool IsPartner(qint64 peer) const
    {
        return m_Process && m_Process->IsRunning() && m_Check.IsPartner(peer);
    }

    QLocalServer m_Server;
    std::unique_ptr<ChildProcess> m_Process;
    UpdateRequestCheck m_Check;
    QByteArray m_Record;
    QTimer m_DeleteTimer;
    int m_DeleteTries = 0;
};
