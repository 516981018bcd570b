#include "platform/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <thread>

extern char** environ;

namespace platform {

Pipe CreatePipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
  return Pipe{UniqueFd(fds[0]), UniqueFd(fds[1])};
}

std::vector<std::string> SplitConsoleArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  const std::size_t n = text.size();
  for (;;) {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == n) break;

    std::string argument;
    bool inQuotes = false;
    while (i < n && (inQuotes || (text[i] != ' ' && text[i] != '\t'))) {
      if (text[i] == '\\') {
        std::size_t backslashes = 0;
        while (i < n && text[i] == '\\') {
          ++backslashes;
          ++i;
        }
        if (i < n && text[i] == '"') {
          argument.append(backslashes / 2, '\\');
          if (backslashes % 2 == 1) {
            argument += '"';
            ++i;
          }
          // With an even count the quote is left for the next turn, which toggles grouping.
        } else {
          argument.append(backslashes, '\\');
        }
      } else if (text[i] == '"') {
        inQuotes = !inQuotes;
        ++i;
      } else {
        argument += text[i];
        ++i;
      }
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

std::string EscapeInsideQuotes(std::string_view argument) {
  std::string escaped;
  escaped.reserve(argument.size() + 8);
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
    } else if (c == '"') {
      // The backslashes before a quote are doubled, and one more makes the quote literal.
      escaped.append(backslashes * 2 + 1, '\\');
      backslashes = 0;
    } else {
      escaped.append(backslashes, '\\');
      backslashes = 0;
    }
    if (c != '\\') escaped += c;
  }
  // Backslashes at the end stand before the closing quote, so they are doubled too.
  escaped.append(backslashes * 2, '\\');
  return escaped;
}

namespace {

// posix_spawn's attribute and file-action objects, destroyed on every path.
struct SpawnSetup {
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  bool attributesReady = false;
  bool actionsReady = false;
  ~SpawnSetup() {
    if (actionsReady) posix_spawn_file_actions_destroy(&actions);
    if (attributesReady) posix_spawnattr_destroy(&attributes);
  }
};

void Check(int error, const char* what) {
  if (error != 0) throw SpawnError(error, std::generic_category(), what);
}

std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  char folder[PATH_MAX];
  if (getcwd(folder, sizeof folder) == nullptr)
    throw SpawnError(errno, std::generic_category(), "getcwd");
  return std::string(folder) + "/" + path;
}

pid_t Spawn(const std::string& programPath, const std::vector<std::string>& arguments,
            const std::string& workingFolder, int outputFd) {
  // The child changes folder before it executes, so a relative path must not be read from there.
  const std::string executable = AbsolutePath(programPath);

  SpawnSetup setup;
  Check(posix_spawnattr_init(&setup.attributes), "posix_spawnattr_init");
  setup.attributesReady = true;
  Check(posix_spawn_file_actions_init(&setup.actions), "posix_spawn_file_actions_init");
  setup.actionsReady = true;

  // A signal we ignore or block (SIGPIPE, say) must not stay ignored or blocked in the child.
  sigset_t allSignals, noSignals;
  sigfillset(&allSignals);
  sigemptyset(&noSignals);
  Check(posix_spawnattr_setsigdefault(&setup.attributes, &allSignals), "setsigdefault");
  Check(posix_spawnattr_setsigmask(&setup.attributes, &noSignals), "setsigmask");
  Check(posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK),
        "setflags");

  // dup2 leaves the copies open across exec although the original closes on exec.
  Check(posix_spawn_file_actions_adddup2(&setup.actions, outputFd, STDOUT_FILENO), "adddup2");
  Check(posix_spawn_file_actions_adddup2(&setup.actions, outputFd, STDERR_FILENO), "adddup2");
  if (!workingFolder.empty())
    Check(posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.c_str()), "addchdir");

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  argv.push_back(const_cast<char*>(programPath.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // posix_spawn, not posix_spawnp: no search along PATH. It reports a failed chdir or exec as
  // its result, and reaps the child that failed.
  pid_t pid = -1;
  Check(posix_spawn(&pid, executable.c_str(), &setup.actions, &setup.attributes, argv.data(),
                    environ),
        "posix_spawn");
  return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& programPath,
                           const std::vector<std::string>& arguments,
                           const std::string& workingFolder, int outputFd)
    : pid_(Spawn(programPath, arguments, workingFolder, outputFd)) {}

ChildProcess::~ChildProcess() { Wait(); }

int ChildProcess::Wait() {
  {
    std::lock_guard lock(mutex_);
    if (reaped_) return status_;
  }
  // Wait for the end without reaping, so that Kill never meets a pid already given back.
  siginfo_t info{};
  while (waitid(P_PID, pid_, &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  std::lock_guard lock(mutex_);
  if (!reaped_) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = status;
    reaped_ = true;
  }
  return status_;
}

void ChildProcess::Kill() {
  std::lock_guard lock(mutex_);
  if (!reaped_) kill(pid_, SIGKILL);
}

void ReapInBackground(std::unique_ptr<ChildProcess> child) {
  try {
    // The thread owns the child from here on and nothing else touches it, so it may run on
    // after everyone else has gone.
    std::thread([owned = std::move(child)] { owned->Wait(); }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the child went down with the failed thread's state, and its
    // destructor has waited for it.
  }
}

}  // namespace platform
