// Opening the settings key in a HKEY_LOCAL_MACHINE file of N values and reading one value: the
// work the main window does at creation, before it appears. The time grows linearly with N.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/Registry.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSettingsKey[] = "\\SOFTWARE\\Brindlewick\\Quillmotion";

// A fresh configuration folder holding a settings file of `count` values: numbers and texts
// alternating in the settings key, the welcome switch last.
class SettingsFile {
 public:
  explicit SettingsFile(int count) {
    std::string pattern = (fs::temp_directory_path() / "qm-bench-registry-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    folder_ = pattern;
    const fs::path file = folder_ / "Brindlewick" / "Quillmotion" / "HKEY_LOCAL_MACHINE.reg";
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brindlewick\\Quillmotion]\n";
    char line[96];
    for (int number = 0; number < count; ++number) {
      if (number % 2 == 0) {
        std::snprintf(line, sizeof line, "\"Value%06d\"=dword:%08x\n", number, number);
      } else {
        std::snprintf(line, sizeof line, "\"Value%06d\"=\"C:\\\\Clips\\\\clip %d.flv\"\n", number,
                      number);
      }
      out << line;
    }
    out << "\"APPWelcomeScreenDis\"=dword:00000001\n";
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  ~SettingsFile() {
    unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;  // a leftover temporary folder does not spoil the measurement
    fs::remove_all(folder_, ignored);
  }

 private:
  fs::path folder_;
};

void BM_OpenSettingsFile(benchmark::State& state) {
  const SettingsFile file(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    platform::Registry registry(platform::RegistryAccess::Read);
    registry.SetRootKey(platform::RootKey::LocalMachine);
    if (!registry.OpenKey(kSettingsKey, false) ||
        registry.ReadInteger("APPWelcomeScreenDis") != 1) {
      state.SkipWithError("the settings file did not read back");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenSettingsFile)
    ->Arg(40'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
