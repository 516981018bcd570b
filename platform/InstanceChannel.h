#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

// The local socket through which a later start of the program hands the files it was given to
// the instance that runs, beside that instance's lock (see InstanceLock.h), in the user's
// private folder: only the user's own processes can reach it.
namespace platform {

// Where the instance for `name` listens: "<name>.socket" in InstancePrivateFolder(); "" when
// no folder is known.
std::string InstanceSocketPath(const std::string& name);

// The running instance's end. Make it only while this process holds the instance lock: a socket
// file left under the name is then a finished instance's, and is replaced. `onFiles` runs on
// this thread's event loop with each start's files, absolute paths in the order given.
class InstanceServer {
 public:
  using FilesHandler = std::function<void(const QStringList& files)>;

  InstanceServer(const std::string& name, FilesHandler onFiles);
  InstanceServer(const InstanceServer&) = delete;
  InstanceServer& operator=(const InstanceServer&) = delete;
  ~InstanceServer();

  bool Listening() const;

 private:
  void TakeConnections();

  std::unique_ptr<QLocalServer> server_;
  FilesHandler onFiles_;
};

// A later start's end: hands `files` (relative names are taken from our current folder) to the
// running instance, waiting up to `limit` for it to listen, since it may still be starting.
// False when no instance took them.
bool HandFilesToRunningInstance(const std::string& name, const QStringList& files,
                                std::chrono::milliseconds limit);

}  // namespace platform
