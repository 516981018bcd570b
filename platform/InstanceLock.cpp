#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

std::string InstanceLockPath(const std::string& name) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    std::string folder = runtime;
    if (folder.back() != '/') folder += '/';
    return folder + name + ".lock";
  }
  // The temporary folder is shared by every user, while one instance is meant per user
  // session: the user's id in the name keeps another user's lock from stopping our start.
  std::error_code error;
  std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error || folder.empty()) folder = "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder + name + "-" + std::to_string(getuid()) + ".lock";
}

InstanceLock::InstanceLock(const std::string& name) {
  // O_CLOEXEC: a converter started by this process must not inherit the descriptor, or the lock
  // would outlive the program while the child runs.
  // O_NOFOLLOW: a link planted under the lock's name is refused rather than followed.
  const int fd =
      open(InstanceLockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
