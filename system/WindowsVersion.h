#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/KernelModule.h"

// Which Windows release runs, told mainly by the functions the core library exports.
using WindowsVersionCode = std::uint8_t;  // 0..14, an index into WindowsVersionNames

inline constexpr std::array<std::string_view, 15> WindowsVersionNames = {
    "Unknown",       "Windows 3.1", "Windows 95", "Windows 95 OSR 2",    "Windows 98",
    "Windows 98 SE", "Windows Me",  "Windows 9x", "Windows NT 3.5",      "Windows NT 4",
    "Windows 2000",  "Windows XP",  "Windows NT", "Windows Server 2003", "Windows Vista",
};

// Probes the exports of "kernel32" from the newest release down; the first one present decides.
// With none of them the version record decides. std::system_error when the module is not
// loaded (always so on Linux).
WindowsVersionCode DetectWindowsVersion(platform::KernelModule& kernel = platform::SystemKernel());

// Whether the module exports a function of exactly that name.
bool HasKernelExport(platform::ModuleHandle module, const std::string& functionName,
                     platform::KernelModule& kernel = platform::SystemKernel());

// The classification by the version record's platform id, version numbers and service-pack
// letter; 0 when the system cannot fill the record.
WindowsVersionCode VersionFromVersionInfo(
    platform::KernelModule& kernel = platform::SystemKernel());

// Whether the system is Windows Vista; false on any failure, and always false on Linux.
// Matches the version's name through the process-wide pattern matcher.
bool IsWindowsVista(platform::KernelModule& kernel = platform::SystemKernel());
