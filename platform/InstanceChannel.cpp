#include "platform/InstanceChannel.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include "platform/InstanceLock.h"

namespace platform {

namespace {

// Each file's path as the system's bytes, followed by a zero byte, which no path holds.
QByteArray Message(const QStringList& files) {
  QByteArray message;
  for (const QString& file : files) {
    message += QFile::encodeName(QFileInfo(file).absoluteFilePath());
    message += '\0';
  }
  return message;
}

QStringList Files(const QByteArray& message) {
  QStringList files;
  for (const QByteArray& path : message.split('\0')) {
    if (!path.isEmpty()) files << QFile::decodeName(path);
  }
  return files;
}

}  // namespace

std::string InstanceSocketPath(const std::string& name) {
  const std::string folder = InstancePrivateFolder();
  return folder.empty() ? folder : folder + "/" + name + ".socket";
}

InstanceServer::InstanceServer(const std::string& name, FilesHandler onFiles)
    : server_(std::make_unique<QLocalServer>()), onFiles_(std::move(onFiles)) {
  const std::string path = InstanceSocketPath(name);
  if (path.empty()) return;
  const QString socketPath = QFile::decodeName(path.c_str());
  // The lock's holder alone gets here: no other instance listens on a socket left here.
  QLocalServer::removeServer(socketPath);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath)) return;  // later starts then end as they did without it
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                   [this] { TakeConnections(); });
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::Listening() const { return server_->isListening(); }

void InstanceServer::TakeConnections() {
  while (QLocalSocket* connection = server_->nextPendingConnection()) {
    // A start writes its whole message and closes: the message is complete at the close.
    auto message = std::make_shared<QByteArray>();
    QObject::connect(connection, &QLocalSocket::readyRead, connection,
                     [connection, message] { *message += connection->readAll(); });
    QObject::connect(connection, &QLocalSocket::disconnected, connection,
                     [this, connection, message] {
                       *message += connection->readAll();
                       connection->deleteLater();
                       const QStringList files = Files(*message);
                       if (!files.isEmpty() && onFiles_) onFiles_(files);
                     });
  }
}

bool HandFilesToRunningInstance(const std::string& name, const QStringList& files,
                                std::chrono::milliseconds limit) {
  const std::string path = InstanceSocketPath(name);
  if (path.empty()) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(QFile::decodeName(path.c_str()));
    if (socket.waitForConnected(static_cast<int>(limit.count()))) break;
    // Not listening yet: the running instance takes the lock before it makes its window.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QThread::msleep(50);
  }
  const QByteArray message = Message(files);
  if (socket.write(message) != message.size()) return false;
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(static_cast<int>(limit.count()))) return false;
  }
  socket.disconnectFromServer();
  return socket.state() == QLocalSocket::UnconnectedState ||
         socket.waitForDisconnected(static_cast<int>(limit.count()));
}

}  // namespace platform
