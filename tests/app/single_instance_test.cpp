// Starting the real program twice: the second start ends at once and silently.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Config.h"
#include "platform/InstanceLock.h"
#include "platform/Registry.h"

// `environ` is passed to posix_spawn so that each child sees the variables the fixture and the
// tests change with setenv.
extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A missing file gives an empty string, because a stream that failed to open yields an empty
// range.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A 127.0.0.1 port that nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
  // The address is zeroed, so its port is 0 and bind lets the kernel pick a free one; getsockname
  // reads back the number. After close nothing listens there, so any request to QUILLMOTION_SITE
  // fails at once.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return 9;  // the discard port: nothing listens there either on a test machine
  close(fd);
  return ntohs(address.sin_port);
}

// Whether process `pid` holds an flock on the file with inode `inode` (from /proc/locks).
bool HoldsFlock(pid_t pid, ino_t inode) {
  // A /proc/locks line looks like "1: FLOCK ADVISORY WRITE 1234 08:01:5678 0 EOF". The sixth field
  // is major:minor:inode, so rfind(':') takes the text after the last colon, here 5678.
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, owner, device;
    fields >> number >> kind >> mode >> access >> owner >> device;
    // Only flock entries of this pid count; POSIX locks on the same file are ignored.
    if (kind != "FLOCK" || owner != std::to_string(pid)) continue;
    const std::string::size_type colon = device.rfind(':');
    if (colon != std::string::npos && std::stoull(device.substr(colon + 1)) == inode) return true;
  }
  return false;
}

// Each test gets a fresh 0700 folder that also serves as XDG_RUNTIME_DIR. `started_` lists
// children not yet reaped, and TearDown ends them.
class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qm-instance-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home_ = pattern;
    ASSERT_EQ(chmod(home_.c_str(), 0700), 0);
    program_ = std::string(std::getenv("QM_BUILD_BIN")) + "/quillmotion";
    ASSERT_TRUE(fs::exists(program_)) << program_;

    // The program's settings in the test's home: no welcome screen.
    setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home_.c_str(), 1);
    setenv("QUILLMOTION_SITE", ("http://127.0.0.1:" + std::to_string(ClosedPort())).c_str(), 1);
    platform::Registry registry;
    registry.SetRootKey(platform::RootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(std::string(config::kSettingsKey), true));
    registry.WriteInteger("APPWelcomeScreenDis", 1);
  }

  void TearDown() override {
    // Children still listed are killed and reaped, so no instance keeps holding the lock into the
    // next test. Children already reaped were removed by Forget, so they are not signalled or
    // waited for again.
    for (pid_t pid : started_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(home_, ignored);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "QUILLMOTION_SITE"})
      unsetenv(name);
  }

  // Starts the program with its output going to files named after `tag`.
  pid_t Start(const std::string& tag) {
    // Output files are truncated, so starting again with the same tag leaves only the new run's
    // text.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (home_ / (tag + ".out")).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (home_ / (tag + ".err")).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* argv[] = {program_.data(), nullptr};
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno; -1 makes the callers'
    // ASSERT_GT fail.
    if (error != 0) return -1;
    started_.push_back(pid);
    return pid;
  }

  // Waits up to `limit` for `pid` to end; its wait status, or -1 while it still runs.
  static int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    // Polls with WNOHANG every 20 ms. The caller must Forget a pid once it has been reaped. -1 is
    // also returned when waitpid fails.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(pid, &status, WNOHANG) == pid) return status;
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }

  void Forget(pid_t pid) { std::erase(started_, pid); }

  fs::path home_;
  std::string program_;
  std::vector<pid_t> started_;
};

