// The main window's pure parts: edge snapping, the no-replace move, the dialog filters and
// the command line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "core/Config.h"
#include "app/EdgeSnap.h"
#include "app/SafeMove.h"
#include "app/UserDialogs.h"

namespace fs = std::filesystem;

namespace {

struct SnapCase {
  const char* what;
  QRect frame;
  QSize screen;
  QPoint expected;
};

// 1024 x 768 screen, 373 x 288 window: right trigger at left >= 601, bottom at top >= 398.
const SnapCase kSnapCases[] = {
    {"far from every edge stays", {300, 200, 373, 288}, {1024, 768}, {300, 200}},
    {"51 px from left and top stays", {51, 51, 373, 288}, {1024, 768}, {51, 51}},
    {"within 50 px of left and top lands on them", {50, 50, 373, 288}, {1024, 768}, {0, 0}},
    {"dragged past the left and top edges", {-40, -15, 373, 288}, {1024, 768}, {0, 0}},
    {"one pixel short of the right trigger", {600, 200, 373, 288}, {1024, 768}, {600, 200}},
    {"near the right edge lands flush", {601, 200, 373, 288}, {1024, 768}, {651, 200}},
    {"past the right edge lands flush", {900, 200, 373, 288}, {1024, 768}, {651, 200}},
    {"one pixel short of the bottom trigger", {300, 397, 373, 288}, {1024, 768}, {300, 397}},
    {"near the bottom lands 32 px above it", {300, 398, 373, 288}, {1024, 768}, {300, 448}},
    {"bottom right corner", {640, 700, 373, 288}, {1024, 768}, {651, 448}},
    {"screen barely larger than the window: left and top win",
     {10, 10, 373, 288},
     {400, 300},
     {0, 0}},
};

TEST(EdgeSnap, AppliesTheFourRulesInOrder) {
  for (const SnapCase& c : kSnapCases) {
    EXPECT_EQ(SnapToScreenEdges(c.frame, c.screen), c.expected) << c.what;
  }
}

TEST(EdgeSnap, SnappedPlaceIsStable) {
  // The window moves again after snapping; the second pass must not move it further.
  for (const SnapCase& c : kSnapCases) {
    const QPoint once = SnapToScreenEdges(c.frame, c.screen);
    EXPECT_EQ(SnapToScreenEdges(QRect(once, c.frame.size()), c.screen), once) << c.what;
  }
}

class MoveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qm-move-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    if (!otherFolder_.empty()) fs::remove_all(otherFolder_, ignored);
  }

  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  fs::path folder_;
  fs::path otherFolder_;
};

TEST_F(MoveFile, RenamesWithinOneFileSystem) {
  Write(folder_ / "clip.avi", "converted");
  EXPECT_FALSE(MoveFileNoReplace(folder_ / "clip.avi", folder_ / "saved.avi"));
  EXPECT_FALSE(fs::exists(folder_ / "clip.avi"));
  EXPECT_EQ(Read(folder_ / "saved.avi"), "converted");
}

TEST_F(MoveFile, NeverReplacesAnExistingFile) {
  Write(folder_ / "clip.avi", "converted");
  Write(folder_ / "saved.avi", "precious");
  EXPECT_EQ(MoveFileNoReplace(folder_ / "clip.avi", folder_ / "saved.avi"), std::errc::file_exists);
  EXPECT_EQ(Read(folder_ / "saved.avi"), "precious");
  EXPECT_EQ(Read(folder_ / "clip.avi"), "converted");
}

TEST_F(MoveFile, OntoItselfIsAlreadyDone) {
  // The save dialog proposes the converted file's own name; choosing it in that folder keeps
  // the file where it is.
  Write(folder_ / "clip.avi", "converted");
  EXPECT_FALSE(MoveFileNoReplace(folder_ / "clip.avi", folder_ / "clip.avi"));
  EXPECT_FALSE(MoveFileNoReplace(folder_ / "clip.avi", folder_ / "." / "clip.avi"));
  EXPECT_EQ(Read(folder_ / "clip.avi"), "converted");
  EXPECT_EQ(EntryCount(folder_), 1u);
}

