#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/Config.h"

// What the program passes to its console converter, and the name of the file it writes.

inline constexpr std::string_view kConverterFileName = config::kConverterFileName;

// Seven option codes; 0 leaves the option out (the source's own value is kept). A code beyond
// the end of its table leaves the option out too.
struct ConversionParams {
  std::uint8_t outputFormat = 0, resolution = 0, videoBitRate = 0, frameRate = 0, audioBitRate = 0,
               sampleRate = 0, channels = 0;
};

// The converted file's path: the input with its extension (the text from the last "." after
// the last "\\", "/" or ":") replaced by the format's, or the format's appended when there is
// none; format 4 only removes it. A format code beyond the table gives ".avi".
// When that path would be the input itself, " (converted)" goes before the new extension, so
// the converter never overwrites the file it reads. The worker and the main window's
// DefaultOutputName both take the name from here.
std::string ConversionOutputPath(const std::string& inputPath, std::uint8_t outputFormat);

// The converter's argument text, in this order:
//   -i "<input>" <format> <resolution> <frame rate> <video bit rate> <channels> <sample rate>
//   <audio bit rate> -y "<output>"
// with one blank between slots, so options left out show as runs of blanks. Sets outputPath to
// ConversionOutputPath first. Each path is escaped inside its quotes so that the console
// split gives back exactly that path (names with a double quote or a trailing backslash are
// the only ones that change).
std::string BuildConverterArguments(const std::string& inputPath, const ConversionParams& params,
                                    std::string& outputPath);
