#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/RegFile.h"

// A registry of typed values kept in files, one per root, in the registry editor's text export
// format: $XDG_CONFIG_HOME (else ~/.config)/Brindlewick/Quillmotion/HKEY_CURRENT_USER.reg and
// HKEY_LOCAL_MACHINE.reg. Key and value names compare case-insensitively (ASCII letters).
//
// Every change rewrites the whole file atomically (a temporary file in the same folder, flushed
// to disk, then renamed over the old one), so a crash leaves the old file or the new one and a
// reader never sees a torn file. Each change reads, changes and writes the file under an
// exclusive flock on "." + file name + ".lock" beside it, so writers in several processes take
// turns and none loses another's values. A file that cannot be parsed is renamed to
// "<file>.unreadable" (or "<file>.unreadable-2", ...; an earlier one is never replaced) and the
// root reads as empty.
//
// Only a regular file is read: a FIFO or a device at the path (or where a link there leads)
// leaves the root unusable and is not touched. A symbolic link at the path is written through:
// the file it leads to is replaced and the link stays. A file without write permission (any
// user's, root's too) is left as it is: the key opens for reading only, as one without write
// access does. The replaced file keeps its permission bits.
//
// HKEY_CURRENT_USER's "\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders" always
// exists: a value the file does not hold reads from the user's XDG folders where one
// corresponds ("Desktop", "Personal" = Documents, "AppData", "Local AppData", "Cache", ...).
namespace platform {

enum class RootKey { CurrentUser, LocalMachine };
enum class RegistryAccess : std::uint32_t { Read = 0x20019, AllAccess = 0xF003F };

inline constexpr std::string_view kShellFoldersKey =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

struct RegistryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The folder holding the files, without a trailing '/'; "" when no home folder is known.
std::string RegistryFolder();
// The file of one root.
std::string RegistryFilePath(RootKey root);

class Registry {  // a root, one open key, typed values
 public:
  explicit Registry(RegistryAccess access = RegistryAccess::AllAccess);
  ~Registry();  // closes the key
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  void SetRootKey(RootKey root);  // closes an open key
  // A path starting with '\' starts at the root, any other is relative to the open key.
  // False when the key does not exist and may not be created, or cannot be created (also when
  // its path holds a line break, which the file cannot store), or the root's file cannot be
  // read; with write access also when the registry's folder or the root's file cannot be
  // written.
  bool OpenKey(const std::string& path, bool canCreate);
  void CloseKey();

  bool ValueExists(const std::string& name) const;
  // "" when the value is missing or no key is open; cut at the first NUL; no variables are
  // expanded. RegistryError when the value is neither REG_SZ nor REG_EXPAND_SZ.
  std::string ReadString(const std::string& name);
  // RegistryError when no key is open, the value is missing or it is not a REG_DWORD.
  std::uint32_t ReadInteger(const std::string& name);
  // Stored as REG_SZ / REG_DWORD, replacing a value of that name of any type. RegistryError
  // when no key is open, the access is read-only, the name holds a line break or the file
  // cannot be written.
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, std::uint32_t value);

 private:
  std::optional<RegValue> FindValue(const std::string& name) const;
  void WriteValue(RegValue value);

  RegistryAccess access_;
  RootKey root_ = RootKey::CurrentUser;
  bool keyOpen_ = false;
  std::string keyPath_;   // of the open key, below the root
  RegDocument document_;  // the root as read when the key was opened or last written
};

}  // namespace platform
