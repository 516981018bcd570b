/*
 * Maps a folder kind to a path. Kinds 0..16 read a string value from HKEY_CURRENT_USER's
 * shell-folders key, 17..20 give fixed folders or the temporary folder, and 21..26 read
 * HKEY_LOCAL_MACHINE's CurrentVersion key. The result then gains a trailing '/'.
 */
#include "system/ShellFolders.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/Registry.h"

namespace {

constexpr std::array<std::string_view, 17> kUserValueNames = {
    "Desktop", "Start Menu", "Programs",  "Startup",   "Personal",      "AppData",
    "Fonts",   "SendTo",     "Recent",    "Favorites", "Cache",         "Cookies",
    "History", "NetHood",    "PrintHood", "Templates", "Local AppData",
};

constexpr std::array<std::string_view, 6> kMachineValueNames = {
    "ProgramFilesDir", "CommonFilesDir", "ConfigPath", "DevicePath", "MediaPath", "WallPaperDir",
};

constexpr std::string_view kMachineKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

std::string TemporaryFolder() {
  // A TMPDIR that is set but empty counts as unset.
  const char* folder = std::getenv("TMPDIR");
  return (folder != nullptr && *folder != '\0') ? folder : "/tmp";
}

}  // namespace

std::string ShellFolderPath(std::uint8_t kind) {
  std::string result;
  {
    platform::Registry registry(platform::RegistryAccess::AllAccess);
    registry.SetRootKey(platform::RootKey::CurrentUser);
    // Whether it opens does not matter: with no key open every value reads as "".
    registry.OpenKey(std::string(platform::kShellFoldersKey), true);
    if (kind < kUserValueNames.size()) {
      result = registry.ReadString(std::string(kUserValueNames[kind]));
    } else if (kind == 17) {
      result = "/etc";
    } else if (kind == 18) {
      result = "/usr/lib";
    } else if (kind == 19) {
      result = TemporaryFolder();
    } else if (kind == 20) {
      result = "/";
    }

    // The root switches for every kind, but only kinds 21..26 overwrite the result, so a kind of
    // 0..20 keeps its value.
    registry.SetRootKey(platform::RootKey::LocalMachine);
    registry.OpenKey(std::string(kMachineKey), true);
    if (kind >= 21 && kind < 21 + kMachineValueNames.size()) {
      // Example: kind 23 reads kMachineValueNames[2], "ConfigPath".
      result = registry.ReadString(std::string(kMachineValueNames[kind - 21]));
    }
  }  // the registry closes its key here, also when a read throws

  // An unknown kind such as 27, or a missing value, stays "" without a '/'. Kind 20's "/" already
  // ends in one.
  if (!result.empty() && result.back() != '/') result.push_back('/');
  return result;
}
