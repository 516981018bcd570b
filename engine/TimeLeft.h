#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

// The time a conversion still needs, from the wall time since it started and the percentage the
// progress tracker reports (ProgressTracker::ProgressPercent). The clock is the caller's: every
// reading and every question carries its own time point, so nothing here sleeps or reads a clock.
namespace progress {

class RemainingTimeEstimate {
 public:
  using Clock = std::chrono::steady_clock;

  // A conversion begins at `start`; whatever an earlier one taught is forgotten.
  void Start(Clock::time_point start);

  // The percentage at `now`, fed once per chunk. Only a percentage above every earlier one moves
  // the estimate: a status line cut by a chunk boundary reads 0 for a moment, and a repeated
  // value says nothing new (though it may let the first estimate appear once 3 s have passed).
  void Update(Clock::time_point now, double percent);

  // The time left at `now`, rounded up to whole seconds and at least one second; nothing before
  // Start, until the percentage is above 2 and 3 s have passed (so never without a duration, where
  // the percentage stays 0), and nothing once the percentage has reached 100. Between two steps of
  // the percentage the answer counts down with the clock; at a step it moves only part of the way
  // to the new estimate, and up by no more than a few seconds, so that the display moves steadily
  // while the machine's load swings.
  std::optional<std::chrono::seconds> Remaining(Clock::time_point now) const;

 private:
  struct Step {
    Clock::time_point when;
    double percent;
  };

  // The seconds left at `now`: the last smoothed estimate counted down since it was made, but no
  // lower than its share for the percents after the next step; negative when there is none yet.
  double CountdownSeconds(Clock::time_point now) const;

  bool started_ = false;
  Clock::time_point start_{};
  // The steps of the percentage within the rate window, oldest first; the start counts as 0 %.
  std::deque<Step> steps_;
  // The estimate made at the last step, after smoothing (< 0: none yet), with the time, the
  // percentage and the size of that step (at least 1).
  double smoothedSeconds_ = -1;
  Clock::time_point smoothedAt_{};
  double smoothedPercent_ = 0;
  double smoothedStep_ = 1;
};

// "0:42", "12:05", "1:02:03": minutes and seconds, hours first past an hour.
std::string FormatClock(std::chrono::seconds time);
// "0:42 left", "12:05 left", "1:02:03 left".
std::string FormatTimeLeft(std::chrono::seconds remaining);

}  // namespace progress
