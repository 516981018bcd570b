#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the program passes to its console converter, and the name of the file it writes.

// Seven option codes, each an index into its table in engine/OptionCatalogue.h; 0 leaves the
// option out (the source's own value is kept). A code beyond the end of its table leaves the
// option out too.
struct ConversionParams {
  std::uint8_t outputFormat = 0, resolution = 0, videoBitRate = 0, frameRate = 0, audioBitRate = 0,
               sampleRate = 0, channels = 0;
};

// The converted file's path: the input with its extension (the text from the last "." after
// the last "\\", "/" or ":") replaced by the format's, or the format's appended when there is
// none; format 4 only removes it. A format code beyond the table gives ".avi".
// When that path would be the input itself, " (converted)" goes before the new extension, so
// the converter never overwrites the file it reads. Copy n > 1 puts " (n)" before the new
// extension too: the names the worker tries in turn, 1, 2, 3, ..., until one is free.
std::string ConversionOutputPath(const std::string& inputPath, std::uint8_t outputFormat,
                                 unsigned copy = 1);

// The converter's argument text, in this order:
//   -i "<input>" <format> <resolution> <frame rate> <video bit rate> <channels> <sample rate>
//   <audio bit rate> -y "<output>"
// with one blank between slots, so options left out show as runs of blanks. Each path is
// escaped inside its quotes so that the console split gives back exactly that path (names
// with a double quote or a trailing backslash are the only ones that change).
std::string BuildConverterArguments(const std::string& inputPath, const ConversionParams& params,
                                    const std::string& outputPath);

// What the converter's console output says beyond progress: its lines beginning "Error: "
// report why a run failed, a "Warning: " line ending "damaged data skipped" that damaged parts
// of the input were skipped (other warnings, such as a bit rate lowered to what the format
// carries, are not about damage), "Warning: the input ends at 0:53 of its stated 4:00" that the
// input ended early, and a "Note: " line saying "... is larger than DVD players accept ..." that
// the output exceeds what home players take. Fed the raw chunks in order; lines end at CR or LF,
// and may be split across chunks; only whole lines count for the last two.
class ConverterOutputLines {
 public:
  void Feed(std::string_view chunk);
  // The last complete or unfinished error line, whole; empty when there was none.
  std::string LastErrorLine() const;
  bool SkippedDamagedData() const;
  // The converted and the stated length of an input that ended early ("0:53", "4:00"; H:MM:SS
  // past an hour); both empty when the converter did not say so.
  const std::string& ConvertedLength() const { return convertedLength_; }
  const std::string& StatedLength() const { return statedLength_; }
  // The converter's whole line naming the output as too large for DVD players; empty when none.
  const std::string& PlayerLimitsNote() const { return playerLimitsNote_; }
  // Where the converter kept its finished output because the output's folder refused it; empty
  // when it did not.
  const std::string& KeptOutputPath() const { return keptOutputPath_; }

 private:
  void LineEnded(const std::string& line);

  std::string current_;  // the unfinished line, as much of it as is kept
  std::string lastError_;
  bool skippedDamagedData_ = false;
  std::string convertedLength_;
  std::string statedLength_;
  std::string playerLimitsNote_;
  std::string keptOutputPath_;
};
