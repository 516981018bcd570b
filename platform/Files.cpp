/*
 * Wraps POSIX calls for whole-buffer reads and writes, path splitting, private folders and file
 * naming, turning each failure into a std::error_code built from errno. TemporaryFile carries most
 * of the naming work: CreateBeside makes a hidden file with mkostemp in the target's folder, the
 * caller writes through Fd, and Commit closes the file and gives it its name by RenameNoReplace or
 * rename. On any failure, or on destruction before a commit, the hidden file is unlinked.
 * ReplaceFileContents and the cross-device path of MoveFileNoReplace are built on it, and
 * FolderOf, NameOf and HiddenNameBeside produce the names it uses.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

// Reads and copies move data in 64 KiB blocks.
constexpr std::size_t kBlockSize = 1 << 16;

// Must run directly after the failing call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// One read, retried on EINTR: the count read, 0 at the end, -1 with errno on an error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  while (true) {
    const ssize_t count = ::read(fd, buffer, size);
    if (count >= 0 || errno != EINTR) return count;
  }
}

}  // namespace

std::error_code ReadAll(int fd, std::string& text) {
  // A regular file says how much is coming; the rest grows as it reads.
  struct stat status {};
  // A failed fstat, a non-regular file or a reported size of 0 only skips the reservation; reading
  // goes on the same way.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    text.reserve(text.size() + static_cast<std::size_t>(status.st_size));
  }
  std::array<char, kBlockSize> buffer;
  while (true) {
    const ssize_t count = ReadSome(fd, buffer.data(), buffer.size());
    // Text appended by earlier blocks stays in `text`.
    if (count < 0) return LastError();
    if (count == 0) return {};
    text.append(buffer.data(), static_cast<std::size_t>(count));
  }
}

std::error_code WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t count = ::write(fd, data.data(), data.size());
    // An interrupted write is retried from the same position.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return LastError();
    // Nothing written for a non-empty buffer would repeat forever; the device is full or gone.
    if (count == 0) return std::make_error_code(std::errc::io_error);
    // After a short write, only the unwritten rest is tried again.
    data.remove_prefix(static_cast<std::size_t>(count));
  }
  return {};
}

std::error_code CopyAll(int source, int target) {
  std::array<char, kBlockSize> buffer;
  while (true) {
    const ssize_t count = ReadSome(source, buffer.data(), buffer.size());
    if (count < 0) return LastError();
    if (count == 0) return {};
    // Each block is written whole before the next read; on an error, whatever was written before
    // it stays in `target`.
    if (std::error_code error = WriteAll(target, {buffer.data(), static_cast<std::size_t>(count)}))
      return error;
  }
}

std::string FolderOf(std::string_view path) {
  const auto trimSlashes = [](std::string_view text) {
    while (text.size() > 1 && text.back() == '/') text.remove_suffix(1);
    return text;
  };
  // "a/b/" trims to "a/b", whose last slash gives "a"; "" and "b" have no slash and give ".".
  path = trimSlashes(path);
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  // Slashes before the name are trimmed too: "a//b" gives "a/", which trims to "a".
  const std::string_view folder = trimSlashes(path.substr(0, slash));
  return folder == "/" || folder.empty() ? "/" : std::string(folder);
}

std::string NameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string HiddenNameBeside(std::string_view path, std::string_view suffix) {
  std::string folder = FolderOf(path);
  // Only "/" already ends in a slash: "x.avi" gives "./.x.avi.XXXXXX", and "/f" gives
  // "/.f.XXXXXX".
  if (folder.back() != '/') folder += '/';
  return folder + "." + NameOf(path) + "." + std::string(suffix);
}

std::string HomeFolder() {
  // An empty HOME counts as unset.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::array<char, 4096> buffer;
  passwd entry;
  passwd* found = nullptr;
  // Any failure, including ERANGE when the 4096-byte buffer cannot hold the entry, or a user with
  // no entry, gives "".
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  return found->pw_dir != nullptr ? found->pw_dir : "";
}

std::string ConvertedFilesFolder() {
  std::string cache;
  // A relative value such as "cache" is ignored in favour of the home folder.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') {
    cache = xdg;
  } else {
    const std::string home = HomeFolder();
    // The empty home string is returned as the "no folder known" result.
    if (home.empty()) return home;
    cache = home + "/.cache";
  }
  return cache + "/quillmotion/converted";
}

std::error_code MakePrivateFolder(const std::string& path) {
  if (const std::error_code error = MakeFolders(FolderOf(path), 0700)) return error;
  // EEXIST is accepted here; the folder already there then goes through the same checks as a new
  // one.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
  // Checked through the descriptor, so that what is checked is what is used.
  UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.IsOpen())
    return errno == ELOOP ? std::make_error_code(std::errc::operation_not_permitted) : LastError();
  struct stat status {};
  if (::fstat(folder.Get(), &status) != 0) return LastError();
  if (status.st_uid != ::geteuid()) return std::make_error_code(std::errc::operation_not_permitted);
  // The mode is changed only when group or other bits are set, and through the descriptor that was
  // checked.
  if ((status.st_mode & 077) != 0 && ::fchmod(folder.Get(), 0700) != 0) return LastError();
  return {};
}

bool IsFolderRefusal(const std::error_code& error) {
  // std::errc has no name for EDQUOT, so it is compared by its raw value.
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
         error == std::errc::read_only_file_system || error == std::errc::no_space_on_device ||
         error.value() == EDQUOT;
}

std::error_code MakeFolders(const std::string& path, mode_t mode) {
  std::filesystem::path partial;
  // The path is built one component at a time; for an absolute path "/" comes first, mkdir reports
  // EEXIST and stat finds a folder, so the loop goes on.
  for (const auto& component : std::filesystem::path(path)) {
    partial /= component;
    if (::mkdir(partial.c_str(), mode) == 0) continue;
    if (errno != EEXIST) return LastError();
    struct stat status {};
    if (::stat(partial.c_str(), &status) != 0) return LastError();
    if (!S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  }
  return {};
}

UniqueFd CreateNewFile(const std::string& path, mode_t mode, std::error_code& error) {
  // O_EXCL with O_CREAT refuses any existing name, a link included, without following it.
  UniqueFd file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
  // The error is cleared on success, so callers can test `error` alone.
  error = file.IsOpen() ? std::error_code() : LastError();
  return file;
}

void SyncFolder(const std::string& folder) {
  UniqueFd directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A failure to open or flush the folder is ignored.
  if (directory.IsOpen()) ::fsync(directory.Get());
}

std::error_code RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  // EINVAL is taken as the file system lacking RENAME_NOREPLACE; any other error, EEXIST included,
  // goes back to the caller.
  if (errno != EINVAL) return LastError();
  // A file system without RENAME_NOREPLACE: a hard link fails just as atomically on an
  // existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return LastError();
  ::unlink(from.c_str());  // the file is in place; a leftover second name is harmless
  return {};
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : file_(std::move(other.file_)), path_(std::move(other.path_)) {
  // With the path cleared, the moved-from object's Discard unlinks nothing.
  other.path_.clear();
}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
  if (this != &other) {
    // This object's own hidden file is removed before it takes the other's.
    Discard();
    file_ = std::move(other.file_);
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

TemporaryFile TemporaryFile::CreateBeside(const std::string& finalPath, std::error_code& error) {
  std::string pattern = HiddenNameBeside(finalPath, "XXXXXX");
  // For "/d/out.mp4" the pattern is "/d/.out.mp4.XXXXXX"; mkostemp fills in the six X's in place,
  // so `pattern` ends up holding the real name.
  UniqueFd file(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!file.IsOpen()) {
    error = LastError();
    // The empty object has path "", so its destruction removes nothing.
    return {};
  }
  error.clear();
  return TemporaryFile(std::move(file), std::move(pattern));
}

std::error_code TemporaryFile::Commit(const std::string& target, OnExisting onExisting,
                                      Durability durability) {
  std::error_code error;
  // An fsync error is recorded, but the file is still closed.
  if (durability == Durability::Synced && ::fsync(file_.Get()) != 0) error = LastError();
  // A write error may only show when the file is closed: then the data is not given the name.
  if (const std::error_code closed = file_.Close(); !error) error = closed;
  if (!error) {
    if (onExisting == OnExisting::Refuse) {
      error = RenameNoReplace(path_, target);
    } else if (::rename(path_.c_str(), target.c_str()) != 0) {
      error = LastError();
    }
  }
  if (error) {
    // After a failed rename path_ still names the hidden file, so Discard unlinks it.
    Discard();
    return error;
  }
  // The path is cleared so the destructor never unlinks the file under its new name.
  path_.clear();
  if (durability == Durability::Synced) SyncFolder(FolderOf(target));
  return {};
}

void TemporaryFile::Discard() {
  file_.Reset();
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

std::error_code ReplaceFileContents(const std::string& path, std::string_view contents) {
  std::error_code error;
  TemporaryFile file = TemporaryFile::CreateBeside(path, error);
  if (error) return error;
  // A file not there yet (or not to be looked at) keeps the temporary file's private mode.
  struct stat old {};
  // stat follows links, so a link's target supplies the bits; the 0777 mask drops setuid, setgid
  // and sticky bits, and an early return leaves the hidden file to the destructor.
  if (::stat(path.c_str(), &old) == 0 && ::fchmod(file.Fd(), old.st_mode & 0777) != 0)
    return LastError();
  if ((error = WriteAll(file.Fd(), contents))) return error;
  return file.Commit(path, OnExisting::Replace, Durability::Synced);
}

std::error_code MoveFileNoReplace(const std::string& from, const std::string& to) {
  // A file chosen as its own destination is already in place; the no-replace rename would
  // call it an existing file.
  std::error_code unknown;
  // For a `to` that does not exist yet, equivalent fails into `unknown`, returns false and the
  // move goes on.
  if (std::filesystem::equivalent(from, to, unknown)) return {};
  const std::error_code error = RenameNoReplace(from, to);
  // A successful rename also leaves here with an empty error; only a cross-device failure falls
  // through to the copy.
  if (error != std::errc::cross_device_link) return error;

  UniqueFd source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source.IsOpen()) return LastError();
  struct stat info {};
  if (::fstat(source.Get(), &info) != 0) return LastError();
  std::error_code copyError;
  TemporaryFile target = TemporaryFile::CreateBeside(to, copyError);
  if (copyError) return copyError;
  if ((copyError = CopyAll(source.Get(), target.Fd()))) return copyError;
  // Unlike ReplaceFileContents, the 07777 mask keeps setuid, setgid and sticky bits.
  if (::fchmod(target.Fd(), info.st_mode & 07777) != 0) return LastError();
  // Refuse keeps a file that took the name `to` while the copy was being made.
  copyError = target.Commit(to, OnExisting::Refuse, Durability::Synced);
  if (copyError) return copyError;
  // The copy stands under its new name; an original that cannot be removed only costs space.
  ::unlink(from.c_str());
  return {};
}

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsPlainFile(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so a link to a regular file gives false.
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsNonFolder(const std::string& path) {
  struct stat status {};
  // A failed stat gives false, so a missing path never counts as a non-folder.
  return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool IsPlainFileWithData(const std::string& path) {
  struct stat status {};
  // An empty regular file gives false.
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
}

}  // namespace platform
