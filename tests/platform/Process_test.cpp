#include "platform/Process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/ProcessChecks.h"

extern char** environ;

namespace {

using platform::ChildProcess;
using platform::SpawnError;
using testing_support::NoChildLeft;
using testing_support::OpenDescriptorCount;

std::string TestConverter() {
  const char* path = std::getenv("QM_TEST_CONVERTER");
  return path != nullptr ? path : "";
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

// Runs the test converter with `commands` and returns everything it wrote.
std::string RunConverter(const std::vector<std::string>& commands, const std::string& folder = "",
                         const std::string& program = TestConverter()) {
  platform::Pipe pipe = platform::CreatePipe();
  ChildProcess child(program, commands, folder, pipe.writeEnd.Get());
  pipe.writeEnd.Reset();
  const std::string output = ReadAll(pipe.readEnd.Get());
  child.Wait();
  return output;
}

// The "Sig..." line of /proc/PID/status, as the hex mask it holds.
std::string SignalMask(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) return line.substr(field.size() + 2);
  }
  return "<no " + field + ">";
}

// Waits up to 10 s for the process `pid`, a child of ours, to end and reaps it; its wait status,
// or -1 when it still runs.
int ReapWithin10s(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

// Waits up to 10 s for the child `pid` to end, leaving it to be reaped by its owner.
bool EndsWithin10s(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    siginfo_t info{};
    if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string PipeName(int fd) {
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).string();
}

TEST(ConsoleArguments, SplitFollowsConsoleStartupRules) {
  const struct {
    std::string text;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {" \t ", {}},
      {"a b\tc", {"a", "b", "c"}},
      {"  a     b  ", {"a", "b"}},
      {R"("a b" c)", {"a b", "c"}},
      {R"(a"b c"d)", {"ab cd"}},
      {R"("")", {""}},
      {R"(x "" y)", {"x", "", "y"}},
      {R"("a""b")", {"ab"}},
      {R"("open ended)", {"open ended"}},
      {R"(a\b\\c\)", {R"(a\b\\c\)"}},                // backslashes not before a quote are literal
      {R"(\"a)", {R"("a)"}},                         // 2n+1 = 1: a literal quote
      {R"(\\"a b")", {R"(\a b)"}},                   // 2n = 2: one backslash, quote groups
      {R"(\\\"a)", {R"(\"a)"}},                      // 2n+1 = 3: one backslash and a quote
      {R"("a\\" b)", {R"(a\)", "b"}},                // 2n before the closing quote
      {R"("C:\v\clip.flv")", {R"(C:\v\clip.flv)"}},  // folder backslashes untouched
      {"-i \"in\"        -y \"out\"", {"-i", "in", "-y", "out"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::SplitConsoleArguments(c.text), c.expected) << "text: " << c.text;
  }
}

TEST(ConsoleArguments, EscapedTextBetweenQuotesSplitsBackExactly) {
  const std::string awkward[] = {
      "",
      "plain",
      "with blanks",
      "quote\"inside",
      "trailing\\",
      "two trailing\\\\",
      "\\\"",
      "\"",
      "a\\\\\"b",
      "-dash",
      "tab\there",
      "new\nline",
      "\xc3\xa9\xff\x01",
      "/tmp/-my \"clip\" \\",
  };
  for (const std::string& argument : awkward) {
    const std::string quoted = "\"" + platform::EscapeInsideQuotes(argument) + "\"";
    EXPECT_EQ(platform::SplitConsoleArguments(quoted), std::vector<std::string>{argument})
        << "quoted: " << quoted;
  }
  // Names without a quote or a trailing backslash are left as they are.
  for (const std::string ordinary :
       {"/home/ann/My Videos/clip.flv", R"(C:\v\clip.flv)", "a\\b c", "-x"}) {
    EXPECT_EQ(platform::EscapeInsideQuotes(ordinary), ordinary);
  }
}

TEST(ChildProcess, ProgramThatCannotStartLeavesNothingBehind) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qm-process-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string notExecutable = (folder / "plain.txt").string();
  std::ofstream(notExecutable) << "#!/bin/sh\necho ran\n";

  const struct {
    std::string program;
    std::string folder;
    int error;
  } cases[] = {
      {(folder / "missing").string(), "", ENOENT},
      {notExecutable, "", EACCES},
      {folder.string(), "", EACCES},  // a folder
      {TestConverter(), (folder / "no such folder").string(), ENOENT},
  };
  const std::size_t descriptorsBefore = OpenDescriptorCount();
  for (const auto& c : cases) {
    platform::Pipe pipe = platform::CreatePipe();
    try {
      ChildProcess child(c.program, {"text:ran"}, c.folder, pipe.writeEnd.Get());
      ADD_FAILURE() << c.program << " started";
    } catch (const SpawnError& error) {
      EXPECT_EQ(error.code().value(), c.error) << c.program;
    }
  }
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
  EXPECT_TRUE(NoChildLeft());
  std::filesystem::remove_all(folder);
}

TEST(ChildProcess, ChildGetsOnlyItsOutputPipeAndSharesItForOutputAndError) {
  platform::Pipe unrelated = platform::CreatePipe();
  platform::Pipe pipe = platform::CreatePipe();
  ChildProcess child(TestConverter(), {"fds"}, "", pipe.writeEnd.Get());
  const std::string ownPipe = PipeName(pipe.writeEnd.Get());
  pipe.writeEnd.Reset();
  const std::string listing = ReadAll(pipe.readEnd.Get());
  child.Wait();

  EXPECT_NE(listing.find("fd 1 " + ownPipe + "\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("fd 2 " + ownPipe + "\n"), std::string::npos) << listing;
  // Neither our read end nor the other pipe's ends reach the child.
  const std::size_t first = listing.find(ownPipe);
  EXPECT_EQ(listing.find(ownPipe, listing.find(ownPipe, first + 1) + 1), std::string::npos)
      << listing;
  EXPECT_EQ(listing.find(PipeName(unrelated.readEnd.Get())), std::string::npos) << listing;
}

TEST(ChildProcess, RunsInItsFolderAndResolvesRelativePathFromOurs) {
  const std::filesystem::path converter(TestConverter());
  const std::filesystem::path ourFolder = std::filesystem::current_path();
  std::filesystem::current_path(converter.parent_path());
  const std::string output = RunConverter({"cwd"}, "/", converter.filename().string());
  std::filesystem::current_path(ourFolder);
  EXPECT_EQ(output, "/\n");
}

TEST(ChildProcess, WaitReportsTheEndAndEveryChildIsReaped) {
  {
    platform::Pipe pipe = platform::CreatePipe();
    ChildProcess exits(TestConverter(), {"exit:7"}, "", pipe.writeEnd.Get());
    const int status = exits.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(exits.Wait(), status);  // a second Wait answers from what it saw

    ChildProcess killed(TestConverter(), {"pause:120000"}, "", pipe.writeEnd.Get());
    killed.Kill();
    const int killedStatus = killed.Wait();
    ASSERT_TRUE(WIFSIGNALED(killedStatus));
    EXPECT_EQ(WTERMSIG(killedStatus), SIGKILL);
    killed.Kill();  // after reaping: no signal goes anywhere

    ChildProcess neverWaited(TestConverter(), {"exit:0"}, "", pipe.writeEnd.Get());
  }
  EXPECT_TRUE(NoChildLeft());
}

// A child starts with every signal in its default state and none blocked, whatever the
// starting thread ignores or blocks.
TEST(ChildProcess, ChildStartsWithDefaultSignals) {
  struct sigaction ignore {
  }, previousPipe{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previousPipe), 0);
  sigset_t blocked, previousMask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &previousMask), 0);

  platform::Pipe pipe = platform::CreatePipe();
  ChildProcess child(TestConverter(), {"text:up", "pause:120000"}, "", pipe.writeEnd.Get());
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  sigaction(SIGPIPE, &previousPipe, nullptr);
  char up[2];
  ASSERT_EQ(read(pipe.readEnd.Get(), up, sizeof up), 2);  // past exec: its own status now

  // Signals 32 and 33 belong to the C library's threads: no program can set them through it, and
  // a sanitizer's runtime in the child may ignore them itself.
  constexpr std::uint64_t kLibcSignals = (std::uint64_t{1} << 31) | (std::uint64_t{1} << 32);
  const auto settable = [&](const char* field) {
    return std::stoull(SignalMask(child.Pid(), field), nullptr, 16) & ~kLibcSignals;
  };
  EXPECT_EQ(settable("SigIgn"), 0u) << SignalMask(child.Pid(), "SigIgn");
  EXPECT_EQ(settable("SigBlk"), 0u) << SignalMask(child.Pid(), "SigBlk");
  child.Kill();
}

// No child outlives the thread that started it, nor a program killed with SIGKILL.
TEST(ChildProcess, ChildEndsWithTheThreadOrProgramThatStartedIt) {
  platform::Pipe pipe = platform::CreatePipe();

  // A thread starts the child and ends; the child is ours to reap, killed.
  std::unique_ptr<ChildProcess> child;
  std::thread([&] {
    child = std::make_unique<ChildProcess>(
        TestConverter(), std::vector<std::string>{"pause:120000"}, "", pipe.writeEnd.Get());
  }).join();
  const bool ended = EndsWithin10s(child->Pid());
  child->Kill();
  EXPECT_TRUE(ended) << "the child outlived the thread that started it";
  const int status = child->Wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  // A program starts the child and is killed. Its orphan comes to us, so that we see its end.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  platform::Pipe report = platform::CreatePipe();
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    ChildProcess started(TestConverter(), {"pause:120000"}, "", pipe.writeEnd.Get());
    const pid_t pid = started.Pid();
    if (write(report.writeEnd.Get(), &pid, sizeof pid) != sizeof pid) _exit(1);
    pause();
    _exit(0);
  }
  report.writeEnd.Reset();
  pid_t orphan = -1;
  ASSERT_EQ(read(report.readEnd.Get(), &orphan, sizeof orphan),
            static_cast<ssize_t>(sizeof orphan));
  ASSERT_EQ(kill(program, SIGKILL), 0);
  ASSERT_NE(ReapWithin10s(program), -1);
  const int orphanStatus = ReapWithin10s(orphan);
  if (orphanStatus == -1) kill(orphan, SIGKILL);
  ASSERT_NE(orphanStatus, -1) << "the child outlived the program that started it";
  EXPECT_TRUE(WIFSIGNALED(orphanStatus) && WTERMSIG(orphanStatus) == SIGKILL) << orphanStatus;
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_TRUE(NoChildLeft());
}

