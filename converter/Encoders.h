#pragma once

#include <cstdint>

#include "converter/FFmpegPtr.h"
#include "converter/InputFile.h"
#include "converter/Options.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace converter {

// The container and the encoders chosen from the options, before any file is touched.
struct OutputChoice {
  const AVOutputFormat* format = nullptr;
  const AVCodec* videoCodec = nullptr;  // null: the format or the options want no video
  const AVCodec* audioCodec = nullptr;
};

// Container from -f, else from the output name; codecs from -vcodec/-acodec, else the
// container's own. Throws UsageError for names that are unknown or do not fit together.
OutputChoice ChooseOutput(const Options& options);

// Opens the video encoder for the input's video stream: the options' size, rate and bit rate,
// else the source's (its frame rate as InputFile keeps it, its size once turned upright, its
// bit rate when the measured one bears it out). AVI gets MPEG-4 video tagged XVID.
CodecContextPtr OpenVideoEncoder(const OutputChoice& choice, const Options& options,
                                 const InputFile& input);

// Opens the audio encoder: the options' channels, sample rate and bit rate, else the source's
// within what the encoder supports.
CodecContextPtr OpenAudioEncoder(const OutputChoice& choice, const Options& options,
                                 const AVStream& stream);

// The quantiser used when neither -b nor the source tells a video bit rate.
inline constexpr int kDefaultQuantiser = 3;

}  // namespace converter