TEST_F(SingleInstance, SecondStartEndsSilentlyWhileTheFirstRuns) {
  const pid_t first = Start("first");
  ASSERT_GT(first, 0);
  // The first instance holds the lock before it makes any window.
  const std::string lockPath = platform::InstanceLockPath(std::string(config::kMutexName));
  // With XDG_RUNTIME_DIR set to home_, the lock file is expected directly inside it.
  EXPECT_EQ(fs::path(lockPath).parent_path(), home_);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  bool locked = false;
  // The file existing is not enough: it can be there before the flock is taken, so /proc/locks
  // must also show the flock held by `first` on that inode.
  while (!locked && std::chrono::steady_clock::now() < deadline) {
    struct stat info {};
    locked = stat(lockPath.c_str(), &info) == 0 && HoldsFlock(first, info.st_ino);
    if (!locked) std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(locked) << "the first instance never took the lock";

  const pid_t second = Start("second");
  ASSERT_GT(second, 0);
  const int status = WaitFor(second, 30s);
  Forget(second);
  ASSERT_NE(status, -1) << "the second instance did not end";
  // WIFEXITED means it exited rather than being killed by a signal. Status 0 and two empty files
  // mean it ended silently.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadAll(home_ / "second.out"), "");
  EXPECT_EQ(ReadAll(home_ / "second.err"), "");

  // The first is undisturbed; once it has gone, the next start runs again.
  EXPECT_EQ(WaitFor(first, 500ms), -1)
      << "the first instance ended: " << ReadAll(home_ / "first.err");
  // SIGTERM, then a wait of up to 30 s whose result is not checked; `first` is forgotten either
  // way.
  kill(first, SIGTERM);
  WaitFor(first, 30s);
  Forget(first);

  const pid_t third = Start("third");
  ASSERT_GT(third, 0);
  // Still running after 1.5 s means the third start found the lock free and did not exit as a
  // second instance would.
  EXPECT_EQ(WaitFor(third, 1500ms), -1) << "a start after the first ended must run";
}

TEST(InstanceLock, HeldOnlyOnceAndFreedWithItsOwner) {
  char folder[] = "/tmp/qm-lock-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  setenv("XDG_RUNTIME_DIR", folder, 1);
  const std::string name = "Quillmotion 2.2.0";
  // The lock is the runtime folder plus the name plus ".lock", with its spaces kept, for example
  // "/tmp/qm-lock-AbC123/Quillmotion 2.2.0.lock".
  EXPECT_EQ(platform::InstanceLockPath(name), std::string(folder) + "/Quillmotion 2.2.0.lock");
  {
    platform::InstanceLock first(name);
    ASSERT_TRUE(first.Acquired());
    // flock locks taken through separate opens conflict even inside one process, so the second
    // lock fails here.
    platform::InstanceLock second(name);
    EXPECT_FALSE(second.Acquired());
  }
  {
    // `first` released the lock when its scope ended, so a new lock succeeds.
    platform::InstanceLock again(name);
    EXPECT_TRUE(again.Acquired());
  }
  unsetenv("XDG_RUNTIME_DIR");
  // Without a runtime folder the lock is per user in the shared temporary folder.
  const fs::path fallback = platform::InstanceLockPath(name);
  // temp_directory_path follows TMPDIR, else /tmp. The uid suffix makes the name per user, for uid
  // 1000 "Quillmotion 2.2.0-1000.lock".
  EXPECT_EQ(fallback.parent_path(), fs::temp_directory_path());
  EXPECT_EQ(fallback.filename().string(), name + "-" + std::to_string(getuid()) + ".lock");
  fs::remove_all(folder);
}

TEST(InstanceLock, LinkPlantedUnderItsNameIsNotFollowed) {
  char folder[] = "/tmp/qm-lock-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  setenv("XDG_RUNTIME_DIR", folder, 1);
  const std::string name = "Quillmotion 2.2.0";
  const fs::path target = fs::path(folder) / "elsewhere";
  // The link is planted at the lock's own path and points to a file that does not exist. Following
  // it would create `target`.
  fs::create_symlink(target, platform::InstanceLockPath(name));
  {
    platform::InstanceLock lock(name);
    EXPECT_FALSE(lock.Acquired());
  }
  // `target` being absent shows the lock did not open through the link.
  EXPECT_FALSE(fs::exists(target)) << "the link was followed";
  unsetenv("XDG_RUNTIME_DIR");
  fs::remove_all(folder);
}

}  // namespace
