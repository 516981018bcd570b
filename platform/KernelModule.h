#pragma once

#include <cstdint>
#include <string>

// The three services of the system's core library that version detection asks: the handle of
// an already loaded module, whether a module exports a function, and the version record.
// Linux has no "kernel32", so the system's implementation finds no module and fills no record;
// tests supply their own implementation with chosen exports and records.
namespace platform {

using ModuleHandle = const void*;  // nullptr: no such module

// The version record as the system's 8-bit call fills it (148 bytes).
struct OsVersionInfo {
  std::uint32_t size = 0;  // set by the caller before the call
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint32_t buildNumber = 0;
  std::uint32_t platformId = 0;  // 0 Win32s, 1 the Windows 95 family, 2 the Windows NT family
  char csdVersion[128] = {};     // service-pack text, zero-terminated
};
static_assert(sizeof(OsVersionInfo) == 148);

class KernelModule {
 public:
  virtual ~KernelModule() = default;
  // The handle of the already loaded module of that name, or nullptr.
  virtual ModuleHandle ModuleHandleOf(const std::string& moduleName) = 0;
  // Whether the module exports a function of exactly that name.
  virtual bool ExportsFunction(ModuleHandle module, const std::string& functionName) = 0;
  // Fills the record; false when the system cannot.
  virtual bool FillVersionInfo(OsVersionInfo& info) = 0;
};

// The running system's implementation.
KernelModule& SystemKernel();

}  // namespace platform
