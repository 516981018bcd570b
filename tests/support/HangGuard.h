#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Ends a GoogleTest program with a message when one test runs longer than its bound, so that a
// loop that no longer advances (a search, a wait) fails fast with its test's name instead of
// holding the program until the test runner's own time-out.
class HangGuard final : public ::testing::EmptyTestEventListener {
 public:
  explicit HangGuard(std::chrono::seconds limit) : limit_(limit), watcher_([this] { Watch(); }) {}
  ~HangGuard() override {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    watcher_.join();
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

  // Hands a guard to the program's listeners, which own it from then on.
  static void Install(std::chrono::seconds limit) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangGuard(limit));
  }

  void OnTestStart(const ::testing::TestInfo& test) override {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      running_ = std::string(test.test_suite_name()) + "." + test.name();
      ++generation_;
      deadline_ = std::chrono::steady_clock::now() + limit_;
    }
    changed_.notify_all();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      running_.clear();
      ++generation_;
    }
    changed_.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
      if (running_.empty()) {
        changed_.wait(lock);
        continue;
      }
      const std::uint64_t watched = generation_;
      if (changed_.wait_until(lock, deadline_, [&] { return stopping_ || generation_ != watched; }))
        continue;
      std::fprintf(stderr,
                   "%s did not finish within %lld s: expected every search and wait in it to "
                   "end\n",
                   running_.c_str(), static_cast<long long>(limit_.count()));
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    }
  }

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string running_;           // the test under way, empty between tests
  std::uint64_t generation_ = 0;  // counts starts and ends, so a repeated test is told apart
  std::chrono::steady_clock::time_point deadline_;
  bool stopping_ = false;
  std::thread watcher_;  // last: starts once the rest is set up
};
