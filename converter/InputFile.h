#pragma once

#include <deque>
#include <string>
#include <vector>

#include "converter/FFmpegPtr.h"
#include "converter/Orientation.h"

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
  const InputStream& Video() const { return video_; }
  InputStream& Audio() { return audio_; }

  // The video's own frame rate, to keep when no -r is given: the stream's when it is
  // believable, else the common rate nearest to what the first seconds of its timestamps
  // show (at most 60), else 25.
  AVRational VideoFrameRate() const { return videoFrameRate_; }
  // The video's bit rate as its first seconds of packets show it, else as the file's size and
  // stated length less the other streams' stated rates show it; 0 when neither tells.
  std::int64_t MeasuredVideoBitRate() const;
  // How the video's pictures are turned to be shown upright.
  Orientation VideoOrientation() const { return videoOrientation_; }

  // The next packet, as av_read_frame gives it (the first ones were read ahead).
  int ReadPacket(AVPacket* packet);

  // Whether the input has a video stream at all, decodable or not; a cover picture is none.
  bool HasVideoStream() const;

  // Where the input's timeline starts, in microseconds (0 when unknown).
  std::int64_t StartTime() const;
  // How long the input says it is, in microseconds; -1 when it does not say (a length the
  // libraries only estimate from the file's size and bit rate is no statement).
  std::int64_t StatedDuration() const;

  // The "Input #0" header, the duration line and one line per stream; no file names, which
  // the progress reader could take for the duration line.
  std::vector<std::string> Summary() const;

 private:
  InputStream OpenBestStream(AVMediaType type);
  // Reads the first seconds of packets ahead and measures the video's frame rate from them;
  // {0, 1} when they do not tell it. Measures the video's bit rate from them on the way.
  AVRational MeasureFrameRate();

  std::string path_;
  InputFormatPtr format_;
  InputStream video_;
  InputStream audio_;
  AVRational videoFrameRate_{25, 1};
  std::int64_t videoBitRateFromPackets_ = 0;
  Orientation videoOrientation_;
  std::deque<PacketPtr> readAhead_;
  int readAheadEnd_ = 0;  // what av_read_frame said when reading ahead stopped, if < 0
};

// The frame rate to keep for a stream that says `stated` (av_guess_frame_rate's, {0, 1} when
// none) and whose timestamps show `measured` ({0, 1} when they do not tell), with time base
// `timeBase`.
AVRational OriginalFrameRate(AVRational stated, AVRational measured, AVRational timeBase);

// The stream's bit rate, 0 when unknown. MPEG-1 and MPEG-2 video headers hold their largest
// value, 104,857,200 b/s, to say "variable": that is unknown too.
std::int64_t KnownBitRate(const AVCodecParameters& parameters);

// "Video: h264, yuv420p, 320x240, 25 fps" / "Audio: aac, 44100 Hz, stereo, 128 kb/s"
std::string DescribeCodec(const AVCodecParameters& parameters, AVRational frameRate);

}  // namespace converter