TEST_F(MoveFile, MissingSourceLeavesNothingBehind) {
  EXPECT_EQ(MoveFileNoReplace(folder_ / "gone.avi", folder_ / "saved.avi"),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(EntryCount(folder_), 0u);
}

TEST_F(MoveFile, CopiesAcrossFileSystemsWithoutPartialFiles) {
  struct stat tmpInfo {
  }, shmInfo{};
  if (stat(folder_.c_str(), &tmpInfo) != 0 || stat("/dev/shm", &shmInfo) != 0 ||
      tmpInfo.st_dev == shmInfo.st_dev)
    GTEST_SKIP() << "needs /tmp and /dev/shm on different file systems";
  char pattern[] = "/dev/shm/qm-move-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  otherFolder_ = pattern;

  const std::string data(300000, 'x');  // more than one copy buffer
  Write(folder_ / "clip.avi", data);
  ASSERT_EQ(chmod((folder_ / "clip.avi").c_str(), 0640), 0);
  Write(otherFolder_ / "taken.avi", "precious");

  EXPECT_EQ(MoveFileNoReplace(folder_ / "clip.avi", otherFolder_ / "taken.avi"),
            std::errc::file_exists);
  EXPECT_EQ(Read(otherFolder_ / "taken.avi"), "precious");
  EXPECT_EQ(Read(folder_ / "clip.avi"), data);
  EXPECT_EQ(EntryCount(otherFolder_), 1u) << "no temporary copy may stay behind";

  EXPECT_FALSE(MoveFileNoReplace(folder_ / "clip.avi", otherFolder_ / "saved.avi"));
  EXPECT_FALSE(fs::exists(folder_ / "clip.avi"));
  EXPECT_EQ(Read(otherFolder_ / "saved.avi"), data);
  EXPECT_EQ(fs::status(otherFolder_ / "saved.avi").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(EntryCount(otherFolder_), 2u);
}

TEST(DialogFilters, EveryPairBecomesOneNameFilter) {
  const QStringList open = NameFiltersFrom(QString::fromLatin1(config::kOpenDialogFilter.data()));
  ASSERT_EQ(open.size(), 11);
  EXPECT_EQ(open.first(),
            "All files - flv avi mpeg mpg mp4 wmv 3gp mov rm asf (*.avi *.mpeg *.mpg *.mp4 *.wmv "
            "*.3gp *.mov *.rm *.asf *.flv)");
  EXPECT_EQ(open[2], "MPG files (*.mpeg *.mpg)");
  EXPECT_EQ(open[9], "FLV files (*.flv)");
  EXPECT_EQ(open.last(), "Web video files - webm mkv m4v ts ogv (*.webm *.mkv *.m4v *.ts *.ogv)");
  EXPECT_EQ(NameFiltersFrom("AVI files|*.avi"), QStringList{"AVI files (*.avi)"});
}

TEST(CommandLine, TheFirstArgumentNamesTheInput) {
  struct Case {
    const char* what;
    QStringList arguments;
    QString expected;
  };
  const Case cases[] = {
      {"no argument", {"quillmotion"}, ""},
      {"a file", {"quillmotion", "/videos/clip.flv"}, "/videos/clip.flv"},
      {"a name with blanks", {"quillmotion", "my clip.flv"}, "my clip.flv"},
      {"further arguments are ignored", {"quillmotion", "a.flv", "b.flv"}, "a.flv"},
      {"\"--\" before a name beginning with '-'", {"quillmotion", "--", "-clip.flv"}, "-clip.flv"},
      {"\"--\" alone", {"quillmotion", "--"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(InputFileArgument(c.arguments), c.expected) << c.what;
}

}  // namespace
