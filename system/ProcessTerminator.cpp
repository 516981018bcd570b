/*
 * Lists the running processes and passes each one whose image matches the name to
 * platform::KillProcess, comparing the image's file-name part and the whole image with the name,
 * all uppercased in their ASCII letters.
 */
#include "system/ProcessTerminator.h"

#include "platform/ProcessList.h"

namespace {

std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

bool ImageMatchesName(const std::string& image, const std::string& name) {
  const std::string wanted = AsciiUpper(name);
  const std::size_t separator = image.find_last_of("\\/:");
  const std::string fileName = separator == std::string::npos ? image : image.substr(separator + 1);
  // Example: image "C:\Tools\App.EXE" and name "app.exe" compare "APP.EXE" with "APP.EXE" and
  // match.
  return AsciiUpper(fileName) == wanted || AsciiUpper(image) == wanted;
}

void TerminateProcessesByName(const std::string& name) {
  for (const platform::ProcessEntry& process : platform::ListProcesses()) {
    // One that is gone or not ours cannot be ended; the rest are still asked.
    if (ImageMatchesName(process.image, name)) platform::KillProcess(process.pid);
  }
}
