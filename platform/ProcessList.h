#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

struct ProcessEntry {
  pid_t pid;
  // The executable's path (the target of /proc/PID/exe), or, when that cannot be read (another
  // user's process), the first word of the command line.
  std::string image;
};

// A snapshot of the running processes in the order /proc lists them. Processes with neither an
// executable nor a command line (kernel threads, zombies) are left out.
std::vector<ProcessEntry> ListProcesses();

// Asks the system to end the process at once (SIGKILL) and returns without waiting; false when
// it cannot be ended (gone, or not ours to end).
bool KillProcess(pid_t pid);

}  // namespace platform
