#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <string>
#include <vector>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 that runs in the test's own thread: it is served whenever
// the client under test waits in its event loop.
class HttpTestServer {
 public:
  HttpTestServer();

  // Every request is answered with these bytes (status line, headers and body), after which
  // the server closes the connection.
  void Answer(QByteArray rawAnswer);
  // Requests are read and never answered.
  void StaySilent();
  // Requests are answered with a 200 header and a body that never ends.
  void StreamEndlessly();
  // Sends rawAnswer to the clients left waiting by StaySilent, then closes their connections.
  void AnswerWaitingClients(const QByteArray& rawAnswer);

  // "http://127.0.0.1:<port>"
  std::string Root() const;
  // The head (request line and headers) of each request received, in order.
  const std::vector<QByteArray>& RequestHeads() const { return requestHeads_; }
  int OpenConnections() const { return openConnections_; }

  static QByteArray Ok(const QByteArray& body);
  static QByteArray WithStatus(const QByteArray& statusLine, const QByteArray& extraHeaders,
                               const QByteArray& body);

 private:
  enum class Mode { Answer, Silent, Endless };
  void OnNewConnection();
  void OnRequestHead(QTcpSocket& socket);
  void WriteMoreEndlessBody(QTcpSocket& socket);

  QTcpServer server_;
  Mode mode_ = Mode::Silent;
  QByteArray answer_;
  std::vector<QByteArray> requestHeads_;
  std::vector<QTcpSocket*> waitingClients_;
  int openConnections_ = 0;
};
