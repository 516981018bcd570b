#pragma once

#include <cstdint>
#include <string>

#include "converter/FFmpegPtr.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace converter {

// A configured graph with one source (frames from the decoder) and one sink (frames for the
// encoder).
struct FilterGraph {
  FilterGraphPtr graph;
  AVFilterContext* source = nullptr;
  AVFilterContext* sink = nullptr;

  explicit operator bool() const { return graph != nullptr; }
};

// What the video encoder takes: frames of one size and pixel format at a constant rate.
struct VideoFilterTarget {
  int width = 0;
  int height = 0;
  AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
  AVRational frameRate{25, 1};
};

// Runs the frames through `leadingFilters` (a chain ending in a comma, or ""), scales and
// converts them, then makes the rate constant: frames are repeated or dropped so that the
// output, starting at time 0, has one frame per 1/rate. The source takes frames like `first`
// with timestamps in `timeBase`; the sink's time base is 1/rate.
FilterGraph BuildVideoGraph(const AVFrame& first, AVRational timeBase,
                            const std::string& leadingFilters, const VideoFilterTarget& target);

// How a video's fields are to be treated.
enum class Fields {
  kProgressive,      // pictures are whole: nothing to do
  kFlaggedPerFrame,  // each picture says whether it is interlaced, and its field order
  kTopFirst,         // every picture is interlaced, top field first
  kBottomFirst,      // every picture is interlaced, bottom field first
};

// The deinterlacing filter for `fields` (motion-adaptive, one frame out per frame in), ending
// in a comma; "" for progressive pictures.
std::string DeinterlaceFilter(Fields fields);

// Field detection over the first pictures of a stream, fed one picture at a time as they are
// decoded, so that its work overlaps the decoding instead of delaying the first encoded frame.
class FieldDetector {
 public:
  // Takes pictures like `first` with timestamps in `timeBase`.
  FieldDetector(const AVFrame& first, AVRational timeBase);
  void Add(const AVFrame& frame);
  // Interlaced top or bottom first when at least four pictures, and twice as many as look
  // progressive, look interlaced; else progressive. Ends the detection.
  Fields Result();

 private:
  void Drain();

  FilterGraph graph_;
  FramePtr copy_ = AllocFrame();
  FramePtr out_ = AllocFrame();
  FramePtr last_ = AllocFrame();  // the counts add up picture by picture: the last holds all
};

// What the audio encoder takes.
struct AudioFilterTarget {
  int sampleRate = 0;
  AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE;
  const AVChannelLayout* layout = nullptr;
  int frameSize = 0;  // samples per frame the encoder needs; 0 for any
};

// Resamples and remixes, and keeps the sound continuous: gaps in the timestamps are filled
// with silence and overlaps trimmed, so that the output's first sample has the timestamp
// `firstSample` (in 1/target rate). Then the first `dropSamples` samples are left out; the
// others keep their timestamps. The source takes frames like `first` with timestamps in
// 1/first.sample_rate.
FilterGraph BuildAudioGraph(const AVFrame& first, const AudioFilterTarget& target,
                            std::int64_t firstSample, std::int64_t dropSamples);

// Whether `frame` has the sample format, rate and layout of `first` (the source's settings).
bool SameAudioFormat(const AVFrame& frame, const AVFrame& first);

}  // namespace converter
