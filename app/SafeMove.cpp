#include "app/SafeMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/UniqueFd.h"

namespace {

using platform::UniqueFd;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Gives `from` the name `to` unless `to` exists. Both lie in one file system.
std::error_code RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL) return LastError();
  // A file system without RENAME_NOREPLACE: a hard link fails just as atomically on an
  // existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return LastError();
  ::unlink(from.c_str());  // the file is in place; a leftover second name is harmless
  return {};
}

std::error_code CopyAll(int source, int target) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = ::read(source, buffer.data(), buffer.size());
    if (got == 0) return {};
    if (got < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(target, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return LastError();
      }
      done += put;
    }
  }
}

std::error_code MoveAcrossFileSystems(const std::string& from, const std::string& to) {
  UniqueFd source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (source.Get() < 0) return LastError();
  struct stat info {};
  if (::fstat(source.Get(), &info) != 0) return LastError();

  const std::string::size_type slash = to.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : to.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? to : to.substr(slash + 1);
  std::string temporary = folder + "." + name + ".XXXXXX";
  UniqueFd target(::mkostemp(temporary.data(), O_CLOEXEC));
  if (target.Get() < 0) return LastError();

  std::error_code error = CopyAll(source.Get(), target.Get());
  if (!error && ::fchmod(target.Get(), info.st_mode & 07777) != 0) error = LastError();
  if (!error && ::fsync(target.Get()) != 0) error = LastError();
  if (const std::error_code closed = target.Close(); !error) error = closed;
  if (!error) error = RenameNoReplace(temporary, to);
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The copy stands under its new name; an original that cannot be removed only costs space.
  ::unlink(from.c_str());
  return {};
}

}  // namespace

std::error_code MoveFileNoReplace(const std::string& from, const std::string& to) {
  // A file chosen as its own destination is already in place; the no-replace rename would
  // call it an existing file.
  std::error_code unknown;
  if (std::filesystem::equivalent(from, to, unknown)) return {};
  const std::error_code error = RenameNoReplace(from, to);
  if (error != std::errc::cross_device_link) return error;
  return MoveAcrossFileSystems(from, to);
}
