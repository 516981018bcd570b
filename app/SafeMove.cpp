#include "app/SafeMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/Files.h"

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code MoveAcrossFileSystems(const std::string& from, const std::string& to) {
  platform::UniqueFd source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source.IsOpen()) return LastError();
  struct stat info {};
  if (::fstat(source.Get(), &info) != 0) return LastError();

  std::error_code error;
  platform::TemporaryFile target = platform::TemporaryFile::CreateBeside(to, error);
  if (error) return error;
  if ((error = platform::CopyAll(source.Get(), target.Fd()))) return error;
  if (::fchmod(target.Fd(), info.st_mode & 07777) != 0) return LastError();
  error = target.Commit(to, platform::OnExisting::Refuse, platform::Durability::Synced);
  if (error) return error;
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
  const std::error_code error = platform::RenameNoReplace(from, to);
  if (error != std::errc::cross_device_link) return error;
  return MoveAcrossFileSystems(from, to);
}
