#include "platform/UniqueFd.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) Reset(other.Release());
  return *this;
}

int UniqueFd::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void UniqueFd::Reset(int fd) {
  // close() is not retried on EINTR: on Linux the descriptor is gone either way.
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
}

std::error_code UniqueFd::Close() {
  const int fd = Release();
  if (fd < 0 || close(fd) == 0) return {};
  return {errno, std::generic_category()};
}

}  // namespace platform
