#pragma once

#include <string>

namespace platform {

// Folder of the running executable, with a trailing '/'; empty when it cannot be found.
std::string ExecutableDir();

}  // namespace platform
