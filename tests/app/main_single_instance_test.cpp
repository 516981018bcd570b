// Starting the real program twice: the second start hands its file to the first and ends at
// once, silently; the lock and the socket that make this per user.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "core/Config.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "platform/Process.h"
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

// The user's own runtime folder, when the system made one as it should be.
bool UserRuntimeFolderIsPrivate() {
  struct stat status {};
  const std::string folder = "/run/user/" + std::to_string(geteuid());
  return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 077) == 0;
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
    setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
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
  // Starts the program with `arguments` in `folder` (empty: ours), its output going to files
  // named after `tag`.
  pid_t Start(const std::string& tag, std::vector<std::string> arguments = {},
              const fs::path& folder = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (home_ / (tag + ".out")).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (home_ / (tag + ".err")).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{program_.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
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

// Whatever XDG_RUNTIME_DIR the second start sees, it meets the first one's lock.
TEST_F(SingleInstance, SecondStartEndsSilentlyWhileTheFirstRuns) {
  const pid_t first = Start("first");
  ASSERT_GT(first, 0);
  // The first instance holds the lock before it makes any window.
  const std::string lockPath = platform::InstanceLockPath(std::string(config::kMutexName));
  EXPECT_NE(fs::path(lockPath).parent_path().filename(), "") << lockPath;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  bool locked = false;
  while (!locked && std::chrono::steady_clock::now() < deadline) {
    struct stat info {};
    locked = stat(lockPath.c_str(), &info) == 0 && HoldsFlock(first, info.st_ino);
    if (!locked) std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(locked) << "the first instance never took the lock";

  const fs::path otherRuntime = home_ / "other-runtime";
  fs::create_directory(otherRuntime);
  fs::permissions(otherRuntime, fs::perms(0700));
  const struct {
    const char* what;
    const char* runtime;  // nullptr: unset
  } seconds[] = {{"the same XDG_RUNTIME_DIR", home_.c_str()},
                 {"no XDG_RUNTIME_DIR", nullptr},
                 {"another private XDG_RUNTIME_DIR", otherRuntime.c_str()}};
  for (const auto& c : seconds) {
    SCOPED_TRACE(c.what);
    if (c.runtime != nullptr) {
      setenv("XDG_RUNTIME_DIR", c.runtime, 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    const pid_t second = Start("second");
    ASSERT_GT(second, 0);
    const int status = WaitFor(second, 30s);
    Forget(second);
    ASSERT_NE(status, -1) << "the second instance did not end";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(home_ / "second.out"), "");
    EXPECT_EQ(ReadAll(home_ / "second.err"), "");
  }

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

// A later start hands the file it was given to the running instance, as an absolute path, and
// ends at once with status 0 and without a word; one without a file hands nothing over. The
// test plays the running instance: it holds the lock and listens, in one case only from a moment
// after the later start.
TEST_F(SingleInstance, LaterStartHandsItsFileToTheRunningInstance) {
  const std::string name(config::kMutexName);
  const platform::InstanceLock running(name);
  ASSERT_TRUE(running.Acquired());
  const fs::path videos = home_ / "my videos";
  fs::create_directory(videos);

  const struct {
    const char* what;
    std::vector<std::string> arguments;
    bool listeningLate;
    QStringList handed;
  } cases[] = {
      {"a file",
       {"clip one.flv"},
       false,
       {QString::fromStdString((videos / "clip one.flv").string())}},
      {"a file while the instance starts", {"/elsewhere/b.mp4"}, true, {"/elsewhere/b.mp4"}},
      {"no file", {}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList handed;
    std::optional<platform::InstanceServer> server;
    const auto listen = [&] {
      server.emplace(name, [&handed](const QStringList& files) { handed += files; });
      ASSERT_TRUE(server->Listening());
    };
    if (!c.listeningLate) listen();
    const pid_t later = Start("later", c.arguments, videos);
    ASSERT_GT(later, 0);
    if (c.listeningLate) {
      std::this_thread::sleep_for(300ms);
      listen();
    }

    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline &&
           (status == -1 || handed.size() < c.handed.size())) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (status == -1 && waitpid(later, &status, WNOHANG) != later) status = -1;
    }
    Forget(later);
    ASSERT_NE(status, -1) << "the later start did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadAll(home_ / "later.out"), "");
    EXPECT_EQ(ReadAll(home_ / "later.err"), "");
    // Whatever else came would have come with the close.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(handed, c.handed);
  }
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
  const fs::path lockPath = platform::InstanceLockPath(name);
  if (!UserRuntimeFolderIsPrivate()) {
    EXPECT_EQ(lockPath, home_ / "cache" / "quillmotion" / (name + ".lock"));
  }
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

// One place whatever XDG_RUNTIME_DIR says (unset, a private folder, one others may write, one
// of another user): the user's runtime folder when it is private, else the cache's private
// folder, created 0700. A lock taken under one setting is met under every other; it is freed
// with its owner.
TEST_F(InstanceLockTest, OnePlaceWhateverTheRuntimeVariable) {
  const fs::path runtime = scratch_.Path() / "runtime";
  const struct {
    const char* what;
    fs::perms mode;  // of the runtime folder; none: XDG_RUNTIME_DIR unset
    bool otherOwner;
  } cases[] = {
      {"no runtime folder", fs::perms::none, false},
      {"private runtime folder", fs::perms(0700), false},
      {"runtime folder others may write", fs::perms(0777), false},
      {"runtime folder of another user", fs::perms(0700), true},
  };
  const fs::path expected =
      (UserRuntimeFolderIsPrivate()
           ? fs::path("/run/user/" + std::to_string(geteuid())) / "quillmotion"
           : Private()) /
      (kName + ".lock");
  std::unique_ptr<platform::InstanceLock> held;
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    if (entry.otherOwner && geteuid() != 0) continue;  // only root can give a folder away
    fs::remove_all(runtime);
    unsetenv("XDG_RUNTIME_DIR");
    if (entry.mode != fs::perms::none) {
      fs::create_directory(runtime);
      fs::permissions(runtime, entry.mode);
      if (entry.otherOwner) {
        ASSERT_EQ(chown(runtime.c_str(), 65534, 65534), 0);
      }
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    EXPECT_EQ(platform::InstanceLockPath(kName), expected.string());
    if (!held) {
      held = std::make_unique<platform::InstanceLock>(kName);
      ASSERT_TRUE(held->Acquired());
      EXPECT_TRUE(fs::is_regular_file(expected));
      EXPECT_EQ(fs::status(expected.parent_path()).permissions(), fs::perms(0700));
      continue;
    }
    const platform::InstanceLock second(kName);
    EXPECT_FALSE(second.Acquired());
    EXPECT_TRUE(second.HeldByAnother());
  }
  held.reset();
  const platform::InstanceLock again(kName);
  EXPECT_TRUE(again.Acquired());
}

// The user's runtime folder /run/user/UID is used only when it is a folder of the user's own
// that no one else may enter. Tried in a mount namespace of its own, on a fresh /run, so the
// machine's own folder is neither needed nor touched: root only.
TEST_F(InstanceLockTest, UserRuntimeFolderOnlyWhenPrivate) {
  if (geteuid() != 0) GTEST_SKIP() << "a private /run needs root";
  const std::string uid = std::to_string(geteuid());
  const std::string userRuntime = "/run/user/" + uid;
  const std::string inRuntime = userRuntime + "/quillmotion/" + kName + ".lock";
  const std::string inCache = (Private() / (kName + ".lock")).string();
  const fs::path elsewhere = scratch_.Path() / "elsewhere";
  const struct {
    const char* what;
    const char* shell;  // makes /run/user/UID in the fresh /run
    bool used;
  } cases[] = {
      {"private", "mkdir -m 0700 /run/user/$U", true},
      {"missing", "true", false},
      {"open to others", "mkdir -m 0755 /run/user/$U", false},
      {"another user's", "mkdir -m 0700 /run/user/$U && chown 65534 /run/user/$U", false},
      {"a link to a private folder", "mkdir -m 0700 $E && ln -s $E /run/user/$U", false},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    fs::remove_all(elsewhere);
    platform::Pipe report = platform::CreatePipe();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Everything below stays in this child's own view of the mounts.
      if (unshare(CLONE_NEWNS) != 0 ||
          mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("qm-run", "/run", "tmpfs", 0, "mode=0755") != 0 || mkdir("/run/user", 0755) != 0)
        _exit(2);
      const std::string make = "U=" + uid + " E='" + elsewhere.string() + "'; " + entry.shell;
      if (std::system(make.c_str()) != 0) _exit(3);
      std::string seen;
      for (const char* runtime : {static_cast<const char*>(nullptr), userRuntime.c_str(), "/tmp"}) {
        if (runtime != nullptr) {
          setenv("XDG_RUNTIME_DIR", runtime, 1);
        } else {
          unsetenv("XDG_RUNTIME_DIR");
        }
        const platform::InstanceLock lock(kName);
        seen += platform::InstanceLockPath(kName) + (lock.Acquired() ? " held\n" : " not held\n");
      }
      const bool written = write(report.writeEnd.Get(), seen.data(), seen.size()) ==
                           static_cast<ssize_t>(seen.size());
      _exit(written ? 0 : 4);
    }
    report.writeEnd.Reset();
    std::string seen;
    char buffer[512];
    for (ssize_t count; (count = read(report.readEnd.Get(), buffer, sizeof buffer)) > 0;)
      seen.append(buffer, static_cast<std::size_t>(count));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no mount namespace here";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string line = (entry.used ? inRuntime : inCache) + " held\n";
    EXPECT_EQ(seen, line + line + line);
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
