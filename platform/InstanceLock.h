#pragma once

#include <string>

namespace platform {

// Where the lock file for `name` lives: "<name>.lock" in $XDG_RUNTIME_DIR when set, else
// "<name>-<user id>.lock" in the temporary folder.
std::string InstanceLockPath(const std::string& name);

// A single-instance guard: an exclusive advisory lock (flock) on a file named after `name`,
// held for the life of the object. The kernel drops the lock when the process ends, so a
// crashed instance never blocks the next start.
class InstanceLock {
 public:
  explicit InstanceLock(const std::string& name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another process holds the lock, or the file cannot be opened.
  bool Acquired() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
