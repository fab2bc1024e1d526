#pragma once

#include "core/tools/UpdateRequestCheck.h"
#include "core/tools/UpdateStartRecord.h"

#include <QLocalServer>
#include <QObject>
#include <QTimer>

class QLocalSocket;

// The link to the update program. Starting it copies the update program into a fresh folder of its
// own, starts that copy with the name of this program's local socket as its argument and, once the
// copy has connected, hands it the start record. Afterwards the copy may ask the program to close or
// to delete the copy. Requests are taken only from the started process (told by the kernel's peer
// credentials), and a delete request only for the copy itself.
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

Q_SIGNALS:
    // The update program asked the program to close.
    void CloseRequested();
    // The copy of the update program and its folder are gone (or given up on after the tries).
    void UpdateFileDeleted(bool deleted);
    // A request was refused; the connection that sent it is dropped.
    void RequestRefused();

private:
    bool Listen();
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    void Handle(QLocalSocket* socket, const UpdateMessage& message);
    void TryDelete();

    QLocalServer m_Server;
    UpdateRequestCheck m_Check;
    QByteArray m_Record;
    QTimer m_DeleteTimer;
    int m_DeleteTries = 0;
};
