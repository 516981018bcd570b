/*
 * Tests version detection against FakeKernel, a platform::KernelModule whose module lookup,
 * exported names and version record are set by each test. The cases show DetectWindowsVersion
 * trying a fixed list of ten exports, with the first one present choosing the code. It falls back
 * to the version record (platform id, major, minor, build, service-pack text) only when none of
 * them is exported. IsWindowsVista and VersionFromVersionInfo are checked on the same fake. The
 * overloads without an argument are checked on this system, which has no "kernel32", so detection
 * there throws std::system_error.
 */
#include "system/WindowsVersion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <system_error>

#include "text/PatternMatcher.h"

namespace {

// A core library with chosen exports and a chosen version record.
class FakeKernel final : public platform::KernelModule {
 public:
  bool loaded = true;
  std::set<std::string> exports;
  platform::OsVersionInfo record;
  bool fillsRecord = true;
  // Holds the size field the caller set before asking, recorded even when the fill fails. The
  // record test expects 148.
  std::uint32_t sizeAskedFor = 0;

  platform::ModuleHandle ModuleHandleOf(const std::string& moduleName) override {
    return loaded && moduleName == "kernel32" ? this : nullptr;
  }
  bool ExportsFunction(platform::ModuleHandle module, const std::string& name) override {
    return module == this && exports.count(name) != 0;
  }
  bool FillVersionInfo(platform::OsVersionInfo& info) override {
    sizeAskedFor = info.size;
    if (!fillsRecord) return false;
    const std::uint32_t size = info.size;
    info = record;
    info.size = size;
    return true;
  }

  // Templated on the array length so that all N bytes are copied, including any after the first
  // terminator. With {'\0', 'A'} in a char[4], the 'A' sits just past an empty text. The
  // static_assert keeps N within csdVersion.
  template <std::size_t N>
  void SetRecord(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor,
                 std::uint32_t build, const char (&servicePack)[N]) {
    static_assert(N <= sizeof record.csdVersion);
    record.platformId = platformId;
    record.majorVersion = major;
    record.minorVersion = minor;
    record.buildNumber = build;
    std::memcpy(record.csdVersion, servicePack, sizeof servicePack);
  }
};

class WindowsVersionTest : public ::testing::Test {
 protected:
  void SetUp() override { CreatePatternMatcher(); }
  void TearDown() override { ReleasePatternMatcher(); }
};

// Each set holds the export expected to win plus lower-ranked ones. The record gives 5, which no
// export gives, so any other result came from an export.
TEST_F(WindowsVersionTest, FirstExportFoundDecides) {
  struct Case {
    std::set<std::string> exports;
    WindowsVersionCode code;
  };
  const Case cases[] = {
      {{"GetLocaleInfoEx", "GetNativeSystemInfo", "Beep"}, 14},
      {{"GetLargePageMinimum", "GetNativeSystemInfo"}, 13},
      {{"GetNativeSystemInfo", "ReplaceFile"}, 11},
      {{"ReplaceFile", "OpenThread"}, 10},
      {{"OpenThread", "GetThreadPriorityBoost", "IsDebuggerPresent"}, 6},
      {{"GetThreadPriorityBoost", "IsDebuggerPresent"}, 9},
      {{"IsDebuggerPresent", "Beep"}, 4},
      {{"GetDiskFreeSpaceExA", "ConnectNamedPipe"}, 3},
      {{"ConnectNamedPipe", "Beep"}, 8},
      {{"Beep"}, 2},
      // None of the ten (a name differing in case does not count): the record decides.
      {{"getlocaleinfoex", "CreateFileA"}, 5},
  };
  for (const Case& c : cases) {
    FakeKernel kernel;
    kernel.exports = c.exports;
    kernel.SetRecord(1, 4, 10, 0, " A");  // Windows 98 SE, a code no export gives
    // std::set orders the names, so the message shows the alphabetically first one, not always the
    // expected winner.
    EXPECT_EQ(DetectWindowsVersion(kernel), c.code) << *c.exports.begin();
  }
}

TEST_F(WindowsVersionTest, VersionRecordDecidesWithoutExports) {
  struct Case {
    std::uint32_t platformId, major, minor, build;
    char servicePack[4];
    WindowsVersionCode code;
  };
  // Build 950 gives 3 only with an upper-case B. Build 0x045A0BB8 shares its low 16 bits with
  // 3000, yet gives 6 where 3000 gives 0, so the whole build counts.
  const Case cases[] = {
      {0, 3, 10, 0, "", 1},
      {1, 4, 0, 950, " B", 3},
      {1, 4, 0, 950, " C", 2},
      {1, 4, 0, 950, " b", 2},
      {1, 4, 10, 2222, " A", 5},
      {1, 4, 10, 1998, "", 4},
      {1, 4, 10, 1998, {'\0', 'A'}, 5},  // the letter is read past a short text's end
      {1, 4, 10, 1998, " \tA", 4},       // a control character trims to nothing
      {1, 4, 90, 0x045A0BB8, "", 6},
      {1, 4, 90, 3000, "", 0},
      {1, 4, 3, 0, "", 7},
      {2, 3, 51, 0, "", 8},
      {2, 4, 0, 1381, "", 9},
      {2, 5, 0, 2195, "", 10},
      {2, 5, 1, 2600, "", 11},
      {2, 5, 2, 3790, "", 13},
      {2, 5, 3, 0, "", 12},
      {2, 6, 0, 6000, "", 14},
      {2, 10, 0, 19045, "", 0},
      {3, 5, 1, 0, "", 0},
  };
  for (const Case& c : cases) {
    FakeKernel kernel;
    kernel.SetRecord(c.platformId, c.major, c.minor, c.build, c.servicePack);
    EXPECT_EQ(DetectWindowsVersion(kernel), c.code)
        << "platform " << c.platformId << ", version " << c.major << "." << c.minor << ", build "
        << c.build;
    EXPECT_EQ(kernel.sizeAskedFor, 148u);
  }

  FakeKernel unfilled;
  unfilled.fillsRecord = false;
  EXPECT_EQ(VersionFromVersionInfo(unfilled), 0);
}

TEST_F(WindowsVersionTest, VistaOnlyForVista) {
  FakeKernel vista;
  vista.exports = {"GetLocaleInfoEx"};
  vista.SetRecord(2, 5, 1, 2600, "");  // reports XP, yet exports what only Vista has
  EXPECT_TRUE(IsWindowsVista(vista));

  FakeKernel vistaByRecord;
  vistaByRecord.SetRecord(2, 6, 0, 6000, "");
  EXPECT_TRUE(IsWindowsVista(vistaByRecord));

  FakeKernel server;
  server.exports = {"GetLargePageMinimum", "GetNativeSystemInfo"};
  EXPECT_FALSE(IsWindowsVista(server));
}

// With no module handle, the exports are never consulted: detection throws std::system_error,
// while IsWindowsVista answers false.
TEST_F(WindowsVersionTest, WithoutTheCoreLibrary) {
  FakeKernel missing;
  missing.loaded = false;
  missing.exports = {"GetLocaleInfoEx"};
  EXPECT_THROW(DetectWindowsVersion(missing), std::system_error);
  EXPECT_FALSE(IsWindowsVista(missing));

  // This system has no "kernel32" at all.
  EXPECT_THROW(DetectWindowsVersion(), std::system_error);
  EXPECT_FALSE(IsWindowsVista());
  EXPECT_EQ(WindowsVersionNames[VersionFromVersionInfo()], "Unknown");
}

}  // namespace
