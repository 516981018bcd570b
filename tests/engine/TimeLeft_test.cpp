// The time-left estimate fed the way the main window feeds it: the percentage the progress
// tracker computes from the converter's whole seconds, read twice a second of wall time.
#include "engine/TimeLeft.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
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

// A run whose converter goes at `speed(wall)` media seconds per second after a 0.4 s start-up,
// sampled finely enough for whole-second media positions.
SimulatedRun VaryingSpeed(double duration, std::function<double(double wall)> speed) {
  constexpr double kStartup = 0.4;
  constexpr double kSample = 0.01;
  auto mediaAtSample = std::make_shared<std::vector<double>>(1, 0.0);
  for (double wall = 0; mediaAtSample->back() < duration; wall += kSample)
    mediaAtSample->push_back(mediaAtSample->back() + (wall < kStartup ? 0 : speed(wall) * kSample));
  const double wallEnd = static_cast<double>(mediaAtSample->size() - 1) * kSample;
  return {duration,
          [=](double wall) {
            const auto sample = static_cast<std::size_t>(wall / kSample);
            return (*mediaAtSample)[std::min(sample, mediaAtSample->size() - 1)];
          },
          wallEnd};
}

// Once shown, the time left never goes up by more than 3 s from one reading to the next.
void ExpectNoClimbOfMoreThanThreeSeconds(const std::vector<Reading>& readings) {
  std::optional<seconds> previous;
  for (const Reading& r : readings) {
    if (previous && r.shown) {
      EXPECT_LE(r.shown->count(), previous->count() + 3)
          << "at " << r.wall << " s, " << r.percent << " %";
    }
    if (r.shown) previous = r.shown;
  }
}

// A busy machine makes the converter's speed swing by a factor of three, for a few seconds at a
// time or for longer stretches. The time left moves slowly: it never climbs by more than a few
// seconds at once, and where the swings are short against the run it stays near the truth.
TEST(RemainingTimeEstimate, LoadSwingsMoveTheEstimateSlowly) {
  struct SwingCase {
    const char* what;
    double duration;
    double slowSpeed;
    double halfPeriod;  // seconds at each speed
    bool slowFirst;
    bool nearTheTruth;  // the swings are short enough for the truth to be foreseeable
  };
  const SwingCase cases[] = {
      {"100 s, swings every 2 s", 200, 1, 2, false, true},
      {"100 s, swings every 5 s, fast first", 200, 1, 5, false, true},
      {"100 s, swings every 5 s, slow first", 200, 1, 5, true, true},
      {"150 s at a higher speed, swings every 5 s", 1200, 4, 5, false, true},
      {"100 s, swings every 15 s", 200, 1, 15, false, false},
      {"150 s, swings every 40 s", 1200, 4, 40, true, false},
  };
  for (const SwingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SimulatedRun run = VaryingSpeed(c.duration, [c](double wall) {
      const bool firstHalf = std::fmod(wall, 2 * c.halfPeriod) < c.halfPeriod;
      return firstHalf == c.slowFirst ? c.slowSpeed : 3 * c.slowSpeed;
    });
    const std::vector<Reading> readings = Feed(run);
    ExpectNoClimbOfMoreThanThreeSeconds(readings);
    if (!c.nearTheTruth) continue;
    for (const Reading& r : readings) {
      if (r.percent < 20 || !r.shown) continue;
      EXPECT_NEAR(r.shown->count(), r.trulyLeft, std::max(5.0, 0.25 * r.trulyLeft))
          << "at " << r.wall << " s, " << r.percent << " %";
    }
  }
}

// A lasting change of speed: a speed-up is followed once the recent rate has seen only the new
// speed; a slow-down, which may not raise the display at once, slows its countdown instead.
TEST(RemainingTimeEstimate, FollowsALastingChangeOfSpeed) {
  const double duration = 1200;
  const double halfway = duration / 2;
  const auto speedThen = [=](double later) {
    return VaryingSpeed(duration, [=](double wall) { return wall < halfway ? 1 : later; });
  };

  for (const Reading& r : Feed(speedThen(4))) {
    // Near the end a percent's worth of time dwarfs the rest.
    if (r.percent < 85 || r.percent > 95) continue;
    SCOPED_TRACE("speed-up, at " + std::to_string(r.wall) + " s, " + std::to_string(r.percent) +
                 " %");
    ASSERT_TRUE(r.shown);
    EXPECT_NEAR(r.shown->count(), r.trulyLeft, std::max(3.0, 0.25 * r.trulyLeft));
  }

  const std::vector<Reading> slower = Feed(speedThen(0.25));
  ExpectNoClimbOfMoreThanThreeSeconds(slower);
  // From well after the change, every 100 s of wall time take less than 50 s off the display.
  const Reading* before = nullptr;
  for (const Reading& r : slower) {
    if (r.percent < 60 || r.percent >= 95 || !r.shown) continue;
    if (!before) before = &r;
    if (r.wall - before->wall < 100) continue;
    EXPECT_GT(r.shown->count(), before->shown->count() - 50)
        << "slow-down, from " << before->wall << " s to " << r.wall << " s";
    before = &r;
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
