#pragma once

#include <cstdint>

#include "converter/Console.h"
#include "converter/FFmpegPtr.h"
#include "converter/FilterGraphs.h"
#include "converter/InputFile.h"
#include "converter/OutputFile.h"

namespace converter {

// Runs the conversion: reads the input's packets, decodes them, filters the frames, encodes
// and muxes them, and at the end drains decoders, filters and encoders so no frame is lost.
class Transcoder {
 public:
  // The encoders are opened; their streams are added to `output` here. Either may be null.
  Transcoder(InputFile& input, OutputFile& output, CodecContextPtr videoEncoder,
             CodecContextPtr audioEncoder);

  // Throws ConversionError. Damaged input data is skipped with one warning.
  void Run(StatusReporter& reporter);
  ConversionStatus Status() const;

 private:
  struct Pipeline {
    InputStream* input = nullptr;
    CodecContextPtr encoder;
    AVStream* output = nullptr;
    FilterGraph graph;
    FramePtr graphInput;  // the format the audio graph was built for
    // Timestamps are moved onto a timeline that starts at 0: offset is added to the input's
    // (stream time base), and nextPts is where the next frame is expected.
    std::int64_t offset = 0;
    std::int64_t nextPts = AV_NOPTS_VALUE;
    std::int64_t samplesOut = 0;  // audio samples handed to the encoder
    std::int64_t packets = 0;

    explicit operator bool() const { return encoder != nullptr; }
  };

  void Decode(Pipeline& pipeline, const AVPacket* packet);
  void PlaceOnTimeline(Pipeline& pipeline, AVFrame& frame);
  void Filter(Pipeline& pipeline, AVFrame* frame);
  void CloseGraph(Pipeline& pipeline);
  void DrainGraph(Pipeline& pipeline);
  void Encode(Pipeline& pipeline, AVFrame* frame);
  void Damaged();

  InputFile& input_;
  OutputFile& output_;
  Pipeline video_;
  Pipeline audio_;
  FramePtr decoded_ = AllocFrame();
  FramePtr filtered_ = AllocFrame();
  PacketPtr encoded_ = AllocPacket();
  bool warned_ = false;
  ConversionStatus status_;
};

}  // namespace converter
