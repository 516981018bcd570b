#include "engine/VideoConversion.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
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
  // Takes the first free name of the output's copies in `folder`, or beside the input when
  // `folder` is empty. A folder beside the input that cannot take the output (no permission,
  // read-only medium, too little room for a file the input's size) gives way to the user's
  // private folder for converted files, so that nothing is written next to an input the user
  // cannot write. Throws ReservationError saying why no name could be taken.
  OutputReservation(const std::string& inputPath, std::uint8_t outputFormat,
                    const std::string& folder) {
    if (!folder.empty()) {
      if (const std::error_code error = TryIn(folder, inputPath, outputFormat)) Fail(error);
      return;
    }
    const std::string inputFolder = platform::FolderOf(inputPath);
    std::error_code error;
    if (HasRoomFor(inputFolder, inputPath)) {
      error = TryIn(inputFolder, inputPath, outputFormat);
      if (!error) return;
      if (!platform::IsFolderRefusal(error)) Fail(error);
    }
    const std::string privateFolder = platform::ConvertedFilesFolder();
    if (privateFolder.empty()) throw ReservationError("no folder can take the converted file");
    tried_ = privateFolder;
    error = platform::MakePrivateFolder(privateFolder);
    if (!error) error = TryIn(privateFolder, inputPath, outputFormat);
    if (error) Fail(error);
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
  // Takes the first free copy's name in `folder`; the error of the first name that could not
  // be taken for another reason than being taken already.
  std::error_code TryIn(const std::string& folder, const std::string& inputPath,
                        std::uint8_t outputFormat) {
    constexpr unsigned kCopiesTried = 9999;
    const std::string named = folder + "/" + platform::NameOf(inputPath);
    for (unsigned copy = 1; copy <= kCopiesTried; ++copy) {
      // Beside the input this is the input's own path, so that an output that would take the
      // input's name is told apart.
      const std::string path = ConversionOutputPath(
          folder == platform::FolderOf(inputPath) ? inputPath : named, outputFormat, copy);
      // A link of that name, dangling or not, counts as taken too.
      std::error_code error;
      tried_ = path;
      const platform::UniqueFd placeholder = platform::CreateNewFile(path, 0666, error);
      if (error == std::errc::file_exists) continue;
      if (error) return error;
      // Just made by us, and nobody else knows the name yet.
      platform::ScopeGuard removePlaceholder([&path] { unlink(path.c_str()); });
      struct stat status {};
      if (fstat(placeholder.Get(), &status) != 0) return {errno, std::generic_category()};
      removePlaceholder.Dismiss();
      path_ = path;
      device_ = status.st_dev;
      inode_ = status.st_ino;
      return {};
    }
    tried_.clear();
    return std::make_error_code(std::errc::file_exists);
  }

  [[noreturn]] void Fail(const std::error_code& error) const {
    if (tried_.empty()) throw ReservationError("no free name for the converted file");
    throw ReservationError("cannot create " + tried_ + ": " + error.message());
  }

  // Whether the folder's file system has room for a file the input's size; an AVI of a web
  // video is rarely larger. True when either cannot be measured.
  static bool HasRoomFor(const std::string& folder, const std::string& inputPath) {
    struct statvfs space {};
    struct stat input {};
    if (statvfs(folder.c_str(), &space) != 0 || stat(inputPath.c_str(), &input) != 0) return true;
    return static_cast<unsigned long long>(space.f_bavail) * space.f_frsize >=
           static_cast<unsigned long long>(input.st_size);
  }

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
  std::string tried_;  // the last name (or folder) that could not be made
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
    output.emplace(inputPath_, params_.outputFormat, outputFolder);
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
  // A converter whose folder refused the finished file (made read-only meanwhile) kept it in
  // the user's private folder for converted files; only a file there is taken from its word.
  std::string produced = output->Path();
  const std::string& kept = outputLines_.KeptOutputPath();
  const std::string privateFolder = platform::ConvertedFilesFolder();
  if (!kept.empty() && !privateFolder.empty() && kept.starts_with(privateFolder + "/") &&
      kept.find("/..") == std::string::npos) {
    produced = kept;
    std::lock_guard lock(outputPathMutex_);
    outputPath_ = kept;
  }
  result_.succeeded = exit.Succeeded() && platform::IsPlainFileWithData(produced);
  result_.damagedPartsSkipped = outputLines_.SkippedDamagedData();
  if (result_.succeeded) {
    // The empty placeholder goes where the folder still allows it.
    if (produced == output->Path())
      output->Keep();
    else
      output.reset();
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
