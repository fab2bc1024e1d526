#pragma once

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// Serves one file over HTTP on 127.0.0.1 while the event loop runs, as a web service would serve a
// script: every GET is answered with the file, whatever its path and query.
class LocalHttpServer : public QTcpServer
{
public:
    explicit LocalHttpServer(const QString& file)
    {
        QFile source(file);
        if (source.open(QIODevice::ReadOnly))
            m_Body = source.readAll();
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // The address of the file, e.g. "http://127.0.0.1:40321/maps.js".
    QString Url(const QString& name) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(name);
    }

private:
    void Answer(QTcpSocket& socket)
    {
        // The request ends with an empty line; its contents do not matter.
        m_Request += socket.readAll();
        if (!m_Request.contains("\r\n\r\n"))
            return;
        m_Request.clear();
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/javascript\r\nContent-Length: " +
                     QByteArray::number(m_Body.size()) + "\r\nConnection: close\r\n\r\n" + m_Body);
        socket.disconnectFromHost();
    }

    QByteArray m_Body;
    QByteArray m_Request;
};
