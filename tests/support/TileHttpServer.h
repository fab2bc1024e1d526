#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A tile service on 127.0.0.1 while the event loop runs: every GET is answered with one 256 × 256
// PNG tile, whatever its path. It keeps the path and the User-Agent header of each request.
class TileHttpServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray m_Path;
        QByteArray m_UserAgent;
    };

    explicit TileHttpServer(const QColor& colour = QColor(170, 211, 223))
    {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(colour);
        QBuffer png(&m_Tile);
        png.open(QIODevice::WriteOnly);
        tile.save(&png, "PNG");
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // The tile address for Leaflet, e.g. "http://127.0.0.1:40321/karte/{z}/{x}/{y}.png".
    QString Address(const QString& folder) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2/{z}/{x}/{y}.png").arg(serverPort()).arg(folder);
    }

    const QList<Request>& Requests() const { return m_Requests; }

    // An address on this machine where nothing answers: a port that was free a moment ago.
    static QString Unreachable()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/karte/{z}/{x}/{y}.png").arg(port);
    }

private:
    void Answer(QTcpSocket& socket)
    {
        QByteArray& pending = m_Pending[&socket];
        pending += socket.readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> lines = pending.left(pending.indexOf("\r\n\r\n")).split('\n');
        m_Pending.remove(&socket);
        Request request;
        request.m_Path = lines.value(0).split(' ').value(1);
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                request.m_UserAgent = line.mid(qstrlen("user-agent:")).trimmed();
        }
        m_Requests.append(request);
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                     QByteArray::number(m_Tile.size()) + "\r\nConnection: close\r\n\r\n" + m_Tile);
        socket.disconnectFromHost();
    }

    QByteArray m_Tile;
    QHash<QTcpSocket*, QByteArray> m_Pending;
    QList<Request> m_Requests;
};
