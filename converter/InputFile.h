#pragma once

#include <string>
#include <vector>

#include "converter/FFmpegPtr.h"

namespace converter {

// One decoded stream of the input: its demuxer stream and an opened decoder.
struct InputStream {
  AVStream* stream = nullptr;  // null when the input has no such stream (or it is not wanted)
  CodecContextPtr decoder;

  explicit operator bool() const { return stream != nullptr; }
};

// The input file, opened and probed, with decoders for its best video and audio streams.
class InputFile {
 public:
  // Throws ConversionError naming the file when it cannot be opened, is no media file, or has
  // no stream that can be decoded.
  InputFile(const std::string& path, bool wantVideo, bool wantAudio);

  const std::string& Path() const { return path_; }
  AVFormatContext* Format() const { return format_.get(); }
  InputStream& Video() { return video_; }
  InputStream& Audio() { return audio_; }

  // Where the input's timeline starts, in microseconds (0 when unknown).
  std::int64_t StartTime() const;

  // The "Input #0" header, the duration line and one line per stream; no file names, which
  // the progress reader could take for the duration line.
  std::vector<std::string> Summary() const;

 private:
  InputStream OpenBestStream(AVMediaType type);

  std::string path_;
  InputFormatPtr format_;
  InputStream video_;
  InputStream audio_;
};

// "Video: h264, yuv420p, 320x240, 25 fps" / "Audio: aac, 44100 Hz, stereo, 128 kb/s"
std::string DescribeCodec(const AVCodecParameters& parameters, AVRational frameRate);

}  // namespace converter
