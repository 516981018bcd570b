#include "engine/VideoConversion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/VirtualConsole.h"

namespace {

// A file, not a folder, is there.
bool FileExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool FileHasData(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && status.st_size > 0;
}

}  // namespace

TVideoConversion::TVideoConversion(std::string converterPath)
    : converterPath_(std::move(converterPath)) {
  SetFreeOnTerminate(true);
}

TVideoConversion::~TVideoConversion() = default;

void TVideoConversion::Start(const std::string& inputPath, const ConversionParams& params) {
  if (!FileExists(converterPath_))
    throw std::runtime_error("Missing some files. Please reinstall the application.");
  if (busy_) throw std::runtime_error("An another video is being converted");
  if (!FileExists(inputPath)) throw std::runtime_error("Input Video do not exists");

  inputPath_ = inputPath;
  {
    std::lock_guard lock(outputPathMutex_);
    outputPath_.clear();
  }
  params_ = params;
  // Set here too, not only by the thread: a second Start before the thread runs is refused.
  busy_ = true;
  Resume();
}

std::string TVideoConversion::OutputPath() const {
  std::lock_guard lock(outputPathMutex_);
  return outputPath_;
}

void TVideoConversion::Execute() {
  for (;;) {
    if (Terminated() || !RunCycle()) return;
    Suspend();
  }
}

bool TVideoConversion::RunCycle() {
  lastChunk_.clear();
  busy_ = true;
  if (OnStart) Synchronize([this] { OnStart(*this); });

  std::string outputPath;
  try {
    TVirtualConsole console;
    console.SetOutputListener(
        [this](TVirtualConsole&, const std::string& chunk) { RelayOutput(chunk); });
    const std::string arguments = BuildConverterArguments(inputPath_, params_, outputPath);
    {
      std::lock_guard lock(outputPathMutex_);
      outputPath_ = outputPath;
    }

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
    // EndRequested may have come before the runner was there to cancel.
    if (Terminated()) console.Cancel();
    console.Run(converterPath_, arguments);
  } catch (const ConsoleStartError& error) {
    // The runner is gone by now; busy stays set and the worker ends and frees itself.
    if (OnFailure) {
      const std::string message = error.what();
      Synchronize([this, &message] { OnFailure(*this, message); });
    }
    return false;
  }
  // A run cut short by EndAll is no result: nothing is deleted and no event is delivered.
  if (Terminated()) return false;

  if (deleteSource) {
    // The outcome of the deletion is not examined: either way the cycle is over.
    if (FileHasData(outputPath))
      unlink(inputPath_.c_str());
    else
      unlink(outputPath.c_str());
  }

  if (OnFinish) Synchronize([this] { OnFinish(*this); });
  busy_ = false;
  return true;
}

void TVideoConversion::RelayOutput(const std::string& chunk) {
  lastChunk_ = chunk;
  if (OnProgress) Synchronize([this] { OnProgress(*this, lastChunk_); });
}

void TVideoConversion::EndRequested() {
  std::lock_guard lock(consoleMutex_);
  if (console_ != nullptr) console_->Cancel();
}
