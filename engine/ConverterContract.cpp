/*
 * Builds the converted file's name and the converter's argument text from the option tables, and
 * reads the converter's console output for what it says about the result. Feed splits raw chunks
 * into lines, keeping an unfinished line in current_ between calls. LineEnded files each whole
 * line under error, damage, early end, player limits or kept path, and the accessors read those
 * records; two of them also look at the unfinished line.
 */
#include "engine/ConverterContract.h"

#include <algorithm>
#include <cctype>

#include "engine/OptionCatalogue.h"
#include "platform/Process.h"

namespace {

// The path without its extension: all of it when the file name part has no ".".
std::string_view Stem(std::string_view path) {
  // A dot before the last separator belongs to a folder: "a.b/c" stays whole, while "a/c.mp4"
  // gives "a/c".
  const std::size_t folderEnd = path.find_last_of("\\/:");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (folderEnd != std::string_view::npos && dot < folderEnd))
    return path;
  return path.substr(0, dot);
}

}  // namespace

std::string ConversionOutputPath(const std::string& inputPath, std::uint8_t outputFormat,
                                 unsigned copy) {
  const std::string extension(options::FormatOf(outputFormat).extension);
  std::string stem(Stem(inputPath));
  // For "clip.avi" with format 0 the stem plus ".avi" is the input itself, so the result is "clip
  // (converted).avi"; format 4 on an input with no extension takes this branch too.
  if (stem + extension == inputPath) stem += " (converted)";
  // The copy number follows any " (converted)": copy 2 of "clip.avi" with format 0 gives "clip
  // (converted) (2).avi".
  if (copy > 1) stem += " (" + std::to_string(copy) + ")";
  return stem + extension;
}

std::string BuildConverterArguments(const std::string& inputPath, const ConversionParams& params,
                                    const std::string& outputPath) {
  std::string text = "-i \"" + platform::EscapeInsideQuotes(inputPath) + "\"";
  using options::Field;
  using options::OptionText;
  for (const std::string_view option : {
           options::FormatOf(params.outputFormat).option,
           OptionText(Field::Resolution, params.resolution),
           OptionText(Field::FrameRate, params.frameRate),
           OptionText(Field::VideoBitRate, params.videoBitRate),
           OptionText(Field::Channels, params.channels),
           OptionText(Field::SampleRate, params.sampleRate),
           OptionText(Field::AudioBitRate, params.audioBitRate),
       }) {
    // The blank is added even for an empty option, so each slot keeps its place and left-out
    // options show as runs of blanks.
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
constexpr std::string_view kEndsEarlyPrefix = "Warning: the input ends at ";
constexpr std::string_view kEndsEarlyMiddle = " of its stated ";
constexpr std::string_view kNotePrefix = "Note: ";
constexpr std::string_view kKeptAtMark = "; the converted file is kept at ";
constexpr std::string_view kPlayerLimitsMark = " is larger than DVD players accept ";

// "0:53", "59:59", "1:02:03": digits and colons, a digit at each end.
bool IsClockText(std::string_view text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
         std::isdigit(static_cast<unsigned char>(text.back())) &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return c == ':' || std::isdigit(static_cast<unsigned char>(c));
         });
}
// Enough of one line to show as a reason; a longer one (no line end for a long time) is cut.
constexpr std::size_t kLongestLineKept = 4096;

}  // namespace

void ConverterOutputLines::Feed(std::string_view chunk) {
  for (const char c : chunk) {
    // Progress lines end with CR. A CR LF pair gives an empty line between the two, and that line
    // is skipped.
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

  // The early-end line also starts with "Warning: " but is checked on its own. For "...ends at
  // 0:53 of its stated 4:00", converted is "0:53" and stated is "4:00".
  if (line.starts_with(kEndsEarlyPrefix)) {
    const std::string_view times = std::string_view(line).substr(kEndsEarlyPrefix.size());
    const std::size_t middle = times.find(kEndsEarlyMiddle);
    if (middle == std::string_view::npos) return;
    const std::string_view converted = times.substr(0, middle);
    const std::string_view stated = times.substr(middle + kEndsEarlyMiddle.size());
    // Anything trailing, as in "4:00 (est.)", fails the clock check, and the values already held
    // stay.
    if (!IsClockText(converted) || !IsClockText(stated)) return;
    convertedLength_ = converted;
    statedLength_ = stated;
  } else if (line.starts_with(kNotePrefix) && line.find(kPlayerLimitsMark) != std::string::npos) {
    playerLimitsNote_ = line;
  } else if (const std::size_t kept = line.rfind(kKeptAtMark);
             line.starts_with(kNotePrefix) && kept != std::string::npos) {
    // Everything after the last mark, up to the line's end, is taken as the path.
    keptOutputPath_ = line.substr(kept + kKeptAtMark.size());
  }
}
