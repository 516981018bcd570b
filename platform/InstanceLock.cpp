#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::string InstanceLockPath(const std::string& name) {
  std::string folder;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    folder = runtime;
  } else {
    std::error_code error;
    folder = std::filesystem::temp_directory_path(error).string();
    if (error) folder = "/tmp";
  }
  if (folder.back() != '/') folder += '/';
  return folder + name + ".lock";
}

InstanceLock::InstanceLock(const std::string& name) {
  // O_CLOEXEC: a converter started by this process must not inherit the descriptor, or the lock
  // would outlive the program while the child runs.
  const int fd = open(InstanceLockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return;
  }
  fd_ = fd;
}

InstanceLock::~InstanceLock() {
  // The file stays: removing it would let a third start lock a new file while a second one
  // still waits on the old inode.
  if (fd_ >= 0) close(fd_);
}

}  // namespace platform
