#include "platform/Process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/ProcessChecks.h"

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

}  // namespace
