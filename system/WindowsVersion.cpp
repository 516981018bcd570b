/*
 * Tells the Windows release by probing kernel32 for exports, newest first, and returns the code of
 * the first one found. With none found, it classifies the version record by platform id, version
 * numbers and service-pack letter. Codes index WindowsVersionNames. IsWindowsVista wraps the
 * detection and looks up the name, and any exception there gives false.
 */
#include "system/WindowsVersion.h"

#include <string>
#include <system_error>

#include "text/PatternMatcher.h"

namespace {

struct ExportProbe {
  std::string_view functionName;
  WindowsVersionCode code;
};

// Newest first: each export appeared in the release it stands for.
constexpr ExportProbe kExportProbes[] = {
    {"GetLocaleInfoEx", 14},     {"GetLargePageMinimum", 13},
    {"GetNativeSystemInfo", 11}, {"ReplaceFile", 10},
    {"OpenThread", 6},           {"GetThreadPriorityBoost", 9},
    {"IsDebuggerPresent", 4},    {"GetDiskFreeSpaceExA", 3},
    {"ConnectNamedPipe", 8},     {"Beep", 2},
};

// The second character of the service-pack text, trimmed: a blank or control character there
// gives "".
std::string ServicePackLetter(const platform::OsVersionInfo& info) {
  const unsigned char letter = static_cast<unsigned char>(info.csdVersion[1]);
  return letter <= ' ' ? std::string() : std::string(1, static_cast<char>(letter));
}

WindowsVersionCode Windows95Family(const platform::OsVersionInfo& info) {
  const std::string letter = ServicePackLetter(info);
  switch (info.minorVersion) {
    case 0:
      // Example: a service-pack text " B" gives the letter "B", so minor version 0 yields 3,
      // "Windows 95 OSR 2".
      return letter == "B" ? 3 : 2;
    case 10:
      return letter == "A" ? 5 : 4;
    case 90:
      // Version 4.90 in the high half, build 3000 in the low half.
      return info.buildNumber == 0x045A0BB8 ? 6 : 0;
    default:
      // Any other minor version on this platform gives 7, "Windows 9x".
      return 7;
  }
}

WindowsVersionCode WindowsNtFamily(const platform::OsVersionInfo& info) {
  switch (info.majorVersion) {
    case 3:
      return 8;
    case 4:
      return 9;
    case 5:
      if (info.minorVersion == 0) return 10;
      if (info.minorVersion == 1) return 11;
      if (info.minorVersion == 2) return 13;
      // Version 5 with a minor version above 2 falls to 12, "Windows NT".
      return 12;
    case 6:
      return 14;
    default:
      return 0;
  }
}

}  // namespace

bool HasKernelExport(platform::ModuleHandle module, const std::string& functionName,
                     platform::KernelModule& kernel) {
  return kernel.ExportsFunction(module, functionName);
}

WindowsVersionCode DetectWindowsVersion(platform::KernelModule& kernel) {
  const platform::ModuleHandle module = kernel.ModuleHandleOf("kernel32");
  if (module == nullptr) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            "kernel32 is not loaded");
  }
  for (const ExportProbe& probe : kExportProbes) {
    // The loop stops at the first export found, so a system exporting both GetLocaleInfoEx and
    // ReplaceFile reports 14, "Windows Vista".
    if (HasKernelExport(module, std::string(probe.functionName), kernel)) return probe.code;
  }
  return VersionFromVersionInfo(kernel);
}

WindowsVersionCode VersionFromVersionInfo(platform::KernelModule& kernel) {
  platform::OsVersionInfo info;
  info.size = sizeof info;
  if (!kernel.FillVersionInfo(info)) return 0;
  // Platform id 0 gives 1, "Windows 3.1". Ids 1 and 2 go to the 9x and NT classifications, and any
  // other id gives 0, "Unknown".
  switch (info.platformId) {
    case 0:
      return 1;
    case 1:
      return Windows95Family(info);
    case 2:
      return WindowsNtFamily(info);
    default:
      return 0;
  }
}

bool IsWindowsVista(platform::KernelModule& kernel) {
  try {
    const WindowsVersionCode code = DetectWindowsVersion(kernel);
    // Only code 14's name holds the text "Windows Vista", so any other code that is detected gives
    // false.
    return RegexMatches("Windows\\ Vista", WindowsVersionNames.at(code));
  } catch (const std::exception&) {
    return false;  // no module, or a code outside the table: not Vista
  }
}
