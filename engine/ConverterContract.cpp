#include "engine/ConverterContract.h"

#include <array>

#include "platform/Process.h"

namespace {

struct FormatEntry {
  std::string_view option;
  std::string_view extension;  // empty: the input's extension is only removed
};

constexpr std::array<FormatEntry, 7> kFormats{{
    {"-f avi -vcodec mpeg4", ".avi"},
    {"", ".wmv"},
    {"-vcodec mpeg1video", ".mpg"},
    {"-vcodec mpeg2video", ".mpeg"},
    {"", ""},
    {"", ".3gp"},
    {"", ".mp3"},
}};
constexpr FormatEntry kUnknownFormat{"", ".avi"};

// Code 0 is "leave the option out" in each of these tables, so index 0 is empty.
constexpr std::array<std::string_view, 19> kResolutions{
    "",           "-s 96x72",   "-s 128x96",  "-s 160x120", "-s 176x120",
    "-s 176x144", "-s 192x144", "-s 240x180", "-s 320x200", "-s 320x240",
    "-s 352x240", "-s 352x288", "-s 480x272", "-s 480x360", "-s 480x480",
    "-s 624x352", "-s 640x480", "-s 720x480", "-s 720x576"};
constexpr std::array<std::string_view, 8> kVideoBitRates{
    "", "-b 384k", "-b 512k", "-b 640k", "-b 800k", "-b 1000k", "-b 1200k", "-b 1500k"};
constexpr std::array<std::string_view, 6> kFrameRates{"",      "-r 14.985", "-r 23.97",
                                                      "-r 25", "-r 29.97",  "-r 30"};
constexpr std::array<std::string_view, 10> kAudioBitRates{
    "",         "-ab 32k",  "-ab 64k",  "-ab 96k",  "-ab 128k",
    "-ab 160k", "-ab 192k", "-ab 224k", "-ab 256k", "-ab 320k"};
constexpr std::array<std::string_view, 3> kSampleRates{"", "-ar 22050", "-ar 44100"};
constexpr std::array<std::string_view, 3> kChannels{"", "-ac 2", "-ac 1"};

template <std::size_t N>
std::string_view Option(const std::array<std::string_view, N>& table, std::uint8_t code) {
  return code < N ? table[code] : std::string_view();
}

const FormatEntry& Format(std::uint8_t code) {
  return code < kFormats.size() ? kFormats[code] : kUnknownFormat;
}

// The path without its extension: all of it when the file name part has no ".".
std::string_view Stem(std::string_view path) {
  const std::size_t folderEnd = path.find_last_of("\\/:");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (folderEnd != std::string_view::npos && dot < folderEnd))
    return path;
  return path.substr(0, dot);
}

}  // namespace

std::string ConversionOutputPath(const std::string& inputPath, std::uint8_t outputFormat,
                                 unsigned copy) {
  const std::string extension(Format(outputFormat).extension);
  std::string stem(Stem(inputPath));
  if (stem + extension == inputPath) stem += " (converted)";
  if (copy > 1) stem += " (" + std::to_string(copy) + ")";
  return stem + extension;
}

std::string BuildConverterArguments(const std::string& inputPath, const ConversionParams& params,
                                    const std::string& outputPath) {
  std::string text = "-i \"" + platform::EscapeInsideQuotes(inputPath) + "\"";
  for (const std::string_view option : {
           Format(params.outputFormat).option,
           Option(kResolutions, params.resolution),
           Option(kFrameRates, params.frameRate),
           Option(kVideoBitRates, params.videoBitRate),
           Option(kChannels, params.channels),
           Option(kSampleRates, params.sampleRate),
           Option(kAudioBitRates, params.audioBitRate),
       }) {
    text += ' ';
    text += option;
  }
  text += " -y \"" + platform::EscapeInsideQuotes(outputPath) + "\"";
  return text;
}

namespace {

constexpr std::string_view kErrorPrefix = "Error: ";
constexpr std::string_view kWarningPrefix = "Warning: ";
constexpr std::string_view kDamageSuffix = "damaged data skipped";
// Enough of one line to show as a reason; a longer one (no line end for a long time) is cut.
constexpr std::size_t kLongestLineKept = 4096;

}  // namespace

void ConverterOutputLines::Feed(std::string_view chunk) {
  for (const char c : chunk) {
    if (c == '\r' || c == '\n') {
      if (!current_.empty()) LineEnded(current_);
      current_.clear();
    } else if (current_.size() < kLongestLineKept) {
      current_ += c;
    }
  }
}

std::string ConverterOutputLines::LastErrorLine() const {
  // A converter killed while it printed its error has still said what went wrong.
  if (current_.starts_with(kErrorPrefix)) return current_;
  return lastError_;
}

bool ConverterOutputLines::SkippedDamagedData() const {
  // A killed converter may leave its last line unfinished; it counts once it says so whole.
  return skippedDamagedData_ ||
         (current_.starts_with(kWarningPrefix) && current_.ends_with(kDamageSuffix));
}

void ConverterOutputLines::LineEnded(const std::string& line) {
  if (line.starts_with(kErrorPrefix))
    lastError_ = line;
  else if (line.starts_with(kWarningPrefix) && line.ends_with(kDamageSuffix))
    skippedDamagedData_ = true;
}
