#include "platform/Process.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <set>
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

// Every signal blocked on this thread for the life of the object, then the old mask again.
class BlockAllSignals {
 public:
  BlockAllSignals() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous_);
  }
  BlockAllSignals(const BlockAllSignals&) = delete;
  BlockAllSignals& operator=(const BlockAllSignals&) = delete;
  ~BlockAllSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

// In the forked child: sends the reason of a failed start to the parent and ends with 127.
[[noreturn]] void FailInChild(int errorFd, int error) {
  // A short write leaves the parent reading end-of-file: it then takes the start for a success
  // and learns of the failure from the exit status.
  [[maybe_unused]] const ssize_t written = write(errorFd, &error, sizeof error);
  _exit(127);
}

// In the forked child: only async-signal-safe calls from here to exec. A failure sends errno
// through `errorFd` and ends the child with 127, unseen by anyone but the parent.
[[noreturn]] void ExecChild(pid_t parent, const char* executable, char* const* argv,
                            const char* workingFolder, int outputFd, int errorFd) {
  // Killed with the thread that started it, so that no converter outlives the program, even
  // one ended by SIGKILL or a crash. A parent gone before this call has no death left to tell
  // of: the child then ends here.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) FailInChild(errorFd, errno);
  if (getppid() != parent) _exit(127);

  // A signal we ignore or handle (SIGPIPE, say) must not stay so in the child; handlers would
  // be reset by exec, ignored signals would not. The mask, all blocked since before the fork,
  // is cleared last.
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal != SIGKILL && signal != SIGSTOP) sigaction(signal, &defaultAction, nullptr);
  }

  // dup2 leaves the copies open across exec although the original closes on exec; a
  // descriptor already in place only loses its close-on-exec mark.
  for (const int target : {STDOUT_FILENO, STDERR_FILENO}) {
    if (outputFd == target) {
      if (fcntl(target, F_SETFD, 0) != 0) FailInChild(errorFd, errno);
    } else if (dup2(outputFd, target) < 0) {
      FailInChild(errorFd, errno);
    }
  }
  if (workingFolder != nullptr && chdir(workingFolder) != 0) FailInChild(errorFd, errno);

  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(executable, argv, environ);
  FailInChild(errorFd, errno);
}

pid_t Spawn(const std::string& programPath, const std::vector<std::string>& arguments,
            const std::string& workingFolder, int outputFd) {
  // The child changes folder before it executes, so a relative path must not be read from there.
  const std::string executable = AbsolutePath(programPath);

  // Everything the child needs is made before the fork: it may not allocate.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  argv.push_back(const_cast<char*>(programPath.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The child reports a failed set-up or exec through this pipe; exec closes its end, so
  // end-of-file means the program runs.
  int errorFds[2];
  Check(pipe2(errorFds, O_CLOEXEC) != 0 ? errno : 0, "pipe2");
  UniqueFd errorRead(errorFds[0]);
  UniqueFd errorWrite(errorFds[1]);

  const pid_t parent = getpid();
  pid_t pid = -1;
  int forkError = 0;
  {
    // No handler of ours may run in the child before it has reset them all.
    const BlockAllSignals blocked;
    // fork, not posix_spawn: the parent-death signal can only be set in the child.
    pid = fork();
    if (pid == 0) {
      ExecChild(parent, executable.c_str(), argv.data(),
                workingFolder.empty() ? nullptr : workingFolder.c_str(), outputFd,
                errorWrite.Get());
    }
    if (pid < 0) forkError = errno;
  }
  Check(forkError, "fork");
  errorWrite.Reset();

  int childError = 0;
  ssize_t count;
  while ((count = read(errorRead.Get(), &childError, sizeof childError)) < 0 && errno == EINTR) {
  }
  if (count == sizeof childError) {
    // The child has ended with 127 or is about to: reap it before reporting.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    Check(childError, "exec");
  }
  return pid;
}

// Every child not yet reaped, for KillStartedChildren.
std::mutex registryMutex;
std::set<ChildProcess*>& LiveChildren() {
  static std::set<ChildProcess*> children;
  return children;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& programPath,
                           const std::vector<std::string>& arguments,
                           const std::string& workingFolder, int outputFd)
    : pid_(Spawn(programPath, arguments, workingFolder, outputFd)) {
  std::lock_guard lock(registryMutex);
  LiveChildren().insert(this);
}

ChildProcess::~ChildProcess() {
  Wait();
  std::lock_guard lock(registryMutex);
  LiveChildren().erase(this);
}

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

void KillStartedChildren() {
  std::lock_guard lock(registryMutex);
  for (ChildProcess* child : LiveChildren()) child->Kill();
}

}  // namespace platform
