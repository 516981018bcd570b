// The time-left estimate fed the way the main window feeds it: the percentage the progress
// tracker computes from the converter's whole seconds, read twice a second of wall time.
#include "engine/TimeLeft.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = progress::RemainingTimeEstimate::Clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds kReadingEvery{500};
const Clock::time_point kStart = Clock::time_point{} + std::chrono::hours(1);

// A conversion of `duration` seconds of media; `mediaAt` gives how far the converter has got
// after `wall` seconds.
struct SimulatedRun {
  double duration;
  std::function<double(double wall)> mediaAt;
  double wallEnd;  // when the converter is done
};

// The gauge's percentage as the progress tracker gives it: whole media seconds, rounded half to
// even.
double TrackerPercent(const SimulatedRun& run, double wall) {
  const double media = std::min(run.mediaAt(wall), run.duration);
  return std::nearbyint(std::floor(media) / run.duration * 100);
}

struct Reading {
  double wall;
  double percent;
  std::optional<seconds> shown;
  double trulyLeft;
};

std::vector<Reading> Feed(const SimulatedRun& run) {
  progress::RemainingTimeEstimate estimate;
  estimate.Start(kStart);
  std::vector<Reading> readings;
  for (milliseconds at = kReadingEvery; at.count() / 1000.0 < run.wallEnd; at += kReadingEvery) {
    const double wall = at.count() / 1000.0;
    const double percent = TrackerPercent(run, wall);
    estimate.Update(kStart + at, percent);
    readings.push_back({wall, percent, estimate.Remaining(kStart + at), run.wallEnd - wall});
  }
  return readings;
}

SimulatedRun ConstantSpeed(double duration, double speed, double startup = 0.4) {
  return {duration, [=](double wall) { return std::max(0.0, wall - startup) * speed; },
          startup + duration / speed};
}

struct SteadyCase {
  const char* what;
  SimulatedRun run;
};

// At a steady speed the time left is shown once above 2 % and 3 s, lies close to the truth once a
// fifth is done, and counts down without jumping back up: at half real time the whole-second
// rounding makes the raw estimate swing by some 5 % from one percent to the next.
TEST(RemainingTimeEstimate, SteadySpeedCountsDownCloseToTheTruth) {
  const SteadyCase cases[] = {
      {"half-minute clip in real time", ConstantSpeed(30, 1)},
      {"the 205 s example at four times real time", ConstantSpeed(205, 4)},
      {"an hour at twenty times real time", ConstantSpeed(3600, 20)},
      {"ten minutes at half real time", ConstantSpeed(600, 0.5)},
      {"slow start-up", ConstantSpeed(300, 2, 2.5)},
  };
  for (const SteadyCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<seconds> previous;
    for (const Reading& r : Feed(c.run)) {
      SCOPED_TRACE("at " + std::to_string(r.wall) + " s, " + std::to_string(r.percent) + " %");
      if (r.wall < 3 || r.percent <= 2 || r.percent >= 100) {
        EXPECT_FALSE(r.shown);
        continue;
      }
      ASSERT_TRUE(r.shown);
      if (r.percent >= 20) {
        EXPECT_NEAR(r.shown->count(), r.trulyLeft, std::max(5.0, 0.12 * r.trulyLeft));
      }
      if (previous) {
        EXPECT_LE(r.shown->count(), previous->count() + std::max(2.0, 0.02 * previous->count()));
      }
      previous = r.shown;
    }
  }
}

// The rate follows a change of speed instead of averaging over the whole run.
TEST(RemainingTimeEstimate, FollowsAChangeOfSpeed) {
  const double duration = 1200;
  for (const double later : {0.25, 4.0}) {
    SCOPED_TRACE("speed 1 then " + std::to_string(later));
    const double halfway = duration / 2;
    const SimulatedRun run{
        duration,
        [=](double wall) { return wall <= halfway ? wall : halfway + (wall - halfway) * later; },
        halfway + halfway / later};
    for (const Reading& r : Feed(run)) {
      // Near the end a percent's worth of time dwarfs the rest; up to 95 % the estimate is close.
      if (r.percent < 80 || r.percent > 95) continue;
      SCOPED_TRACE("at " + std::to_string(r.wall) + " s, " + std::to_string(r.percent) + " %");
      ASSERT_TRUE(r.shown);
      EXPECT_NEAR(r.shown->count(), r.trulyLeft, std::max(3.0, 0.15 * r.trulyLeft));
    }
  }
}

