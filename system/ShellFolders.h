#pragma once

#include <cstdint>
#include <string>

// The path of a well-known folder by its kind, with a trailing '/', or "" when it is unknown:
//   0..16  the user's shell folders ("Desktop", "Start Menu", "Programs", "Startup", "Personal",
//          "AppData", "Fonts", "SendTo", "Recent", "Favorites", "Cache", "Cookies", "History",
//          "NetHood", "PrintHood", "Templates", "Local AppData") from HKEY_CURRENT_USER
//   17     the system's configuration folder (/etc)     18  the system library folder (/usr/lib)
//   19     the temporary folder ($TMPDIR, else /tmp)    20  the root of the file system, "/"
//   21..26 "ProgramFilesDir", "CommonFilesDir", "ConfigPath", "DevicePath", "MediaPath",
//          "WallPaperDir" from HKEY_LOCAL_MACHINE
// platform::RegistryError when the value read is not a string.
std::string ShellFolderPath(std::uint8_t kind);
