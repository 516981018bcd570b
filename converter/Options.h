#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

namespace converter {

// The converter's command line: the classic options, the output path last.
// Zero (or empty) means the option was not given and the source's value is kept.
struct Options {
  std::string inputPath;
  std::string outputPath;
  std::string formatName;      // -f
  std::string videoCodecName;  // -vcodec
  std::string audioCodecName;  // -acodec
  int width = 0;               // -s WxH
  int height = 0;
  AVRational frameRate{0, 1};     // -r
  std::int64_t videoBitRate = 0;  // -b, bits per second
  std::int64_t audioBitRate = 0;  // -ab, bits per second
  int channels = 0;               // -ac
  int sampleRate = 0;             // -ar
  bool overwrite = false;         // -y
  bool noVideo = false;           // -vn
  bool noAudio = false;           // -an
};

// Parses the arguments after the program name. Empty arguments (left by runs of blanks)
// are skipped. Throws UsageError with a one-line reason.
Options ParseCommandLine(const std::vector<std::string>& arguments);

// "800k" -> 800000, "1.5M" -> 1500000, "128000" -> 128000; -1 when the text is not a rate.
std::int64_t ParseBitRate(const std::string& text);

}  // namespace converter
