#include "engine/ProgressTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "text/PatternMatcher.h"

namespace progress {
namespace {

// The duration line has arrived.
constexpr std::string_view kDurationLineMark = "start:";
// The line that holds ", start", up to its last ", start".
constexpr std::string_view kDurationLinePrefix = ".*(?=\\,\\ start)";
// The first hours:minutes:seconds group.
constexpr std::string_view kTimeGroup = "\\d+\\:\\d+\\:\\d+";
constexpr std::string_view kWholeTimeGroup = "^\\d+\\:\\d+\\:\\d+$";
constexpr std::string_view kHours = "^\\d+(?=\\:)";
constexpr std::string_view kMinutes = "(?<=\\:)\\d+(?=\\:)";
constexpr std::string_view kSeconds = "(?<=\\:)\\d+$";
// A status line.
constexpr std::string_view kStatusLineMark = "frame=";
constexpr std::string_view kElapsedTime = "(?<=time\\=).*(?=\\ bitrate)";
constexpr std::string_view kWholeSeconds = "\\d+\\.";
constexpr std::string_view kFrameNumber = "(?<=frame=).*(?=fps=)";
constexpr std::string_view kOutputSize = "(?<=size=).*(?=time=)";

// A duration up to this many seconds (24 hours) lets the log go at once.
constexpr double kLongestCollectedDuration = 86400;

// The value of a run of ASCII decimal digits; nothing when the run is empty, holds another
// byte (the matcher also counts the superscripts ² ³ ¹ as digits) or exceeds a 32-bit int.
std::optional<std::int32_t> DecimalValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::int32_t value = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    const int next = digit - '0';
    if (value > (std::numeric_limits<std::int32_t>::max() - next) / 10) return std::nullopt;
    value = value * 10 + next;
  }
  return value;
}

// Rounds to the nearest integer, a value halfway between two going to the even one, held to
// the range of a 32-bit int (a huge elapsed time over a short duration would not fit).
std::int32_t RoundHalfToEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  double rounded = lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0)) rounded = lower + 1;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp(rounded, kMin, kMax));
}

// Removes every leading and trailing byte whose code is 32 or less.
std::string Trimmed(const std::string& text) {
  auto kept = [](char c) { return static_cast<unsigned char>(c) > 32; };
  const auto first = std::find_if(text.begin(), text.end(), kept);
  const auto last = std::find_if(text.rbegin(), text.rend(), kept).base();
  return first < last ? std::string(first, last) : std::string();
}

// The line of entry that holds ", start" first, without its CR LF; nothing when none does.
std::optional<std::string> FirstStartLineIn(std::string_view entry) {
  constexpr std::string_view kLineBreak = "\r\n";
  constexpr std::string_view kStartMark = ", start";
  std::size_t lineBegin = 0;
  while (true) {
    const std::size_t lineBreak = entry.find(kLineBreak, lineBegin);
    const std::string_view line =
        entry.substr(lineBegin, lineBreak == std::string_view::npos ? std::string_view::npos
                                                                    : lineBreak - lineBegin);
    if (line.find(kStartMark) != std::string_view::npos) return std::string(line);
    if (lineBreak == std::string_view::npos) return std::nullopt;
    lineBegin = lineBreak + kLineBreak.size();
  }
}

}  // namespace

ProgressTracker::ProgressTracker(PatternMatcher& matcher) : matcher_(matcher) {}

void ProgressTracker::RestartScan() {
  scannedEntries_ = 0;
  firstStartLine_.reset();
}

void ProgressTracker::Reset() {
  RestartScan();
  durationSeconds_ = 0;
  progressPercent_ = 0;
  outputLog_ = std::make_unique<std::vector<std::string>>();
}

void ProgressTracker::Release() {
  RestartScan();
  outputLog_.reset();
}

bool ProgressTracker::NewEntriesHoldDurationMark() {
  // Once the log has held the mark, the duration step either empties the log or stops
  // collecting, so the older entries never hold it.
  const std::vector<std::string>& log = *outputLog_;
  if (scannedEntries_ > log.size()) RestartScan();
  bool markFound = false;
  for (; scannedEntries_ < log.size(); ++scannedEntries_) {
    const std::string& entry = log[scannedEntries_];
    if (!firstStartLine_) firstStartLine_ = FirstStartLineIn(entry);
    if (!markFound) markFound = matcher_.Matches(kDurationLineMark, entry);
  }
  return markFound;
}

ProgressView ProgressTracker::TrackChunk(const std::string& chunk) {
  if (durationSeconds_ == 0 && outputLog_) outputLog_->push_back(chunk);
  UpdateProgress(chunk);

  ProgressView view;
  view.gaugeValue = std::clamp(progressPercent_, 0, 100);
  view.frame = Trimmed(matcher_.First(kFrameNumber, chunk));
  view.outputSize = Trimmed(matcher_.First(kOutputSize, chunk));
  view.statusText = "Frame: " + view.frame + " Output file size: " + view.outputSize;
  return view;
}

void ProgressTracker::UpdateProgress(const std::string& chunk) {
  if (durationSeconds_ == 0 && outputLog_ && NewEntriesHoldDurationMark()) {
    // Pattern 2 on the whole log text matches in its first line that holds ", start", and
    // pattern 3 finds the same group in that line alone.
    const std::string prefix = matcher_.First(kDurationLinePrefix, firstStartLine_.value_or(""));
    const std::string group = matcher_.First(kTimeGroup, prefix);
    durationSeconds_ = ParseDurationSeconds(matcher_, group);
    // A longer duration keeps the log until the finish; nothing more is added to it.
    if (durationSeconds_ >= 0 && durationSeconds_ <= kLongestCollectedDuration) {
      outputLog_->clear();
      RestartScan();
    }
  }

  if (matcher_.Matches(kStatusLineMark, chunk)) {
    const std::string timeText = matcher_.First(kElapsedTime, chunk);
    const std::string whole = matcher_.First(kWholeSeconds, timeText);
    // "4." -> 4; no point, other digits or an oversized number count as 0.
    const std::int32_t current =
        whole.empty()
            ? 0
            : DecimalValue(std::string_view(whole).substr(0, whole.size() - 1)).value_or(0);
    progressPercent_ = RoundHalfToEven(PercentOf(current, durationSeconds_));
  }
}

std::int32_t ParseDurationSeconds(PatternMatcher& matcher, const std::string& text) {
  if (!matcher.Matches(kWholeTimeGroup, text)) return 0;
  const auto hours = DecimalValue(matcher.First(kHours, text));
  const auto minutes = DecimalValue(matcher.First(kMinutes, text));
  const auto seconds = DecimalValue(matcher.First(kSeconds, text));
  // A field that is not a plain 32-bit number makes the duration one that was not found.
  if (!hours || !minutes || !seconds) return 0;
  // Each field keeps its low 16 bits; the sum is at most 65535 * 3661, well inside 32 bits.
  const auto low16 = [](std::int32_t field) { return static_cast<std::int32_t>(field & 0xFFFF); };
  return low16(*hours) * 3600 + low16(*minutes) * 60 + low16(*seconds);
}

double PercentOf(double current, double total) {
  if (total == 0) return 0;
  return current / total * 100;
}

}  // namespace progress
