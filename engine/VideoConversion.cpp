#include "engine/VideoConversion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/VirtualConsole.h"
#include "platform/Files.h"
#include "platform/ScopeGuard.h"

namespace {

// The worker that holds the program's one conversion slot.
std::mutex runningMutex;
const TVideoConversion* runningWorker = nullptr;

// No name could be taken for the output.
struct ReservationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The output's name, taken by creating it empty and exclusively: a file of that name that
// exists, or appears while the converter runs, is never the converter's to overwrite.
class OutputReservation {
 public:
  // Takes the first free name of the output's copies; throws ReservationError saying why none
  // could be taken.
  OutputReservation(const std::string& inputPath, std::uint8_t outputFormat) {
    constexpr unsigned kCopiesTried = 9999;
    for (unsigned copy = 1; copy <= kCopiesTried; ++copy) {
      const std::string path = ConversionOutputPath(inputPath, outputFormat, copy);
      // A link of that name, dangling or not, counts as taken too.
      std::error_code error;
      const platform::UniqueFd placeholder = platform::CreateNewFile(path, 0666, error);
      if (error == std::errc::file_exists) continue;
      if (error) throw ReservationError("cannot create " + path + ": " + error.message());
      // Just made by us, and nobody else knows the name yet.
      platform::ScopeGuard removePlaceholder([&path] { unlink(path.c_str()); });
      struct stat status {};
      if (fstat(placeholder.Get(), &status) != 0)
        throw ReservationError("cannot create " + path + ": " + std::strerror(errno));
      removePlaceholder.Dismiss();
      path_ = path;
      device_ = status.st_dev;
      inode_ = status.st_ino;
      return;
    }
    throw ReservationError("no free name for the converted file beside " + inputPath);
  }
  OutputReservation(const OutputReservation&) = delete;
  OutputReservation& operator=(const OutputReservation&) = delete;
  ~OutputReservation() {
    if (!kept_) RemoveIfUntouched();
  }

  const std::string& Path() const { return path_; }
  // The name now holds the result.
  void Keep() { kept_ = true; }

 private:
  // Removes the placeholder when it is still the empty file made here; anything else under
  // the name (a converter's output, a file put there since) stays.
  void RemoveIfUntouched() {
    struct stat status {};
    if (lstat(path_.c_str(), &status) != 0) return;  // gone already
    if (status.st_dev != device_ || status.st_ino != inode_ || status.st_size != 0) return;
    // Between the look and the removal only a rename onto the name could swap the file;
    // nothing here is waiting for that name, so the narrow window is accepted.
    unlink(path_.c_str());
  }

  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  bool kept_ = false;
};

// Why a converter that printed no error line failed.
std::string PlainReason(const ConsoleExit& exit) {
  if (exit.signalled)
    return "the converter stopped unexpectedly (signal " + std::to_string(exit.signal) + ")";
  if (exit.code != 0) return "the converter ended with exit code " + std::to_string(exit.code);
  return "the converter wrote no output";
}

}  // namespace

TVideoConversion::TVideoConversion(std::string converterPath)
    : converterPath_(std::move(converterPath)) {
  SetFreeOnTerminate(true);
}

TVideoConversion::~TVideoConversion() { LeaveRunningSlot(); }

void TVideoConversion::Start(const std::string& inputPath, const ConversionParams& params) {
  if (!platform::IsNonFolder(converterPath_))
    throw std::runtime_error("Missing some files. Please reinstall the application.");
  {
    std::lock_guard lock(runningMutex);
    if (busy_ || runningWorker != nullptr)
      throw std::runtime_error("An another video is being converted");
    if (!platform::IsNonFolder(inputPath)) throw std::runtime_error("Input Video do not exists");
    // Set here too, not only by the thread: a second Start before the thread runs is refused.
    runningWorker = this;
    busy_ = true;
  }

  inputPath_ = inputPath;
  {
    std::lock_guard lock(outputPathMutex_);
    outputPath_.clear();
  }
  params_ = params;
  Resume();
}

std::string TVideoConversion::OutputPath() const {
  std::lock_guard lock(outputPathMutex_);
  return outputPath_;
}

void TVideoConversion::LeaveRunningSlot() {
  std::lock_guard lock(runningMutex);
  if (runningWorker == this) runningWorker = nullptr;
}

