#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {
class ChildProcess;
}

// How the child of a run ended.
struct ConsoleExit {
  bool signalled = false;  // ended by a signal (killed, crashed) rather than by exiting
  int code = 0;            // its exit code, when it exited
  int signal = 0;          // the signal that ended it, when signalled

  bool Succeeded() const { return !signalled && code == 0; }
};

// The error Run raises when the child cannot be started.
struct ConsoleStartError : std::runtime_error {
  ConsoleStartError() : std::runtime_error("Could not execute command line!") {}
};

// Runs one console program and hands everything it writes to standard output and standard
// error, as it arrives, to a listener on the calling thread.
class TVirtualConsole {
 public:
  using Listener = std::function<void(TVirtualConsole&, const std::string& chunk)>;

  TVirtualConsole() = default;
  TVirtualConsole(const TVirtualConsole&) = delete;
  TVirtualConsole& operator=(const TVirtualConsole&) = delete;

  void SetOutputListener(Listener listener) { listener_ = std::move(listener); }

  // Runs `programPath` (exactly that file; never a prefix of it cut at a blank) with
  // `arguments` split as a console program's start-up code splits them, in the program's own
  // folder. Each read of at most 255 bytes becomes one chunk, cut at its first zero byte, and
  // is followed by a 10 ms pause. Returns how the child ended, once every holder of the output
  // pipe has closed it and the child has ended. Throws ConsoleStartError, before any listener
  // call, when the child cannot be started. An error from the listener leaves Run at once with
  // our end of the pipe closed, without waiting for the child: it is reaped in the background
  // whenever it ends (with its output gone, at its next write).
  ConsoleExit Run(const std::string& programPath, const std::string& arguments);

  // Any thread: ends the current Run (or makes the next one start nothing). The child is killed
  // and reading stops at once, even while a process the child started still holds the pipe.
  // Run then returns normally, reporting the kill (a run that started nothing reports SIGKILL
  // too).
  void Cancel();

  const std::string& ProgramPath() const { return programPath_; }
  const std::string& Arguments() const { return arguments_; }

 private:
  void ReadOutput(int outputFd, int wakeFd);
  void SignalCancel();  // with cancelMutex_ held

  std::string programPath_;
  std::string arguments_;
  Listener listener_;

  std::mutex cancelMutex_;  // guards the three below against Cancel from another thread
  bool cancelled_ = false;
  platform::ChildProcess* child_ = nullptr;
  int wakeFd_ = -1;
};
