#include "system/ProcessTerminator.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestFiles.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

TEST(ImageMatchesName, FileNamePartOrWholeImageIgnoringAsciiCase) {
  const struct {
    std::string image, name;
    bool matches;
  } cases[] = {
      {"RIVe10141.exe", "RIVe10141.exe", true},
      {"rive10141.EXE", "RIVe10141.exe", true},
      {"C:\\Program Files\\Q\\RIVe10141.exe", "RIVe10141.exe", true},
      {"/opt/q/rive10141.exe", "RIVe10141.exe", true},
      {"D:RIVe10141.exe", "RIVe10141.exe", true},
      {"/opt/q/RIVe10141.exe", "/OPT/Q/rive10141.EXE", true},  // the whole image
      {"/opt/q/RIVe10141.exe", "q/RIVe10141.exe", false},
      {"RIVe10141.exe.old", "RIVe10141.exe", false},
      {"/opt/q/RIVe10141.exe", "RIVe10141", false},
      {"caf\xE9.exe", "CAF\xE9.EXE", true},
      {"caf\xE9.exe", "CAF\xC9.EXE", false},  // Windows-1252 e acute against E acute
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageMatchesName(c.image, c.name), c.matches) << c.image << " / " << c.name;
  }
}

// A copy of a long sleeping program under a chosen name, started as a child; killed and reaped
// at the end of the test if it still runs.
class Sleeper {
 public:
  explicit Sleeper(const fs::path& program) {
    if (!fs::exists(program)) {
      fs::create_directories(program.parent_path());
      fs::copy_file("/bin/sleep", program);
    }
    const std::string path = program.string();
    char* const arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>("600"), nullptr};
    // posix_spawn returns once the program is executing, so /proc already shows its image.
    if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, arguments, environ) != 0) pid_ = 0;
  }
  ~Sleeper() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Sleeper(const Sleeper&) = delete;
  Sleeper& operator=(const Sleeper&) = delete;

  bool Started() const { return pid_ > 0; }

  // Whether it ended by SIGKILL, waiting at most ten seconds.
  bool WasKilled() {
    for (int i = 0; i < 1000; ++i) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        reaped_ = true;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      }
      if (done < 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Signals are sent before TerminateProcessesByName returns, so one not ended by then never is.
  bool StillRuns() { return waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = 0;
  bool reaped_ = false;
};

class ProcessTerminatorTest : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"qm-terminator"};
  const fs::path folder_ = scratch_.Path();
  // Keeps bare names apart from other test runs on the machine.
  const std::string unique_ = std::to_string(getpid());
};

// The converter's copies are named by their full path, so that other tests running the real
// converter at the same time on this machine are left alone.
TEST_F(ProcessTerminatorTest, EndsEveryConverterWhateverTheAsciiCase) {
  Sleeper first(folder_ / "RIVe10141.exe");
  Sleeper second(folder_ / "RIVe10141.exe");
  Sleeper lowerCase(folder_ / "rive10141.EXE");
  Sleeper other(folder_ / "other.exe");
  ASSERT_TRUE(first.Started() && second.Started() && lowerCase.Started() && other.Started());

  TerminateProcessesByName((folder_ / "RIVe10141.exe").string());

  EXPECT_TRUE(other.StillRuns());
  EXPECT_TRUE(first.WasKilled());
  EXPECT_TRUE(second.WasKilled());
  EXPECT_TRUE(lowerCase.WasKilled());
}

TEST_F(ProcessTerminatorTest, BareNameMatchesInAnyFolder) {
  Sleeper here(folder_ / ("Qm" + unique_ + ".exe"));
  Sleeper below(folder_ / "sub" / ("qM" + unique_ + ".EXE"));
  Sleeper longer(folder_ / ("Qm" + unique_ + ".exe.old"));
  ASSERT_TRUE(here.Started() && below.Started() && longer.Started());

  TerminateProcessesByName("QM" + unique_ + ".exe");

  EXPECT_TRUE(longer.StillRuns());
  EXPECT_TRUE(here.WasKilled());
  EXPECT_TRUE(below.WasKilled());
}

TEST_F(ProcessTerminatorTest, NonAsciiCaseIsNotFolded) {
  Sleeper cafe(folder_ / ("caf\xE9" + unique_ + ".exe"));
  ASSERT_TRUE(cafe.Started());

  TerminateProcessesByName("CAF\xC9" + unique_ + ".EXE");
  EXPECT_TRUE(cafe.StillRuns());

  TerminateProcessesByName("CAF\xE9" + unique_ + ".EXE");
  EXPECT_TRUE(cafe.WasKilled());
}

}  // namespace
