/*
 * Formats the converter's console output: prefixed message lines, a duration header, a clock time
 * and a progress status line. Every piece goes through Write, which flushes each write so text
 * reaches a reader as soon as it is written. StatusReporter holds the start time and the time of
 * its last print. Update prints at most every half second and ends with a lone CR so the next line
 * overwrites it. Finish prints the last line, ended by CR LF, whatever the timing.
 */
#include "converter/Console.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace converter {
namespace {

void Write(std::string_view text, std::FILE* stream = stdout) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

void PrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  Write(line);
}

void PrintError(std::string_view text) { Write("Error: " + std::string(text) + "\r\n", stderr); }

void PrintWarning(std::string_view text) {
  Write("Warning: " + std::string(text) + "\r\n", stderr);
}

void PrintNote(std::string_view text) { Write("Note: " + std::string(text) + "\r\n", stderr); }

std::string DurationLine(std::int64_t durationMicroseconds, std::int64_t startMicroseconds,
                         std::int64_t bitRate) {
  char duration[32] = "N/A";
  if (durationMicroseconds >= 0) {
    // Rounded to hundredths, as the console shows them.
    const std::int64_t hundredths = (durationMicroseconds + 5000) / 10000;
    const std::int64_t seconds = hundredths / 100;
    std::snprintf(duration, sizeof duration, "%02" PRId64 ":%02" PRId64 ":%02" PRId64 ".%02" PRId64,
                  seconds / 3600, seconds / 60 % 60, seconds % 60, hundredths % 100);
  }
  char start[32];
  // A negative start is shown as 0.000000, not N/A.
  const std::int64_t startValue = startMicroseconds >= 0 ? startMicroseconds : 0;
  std::snprintf(start, sizeof start, "%" PRId64 ".%06" PRId64, startValue / 1000000,
                startValue % 1000000);
  char rate[32] = "N/A";
  // Truncated to whole kilobits: 305,999 b/s shows as 305 kb/s.
  if (bitRate > 0) std::snprintf(rate, sizeof rate, "%" PRId64 " kb/s", bitRate / 1000);
  return std::string("  Duration: ") + duration + ", start: " + start + ", bitrate: " + rate;
}

std::string ClockTime(std::int64_t microseconds) {
  // Rounded to the nearest second, negatives counted as 0: 52,600,000 µs gives 53 s, "0:53".
  const std::int64_t seconds = (std::max<std::int64_t>(microseconds, 0) + 500000) / 1000000;
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%" PRId64 ":%02" PRId64 ":%02" PRId64, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%" PRId64 ":%02" PRId64, seconds / 60, seconds % 60);
  return text;
}

std::string StatusLine(const ConversionStatus& status, double elapsedSeconds) {
  // Zero elapsed time gives 0 fps instead of dividing by zero.
  const double fps = elapsedSeconds > 0 ? status.frames / elapsedSeconds : 0;
  char rate[32] = "N/A";
  if (status.seconds > 0)
    std::snprintf(rate, sizeof rate, "%6.1fkbits/s", status.bytes * 8 / status.seconds / 1000);
  char line[160];
  std::snprintf(line, sizeof line,
                "frame=%5" PRId64 " fps=%3.0f q=%.1f size=%8.0fkB time=%.2f bitrate=%s",
                status.frames, fps, status.quality, status.bytes / 1024.0, status.seconds, rate);
  return line;
}

// lastPrinted_ starts at start_, so the first Update prints only after half a second.
StatusReporter::StatusReporter() : start_(Clock::now()), lastPrinted_(start_) {}

void StatusReporter::Update(const ConversionStatus& status) {
  const Clock::time_point now = Clock::now();
  if (now - lastPrinted_ < std::chrono::milliseconds(500)) return;
  lastPrinted_ = now;
  Write(StatusLine(status, std::chrono::duration<double>(now - start_).count()) + "\r");
}

void StatusReporter::Finish(const ConversionStatus& status) {
  const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
  Write(StatusLine(status, elapsed) + "\r\n");
}

}  // namespace converter
