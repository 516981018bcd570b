/*
 * Turns the argument list into Options in one pass. Flags set booleans, value options take the
 * next non-empty argument, and the first argument that is not an option becomes the output path,
 * after which nothing may follow. Numbers are checked by ParseInteger, ParseBitRate or libavutil's
 * size and rate parsers, and a bad value ends the parse through BadValue. Checks that need all
 * arguments come after the loop.
 */
#include "converter/Options.h"

#include <charconv>
#include <cmath>

#include "converter/Errors.h"

extern "C" {
#include <libavutil/parseutils.h>
}

namespace converter {
namespace {

// The whole text must be one integer within [lowest, highest], so "48k" or "" fails. -1 means
// failure, which works because every caller's lowest is at least 1.
int ParseInteger(const std::string& text, int lowest, int highest) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < lowest || value > highest) return -1;
  return value;
}

[[noreturn]] void BadValue(const std::string& option, const std::string& value) {
  throw UsageError("invalid value '" + value + "' for " + option);
}

}  // namespace

// For example, "1.5M" is read as 1.5, the one-letter suffix scales it to 1500000, and llround
// gives 1500000. "1.5MB" fails because two characters follow the number, and "999" fails the 1000
// floor.
std::int64_t ParseBitRate(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop == begin) return -1;
  double scale = 1;
  if (stop != end) {
    if (stop + 1 != end) return -1;
    switch (*stop) {
      case 'k':
      case 'K':
        scale = 1e3;
        break;
      case 'm':
      case 'M':
        scale = 1e6;
        break;
      default:
        return -1;
    }
  }
  const double bits = value * scale;
  // Beyond 1 Gbit/s no codec we write makes sense; the bound also keeps the cast defined.
  if (!std::isfinite(bits) || bits < 1000 || bits > 1e9) return -1;
  return static_cast<std::int64_t>(std::llround(bits));
}

Options ParseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  bool haveInput = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.empty()) continue;
    // A non-empty argument seen once the output is set means the output was not last.
    if (!options.outputPath.empty())
      throw UsageError("the output file must be the last argument, found '" + argument +
                       "' after it");
    // A lone "-" counts as an output path, not an option.
    if (argument[0] != '-' || argument.size() == 1) {
      options.outputPath = argument;
      continue;
    }
    if (argument == "-y") {
      options.overwrite = true;
      continue;
    }
    if (argument == "-vn") {
      options.noVideo = true;
      continue;
    }
    if (argument == "-an") {
      options.noAudio = true;
      continue;
    }

    static const char* const kValueOptions[] = {"-i", "-f", "-vcodec", "-acodec", "-s",
                                                "-r", "-b", "-ab",     "-ac",     "-ar"};
    bool known = false;
    // Names match exactly, so "-vcodec=x" is unknown.
    for (const char* name : kValueOptions) known = known || argument == name;
    if (!known) throw UsageError("unknown option '" + argument + "'");

    // The value is the next non-empty argument.
    std::size_t next = i + 1;
    while (next < arguments.size() && arguments[next].empty()) ++next;
    if (next >= arguments.size()) throw UsageError("missing value for " + argument);
    const std::string& value = arguments[next];
    // The value is consumed here even if it starts with '-', so "-f -y" sets the format to "-y".
    i = next;

    // Repeating any value option except -i keeps the last value given.
    if (argument == "-i") {
      if (haveInput) throw UsageError("only one input file can be given");
      options.inputPath = value;
      haveInput = true;
    } else if (argument == "-f") {
      options.formatName = value;
    } else if (argument == "-vcodec") {
      options.videoCodecName = value;
    } else if (argument == "-acodec") {
      options.audioCodecName = value;
    } else if (argument == "-s") {
      // Both dimensions are capped at 16384 on top of what the parser accepts.
      if (av_parse_video_size(&options.width, &options.height, value.c_str()) < 0 ||
          options.width > 16384 || options.height > 16384)
        BadValue(argument, value);
    } else if (argument == "-r") {
      // Rates above 1000 frames a second are refused.
      if (av_parse_video_rate(&options.frameRate, value.c_str()) < 0 ||
          av_cmp_q(options.frameRate, AVRational{1000, 1}) > 0)
        BadValue(argument, value);
    } else if (argument == "-b" || argument == "-ab") {
      const std::int64_t rate = ParseBitRate(value);
      if (rate < 0) BadValue(argument, value);
      (argument == "-b" ? options.videoBitRate : options.audioBitRate) = rate;
    } else if (argument == "-ac") {
      options.channels = ParseInteger(value, 1, 64);
      if (options.channels < 0) BadValue(argument, value);
    } else if (argument == "-ar") {
      options.sampleRate = ParseInteger(value, 1000, 384000);
      if (options.sampleRate < 0) BadValue(argument, value);
    }
  }
  if (!haveInput || options.inputPath.empty()) throw UsageError("no input file given (-i FILE)");
  if (options.outputPath.empty()) throw UsageError("no output file given");
  // This runs after the loop, so the order of -vn and -an does not matter.
  if (options.noVideo && options.noAudio)
    throw UsageError("-vn and -an together leave nothing to convert");
  return options;
}

}  // namespace converter
