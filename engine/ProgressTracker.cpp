#include "engine/ProgressTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/SharedState.h"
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

// What the search for the duration line has learned from the log so far. The log text is
// its entries, each followed by CR LF, and neither "start:" nor ", start" holds a CR LF, so
// neither can span two entries and each line of the log text lies inside one entry. Only the
// entries added since the last call are searched: the cost of a chunk is that of the chunk,
// however long the log has grown.
struct LogScan {
  // The log scanned and how many of its entries; a different or shorter log starts afresh.
  const std::vector<std::string>* log = nullptr;
  std::size_t scannedEntries = 0;
  // The first line of the log text that holds ", start", without its CR LF.
  std::optional<std::string> firstStartLine;
};

LogScan& Scan() {
  static LogScan scan;
  return scan;
}

// Forgets what was learned; the next search starts with the first entry of log.
void RestartScan(const std::vector<std::string>* log) {
  Scan() = LogScan{};
  Scan().log = log;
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

// Searches the entries added to the log since the last call; true when one of them holds
// "start:", the mark that the duration line has arrived. Once the log has held it, step A
// either empties the log or stops collecting, so the older entries never hold it.
bool NewEntriesHoldDurationMark(const std::vector<std::string>& log) {
  LogScan& scan = Scan();
  if (scan.log != &log || scan.scannedEntries > log.size()) RestartScan(&log);
  bool markFound = false;
  for (; scan.scannedEntries < log.size(); ++scan.scannedEntries) {
    const std::string& entry = log[scan.scannedEntries];
    if (!scan.firstStartLine) scan.firstStartLine = FirstStartLineIn(entry);
    if (!markFound) markFound = RegexMatches(kDurationLineMark, entry);
  }
  return markFound;
}

}  // namespace

void Reset() {
  RestartScan(nullptr);
  SharedState& state = Shared();
  state.durationSeconds = 0;
  state.progressPercent = 0;
  state.outputLog = std::make_unique<std::vector<std::string>>();
}

void Release() {
  RestartScan(nullptr);
  Shared().outputLog.reset();
}

ProgressView TrackChunk(const std::string& chunk) {
  SharedState& state = Shared();
  if (state.durationSeconds == 0 && state.outputLog) state.outputLog->push_back(chunk);
  UpdateProgress(chunk);

  ProgressView view;
  view.gaugeValue = std::clamp(state.progressPercent, 0, 100);
  const std::string frame = Trimmed(RegexFirst(kFrameNumber, chunk));
  const std::string size = Trimmed(RegexFirst(kOutputSize, chunk));
  view.statusText = "Frame: " + frame + " Output file size: " + size;
  return view;
}

void UpdateProgress(const std::string& chunk) {
  SharedState& state = Shared();

  if (state.durationSeconds == 0 && state.outputLog &&
      NewEntriesHoldDurationMark(*state.outputLog)) {
    // Pattern 2 on the whole log text matches in its first line that holds ", start", and
    // pattern 3 finds the same group in that line alone.
    const std::string prefix = RegexFirst(kDurationLinePrefix, Scan().firstStartLine.value_or(""));
    const std::string group = RegexFirst(kTimeGroup, prefix);
    state.durationSeconds = ParseDurationSeconds(group);
    // A longer duration keeps the log until the finish; nothing more is added to it.
    if (state.durationSeconds >= 0 && state.durationSeconds <= kLongestCollectedDuration) {
      state.outputLog->clear();
      RestartScan(state.outputLog.get());
    }
  }

  if (RegexMatches(kStatusLineMark, chunk)) {
    const std::string timeText = RegexFirst(kElapsedTime, chunk);
    const std::string whole = RegexFirst(kWholeSeconds, timeText);
    // "4." -> 4; no point, other digits or an oversized number count as 0.
    const std::int32_t current =
        whole.empty()
            ? 0
            : DecimalValue(std::string_view(whole).substr(0, whole.size() - 1)).value_or(0);
    state.progressPercent = RoundHalfToEven(PercentOf(current, state.durationSeconds));
  }
}

std::int32_t ParseDurationSeconds(const std::string& text) {
  if (!RegexMatches(kWholeTimeGroup, text)) return 0;
  const auto hours = DecimalValue(RegexFirst(kHours, text));
  const auto minutes = DecimalValue(RegexFirst(kMinutes, text));
  const auto seconds = DecimalValue(RegexFirst(kSeconds, text));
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
