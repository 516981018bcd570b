#include "engine/VirtualConsole.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/Files.h"
#include "platform/Process.h"

namespace {

constexpr std::size_t kBlockSize = 255;
constexpr std::chrono::milliseconds kPauseAfterBlock{10};

ConsoleExit FromWaitStatus(int status) {
  ConsoleExit exit;
  if (WIFSIGNALED(status)) {
    exit.signalled = true;
    exit.signal = WTERMSIG(status);
  } else {
    exit.code = WEXITSTATUS(status);
  }
  return exit;
}

}  // namespace

ConsoleExit TVirtualConsole::Run(const std::string& programPath, const std::string& arguments) {
  programPath_ = programPath;
  arguments_ = arguments;

  // Without its pipe or its wake-up signal the child cannot be run as promised either.
  platform::Pipe pipe;
  try {
    pipe = platform::CreatePipe();
  } catch (const std::system_error&) {
    throw ConsoleStartError();
  }
  platform::UniqueFd wake(eventfd(0, EFD_CLOEXEC));
  if (!wake.IsOpen()) throw ConsoleStartError();

  {
    std::lock_guard lock(cancelMutex_);
    if (cancelled_) return ConsoleExit{true, 0, SIGKILL};
  }

  // The child works in the program's own folder.
  std::unique_ptr<platform::ChildProcess> child;
  try {
    child = std::make_unique<platform::ChildProcess>(
        programPath, platform::SplitConsoleArguments(arguments), platform::FolderOf(programPath),
        pipe.writeEnd.Get());
  } catch (const platform::SpawnError&) {
    throw ConsoleStartError();  // the pipe closes on the way out
  }
  // Only the child (and what it starts) may hold the write end, or reading would never end.
  pipe.writeEnd.Reset();

  // Published until the child is reaped, so Cancel can also end a child that has closed its
  // output but keeps running.
  struct Unpublish {
    TVirtualConsole& console;
    ~Unpublish() {
      std::lock_guard lock(console.cancelMutex_);
      console.child_ = nullptr;
      console.wakeFd_ = -1;
    }
  };
  {
    std::lock_guard lock(cancelMutex_);
    child_ = child.get();
    wakeFd_ = wake.Get();
    if (cancelled_) SignalCancel();
  }
  Unpublish unpublish{*this};
  try {
    ReadOutput(pipe.readEnd.Get(), wake.Get());
  } catch (...) {
    // Nobody waits for a child that may neither write nor end: with our end closed it dies at
    // its next write (at the latest when this thread ends), and a thread of its own reaps it.
    // It is no longer Cancel's to kill; platform::KillStartedChildren still reaches it.
    pipe.readEnd.Reset();
    {
      std::lock_guard lock(cancelMutex_);
      child_ = nullptr;
    }
    platform::ReapInBackground(std::move(child));
    throw;
  }
  return FromWaitStatus(child->Wait());
}

void TVirtualConsole::ReadOutput(int outputFd, int wakeFd) {
  char buffer[kBlockSize + 1];
  for (;;) {
    pollfd waitFor[2] = {{outputFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    if (poll(waitFor, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;  // poll cannot fail on two valid descriptors; stop reading rather than spin
    }
    if (waitFor[1].revents != 0) return;  // cancelled

    const ssize_t count = read(outputFd, buffer, kBlockSize);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;  // every writer has closed the pipe, or the pipe broke

    buffer[count] = '\0';
    const std::string chunk(buffer);  // up to the block's first zero byte
    if (listener_) listener_(*this, chunk);
    std::this_thread::sleep_for(kPauseAfterBlock);
  }
}

void TVirtualConsole::Cancel() {
  std::lock_guard lock(cancelMutex_);
  cancelled_ = true;
  SignalCancel();
}

void TVirtualConsole::SignalCancel() {
  if (child_ != nullptr) child_->Kill();
  if (wakeFd_ >= 0) {
    const std::uint64_t one = 1;
    // The counter cannot overflow from single increments; a failed write leaves only the kill.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
  }
}
