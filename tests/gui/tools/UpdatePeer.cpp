// Stands in for the update program in the tests: connects to the socket named by its first argument,
// takes the start record and then does what LUMIKAT_UPDATE_PEER lists, separated by ';':
//   record=FILE   write the start record's data to FILE
//   delete=self   ask for this program's own file to be deleted
//   delete=PATH   ask for PATH to be deleted
//   close         ask the program to close
//   litter        leave a file in the working folder
//   leave         end at once
// It then waits until the program drops the connection (at most ten seconds).
#include "core/tools/UpdateMessage.h"
#include "core/tools/UpdateMessageReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = 10000;

std::optional<UpdateMessage> ReadMessage(QLocalSocket& socket, UpdateMessageReader& reader)
{
    while (true) {
        if (std::optional<UpdateMessage> message = reader.Next())
            return message;
        if (!socket.waitForReadyRead(kWaitMs))
            return std::nullopt;
        reader.Append(socket.readAll());
    }
}

void Send(QLocalSocket& socket, quint32 identifier, const QByteArray& data = {})
{
    socket.write(UpdateMessage{identifier, data}.Encode());
    socket.waitForBytesWritten(kWaitMs);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2)
        return 2;
    QLocalSocket socket;
    socket.connectToServer(app.arguments().at(1));
    if (!socket.waitForConnected(kWaitMs))
        return 3;
    UpdateMessageReader reader;
    const std::optional<UpdateMessage> record = ReadMessage(socket, reader);
    if (!record || record->m_Identifier != UpdateMessage::kStartRecord)
        return 4;
    const QStringList actions = qEnvironmentVariable("LUMIKAT_UPDATE_PEER").split(u';', Qt::SkipEmptyParts);
    for (const QString& action : actions) {
        const QString value = action.section(u'=', 1);
        if (action.startsWith(u"record="_s)) {
            QFile file(value);
            if (file.open(QIODevice::WriteOnly))
                file.write(record->m_Data);
        } else if (action == u"delete=self"_s) {
            Send(socket, UpdateMessage::kDeleteFile, UpdateMessage::PathData(app.applicationFilePath()));
        } else if (action.startsWith(u"delete="_s)) {
            Send(socket, UpdateMessage::kDeleteFile, UpdateMessage::PathData(value));
        } else if (action == u"close"_s) {
            Send(socket, UpdateMessage::kClose);
        } else if (action == u"litter"_s) {
            QFile file(u"setup.log"_s);
            if (file.open(QIODevice::WriteOnly))
                file.write("fertig\n");
        } else if (action == u"leave"_s) {
            return 0;
        }
    }
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(kWaitMs);
    return 0;
}
