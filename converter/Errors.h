#pragma once

#include <stdexcept>
#include <string>

namespace converter {

// A bad command line: reported before anything is opened or written.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A conversion that cannot go on; the text names the file and the cause.
struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "'<path>': <cause>"
inline std::string FileMessage(const std::string& path, const std::string& cause) {
  return "'" + path + "': " + cause;
}

}  // namespace converter
