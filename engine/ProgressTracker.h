#pragma once

#include <cstdint>
#include <string>

// Turns the converter's console output into the duration of the input, the percentage for the
// gauge and the status line. The state lives in Shared() (app/SharedState.h): durationSeconds,
// progressPercent and outputLog. The patterns go through the process-wide pattern matcher
// (text/PatternMatcher.h), so it must exist. Main thread only.
//
// While the duration is unknown, each chunk costs the same however long the log has grown:
// only the entries added since the previous chunk are searched. The log is changed only here.
namespace progress {

// Conversion start: Shared().durationSeconds = 0, progressPercent = 0, a new empty outputLog.
void Reset();
// Conversion finish: frees Shared().outputLog.
void Release();

struct ProgressView {
  int gaugeValue;          // progressPercent held to the gauge's range 0..100
  std::string statusText;  // "Frame: " + frame + " Output file size: " + size
};

// One chunk of converter output, as the main window's progress handler takes it: collects the
// chunk while the duration is unknown, updates duration and percentage, and gives what the gauge
// and the status panel show.
ProgressView TrackChunk(const std::string& chunk);

// Finds the duration in the output log (while it is 0) and, for a chunk with a status line,
// the percentage of the elapsed time.
void UpdateProgress(const std::string& chunk);

// The seconds of an hours:minutes:seconds group, each field cut to its low 16 bits; 0 when the
// text is not exactly such a group, or when a field does not fit a 32-bit signed integer or
// holds a digit other than 0-9.
std::int32_t ParseDurationSeconds(const std::string& text);

// current / total * 100 (division first); 0 when total is 0.
double PercentOf(double current, double total);

}  // namespace progress
