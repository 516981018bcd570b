/*
 * Serves scripted HTTP replies to the client under test on a loopback port picked by the system.
 * Each accepted socket gathers its bytes until the empty line that ends the request head, records
 * that head once, then acts on the current mode. Answer writes the stored bytes and closes, Silent
 * parks the socket in waitingClients_ until AnswerWaitingClients, and Endless writes a header and
 * then tops up the body on each bytesWritten. openConnections_ rises on accept and falls on
 * disconnect, which also drops the socket from the waiting list.
 */
#include "tests/update/HttpTestServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <stdexcept>

HttpTestServer::HttpTestServer() {
  // Port 0 lets the system choose a free port, which Root reads back; a constructor cannot report
  // failure, so it throws.
  if (!server_.listen(QHostAddress::LocalHost, 0))
    throw std::runtime_error("test server cannot listen: " + server_.errorString().toStdString());
  // server_ as context object removes the connection together with the server.
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { OnNewConnection(); });
}

void HttpTestServer::Answer(QByteArray rawAnswer) {
  mode_ = Mode::Answer;
  answer_ = std::move(rawAnswer);
}

void HttpTestServer::StaySilent() { mode_ = Mode::Silent; }

void HttpTestServer::StreamEndlessly() { mode_ = Mode::Endless; }

void HttpTestServer::AnswerWaitingClients(const QByteArray& rawAnswer) {
  for (QTcpSocket* socket : waitingClients_) {
    if (socket->state() != QAbstractSocket::ConnectedState) continue;
    socket->write(rawAnswer);
    socket->disconnectFromHost();
  }
  // Cleared afterwards, so a second call reaches no one already answered.
  waitingClients_.clear();
}

std::string HttpTestServer::Root() const {
  return "http://127.0.0.1:" + std::to_string(server_.serverPort());
}

QByteArray HttpTestServer::Ok(const QByteArray& body) {
  return WithStatus("HTTP/1.1 200 OK", "Content-Type: text/plain\r\n", body);
}

QByteArray HttpTestServer::WithStatus(const QByteArray& statusLine, const QByteArray& extraHeaders,
                                      const QByteArray& body) {
  // Content-Length comes from the body, e.g. Ok("2.3.0\r\n") gives 7; "Connection: close" matches
  // the server closing after each answer.
  return statusLine + "\r\n" + extraHeaders + "Content-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void HttpTestServer::OnNewConnection() {
  // One newConnection signal may stand for several sockets, so all pending ones are taken.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    ++openConnections_;
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
      --openConnections_;
      std::erase(waitingClients_, socket);
      // deleteLater because the socket is still inside its own signal; erasing first keeps
      // waitingClients_ free of dangling pointers.
      socket->deleteLater();
    });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      // Only the head matters; it ends with the first empty line.
      const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
      socket->setProperty("received", received);
      const qsizetype headEnd = received.indexOf("\r\n\r\n");
      // The "answered" flag lets later bytes, such as a request body, cause no second answer.
      if (headEnd >= 0 && !socket->property("answered").toBool()) {
        socket->setProperty("answered", true);
        // The stored head leaves out the closing blank line.
        requestHeads_.push_back(received.left(headEnd));
        OnRequestHead(*socket);
      }
    });
  }
}

void HttpTestServer::OnRequestHead(QTcpSocket& socket) {
  switch (mode_) {
    case Mode::Answer:
      socket.write(answer_);
      socket.disconnectFromHost();
      break;
    case Mode::Silent:
      waitingClients_.push_back(&socket);
      break;
    case Mode::Endless:
      // No Content-Length, so the body has no end the client could wait for.
      socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n");
      QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket,
                       [this, &socket] { WriteMoreEndlessBody(socket); });
      WriteMoreEndlessBody(socket);
      break;
  }
}

void HttpTestServer::WriteMoreEndlessBody(QTcpSocket& socket) {
  // Keeps a little queued at a time, so the stream lasts as long as the client reads.
  if (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 16 * 1024)
    socket.write(QByteArray(16 * 1024, '9'));
}