void TVideoConversion::Execute() {
  // However the body ends (failure, an event handler's error, EndAll), the slot is free again.
  struct Leave {
    TVideoConversion& worker;
    ~Leave() { worker.LeaveRunningSlot(); }
  } leave{*this};
  for (;;) {
    if (Terminated() || !RunCycle()) return;
    Suspend();
  }
}

bool TVideoConversion::RunCycle() {
  lastChunk_.clear();
  outputLines_ = ConverterOutputLines();
  result_ = ConversionResult();
  {
    std::lock_guard lock(consoleMutex_);
    stopRequested_ = false;
  }
  busy_ = true;
  if (OnStart) Synchronize([this] { OnStart(*this); });

  std::optional<OutputReservation> output;
  ConsoleExit exit;
  std::string cannotBegin;
  try {
    output.emplace(inputPath_, params_.outputFormat);
  } catch (const ReservationError& error) {
    cannotBegin = error.what();
  }
  if (cannotBegin.empty()) {
    const std::string arguments = BuildConverterArguments(inputPath_, params_, output->Path());
    {
      std::lock_guard lock(outputPathMutex_);
      outputPath_ = output->Path();
    }
    TVirtualConsole console;
    console.SetOutputListener(
        [this](TVirtualConsole&, const std::string& chunk) { RelayOutput(chunk); });
    struct Unpublish {
      TVideoConversion& worker;
      ~Unpublish() {
        std::lock_guard lock(worker.consoleMutex_);
        worker.console_ = nullptr;
      }
    };
    {
      std::lock_guard lock(consoleMutex_);
      console_ = &console;
    }
    Unpublish unpublish{*this};
    // EndRequested or Stop may have come before the runner was there to cancel.
    if (Terminated() || StopRequested()) console.Cancel();
    // An event handler's error (or EndAll while the worker waits for one) ends the body from
    // here, and the placeholder goes with it: the converter, its output cut off, ends at its
    // next status line without having written the file.
    try {
      exit = console.Run(converterPath_, arguments);
    } catch (const ConsoleStartError& error) {
      cannotBegin = error.what();
    }
  }
  if (!cannotBegin.empty()) {
    // Busy stays set and the worker ends and frees itself; the placeholder goes first.
    output.reset();
    LeaveRunningSlot();
    if (OnFailure) Synchronize([this, &cannotBegin] { OnFailure(*this, cannotBegin); });
    return false;
  }
  // A run cut short by EndAll is no result: no event is delivered, and the placeholder goes.
  if (Terminated()) return false;

  result_.stopped = StopRequested();
  result_.succeeded = exit.Succeeded() && platform::IsPlainFileWithData(output->Path());
  result_.damagedPartsSkipped = outputLines_.SkippedDamagedData();
  if (result_.succeeded) {
    output->Keep();
    // The outcome of the deletion is not examined: either way the cycle is over. A stopped
    // conversion was not wanted, so its source stays whatever came of it.
    if (deleteSource && !result_.stopped) unlink(inputPath_.c_str());
  } else if (result_.stopped) {
    // Not a failure: the kill is the reason. Only the untouched placeholder goes; a converter
    // killed after naming its finished file leaves that file, which the owner can see there.
    output.reset();
  } else {
    result_.failureReason = outputLines_.LastErrorLine();
    if (result_.failureReason.empty()) result_.failureReason = PlainReason(exit);
    output.reset();
  }

  // The converter is gone: another worker may start as soon as the end is being told, so that
  // a handler which queues the end finds the slot free when it gets to it.
  LeaveRunningSlot();
  if (OnFinish) Synchronize([this] { OnFinish(*this); });
  busy_ = false;
  return true;
}

void TVideoConversion::RelayOutput(const std::string& chunk) {
  lastChunk_ = chunk;
  outputLines_.Feed(chunk);
  if (OnProgress) Synchronize([this] { OnProgress(*this, lastChunk_); });
}

bool TVideoConversion::StopRequested() {
  std::lock_guard lock(consoleMutex_);
  return stopRequested_;
}

void TVideoConversion::Stop() {
  if (!busy_) return;
  std::lock_guard lock(consoleMutex_);
  // The runner kills its own child by process id; a stop before the runner exists is seen by
  // the cycle when it publishes it.
  stopRequested_ = true;
  if (console_ != nullptr) console_->Cancel();
}

void TVideoConversion::EndRequested() {
  std::lock_guard lock(consoleMutex_);
  if (console_ != nullptr) console_->Cancel();
}
