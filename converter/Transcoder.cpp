#include "converter/Transcoder.h"

#include <cstdio>
#include <thread>

#include "converter/Errors.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/intreadwrite.h>
}

namespace converter {
namespace {

// A jump of more than this between consecutive frames is a break in the input's timeline
// (damage, or joined recordings), not a pause to reproduce.
constexpr std::int64_t kMaxTimestampJumpMicroseconds = 10 * AV_TIME_BASE;

// A decoder that fails this many times in a row while draining has nothing more to give.
constexpr int kMaxDrainFailures = 16;

bool IsAudio(const AVCodecContext& context) { return context.codec_type == AVMEDIA_TYPE_AUDIO; }

}  // namespace

Transcoder::Transcoder(InputFile& input, OutputFile& output, CodecContextPtr videoEncoder,
                       CodecContextPtr audioEncoder)
    : input_(input), output_(output) {
  const std::int64_t start = input.StartTime();
  const auto setUp = [&](Pipeline& pipeline, InputStream& stream, CodecContextPtr encoder) {
    if (!encoder || !stream) return;
    pipeline.input = &stream;
    pipeline.output = output.AddStream(*encoder);
    pipeline.encoder = std::move(encoder);
    const AVRational rate = stream.decoder->framerate;
    pipeline.nominalFrameRate = rate.num > 0 && rate.den > 0 ? rate : pipeline.encoder->framerate;
    // The output starts where the input's earliest stream starts.
    pipeline.offset = -av_rescale_q(start, AV_TIME_BASE_Q, stream.stream->time_base);
  };
  setUp(video_, input.Video(), std::move(videoEncoder));
  setUp(audio_, input.Audio(), std::move(audioEncoder));
  if (audio_ && !output.RecordsStartDelay()) audio_.startDelay = audio_.encoder->initial_padding;
}

void Transcoder::Run(StatusReporter& reporter) {
  std::thread decoding([this] { ReadAndDecode(); });
  // Whatever ends this function, the decoding thread is stopped and joined first.
  struct Join {
    std::thread& thread;
    HandOver<Decoded>& queue;
    ~Join() {
      queue.Close();
      thread.join();
    }
  } join{decoding, decoded_};

  Decoded item;
  while (decoded_.Pop(item)) {
    Pipeline& pipeline = *item.pipeline;
    if (item.frame) {
      ++pipeline.framesIn;
      PlaceOnTimeline(pipeline, *item.frame);
      Filter(pipeline, item.frame.get());
    } else {
      CloseGraph(pipeline);
      Encode(pipeline, nullptr);
    }
    reporter.Update(Status());
  }
  if (decodingError_) std::rethrow_exception(decodingError_);
  // A file with a video stream but not one picture is refused by players: none is written.
  if (video_ && video_.packets == 0) {
    if (video_.framesIn == 0)
      throw ConversionError(FileMessage(input_.Path(), "the input holds no video frames"));
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.5g", av_q2d(video_.encoder->framerate));
    throw ConversionError(std::string("at ") + rate +
                          " frames a second the input's video is too short for one frame");
  }
  if (video_.packets + audio_.packets == 0)
    throw ConversionError(FileMessage(input_.Path(), "nothing could be decoded"));
}

void Transcoder::ReadAndDecode() {
  try {
    PacketPtr packet = AllocPacket();
    bool running = true;
    while (running) {
      const int ret = input_.ReadPacket(packet.get());
      if (ret < 0) {
        // A read error ends the input like its end does; what was read is still converted.
        if (ret != AVERROR_EOF) Damaged();
        break;
      }
      for (Pipeline* pipeline : {&video_, &audio_})
        if (*pipeline && packet->stream_index == pipeline->input->stream->index) {
          NotePacketEnd(*packet);
          running = Decode(*pipeline, packet.get());
        }
      av_packet_unref(packet.get());
    }
    for (Pipeline* pipeline : {&video_, &audio_})
      if (running && *pipeline)
        running = Decode(*pipeline, nullptr) && decoded_.Push({pipeline, nullptr});
  } catch (...) {
    decodingError_ = std::current_exception();
  }
  decoded_.Close();
}

std::int64_t Transcoder::VideoBitRate() const {
  if (!video_ || video_.packets == 0) return 0;
  const double seconds = video_.packets / av_q2d(video_.encoder->framerate);
  return static_cast<std::int64_t>(video_.bytes * 8 / seconds);
}

ConversionStatus Transcoder::Status() const {
  ConversionStatus status = status_;
  status.bytes = output_.BytesWritten();
  return status;
}

bool Transcoder::Decode(Pipeline& pipeline, const AVPacket* packet) {
  AVCodecContext* decoder = pipeline.input->decoder.get();
  int ret = avcodec_send_packet(decoder, packet);
  if (ret < 0 && ret != AVERROR_EOF) Damaged();
  int failures = 0;
  for (;;) {
    FramePtr frame = AllocFrame();
    ret = avcodec_receive_frame(decoder, frame.get());
    if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return true;
    if (ret < 0) {
      Damaged();
      // While packets come in, the next packet brings the decoder back; at the end, keep
      // draining past a few broken frames.
      if (packet || ++failures > kMaxDrainFailures) return true;
      continue;
    }
    failures = 0;
    // Pictures the decoder had to patch up are kept, but the input is damaged all the same.
    if (frame->decode_error_flags || (frame->flags & AV_FRAME_FLAG_CORRUPT)) Damaged();
    if (!decoded_.Push({&pipeline, std::move(frame)})) return false;
  }
}

void Transcoder::PlaceOnTimeline(Pipeline& pipeline, AVFrame& frame) {
  const AVRational timeBase = pipeline.input->stream->time_base;
  const std::int64_t maxJump =
      av_rescale_q(kMaxTimestampJumpMicroseconds, AV_TIME_BASE_Q, timeBase);

  std::int64_t duration = 0;
  if (IsAudio(*pipeline.encoder)) {
    duration = av_rescale_q(frame.nb_samples, {1, frame.sample_rate}, timeBase);
  } else {
    duration = frame.pkt_duration;
    if (duration <= 0 || duration > maxJump)
      duration =
          std::max<std::int64_t>(1, av_rescale_q(1, av_inv_q(pipeline.nominalFrameRate), timeBase));
  }

  const std::int64_t expected = pipeline.nextPts == AV_NOPTS_VALUE ? 0 : pipeline.nextPts;
  std::int64_t pts = expected;
  const std::int64_t raw = frame.best_effort_timestamp;
  if (raw != AV_NOPTS_VALUE) {
    std::int64_t shifted = 0;
    const bool fits = !__builtin_add_overflow(raw, pipeline.offset, &shifted);
    std::int64_t newOffset = 0;
    if (fits && shifted <= expected + maxJump && shifted >= expected - maxJump) {
      pts = shifted;
    } else if (!__builtin_sub_overflow(expected, raw, &newOffset)) {
      // A break in the timeline: carry on from where the stream was.
      pipeline.offset = newOffset;
    }
  }
  frame.pts = pts;
  pipeline.nextPts = pts + duration;
}

void Transcoder::Filter(Pipeline& pipeline, AVFrame* frame) {
  AVCodecContext& encoder = *pipeline.encoder;
  const bool audio = IsAudio(encoder);
  if (!audio) {
    FilterVideo(pipeline, frame);
    return;
  }
  if (pipeline.graph && !SameAudioFormat(*frame, *pipeline.graphInput)) {
    // The sound's format changed within the stream: finish the old graph, start a new one.
    CloseGraph(pipeline);
    pipeline.graph = {};
  }
  if (!pipeline.graph) {
    AudioFilterTarget target;
    target.sampleRate = encoder.sample_rate;
    target.sampleFormat = encoder.sample_fmt;
    target.layout = &encoder.ch_layout;
    if (!(encoder.codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
      target.frameSize = encoder.frame_size;
    // The first graph leaves out the start; after it, the sound's own timeline runs ahead
    // of the encoder's by the samples left out.
    if (!pipeline.graphInput)
      pipeline.graph = BuildAudioGraph(*frame, target, 0, pipeline.startDelay);
    else
      pipeline.graph =
          BuildAudioGraph(*frame, target, pipeline.samplesOut + pipeline.startDelay, 0);
    pipeline.graphInput = AllocFrame();
    pipeline.graphInput->format = frame->format;
    pipeline.graphInput->sample_rate = frame->sample_rate;
    if (av_channel_layout_copy(&pipeline.graphInput->ch_layout, &frame->ch_layout) < 0)
      throw std::bad_alloc();
  }
  frame->pts = av_rescale_q(frame->pts, pipeline.input->stream->time_base, {1, frame->sample_rate});
  // The source takes over the frame's buffers and leaves the frame empty.
  const int ret = av_buffersrc_add_frame_flags(pipeline.graph.source, frame, 0);
  if (ret < 0) throw ConversionError("filter graph: " + ErrorText(ret));
  DrainGraph(pipeline);
}

void Transcoder::FilterVideo(Pipeline& pipeline, AVFrame* frame) {
  if (pipeline.graph && pipeline.held.empty()) {
    SendToGraph(pipeline, frame);
    return;
  }
  FramePtr held = AllocFrame();
  av_frame_move_ref(held.get(), frame);
  pipeline.held.push_back(std::move(held));
  if (!pipeline.graph) StartVideoGraph(pipeline, false);
  // Held frames go on two for each new one: encoding them all at once would leave the decoder
  // waiting on a full queue while the cores have room for both.
  if (pipeline.graph) SendHeld(pipeline, 2);
}

void Transcoder::SendToGraph(Pipeline& pipeline, AVFrame* frame) {
  // The source takes over the frame's buffers and leaves the frame empty.
  const int ret = av_buffersrc_add_frame_flags(pipeline.graph.source, frame, 0);
  if (ret < 0) throw ConversionError("filter graph: " + ErrorText(ret));
  DrainGraph(pipeline);
}

void Transcoder::SendHeld(Pipeline& pipeline, std::size_t count) {
  for (; count > 0 && !pipeline.held.empty(); --count) {
    SendToGraph(pipeline, pipeline.held.front().get());
    pipeline.held.pop_front();
  }
}

void Transcoder::StartVideoGraph(Pipeline& pipeline, bool atEnd) {
  // About a second of pictures tells field detection enough.
  constexpr std::size_t kFramesToDetect = 24;
  const AVRational timeBase = pipeline.input->stream->time_base;
  Fields fields = Fields::kProgressive;
  switch (pipeline.input->stream->codecpar->field_order) {
    case AV_FIELD_TT:
    case AV_FIELD_BT:  // displayed top field first
      fields = Fields::kTopFirst;
      break;
    case AV_FIELD_BB:
    case AV_FIELD_TB:
      fields = Fields::kBottomFirst;
      break;
    default:
      break;
  }
  // Pictures that say they are interlaced are trusted one by one.
  if (pipeline.held.back()->interlaced_frame) {
    fields = Fields::kFlaggedPerFrame;
  } else if (fields == Fields::kProgressive) {
    if (!atEnd) {
      // Each picture goes to the detector as it comes, while the decoder makes the next.
      if (!pipeline.fieldDetector)
        pipeline.fieldDetector = std::make_unique<FieldDetector>(*pipeline.held.front(), timeBase);
      pipeline.fieldDetector->Add(*pipeline.held.back());
      if (pipeline.held.size() < kFramesToDetect) return;
    }
    fields = pipeline.fieldDetector ? pipeline.fieldDetector->Result() : Fields::kProgressive;
  }
  pipeline.fieldDetector.reset();
  // The deinterlacer takes pictures of at least 4 lines and 3 columns; smaller ones have
  // nothing to blend.
  const AVFrame& first = *pipeline.held.front();
  if (first.height < 4 || first.width < 3) fields = Fields::kProgressive;

  VideoFilterTarget target;
  target.width = pipeline.encoder->width;
  target.height = pipeline.encoder->height;
  target.pixelFormat = pipeline.encoder->pix_fmt;
  target.frameRate = pipeline.encoder->framerate;
  pipeline.graph = BuildVideoGraph(
      first, timeBase, DeinterlaceFilter(fields) + UprightFilters(input_.VideoOrientation()),
      target);
}

void Transcoder::CloseGraph(Pipeline& pipeline) {
  if (!pipeline.graph && !pipeline.held.empty()) StartVideoGraph(pipeline, true);
  if (!pipeline.graph) return;
  SendHeld(pipeline, pipeline.held.size());
  std::int64_t end = pipeline.nextPts;
  if (IsAudio(*pipeline.encoder))
    end =
        av_rescale_q(end, pipeline.input->stream->time_base, {1, pipeline.graphInput->sample_rate});
  // The end time lets the rate filter give the last frame its full length.
  const int ret = av_buffersrc_close(pipeline.graph.source, end, AV_BUFFERSRC_FLAG_PUSH);
  if (ret < 0) throw ConversionError("filter graph: " + ErrorText(ret));
  DrainGraph(pipeline);
}

void Transcoder::DrainGraph(Pipeline& pipeline) {
  AVCodecContext& encoder = *pipeline.encoder;
  const AVRational sinkTimeBase = av_buffersink_get_time_base(pipeline.graph.sink);
  for (;;) {
    const int ret = av_buffersink_get_frame(pipeline.graph.sink, filtered_.get());
    if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return;
    if (ret < 0) throw ConversionError("filter graph: " + ErrorText(ret));
    filtered_->pts = av_rescale_q(filtered_->pts, sinkTimeBase, encoder.time_base);
    if (IsAudio(encoder)) {
      filtered_->pts -= pipeline.startDelay;
      pipeline.samplesOut += filtered_->nb_samples;
    } else {
      // The encoder chooses the picture types itself; the decoder's would force key frames.
      filtered_->pict_type = AV_PICTURE_TYPE_NONE;
      if (encoder.flags & AV_CODEC_FLAG_QSCALE) filtered_->quality = encoder.global_quality;
    }
    Encode(pipeline, filtered_.get());
    av_frame_unref(filtered_.get());
  }
}

void Transcoder::Encode(Pipeline& pipeline, AVFrame* frame) {
  AVCodecContext* encoder = pipeline.encoder.get();
  int ret = avcodec_send_frame(encoder, frame);
  if (ret < 0 && ret != AVERROR_EOF)
    throw ConversionError(FileMessage(output_.Path(), "cannot encode: " + ErrorText(ret)));
  for (;;) {
    ret = avcodec_receive_packet(encoder, encoded_.get());
    if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return;
    if (ret < 0)
      throw ConversionError(FileMessage(output_.Path(), "cannot encode: " + ErrorText(ret)));

    if (!IsAudio(*encoder)) {
      ++status_.frames;
      std::size_t size = 0;
      if (const std::uint8_t* stats =
              av_packet_get_side_data(encoded_.get(), AV_PKT_DATA_QUALITY_STATS, &size);
          stats && size >= 4)
        status_.quality = AV_RL32(stats) / static_cast<double>(FF_QP2LAMBDA);
    }
    if (encoded_->pts != AV_NOPTS_VALUE)
      status_.seconds = std::max(status_.seconds,
                                 (encoded_->pts + encoded_->duration) * av_q2d(encoder->time_base));

    encoded_->stream_index = pipeline.output->index;
    av_packet_rescale_ts(encoded_.get(), encoder->time_base, pipeline.output->time_base);
    ++pipeline.packets;
    pipeline.bytes += encoded_->size;
    output_.WritePacket(encoded_.get());
  }
}

void Transcoder::NotePacketEnd(const AVPacket& packet) {
  const std::int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
  if (time == AV_NOPTS_VALUE) return;
  const AVRational timeBase = input_.Format()->streams[packet.stream_index]->time_base;
  const std::int64_t end =
      av_rescale_q(time + std::max<std::int64_t>(packet.duration, 0), timeBase, AV_TIME_BASE_Q) -
      input_.StartTime();
  inputReached_ = std::max(inputReached_, end);
}

void Transcoder::Damaged() {
  if (warned_) return;
  warned_ = true;
  PrintWarning(FileMessage(input_.Path(), "damaged data skipped"));
}

}  // namespace converter
