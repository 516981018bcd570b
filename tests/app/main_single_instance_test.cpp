// Starting the real program twice: the second start ends at once and silently.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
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
#include <utility>
#include <vector>

#include "core/Config.h"
#include "platform/InstanceLock.h"
#include "platform/Registry.h"
#include "platform/UniqueFd.h"
#include "tests/support/TestFiles.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A 127.0.0.1 port that nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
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
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, owner, device;
    fields >> number >> kind >> mode >> access >> owner >> device;
    if (kind != "FLOCK" || owner != std::to_string(pid)) continue;
    const std::string::size_type colon = device.rfind(':');
    if (colon != std::string::npos && std::stoull(device.substr(colon + 1)) == inode) return true;
  }
  return false;
}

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
    for (pid_t pid : started_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(home_, ignored);
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR", "QUILLMOTION_SITE"})
      unsetenv(name);
  }

  // Starts the program with its output going to files named after `tag`.
  pid_t Start(const std::string& tag) {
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
    if (error != 0) return -1;
    started_.push_back(pid);
    return pid;
  }

  // Waits up to `limit` for `pid` to end; its wait status, or -1 while it still runs.
  static int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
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
  EXPECT_EQ(fs::path(lockPath).parent_path(), home_);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  bool locked = false;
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
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadAll(home_ / "second.out"), "");
  EXPECT_EQ(ReadAll(home_ / "second.err"), "");

  // The first is undisturbed; once it has gone, the next start runs again.
  EXPECT_EQ(WaitFor(first, 500ms), -1)
      << "the first instance ended: " << ReadAll(home_ / "first.err");
  kill(first, SIGTERM);
  WaitFor(first, 30s);
  Forget(first);

  const pid_t third = Start("third");
  ASSERT_GT(third, 0);
  EXPECT_EQ(WaitFor(third, 1500ms), -1) << "a start after the first ended must run";
}

TEST_F(SingleInstance, NamePlantedInTheSharedTemporaryFolderDoesNotStopTheProgram) {
  // Without a runtime folder, where the lock once lived in the shared temporary folder under a
  // name anyone could guess.
  const fs::path shared = home_ / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  setenv("TMPDIR", shared.c_str(), 1);
  unsetenv("XDG_RUNTIME_DIR");
  setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
  const std::string name(config::kMutexName);
  fs::create_symlink(home_ / "nowhere", shared / (name + "-" + std::to_string(getuid()) + ".lock"));

  const pid_t first = Start("first");
  ASSERT_GT(first, 0);
  const fs::path lockPath = home_ / "cache" / "quillmotion" / (name + ".lock");
  EXPECT_EQ(platform::InstanceLockPath(name), lockPath.string());
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  bool locked = false;
  while (!locked && std::chrono::steady_clock::now() < deadline) {
    struct stat info {};
    locked = stat(lockPath.c_str(), &info) == 0 && HoldsFlock(first, info.st_ino);
    if (!locked && WaitFor(first, 20ms) != -1) {
      Forget(first);
      FAIL() << "the program ended: " << ReadAll(home_ / "first.err");
    }
  }
  EXPECT_TRUE(locked) << "the program never took the lock in its private folder";
  EXPECT_FALSE(fs::exists(home_ / "nowhere"));
}

