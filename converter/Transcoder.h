#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

#include "converter/Console.h"
#include "converter/FFmpegPtr.h"
#include "converter/FilterGraphs.h"
#include "converter/InputFile.h"
#include "converter/OutputFile.h"

namespace converter {

// A bounded hand-over of frames from the decoding thread to the encoding one. Either side
// may close it: the decoder when the input is done, the encoder when it fails.
template <typename Item>
class HandOver {
 public:
  explicit HandOver(std::size_t capacity) : capacity_(capacity) {}

  // False when the queue was closed: the item is dropped.
  bool Push(Item item) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return closed_ || items_.size() < capacity_; });
    if (closed_) return false;
    items_.push_back(std::move(item));
    changed_.notify_all();
    return true;
  }
  // False once the queue is closed and empty.
  bool Pop(Item& item) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return closed_ || !items_.empty(); });
    if (items_.empty()) return false;
    item = std::move(items_.front());
    items_.pop_front();
    changed_.notify_all();
    return true;
  }
  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Item> items_;
  std::size_t capacity_;
  bool closed_ = false;
};

// Runs the conversion: reads the input's packets, decodes them, filters the frames, encodes
// and muxes them, and at the end drains decoders, filters and encoders so no frame is lost.
// Reading and decoding run on a thread of their own, so that they overlap the encoding.
class Transcoder {
 public:
  // The encoders are opened; their streams are added to `output` here. Either may be null.
  Transcoder(InputFile& input, OutputFile& output, CodecContextPtr videoEncoder,
             CodecContextPtr audioEncoder);

  // Throws ConversionError. Damaged input data is skipped with one warning.
  void Run(StatusReporter& reporter);
  ConversionStatus Status() const;
  // The average bit rate of the video written, in bits per second; 0 without video.
  std::int64_t VideoBitRate() const;
  // How far into the input its packets reached, in microseconds from its start.
  std::int64_t InputReached() const { return inputReached_; }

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
    // Samples of the sound's start left out, where the container cannot say that the audio
    // encoder's output begins with its delay: without them the sound starts with the picture.
    std::int64_t startDelay = 0;
    std::int64_t framesIn = 0;           // frames from the decoder
    std::int64_t packets = 0;            // packets from the encoder
    std::int64_t bytes = 0;              // in those packets
    AVRational nominalFrameRate{25, 1};  // for frames that do not tell their length
    // Video: the first frames, held until they tell whether the pictures are interlaced,
    // then sent on beside the frames that follow.
    std::deque<FramePtr> held;
    std::unique_ptr<FieldDetector> fieldDetector;  // while the held frames decide

    explicit operator bool() const { return encoder != nullptr; }
  };

  // A decoded frame of one pipeline; no frame marks the end of that pipeline's stream.
  struct Decoded {
    Pipeline* pipeline = nullptr;
    FramePtr frame;
  };

  // The decoding thread's body.
  void ReadAndDecode();
  // False when the encoding side has stopped.
  bool Decode(Pipeline& pipeline, const AVPacket* packet);
  void PlaceOnTimeline(Pipeline& pipeline, AVFrame& frame);
  void Filter(Pipeline& pipeline, AVFrame* frame);
  void FilterVideo(Pipeline& pipeline, AVFrame* frame);
  // Builds the video graph once the held frames tell how to treat the fields (at the end of
  // the stream, `atEnd`, with the frames there are); the frames stay held.
  void StartVideoGraph(Pipeline& pipeline, bool atEnd);
  void SendToGraph(Pipeline& pipeline, AVFrame* frame);
  // Sends up to `count` held frames through the video graph, oldest first.
  void SendHeld(Pipeline& pipeline, std::size_t count);
  void CloseGraph(Pipeline& pipeline);
  void DrainGraph(Pipeline& pipeline);
  void Encode(Pipeline& pipeline, AVFrame* frame);
  void Damaged();
  void NotePacketEnd(const AVPacket& packet);

  InputFile& input_;
  OutputFile& output_;
  Pipeline video_;
  Pipeline audio_;
  HandOver<Decoded> decoded_{16};
  std::exception_ptr decodingError_;
  FramePtr filtered_ = AllocFrame();
  PacketPtr encoded_ = AllocPacket();
  bool warned_ = false;            // used by the decoding thread only
  std::int64_t inputReached_ = 0;  // written by the decoding thread until it is joined
  ConversionStatus status_;
};

}  // namespace converter
