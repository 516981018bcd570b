#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PatternMatcher;

// Turns the converter's console output into the duration of the input, the percentage for the
// gauge and the status line. The patterns go through the matcher the tracker is given, which
// must outlive it. One conversion at a time, on the thread that owns the matcher.
//
// While the duration is unknown, each chunk costs the same however long the log has grown:
// only the entries added since the previous chunk are searched. The log is changed only here.
namespace progress {

struct ProgressView {
  int gaugeValue;          // the percentage held to the gauge's range 0..100
  std::string statusText;  // "Frame: " + frame + " Output file size: " + size
  std::string frame;       // the two values of the status text, trimmed
  std::string outputSize;
};

class ProgressTracker {
 public:
  explicit ProgressTracker(PatternMatcher& matcher);

  // Conversion start: duration and percentage 0, a new empty output log.
  void Reset();
  // Conversion finish: frees the output log; duration and percentage keep their values.
  void Release();

  // One chunk of converter output: collects the chunk while the duration is unknown, updates
  // duration and percentage, and gives what the gauge and the status panel show.
  ProgressView TrackChunk(const std::string& chunk);

  // Total length of the input in whole seconds; 0 until found.
  double DurationSeconds() const { return durationSeconds_; }
  // Last computed percentage of the elapsed time; may exceed 100.
  std::int32_t ProgressPercent() const { return progressPercent_; }
  // Converter output kept until the duration is known; null outside a conversion.
  const std::vector<std::string>* OutputLog() const { return outputLog_.get(); }

 private:
  // Finds the duration in the output log (while it is 0) and, for a chunk with a status line,
  // the percentage of the elapsed time.
  void UpdateProgress(const std::string& chunk);
  // Searches the entries added to the log since the last call; true when one of them holds
  // "start:", the mark that the duration line has arrived.
  bool NewEntriesHoldDurationMark();
  // Forgets what the scan learned; the next search starts with the log's first entry.
  void RestartScan();

  PatternMatcher& matcher_;
  double durationSeconds_ = 0;
  std::int32_t progressPercent_ = 0;
  std::unique_ptr<std::vector<std::string>> outputLog_;
  // What the search for the duration line has learned from the log so far. The log text is
  // its entries, each followed by CR LF, and neither "start:" nor ", start" holds a CR LF, so
  // neither can span two entries and each line of the log text lies inside one entry.
  std::size_t scannedEntries_ = 0;
  // The first line of the log text that holds ", start", without its CR LF.
  std::optional<std::string> firstStartLine_;
};

// The seconds of an hours:minutes:seconds group, each field cut to its low 16 bits; 0 when the
// text is not exactly such a group, or when a field does not fit a 32-bit signed integer or
// holds a digit other than 0-9.
std::int32_t ParseDurationSeconds(PatternMatcher& matcher, const std::string& text);

// current / total * 100 (division first); 0 when total is 0.
double PercentOf(double current, double total);

}  // namespace progress
