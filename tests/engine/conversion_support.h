#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../support/ProcessChecks.h"

// Helpers shared by the engine's tests.
namespace testing_support {

// The scripted stand-in converter built beside the tests.
std::string TestConverter();

// A fresh folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
// The arguments the stand-in printed with its "argv" command, decoded.
std::vector<std::string> PrintedArguments(const std::string& output);
// A script token's text: every byte outside [A-Za-z0-9.=_-] as %XX.
std::string Encode(const std::string& text);

}  // namespace testing_support