// KillStartedChildren ends the children started here, also one left to a reaping thread, and
// nothing else: a process of the same program started another way runs on.
TEST(ChildProcess, KillStartedChildrenEndsOnlyOurChildren) {
  platform::Pipe pipe = platform::CreatePipe();
  std::string program = TestConverter();
  char pauseCommand[] = "pause:120000";
  char* decoyArgv[] = {program.data(), pauseCommand, nullptr};
  pid_t decoy = -1;
  ASSERT_EQ(posix_spawn(&decoy, program.c_str(), nullptr, nullptr, decoyArgv, environ), 0);

  ChildProcess waited(program, {"pause:120000"}, "", pipe.writeEnd.Get());
  auto left = std::make_unique<ChildProcess>(program, std::vector<std::string>{"pause:120000"}, "",
                                             pipe.writeEnd.Get());
  const pid_t leftPid = left->Pid();
  platform::ReapInBackground(std::move(left));

  platform::KillStartedChildren();
  const bool ended = EndsWithin10s(waited.Pid());
  waited.Kill();
  EXPECT_TRUE(ended);
  const int status = waited.Wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (kill(leftPid, 0) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NE(kill(leftPid, 0), 0) << "the child left to the reaping thread still runs";

  EXPECT_EQ(waitpid(decoy, nullptr, WNOHANG), 0) << "a process not started by us was ended";
  kill(decoy, SIGKILL);
  waitpid(decoy, nullptr, 0);
}

}  // namespace
