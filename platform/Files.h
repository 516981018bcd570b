#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <system_error>

#include "platform/UniqueFd.h"

// The file work every part of the program shares: whole reads and writes, renames that never
// replace, new files that never take over a name, and files that only get their name once they
// are complete. Free of Qt, so that the converter links it too. Every failure is returned with
// the system's reason.
namespace platform {

// Reads from `fd` until its end and appends what it read to `text`. Short reads and EINTR are
// retried; on an error `text` keeps what was read up to it.
std::error_code ReadAll(int fd, std::string& text);
// Writes all of `data`, however many calls it takes; EINTR is retried.
std::error_code WriteAll(int fd, std::string_view data);
// Copies from `source` until its end to `target`.
std::error_code CopyAll(int source, int target);

// The folder part of `path`, as dirname(1) has it: "a/b" gives "a", "/b" gives "/", "b" gives
// ".". Trailing slashes do not count ("a/b/" gives "a").
std::string FolderOf(std::string_view path);
// The last component of `path`: "a/b" gives "b"; "" when `path` ends in a slash.
std::string NameOf(std::string_view path);
// "<folder>/.<name>.<suffix>": a hidden name in the folder of `path`, for a file that is to take
// the name `path` once complete.
std::string HiddenNameBeside(std::string_view path, std::string_view suffix);
// The user's home folder: $HOME when set, else the password database's entry; "" when neither
// knows one.
std::string HomeFolder();

// The folder where the program keeps converted files whose input's folder cannot take them:
// "quillmotion/converted" in $XDG_CACHE_HOME (only an absolute one counts), else in
// ~/.cache; "" when no home folder is known.
std::string ConvertedFilesFolder();
// Creates `path` (and missing folders above it, 0700) as a folder only the user may enter, or
// checks the one there through its descriptor: a link or a folder owned by someone else is
// refused (EPERM); a folder of ours that others may enter is tightened to 0700.
std::error_code MakePrivateFolder(const std::string& path);
// Whether a folder's failure to take a new file is the folder's own (no permission, read-only
// medium, full) rather than something about the name.
bool IsFolderRefusal(const std::error_code& error);

// Creates the missing folders of `path` with `mode`. Folders already there are left as they are;
// something else than a folder in the way is ENOTDIR.
std::error_code MakeFolders(const std::string& path, mode_t mode = 0700);
// Creates `path` as a new file for writing (close-on-exec). Whatever has the name already, a
// link too (dangling or not), makes it fail with EEXIST; nothing is opened through a link.
UniqueFd CreateNewFile(const std::string& path, mode_t mode, std::error_code& error);
// Flushes a folder's entries to disk, so that a rename or a new name in it survives a crash.
// Best effort: there is nothing a caller could undo once the name is in place.
void SyncFolder(const std::string& folder);

// Gives `from` the name `to` unless `to` exists (std::errc::file_exists then). Both lie in one
// file system. Where the file system cannot rename without replacing, a hard link takes the
// new name just as atomically and the old name is removed after; a failure to remove it only
// leaves a second name and is not reported.
std::error_code RenameNoReplace(const std::string& from, const std::string& to);

// Moves the file `from` to `to` and never replaces an existing `to` (that fails with
// std::errc::file_exists). Within one file system it is a rename. Across file systems the
// data is copied to a hidden temporary file in the destination folder, which then takes the
// chosen name, and only then is the original removed: a failure leaves no partial file under
// `to` and keeps the original. A `to` that names `from` itself counts as moved.
std::error_code MoveFileNoReplace(const std::string& from, const std::string& to);

// A regular file is reached under `path`, through links too; false for "".
bool IsRegularFile(const std::string& path);
// A regular file under this very name: not a link, a pipe or a device.
bool IsPlainFile(const std::string& path);
// Something other than a folder is reached under `path` (a file, a device, through links).
bool IsNonFolder(const std::string& path);
// A plain file (as IsPlainFile) that holds data.
bool IsPlainFileWithData(const std::string& path);

// What giving a file a name does to a file already under it.
enum class OnExisting { Replace, Refuse };
// Whether a commit makes the data durable before the file takes its name.
enum class Durability { Synced, AsWritten };

// A file written under a hidden name, ".<name>.XXXXXX" beside the name it is meant for, that
// gets that name only by Commit. Until then the hidden file goes when the object does, so a
// failed write never leaves a partial file under either name.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  // Adopts `file`, which the caller has just made under `path`.
  TemporaryFile(UniqueFd file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&& other) noexcept;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() { Discard(); }

  // A new file with mode 0600 beside `finalPath`, in its folder.
  static TemporaryFile CreateBeside(const std::string& finalPath, std::error_code& error);

  bool IsOpen() const { return file_.IsOpen(); }
  int Fd() const { return file_.Get(); }
  const std::string& Path() const { return path_; }

  // Closes the file and gives it the name `target`. Synced: the data reaches the disk first
  // and the folder after, so a crash leaves the old file or the new one, whole. Refuse keeps a
  // file already named `target`, and the commit fails. On failure the hidden file is removed.
  std::error_code Commit(const std::string& target, OnExisting onExisting, Durability durability);

 private:
  void Discard();

  UniqueFd file_;
  std::string path_;  // "" once committed
};

// Replaces the file at `path` with one holding `contents` in one step: written to a temporary
// file beside it, flushed to disk, renamed over it, the folder flushed. A reader sees the old
// file or the new one, never a part. The new file keeps the replaced one's permission bits; a
// file that was not there is made with mode 0600. A link at `path` is itself replaced by the
// file; to write through a link, pass where it leads.
std::error_code ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace platform
