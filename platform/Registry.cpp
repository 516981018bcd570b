#include "platform/Registry.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/Config.h"
#include "platform/Files.h"

namespace platform {

namespace {

// The bit of the access mask that allows setting values.
constexpr std::uint32_t kKeySetValue = 0x0002;

std::string_view RootName(RootKey root) {
  return root == RootKey::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

// The built-in key and its ancestors exist in HKEY_CURRENT_USER whether or not the file has them.
bool IsBuiltInKey(RootKey root, std::string_view path) {
  static const std::string shellFolders = NormalizeRegPath(kShellFoldersKey);
  if (root != RootKey::CurrentUser || path.size() > shellFolders.size()) return false;
  return SameRegName(path, std::string_view(shellFolders).substr(0, path.size())) &&
         (path.size() == shellFolders.size() || shellFolders[path.size()] == '\\');
}

std::string FromQString(const QString& text) { return QFile::encodeName(text).toStdString(); }

// The user's folder that corresponds to a shell-folder value, or "" when none does.
std::string ShellFolderFallback(std::string_view name) {
  struct Mapping {
    std::string_view valueName;
    QStandardPaths::StandardLocation location;
    std::string_view below;
  };
  static constexpr std::array<Mapping, 12> kMappings = {{
      {"Desktop", QStandardPaths::DesktopLocation, ""},
      {"Personal", QStandardPaths::DocumentsLocation, ""},
      {"My Pictures", QStandardPaths::PicturesLocation, ""},
      {"My Music", QStandardPaths::MusicLocation, ""},
      {"My Video", QStandardPaths::MoviesLocation, ""},
      {"{374DE290-123F-4565-9164-39C4925E467B}", QStandardPaths::DownloadLocation, ""},
      {"Templates", QStandardPaths::TemplatesLocation, ""},
      {"Fonts", QStandardPaths::FontsLocation, ""},
      {"AppData", QStandardPaths::GenericConfigLocation, ""},
      {"Local AppData", QStandardPaths::GenericDataLocation, ""},
      {"Cache", QStandardPaths::GenericCacheLocation, ""},
      {"Startup", QStandardPaths::GenericConfigLocation, "/autostart"},
  }};
  for (const Mapping& mapping : kMappings) {
    if (!SameRegName(mapping.valueName, name)) continue;
    const std::string folder = FromQString(QStandardPaths::writableLocation(mapping.location));
    return folder.empty() ? folder : folder + std::string(mapping.below);
  }
  return {};
}

// Whether the folder exists and may be written, or could be created: its nearest existing
// ancestor is a folder we may write. access(2) rules alone would let root through everywhere,
// but not below a regular file or on a read-only file system.
bool FolderIsWritable(const std::string& folder) {
  if (folder.empty()) return false;
  std::filesystem::path candidate(folder);
  while (true) {
    struct stat status;
    if (stat(candidate.c_str(), &status) == 0) {
      return S_ISDIR(status.st_mode) &&
             faccessat(AT_FDCWD, candidate.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    }
    // ENOTDIR: a component is a regular file, so nothing can be created below it.
    if (errno != ENOENT || !candidate.has_relative_path()) return false;
    candidate = candidate.parent_path();
  }
}

enum class ReadOutcome { Read, Missing, Failed };

// Reads the file only when it is a regular file: a FIFO or a device at the path is never opened
// for reading (a FIFO would block until a writer came), and counts as a file we cannot read.
ReadOutcome ReadWholeFile(const std::string& path, std::string& text) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) {
    // ENOTDIR: the folder lies below a regular file, so the file cannot exist either.
    return (errno == ENOENT || errno == ENOTDIR) ? ReadOutcome::Missing : ReadOutcome::Failed;
  }
  if (!S_ISREG(status.st_mode)) return ReadOutcome::Failed;
  // O_NONBLOCK and the second check cover a FIFO put in the file's place after stat().
  UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.Get() < 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
  if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return ReadOutcome::Failed;
  text.clear();
  return ReadAll(file.Get(), text) ? ReadOutcome::Failed : ReadOutcome::Read;
}

// Renames an unreadable file to a free "<file>.unreadable[-N]" name, never replacing one.
bool MoveAside(const std::string& path) {
  for (int attempt = 1; attempt < 1000; ++attempt) {
    std::string aside = path + ".unreadable";
    if (attempt > 1) aside += "-" + std::to_string(attempt);
    const std::error_code error = RenameNoReplace(path, aside);
    if (error != std::errc::file_exists) return !error;
  }
  return false;
}

// The file a write of `path` replaces: `path` itself, or where the symbolic links at it lead, so
// that a link stays a link. The file need not exist. std::nullopt for a loop of links.
std::optional<std::string> WriteTarget(const std::string& path) {
  std::filesystem::path current(path);
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status;
    if (lstat(current.c_str(), &status) != 0) {
      if (errno == ENOENT) return current.string();
      return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) return current.string();
    std::array<char, 4096> buffer;
    const ssize_t length = readlink(current.c_str(), buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
    const std::filesystem::path next(std::string(buffer.data(), static_cast<std::size_t>(length)));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return std::nullopt;
}

// Whether a write could replace the root's file: its folders may be written, and the file, when
// there is one, is a regular file we may write. A file without any write permission bit counts
// as read-only for root too, as a key without write access does: it is left as it is.
bool RootIsWritable(RootKey root) {
  if (!FolderIsWritable(RegistryFolder())) return false;
  const std::optional<std::string> target = WriteTarget(RegistryFilePath(root));
  if (!target || !FolderIsWritable(FolderOf(*target))) {
    return false;
  }
  struct stat status;
  if (stat(target->c_str(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode) && (status.st_mode & 0222) != 0 &&
         faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) == 0;
}

// An exclusive advisory lock on one root, held by every read-modify-write of its file, so that
// writers in any number of processes (or threads) take turns and none loses another's change.
// It lives on a lock file of its own beside the root's file, because a write replaces the
// root's file with a new one. Readers need no lock: the file is only ever replaced whole.
class RootLock {
 public:
  explicit RootLock(RootKey root) {
    const std::string path = RegistryFolder() + "/." + std::string(RootName(root)) + ".reg.lock";
    UniqueFd file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    struct stat status;
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    // Waits while another writer holds it; each holder keeps it for one read-modify-write.
    while (flock(file.Get(), LOCK_EX) != 0) {
      if (errno != EINTR) return;
    }
    file_ = std::move(file);
  }

  bool Held() const { return file_.IsOpen(); }

 private:
  UniqueFd file_;  // closing it drops the lock
};

// The root's document: empty when the file is missing, has no bytes, or was unreadable and has
// been moved aside; std::nullopt when the file cannot be read (also when it is no regular file,
// which is left alone), or is unreadable and cannot be moved aside (writing over it would lose it).
// `locked`: the caller holds the root's lock.
std::optional<RegDocument> LoadRoot(RootKey root, bool locked) {
  const std::string path = RegistryFilePath(root);
  if (path.empty()) return std::nullopt;
  std::string text;
  switch (ReadWholeFile(path, text)) {
    case ReadOutcome::Missing:
      return RegDocument{};
    case ReadOutcome::Failed:
      return std::nullopt;
    case ReadOutcome::Read:
      break;
  }
  // A 0-byte file (made by hand, or left by a full disk before this program's atomic writes) is
  // an empty store, not damage to keep aside: it would go aside again at every start.
  if (text.empty()) return RegDocument{};
  if (std::optional<RegDocument> document = ParseRegText(text, RootName(root))) return document;
  // Moved aside only under the lock and after reading again: the file seen here may already
  // have been replaced by a writer's good one, which must not go aside.
  if (!locked) {
    const RootLock lock(root);
    if (!lock.Held()) return std::nullopt;
    return LoadRoot(root, true);
  }
  if (!MoveAside(path)) return std::nullopt;
  return RegDocument{};
}

// Replaces the root's file (or the file a link there leads to) atomically. A replaced file keeps
// its permission bits.
bool SaveRoot(RootKey root, const RegDocument& document) {
  const std::optional<std::string> target = WriteTarget(RegistryFilePath(root));
  return target && !ReplaceFileContents(*target, FormatRegText(document, RootName(root)));
}

// One read-modify-write of the root under its lock: the file as it is now, changed by `change`,
// written back. The document written, or std::nullopt when the file could not be read or
// written (a read-only file is left as it is).
template <typename Change>
std::optional<RegDocument> UpdateRoot(RootKey root, Change&& change) {
  const std::string folder = RegistryFolder();
  if (folder.empty() || MakeFolders(folder)) return std::nullopt;
  const RootLock lock(root);
  if (!lock.Held()) return std::nullopt;
  std::optional<RegDocument> document = LoadRoot(root, true);
  if (!document || !RootIsWritable(root)) return std::nullopt;
  change(*document);
  if (!SaveRoot(root, *document)) return std::nullopt;
  return document;
}

// The file holds one key or value per line, with no way to escape a line break in a name.
bool FitsOnOneLine(std::string_view name) { return name.find('\n') == std::string_view::npos; }

}  // namespace

std::string RegistryFolder() {
  std::string base;
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    base = home + "/.config";
  }
  return base + "/" + std::string(config::kCompanyName) + "/" + std::string(config::kProductName);
}

std::string RegistryFilePath(RootKey root) {
  const std::string folder = RegistryFolder();
  return folder.empty() ? folder : folder + "/" + std::string(RootName(root)) + ".reg";
}

Registry::Registry(RegistryAccess access) : access_(access) {}

Registry::~Registry() { CloseKey(); }

void Registry::SetRootKey(RootKey root) {
  CloseKey();
  root_ = root;
}

bool Registry::OpenKey(const std::string& path, bool canCreate) {
  const bool relative = keyOpen_ && !path.starts_with('\\');
  const std::string target = NormalizeRegPath(relative ? keyPath_ + "\\" + path : path);
  CloseKey();

  std::optional<RegDocument> document = LoadRoot(root_, false);
  if (!document) return false;
  const bool writable = (static_cast<std::uint32_t>(access_) & kKeySetValue) != 0;
  if (writable && !RootIsWritable(root_)) return false;

  const bool exists =
      target.empty() || FindRegKey(*document, target) != nullptr || IsBuiltInKey(root_, target);
  if (!exists) {
    if (!canCreate || !FitsOnOneLine(target)) return false;
    document = UpdateRoot(root_, [&target](RegDocument& latest) { AddRegKey(latest, target); });
    if (!document) return false;
  }
  keyOpen_ = true;
  keyPath_ = target;
  document_ = std::move(*document);
  return true;
}

void Registry::CloseKey() {
  keyOpen_ = false;
  keyPath_.clear();
  document_ = RegDocument{};
}

std::optional<RegValue> Registry::FindValue(const std::string& name) const {
  if (!keyOpen_) return std::nullopt;
  if (const RegKey* key = FindRegKey(document_, keyPath_)) {
    if (const RegValue* value = FindRegValue(*key, name)) return *value;
  }
  if (IsBuiltInKey(root_, keyPath_) && SameRegName(keyPath_, NormalizeRegPath(kShellFoldersKey))) {
    std::string folder = ShellFolderFallback(name);
    if (!folder.empty()) return RegValue{name, kRegSz, std::move(folder)};
  }
  return std::nullopt;
}

bool Registry::ValueExists(const std::string& name) const { return FindValue(name).has_value(); }

std::string Registry::ReadString(const std::string& name) {
  const std::optional<RegValue> value = FindValue(name);
  if (!value) return {};
  if (value->type != kRegSz && value->type != kRegExpandSz) {
    throw RegistryError("Invalid data type for '" + name + "'");
  }
  return value->data.substr(0, value->data.find('\0'));
}

std::uint32_t Registry::ReadInteger(const std::string& name) {
  const std::optional<RegValue> value = FindValue(name);
  if (!value || value->type != kRegDword || value->data.size() != 4) {
    throw RegistryError("Invalid data type for '" + name + "'");
  }
  return DwordFromBytes(value->data);
}

void Registry::WriteString(const std::string& name, const std::string& value) {
  WriteValue(RegValue{name, kRegSz, value});
}

void Registry::WriteInteger(const std::string& name, std::uint32_t value) {
  WriteValue(RegValue{name, kRegDword, DwordBytes(value)});
}

void Registry::WriteValue(RegValue value) {
  const std::string failure = "Failed to set data for '" + value.name + "'";
  if (!keyOpen_ || (static_cast<std::uint32_t>(access_) & kKeySetValue) == 0 ||
      !FitsOnOneLine(value.name)) {
    throw RegistryError(failure);
  }
  // Start from the file as it is now, so that changes made since the key was opened survive.
  std::optional<RegDocument> document = UpdateRoot(root_, [&](RegDocument& latest) {
    SetRegValue(AddRegKey(latest, keyPath_), std::move(value));
  });
  if (!document) throw RegistryError(failure);
  document_ = std::move(*document);
}

}  // namespace platform
