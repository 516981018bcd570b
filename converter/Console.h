#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace converter {

// Reports go to standard output, errors and warnings to standard error; the caller merges the
// two. Lines end in CR LF so that a reader splitting on CR LF sees each line alone; status
// lines end in a lone CR and overwrite each other, the last one ends its line.
void PrintLine(std::string_view text);
void PrintError(std::string_view text);    // "Error: <text>"
void PrintWarning(std::string_view text);  // "Warning: <text>"
void PrintNote(std::string_view text);     // "Note: <text>", on standard error too

// "  Duration: 00:03:25.50, start: 0.000000, bitrate: 305 kb/s"; durations and times are in
// microseconds, "N/A" for values below zero (unknown).
std::string DurationLine(std::int64_t durationMicroseconds, std::int64_t startMicroseconds,
                         std::int64_t bitRate);

// "0:53", "4:00", "1:02:05": whole seconds, rounded.
std::string ClockTime(std::int64_t microseconds);

struct ConversionStatus {
  std::int64_t frames = 0;
  double quality = 0;  // quantiser of the last video packet
  std::int64_t bytes = 0;
  double seconds = 0;  // output time reached
};

// "frame=  123 fps= 45 q=3.1 size=     512kB time=4.92 bitrate= 851.2kbits/s"
std::string StatusLine(const ConversionStatus& status, double elapsedSeconds);

// Prints status lines about twice a second.
class StatusReporter {
 public:
  StatusReporter();
  void Update(const ConversionStatus& status);  // prints when half a second has passed
  void Finish(const ConversionStatus& status);  // the last line, ended by CR LF

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  Clock::time_point lastPrinted_;
};

}  // namespace converter
