#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/Files.h"

namespace platform {

namespace {

constexpr char kPrivateFolderName[] = "quillmotion";

// The folder the system makes for the user's sessions; it goes when the last one ends.
std::string UserRuntimeFolder() { return "/run/user/" + std::to_string(geteuid()); }

// The user's runtime folder, when it is a folder (no link) of ours that only we may enter.
bool UserRuntimeFolderIsPrivate() {
  UniqueFd folder(
      open(UserRuntimeFolder().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status;
  return folder.Get() >= 0 && fstat(folder.Get(), &status) == 0 && status.st_uid == geteuid() &&
         (status.st_mode & 077) == 0;
}

// The user's cache folder; only an absolute XDG_CACHE_HOME counts.
std::string CacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
    return cache;
  }
  const std::string home = HomeFolder();
  return home.empty() ? home : home + "/.cache";
}

// The private folder, created when missing and checked through its descriptor, so that what is
// checked is what is used: no link (O_NOFOLLOW), a folder, ours; too open is tightened to 0700.
UniqueFd OpenPrivateFolder(const std::string& path) {
  if (MakeFolders(FolderOf(path))) return {};
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return {};
  UniqueFd folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status;
  if (folder.Get() < 0 || fstat(folder.Get(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != geteuid()) {
    return {};
  }
  if ((status.st_mode & 077) != 0 && fchmod(folder.Get(), 0700) != 0) return {};
  return folder;
}

std::string LockFileName(const std::string& name) { return name + ".lock"; }

}  // namespace

std::string InstancePrivateFolder() {
  // XDG_RUNTIME_DIR is not asked: it differs between starts of one user (a desktop session, su,
  // a service, a sandbox), and each difference would give a second instance its own lock.
  if (UserRuntimeFolderIsPrivate()) return UserRuntimeFolder() + "/" + kPrivateFolderName;
  const std::string cache = CacheFolder();
  return cache.empty() ? cache : cache + "/" + kPrivateFolderName;
}

std::string InstanceLockPath(const std::string& name) {
  const std::string folder = InstancePrivateFolder();
  return folder.empty() ? folder : folder + "/" + LockFileName(name);
}

InstanceLock::InstanceLock(const std::string& name) {
  const std::string path = InstancePrivateFolder();
  if (path.empty()) return;
  const UniqueFd folder = OpenPrivateFolder(path);
  if (!folder.IsOpen()) return;
  // O_CLOEXEC: a converter started by this process must not inherit the descriptor, or the lock
  // would outlive the program while the child runs. O_NOFOLLOW and O_NONBLOCK: whatever else
  // stands under the name is refused, never followed or waited on. Read-only is enough for
  // flock, and opens a lock file that an earlier run under another user id left behind.
  UniqueFd file(openat(folder.Get(), LockFileName(name).c_str(),
                       O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
  struct stat status;
  if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) state_ = State::HeldByAnother;
    return;
  }
  // The file stays when the lock goes: removing it would let a third start lock a new file while
  // a second one still waits on the old inode.
  file_ = std::move(file);
  state_ = State::Held;
}

}  // namespace platform
