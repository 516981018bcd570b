#include "platform/ExecutablePath.h"

#include <unistd.h>

#include <climits>

#include "platform/Files.h"

namespace platform {

std::string ExecutableDir() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // A path that fills the whole buffer may have been cut: report nothing rather than a wrong
  // folder.
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof path)) return {};
  const std::string folder = FolderOf(std::string_view(path, static_cast<std::size_t>(length)));
  return folder.ends_with('/') ? folder : folder + '/';
}

}  // namespace platform
