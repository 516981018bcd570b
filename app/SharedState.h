#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// State shared by the windows and their handlers. Read and written on the main thread only.
// The process-wide pattern matcher lives beside its four operations in text/PatternMatcher.h.
struct SharedState {
  // Folder of the running executable, with a trailing separator.
  std::string AppDir;
  // File the user opened; empty when none.
  std::string currentInput;
  // The user switched the welcome screen off.
  bool welcomeDisabled = false;
  // Version text read from the version file; empty when none.
  std::string latestVersion;
  // Converter output kept until the duration is known; exists from conversion start to finish.
  std::unique_ptr<std::vector<std::string>> outputLog;
  // Last computed progress; may exceed 100.
  std::int32_t progressPercent = 0;
  // Total length of the input in whole seconds; 0 until found.
  double durationSeconds = 0;
  // A conversion is in progress.
  bool running = false;
  // The main window has not been shown yet.
  bool firstShow = false;
  // Set once the main window is created; Convert acts only when set.
  bool ready = false;
  // The web-link image shows its highlighted picture.
  bool linkHighlighted = false;
};

// The one instance of the process.
SharedState& Shared();

// AppDir + the converter's file name.
std::string ConverterPath();
