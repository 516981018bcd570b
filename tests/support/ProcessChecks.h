#pragma once

#include <sys/wait.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <iterator>

// Checks that tests of child processes leave nothing behind.
namespace testing_support {

// Descriptors this process has open.
inline std::size_t OpenDescriptorCount() {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// True when this process has no child, running or waiting to be reaped.
inline bool NoChildLeft() {
  int status = 0;
  return waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

}  // namespace testing_support
