#include "platform/KernelModule.h"

namespace platform {

namespace {

// Linux loads no "kernel32": no module, no exports, no version record.
class LinuxKernel final : public KernelModule {
 public:
  ModuleHandle ModuleHandleOf(const std::string&) override { return nullptr; }
  bool ExportsFunction(ModuleHandle, const std::string&) override { return false; }
  bool FillVersionInfo(OsVersionInfo&) override { return false; }
};

}  // namespace

KernelModule& SystemKernel() {
  static LinuxKernel kernel;
  return kernel;
}

}  // namespace platform