// The instance lock's folder and file, with the environment of each case; the variables it
// reads are restored afterwards.
class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* variable : kVariables) {
      if (const char* value = std::getenv(variable)) saved_.emplace_back(variable, value);
    }
    unsetenv("XDG_RUNTIME_DIR");
    setenv("XDG_CACHE_HOME", Cache().c_str(), 1);
  }
  void TearDown() override {
    for (const char* variable : kVariables) unsetenv(variable);
    for (const auto& [variable, value] : saved_) setenv(variable.c_str(), value.c_str(), 1);
  }

  fs::path Cache() const { return scratch_.Path() / "cache"; }
  fs::path Private() const { return Cache() / "quillmotion"; }

  static constexpr const char* kVariables[] = {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR"};
  static inline const std::string kName = "Quillmotion 2.2.0";
  ScratchFolder scratch_{"qm-lock"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

// $XDG_RUNTIME_DIR only when it is ours and no one else may write it; else the private folder,
// created 0700. Wherever it lives, the lock is held once and freed with its owner.
TEST_F(InstanceLockTest, LivesInAPrivateFolderAndIsHeldOnce) {
  const fs::path runtime = scratch_.Path() / "runtime";
  const struct {
    const char* what;
    fs::perms mode;  // of the runtime folder; none: XDG_RUNTIME_DIR unset
    bool otherOwner;
    bool usesRuntime;
  } cases[] = {
      {"private runtime folder", fs::perms(0700), false, true},
      {"no runtime folder", fs::perms::none, false, false},
      {"runtime folder others may write", fs::perms(0777), false, false},
      {"runtime folder of another user", fs::perms(0700), true, false},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    if (entry.otherOwner && geteuid() != 0) continue;  // only root can give a folder away
    fs::remove_all(runtime);
    fs::remove_all(Cache());
    unsetenv("XDG_RUNTIME_DIR");
    if (entry.mode != fs::perms::none) {
      fs::create_directory(runtime);
      fs::permissions(runtime, entry.mode);
      if (entry.otherOwner) {
        ASSERT_EQ(chown(runtime.c_str(), 65534, 65534), 0);
      }
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    const fs::path expected = (entry.usesRuntime ? runtime : Private()) / (kName + ".lock");
    EXPECT_EQ(platform::InstanceLockPath(kName), expected.string());
    {
      const platform::InstanceLock first(kName);
      ASSERT_TRUE(first.Acquired());
      EXPECT_TRUE(fs::is_regular_file(expected));
      const platform::InstanceLock second(kName);
      EXPECT_FALSE(second.Acquired());
      EXPECT_TRUE(second.HeldByAnother());
    }
    const platform::InstanceLock again(kName);
    EXPECT_TRUE(again.Acquired());
    if (!entry.usesRuntime) {
      EXPECT_EQ(fs::status(Private()).permissions(), fs::perms(0700));
    }
  }
}

// The private folder is checked before use: ours but open to others is tightened; a link, a
// folder of another user or a file in its place is not used, and the program then starts
// without the guarantee instead of not at all.
TEST_F(InstanceLockTest, PrivateFolderIsCheckedBeforeUse) {
  const fs::path elsewhere = scratch_.Path() / "elsewhere";
  const struct {
    const char* what;
    void (*make)(const fs::path& folder, const fs::path& elsewhere);
    bool rootOnly;
    bool used;
  } cases[] = {
      {"ours, open to others",
       [](const fs::path& folder, const fs::path&) {
         fs::create_directories(folder);
         fs::permissions(folder, fs::perms(0755));
       },
       false, true},
      {"a link to a folder of ours",
       [](const fs::path& folder, const fs::path& elsewhere) {
         fs::create_directories(elsewhere);
         fs::permissions(elsewhere, fs::perms(0700));
         fs::create_directories(folder.parent_path());
         fs::create_directory_symlink(elsewhere, folder);
       },
       false, false},
      {"a folder of another user",
       [](const fs::path& folder, const fs::path&) {
         fs::create_directories(folder);
         fs::permissions(folder, fs::perms(0777));
         ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
       },
       true, false},
      {"a file", [](const fs::path& folder, const fs::path&) { WriteText(folder, "x"); }, false,
       false},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    if (entry.rootOnly && geteuid() != 0) continue;  // only root can give a folder away
    fs::remove_all(Cache());
    fs::remove_all(elsewhere);
    entry.make(Private(), elsewhere);
    const auto before = fs::symlink_status(Private());

    const platform::InstanceLock lock(kName);
    EXPECT_EQ(lock.Acquired(), entry.used);
    EXPECT_FALSE(lock.HeldByAnother()) << "an unusable folder must not stop the start";
    if (entry.used) {
      EXPECT_EQ(fs::status(Private()).permissions(), fs::perms(0700));
    } else {
      EXPECT_EQ(fs::symlink_status(Private()).type(), before.type());
      EXPECT_EQ(fs::symlink_status(Private()).permissions(), before.permissions());
      EXPECT_FALSE(fs::exists(Private() / (kName + ".lock")));
      EXPECT_FALSE(fs::exists(elsewhere / (kName + ".lock")));
    }
  }
}

// What another user may plant in the shared temporary folder under the name the lock once had
// there (a link, or a file they hold locked) no longer stops a start.
TEST_F(InstanceLockTest, NamePlantedInTheSharedTemporaryFolderStopsNothing) {
  const fs::path shared = scratch_.Path() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  setenv("TMPDIR", shared.c_str(), 1);
  const fs::path planted = shared / (kName + "-" + std::to_string(getuid()) + ".lock");
  const fs::path target = scratch_.Path() / "target";

  fs::create_symlink(target, planted);
  {
    const platform::InstanceLock lock(kName);
    EXPECT_TRUE(lock.Acquired());
  }
  EXPECT_FALSE(fs::exists(target)) << "the planted link was followed";

  fs::remove(planted);
  WriteText(planted, "");
  const platform::UniqueFd held(open(planted.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(flock(held.Get(), LOCK_EX | LOCK_NB), 0);
  const platform::InstanceLock lock(kName);
  EXPECT_TRUE(lock.Acquired());
}

// In our own folder too, whatever stands under the lock's name is never followed.
TEST_F(InstanceLockTest, LinkUnderItsNameIsNotFollowed) {
  fs::create_directories(Private());
  const fs::path target = scratch_.Path() / "elsewhere";
  fs::create_symlink(target, Private() / (kName + ".lock"));
  const platform::InstanceLock lock(kName);
  EXPECT_FALSE(lock.Acquired());
  EXPECT_FALSE(lock.HeldByAnother());
  EXPECT_FALSE(fs::exists(target)) << "the link was followed";
}

}  // namespace
