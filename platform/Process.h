#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/UniqueFd.h"

// Child processes for the console runner: one pipe for a child's standard output and error,
// and the argument text of a console command line turned into an argument vector.
namespace platform {

// Both ends close on exec, so a child started by any thread inherits only what it is given.
struct Pipe {
  UniqueFd readEnd;
  UniqueFd writeEnd;
};
// Throws std::system_error when the system has no pipe to give.
Pipe CreatePipe();

// Splits argument text the way a console program's start-up code does: blanks and tabs
// separate arguments; double quotes group (and are dropped); 2n backslashes before a quote
// give n backslashes and the quote groups, 2n+1 give n and a literal quote; any other
// backslash is literal.
std::vector<std::string> SplitConsoleArguments(std::string_view text);

// The text to put between two double quotes so that SplitConsoleArguments gives back exactly
// `argument`, whatever bytes it holds. Text without a double quote and without a trailing
// backslash comes back unchanged.
std::string EscapeInsideQuotes(std::string_view argument);

// A child that could not be started; code() holds the reason (ENOENT, EACCES, ...).
struct SpawnError : std::system_error {
  using std::system_error::system_error;
};

// One started child. It is always reaped: by Wait, or else by the destructor, which waits for
// the child to end (close its pipe first so that a child blocked on output can end).
//
// A child never outlives us: the system kills it (SIGKILL) when the thread that started it
// ends, and so when the program ends in any way, a crash or SIGKILL included. Start a child
// on a thread that lives as long as the child should.
class ChildProcess {
 public:
  // Runs `programPath` exactly as given (a relative path is taken from our current folder)
  // with `arguments` after it, in `workingFolder` (empty: ours), its standard input ours,
  // its standard output and standard error `outputFd`, and every signal in its default state
  // and unblocked. Throws SpawnError when the program cannot be started.
  ChildProcess(const std::string& programPath, const std::vector<std::string>& arguments,
               const std::string& workingFolder, int outputFd);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Pid() const { return pid_; }
  // Blocks until the child has ended and reaps it; returns its wait status.
  int Wait();
  // Any thread: kills the child unless it has already been reaped (its pid may then belong to
  // another process, so it is never signalled after that).
  void Kill();

 private:
  const pid_t pid_;
  std::mutex mutex_;  // orders Kill against reaping
  bool reaped_ = false;
  int status_ = 0;
};

// Any thread: kills every ChildProcess of this program that has not been reaped yet, by its
// process id, and returns without waiting; their owners reap them. Processes started any
// other way, whatever their name, are never touched.
void KillStartedChildren();

// Hands `child` to a thread of its own that waits for it to end and reaps it, so the caller
// goes on at once and no zombie stays behind. Without a thread to spare, waits here instead.
void ReapInBackground(std::unique_ptr<ChildProcess> child);

}  // namespace platform
