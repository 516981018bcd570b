#include "engine/TimeLeft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace progress {

namespace {

// No estimate until the percentage is above this and this much time has passed: the first
// percents come in coarse whole steps after the converter's start-up, and a rate taken from them
// is mostly noise.
constexpr double kFirstPercent = 2;
constexpr std::chrono::seconds kFirstWait{3};
// The recent rate is taken over the last 20 percent of progress (from the start until then), so
// that a single whole-percent step moves it little.
constexpr double kRateWindowPercent = 20;
// The rate used is a blend of the recent rate and the rate since the start. A swing of the
// machine's load moves the recent rate a lot and says little about a long remainder, so early on
// the rate since the start weighs most; towards the end what remains is about as long as the
// recent window, and the recent rate, which has followed a lasting change of speed, takes over.
constexpr double kRecentWeightAtStart = 0.3;
constexpr double kRecentWeightAtEnd = 0.9;
// Each new estimate moves the shown one this share of the way.
constexpr double kSmoothing = 0.3;
// Once shown, the time left never goes up by more than this at a step: a display that climbs reads
// as a fault, and a lasting slowdown still shows, as a countdown that slows or holds.
constexpr double kMostRiseSeconds = 3;

double SecondsBetween(RemainingTimeEstimate::Clock::time_point from,
                      RemainingTimeEstimate::Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

void RemainingTimeEstimate::Start(Clock::time_point start) {
  started_ = true;
  start_ = start;
  steps_.assign(1, Step{start, 0});
  smoothedSeconds_ = -1;
}

double RemainingTimeEstimate::CountdownSeconds(Clock::time_point now) const {
  if (smoothedSeconds_ < 0) return -1;
  const double counted = smoothedSeconds_ - SecondsBetween(smoothedAt_, now);
  // However late the next step is, the percents after it are still to come; it is taken to be as
  // large as the last one.
  const double left = 100 - smoothedPercent_;
  const double afterNextStep = std::max(0.0, smoothedSeconds_ * (left - smoothedStep_) / left);
  return std::max(counted, afterNextStep);
}

void RemainingTimeEstimate::Update(Clock::time_point now, double percent) {
  if (!started_) return;
  const bool stepped = percent > steps_.back().percent;  // false for NaN too
  const bool estimated = smoothedSeconds_ >= 0;
  if (stepped) {
    steps_.push_back(Step{now, percent});
    while (steps_.size() > 2 && percent - steps_[1].percent >= kRateWindowPercent)
      steps_.pop_front();
  } else if (estimated) {
    return;  // nothing new: the countdown goes on
  }

  // The first estimate comes as soon as both thresholds are passed, from the step that reached
  // the present percentage; later ones come with each step.
  const Step& latest = steps_.back();
  if (latest.percent >= 100 || latest.percent <= kFirstPercent || now - start_ < kFirstWait) return;
  const Step& oldest = steps_.front();
  const double span = SecondsBetween(oldest.when, latest.when);
  if (span <= 0) return;
  const double recentRate = (latest.percent - oldest.percent) / span;
  const double rateSinceStart = latest.percent / SecondsBetween(start_, latest.when);
  const double recentWeight =
      kRecentWeightAtStart + (kRecentWeightAtEnd - kRecentWeightAtStart) * latest.percent / 100;
  const double rate = recentWeight * recentRate + (1 - recentWeight) * rateSinceStart;
  const double estimate = (100 - latest.percent) / rate;

  double smoothed = estimate;
  if (estimated) {
    const double countdown = CountdownSeconds(now);
    smoothed =
        std::min(countdown + kSmoothing * (estimate - countdown), countdown + kMostRiseSeconds);
  }
  smoothedSeconds_ = smoothed;
  smoothedAt_ = latest.when;
  smoothedPercent_ = latest.percent;
  smoothedStep_ = std::max(1.0, latest.percent - steps_[steps_.size() - 2].percent);
}

std::optional<std::chrono::seconds> RemainingTimeEstimate::Remaining(Clock::time_point now) const {
  if (!started_ || smoothedSeconds_ < 0 || steps_.back().percent >= 100 ||
      now - start_ < kFirstWait)
    return std::nullopt;
  const double left = std::ceil(CountdownSeconds(now));
  return std::chrono::seconds(std::max<long long>(1, static_cast<long long>(left)));
}

std::string FormatClock(std::chrono::seconds time) {
  const long long total = std::max<long long>(0, time.count());
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  char text[48];
  if (hours > 0)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, seconds);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, seconds);
  return text;
}

std::string FormatTimeLeft(std::chrono::seconds remaining) {
  return FormatClock(remaining) + " left";
}

}  // namespace progress
