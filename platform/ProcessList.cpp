#include "platform/ProcessList.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <memory>

namespace platform {

namespace {

struct DirCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

bool IsProcessId(const char* name) {
  if (*name == '\0') return false;
  for (; *name != '\0'; ++name) {
    if (!std::isdigit(static_cast<unsigned char>(*name))) return false;
  }
  return true;
}

// The target of /proc/PID/exe, or "" when it cannot be read (another user's process, a kernel
// thread, a zombie).
std::string ExecutablePath(const std::string& processFolder) {
  const std::string link = processFolder + "/exe";
  std::string target(256, '\0');
  while (true) {
    const ssize_t length = readlink(link.c_str(), target.data(), target.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      break;
    }
    target.resize(target.size() * 2);  // possibly cut: try again with room to spare
  }
  // An executable replaced or removed while it runs keeps its name with this mark appended.
  constexpr std::string_view kDeleted = " (deleted)";
  if (target.ends_with(kDeleted)) target.resize(target.size() - kDeleted.size());
  return target;
}

// The command line's first word: the text up to its first NUL.
std::string FirstCommandWord(const std::string& processFolder) {
  std::ifstream file(processFolder + "/cmdline", std::ios::binary);
  std::string word;
  std::getline(file, word, '\0');
  return word;
}

}  // namespace

std::vector<ProcessEntry> ListProcesses() {
  std::vector<ProcessEntry> processes;
  std::unique_ptr<DIR, DirCloser> proc(opendir("/proc"));
  if (!proc) return processes;
  while (const dirent* entry = readdir(proc.get())) {
    if (!IsProcessId(entry->d_name)) continue;
    const std::string folder = std::string("/proc/") + entry->d_name;
    std::string image = ExecutablePath(folder);
    if (image.empty()) image = FirstCommandWord(folder);
    // The process may have ended since the listing was read; it then has neither.
    if (image.empty()) continue;
    processes.push_back(ProcessEntry{static_cast<pid_t>(std::stol(entry->d_name)), image});
  }
  return processes;
}

bool KillProcess(pid_t pid) { return pid > 0 && kill(pid, SIGKILL) == 0; }

}  // namespace platform
