#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ProgressTracker.h"
#include "text/PatternMatcher.h"

// The progress rules done the straightforward way, as an oracle for the tracker: the whole log
// text is rebuilt and searched again for every chunk. Its state is its own, not Shared().
// Needs the process-wide pattern matcher.
class ReferenceProgress {
 public:
  std::vector<std::string> log;
  double durationSeconds = 0;
  std::int32_t progressPercent = 0;

  progress::ProgressView Track(const std::string& chunk) {
    if (durationSeconds == 0) log.push_back(chunk);

    if (durationSeconds == 0) {
      std::string text;
      for (const std::string& entry : log) text += entry + "\r\n";
      if (RegexMatches("start:", text)) {
        const std::string prefix = RegexFirst(".*(?=\\,\\ start)", text);
        durationSeconds = progress::ParseDurationSeconds(*ProcessPatternMatcher(),
                                                         RegexFirst("\\d+\\:\\d+\\:\\d+", prefix));
        if (durationSeconds >= 0 && durationSeconds <= 86400) log.clear();
      }
    }
    if (RegexMatches("frame=", chunk)) {
      const std::string whole =
          RegexFirst("\\d+\\.", RegexFirst("(?<=time\\=).*(?=\\ bitrate)", chunk));
      const double current = whole.empty() ? 0 : WholeSeconds(whole.substr(0, whole.size() - 1));
      progressPercent = HalfToEven(progress::PercentOf(current, durationSeconds));
    }

    const std::string frame = Trimmed(RegexFirst("(?<=frame=).*(?=fps=)", chunk));
    const std::string size = Trimmed(RegexFirst("(?<=size=).*(?=time=)", chunk));
    return {std::clamp(progressPercent, 0, 100), "Frame: " + frame + " Output file size: " + size,
            frame, size};
  }

 private:
  // Plain 0-9 digits whose value fits a 32-bit int (leading zeros allowed), else 0.
  static double WholeSeconds(const std::string& digits) {
    if (digits.empty()) return 0;
    long long value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return 0;
      value = value * 10 + (c - '0');
      if (value > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return static_cast<double>(value);
  }
  static std::int32_t HalfToEven(double value) {
    // The default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    return static_cast<std::int32_t>(std::clamp<double>(rounded,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
  }
  static std::string Trimmed(const std::string& text) {
    const auto kept = [](char c) { return static_cast<unsigned char>(c) > 32; };
    const auto first = std::find_if(text.begin(), text.end(), kept);
    const auto last = std::find_if(text.rbegin(), text.rend(), kept).base();
    return first < last ? std::string(first, last) : std::string();
  }
};
