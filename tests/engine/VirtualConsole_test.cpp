#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "conversion_support.h"
#include "engine/VirtualConsole.h"

namespace {

using namespace testing_support;

// Runs the stand-in with `commands` as its argument text and keeps every chunk.
std::vector<std::string> Chunks(const std::string& commands,
                                const std::string& program = TestConverter()) {
  std::vector<std::string> chunks;
  TVirtualConsole console;
  console.SetOutputListener(
      [&](TVirtualConsole&, const std::string& chunk) { chunks.push_back(chunk); });
  console.Run(program, commands);
  return chunks;
}

std::string Joined(const std::vector<std::string>& chunks) {
  std::string text;
  for (const std::string& chunk : chunks) text += chunk;
  return text;
}

TEST(VirtualConsole, ChunksAreBlocksOfAtMost255BytesCutAtTheFirstZero) {
  const struct {
    std::string commands;
    std::vector<std::string> chunks;
  } cases[] = {
      // One write of 1020 bytes is in the pipe whole: four full reads.
      {"write:1020", std::vector<std::string>(4, std::string(255, 'x'))},
      {"write:300:y", {std::string(255, 'y'), std::string(45, 'y')}},
      {"text:abc%00def", {"abc"}},  // the rest of the block after the zero is dropped
      {"text:%00xyz", {""}},        // a block that begins with zero is an empty chunk
      {"", {}},                     // prints nothing: no call at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Chunks(c.commands), c.chunks) << c.commands;
  }
}

TEST(VirtualConsole, RunReportsHowTheChildEnded) {
  const struct {
    std::string commands;
    bool signalled;
    int code;
    int signal;
  } cases[] = {
      {"text:fine", false, 0, 0},
      {"text:bad exit:3", false, 3, 0},
      {"raise:9", true, 0, SIGKILL},
      {"raise:11", true, 0, SIGSEGV},
  };
  for (const auto& c : cases) {
    TVirtualConsole console;
    const ConsoleExit exit = console.Run(TestConverter(), c.commands);
    EXPECT_EQ(exit.signalled, c.signalled) << c.commands;
    EXPECT_EQ(exit.code, c.code) << c.commands;
    EXPECT_EQ(exit.signal, c.signal) << c.commands;
    EXPECT_EQ(exit.Succeeded(), !c.signalled && c.code == 0) << c.commands;
  }
}

TEST(VirtualConsole, SignalsDuringTheRunDoNotEndTheReading) {
  // A handler without SA_RESTART makes every blocking call in the reading thread fail with EINTR.
  struct sigaction action {};
  action.sa_handler = [](int) {};
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

  std::atomic<bool> running{true};
  const pthread_t reader = pthread_self();
  std::thread interrupter([&] {
    while (running) {
      pthread_kill(reader, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  const std::string output = Joined(Chunks("text:before pause:300 text:after pause:300"));
  running = false;
  interrupter.join();
  sigaction(SIGUSR1, &previous, nullptr);

  EXPECT_EQ(output, "beforeafter");
  EXPECT_TRUE(NoChildLeft());
}

TEST(VirtualConsole, ReadsOutputAndErrorFromOnePipeInTheProgramsFolder) {
  TempFolder folder;
  const std::string program = folder / "RIVe10141.exe";
  ASSERT_EQ(symlink(TestConverter().c_str(), program.c_str()), 0);

  EXPECT_EQ(Joined(Chunks("text:out pause:200 error:err pause:200 cwd", program)),
            "outerr" + folder.Path().string() + "\n");
}

TEST(VirtualConsole, RunsTheProgramPathAsGivenEvenWithBlanks) {
  // "my" would be the first blank-separated word of the unquoted command line.
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "my dir");
  const std::string planted = folder / "my";
  WriteFile(planted, "#!/bin/sh\necho planted\n");
  chmod(planted.c_str(), 0755);
  const std::string program = folder / "my dir/conv";
  ASSERT_EQ(symlink(TestConverter().c_str(), program.c_str()), 0);

  EXPECT_EQ(Joined(Chunks("text:right", program)), "right");
}

TEST(VirtualConsole, ProgramThatCannotStartFailsBeforeAnyOutput) {
  TempFolder folder;
  const std::string notExecutable = folder / "plain.exe";
  WriteFile(notExecutable, "#!/bin/sh\necho ran\n");
  const std::size_t descriptorsBefore = OpenDescriptorCount();

  for (const std::string& program :
       {folder / "missing.exe", notExecutable, folder.Path().string()}) {
    bool listened = false;
    TVirtualConsole console;
    console.SetOutputListener([&](TVirtualConsole&, const std::string&) { listened = true; });
    try {
      console.Run(program, "text:ran");
      ADD_FAILURE() << program << " ran";
    } catch (const ConsoleStartError& error) {
      EXPECT_STREQ(error.what(), "Could not execute command line!");
    }
    EXPECT_FALSE(listened) << program;
  }
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
  EXPECT_TRUE(NoChildLeft());
}

TEST(VirtualConsole, ListenerErrorLeavesRunAtOnceAndTheChildIsStillReaped) {
  const std::size_t descriptorsBefore = OpenDescriptorCount();
  // The child says who it is, then neither writes nor ends for two minutes.
  std::atomic<pid_t> childPid{0};
  std::promise<bool> threw;
  std::future<bool> runEnded = threw.get_future();
  std::thread runner([&] {
    TVirtualConsole console;
    console.SetOutputListener([&](TVirtualConsole&, const std::string& chunk) {
      childPid = std::stoi(chunk.substr(4));
      throw std::runtime_error("listener failed");
    });
    try {
      console.Run(TestConverter(), "pid pause:120000");
      threw.set_value(false);
    } catch (const std::runtime_error&) {
      threw.set_value(true);
    }
  });
  const bool returned = runEnded.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  if (!returned && childPid != 0) kill(childPid, SIGKILL);  // lets the runner go, then fail
  runner.join();
  ASSERT_TRUE(returned) << "Run still waited for its child 30 s after the listener failed";
  EXPECT_TRUE(runEnded.get()) << "the listener's error did not leave Run";
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);

  // Nobody waits for the child any more: it ends with the thread that started it, which has
  // ended here, and is reaped without anyone having to wait for it.
  ASSERT_NE(childPid.load(), 0);
  bool reaped = false;
  for (int tries = 0; tries < 3000 && !reaped; ++tries) {
    reaped = NoChildLeft();
    if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!reaped) kill(childPid, SIGKILL);
  EXPECT_TRUE(reaped) << "the child was not ended and reaped within 30 s";
}

TEST(VirtualConsole, GrandchildHoldingThePipeKeepsReadingGoing) {
  const std::string output = Joined(Chunks("grandchild:300 text:parent-ends"));
  EXPECT_NE(output.find("parent-ends"), std::string::npos);
  // Run returned only after the grandchild's last words.
  EXPECT_EQ(output.substr(output.size() - 16), "grandchild done\n");
  EXPECT_TRUE(NoChildLeft());
}

TEST(VirtualConsole, CancelKillsTheChildAndStopsReadingDespiteAGrandchild) {
  std::string output;
  TVirtualConsole console;
  console.SetOutputListener([&](TVirtualConsole& sender, const std::string& chunk) {
    output += chunk;
    if (output.find("started") != std::string::npos) sender.Cancel();
  });
  // Without the cancel this would take two minutes and end with both markers.
  console.Run(TestConverter(), "grandchild:120000 text:started pause:120000 text:child-done");
  EXPECT_EQ(output.find("child-done"), std::string::npos);
  EXPECT_EQ(output.find("grandchild done"), std::string::npos);
  EXPECT_TRUE(NoChildLeft());

  // A runner cancelled before its run starts nothing.
  TVirtualConsole cancelled;
  cancelled.Cancel();
  bool listened = false;
  cancelled.SetOutputListener([&](TVirtualConsole&, const std::string&) { listened = true; });
  cancelled.Run(TestConverter(), "text:ran");
  EXPECT_FALSE(listened);
}

}  // namespace