TEST(RemainingTimeEstimate, NothingWithoutADurationOrAfterTheEnd) {
  progress::RemainingTimeEstimate estimate;
  EXPECT_FALSE(estimate.Remaining(kStart)) << "before Start";
  estimate.Update(kStart + seconds(10), 50);
  EXPECT_FALSE(estimate.Remaining(kStart + seconds(10))) << "a reading before Start";

  // Without a duration the tracker's percentage stays 0 for the whole conversion.
  estimate.Start(kStart);
  for (int s = 1; s <= 600; ++s) {
    estimate.Update(kStart + seconds(s), 0);
    ASSERT_FALSE(estimate.Remaining(kStart + seconds(s))) << "at " << s << " s";
  }

  // A percentage at or past 100 (media longer than the duration said) has no time left to tell.
  estimate.Start(kStart);
  estimate.Update(kStart + seconds(10), 50);
  estimate.Update(kStart + seconds(15), 75);
  ASSERT_TRUE(estimate.Remaining(kStart + seconds(15)));
  estimate.Update(kStart + seconds(20), 101);
  EXPECT_FALSE(estimate.Remaining(kStart + seconds(20)));
  EXPECT_FALSE(estimate.Remaining(kStart + seconds(25)));
}

// A status line cut by a chunk boundary reads 0 %: the estimate ignores it, and so it ignores
// anything below what was reached.
TEST(RemainingTimeEstimate, IgnoresPercentagesBelowWhatWasReached) {
  const SimulatedRun run = ConstantSpeed(205, 4);
  progress::RemainingTimeEstimate plain;
  progress::RemainingTimeEstimate interrupted;
  plain.Start(kStart);
  interrupted.Start(kStart);
  for (milliseconds at = kReadingEvery; at < seconds(50); at += kReadingEvery) {
    const double percent = TrackerPercent(run, at.count() / 1000.0);
    plain.Update(kStart + at, percent);
    interrupted.Update(kStart + at, percent);
    interrupted.Update(kStart + at + milliseconds(100), 0);
    interrupted.Update(kStart + at + milliseconds(200), percent / 2);
    ASSERT_EQ(plain.Remaining(kStart + at + milliseconds(300)),
              interrupted.Remaining(kStart + at + milliseconds(300)))
        << "at " << at.count() << " ms";
  }
}

TEST(RemainingTimeEstimate, StartForgetsTheEarlierConversion) {
  progress::RemainingTimeEstimate estimate;
  estimate.Start(kStart);
  estimate.Update(kStart + seconds(10), 50);  // a fast first conversion: 10 s left
  const Clock::time_point second = kStart + seconds(20);
  estimate.Start(second);
  estimate.Update(second + seconds(1), 1);
  EXPECT_FALSE(estimate.Remaining(second + seconds(1)));
  // The second one is ten times slower: 10 % in 10 s leaves 90 s, nothing of the first remains.
  estimate.Update(second + seconds(10), 10);
  EXPECT_EQ(estimate.Remaining(second + seconds(10)), seconds(90));
}

// Between steps of the percentage the time left counts down with the clock, but a step that is
// late does not make it claim less than the percents still to come after that step.
TEST(RemainingTimeEstimate, CountsDownBetweenStepsAndWaitsForALateOne) {
  progress::RemainingTimeEstimate estimate;
  estimate.Start(kStart);
  estimate.Update(kStart + seconds(9), 9);
  estimate.Update(kStart + seconds(10), 10);  // steps of 1 % a second
  EXPECT_EQ(estimate.Remaining(kStart + seconds(10)), seconds(90));
  EXPECT_EQ(estimate.Remaining(kStart + milliseconds(10500)), seconds(90));  // rounded up
  EXPECT_EQ(estimate.Remaining(kStart + seconds(11)), seconds(89));
  // 89 of the 90 percents left are still to come after the next step: 89 s at least.
  EXPECT_EQ(estimate.Remaining(kStart + seconds(40)), seconds(89));
}

TEST(FormatTimeLeft, MinutesAndSecondsThenHours) {
  const std::pair<long long, std::string> cases[] = {
      {0, "0:00 left"},       {1, "0:01 left"},       {42, "0:42 left"},
      {60, "1:00 left"},      {725, "12:05 left"},    {3599, "59:59 left"},
      {3600, "1:00:00 left"}, {3723, "1:02:03 left"}, {36000 * 10 + 1, "100:00:01 left"},
      {-5, "0:00 left"},
  };
  for (const auto& [secondsLeft, text] : cases)
    EXPECT_EQ(progress::FormatTimeLeft(seconds(secondsLeft)), text) << secondsLeft << " s";
}

}  // namespace
