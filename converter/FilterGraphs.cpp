/*
 * Builds libavfilter graphs from a buffer source, a buffer sink and a text chain between them,
 * configured before use. Build is shared by three users. FieldDetector runs idet over the first
 * pictures and reads its running counts from the metadata of the last frame it gets back.
 * BuildVideoGraph chains optional deinterlacing, scaling, pixel conversion and a constant frame
 * rate. BuildAudioGraph resamples, fills gaps and trims. A FieldDetector takes any number of Add
 * calls, then one Result, which closes its source.
 */
#include "converter/FilterGraphs.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "converter/Errors.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

namespace converter {
namespace {

// Any failure here is a fault of the set-up, not of the input: it is reported as such.
void Check(int ret, const char* step) {
  // Non-negative returns pass; a negative one becomes a ConversionError naming the step and giving
  // the library's text.
  if (ret < 0) throw ConversionError(std::string("filter graph: ") + step + ": " + ErrorText(ret));
}

std::string LayoutName(const AVChannelLayout& layout) {
  AVChannelLayout named{};
  // A layout with only a channel count gets the usual layout for that count.
  if (layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&named, layout.nb_channels);
  else
    Check(av_channel_layout_copy(&named, &layout), "channel layout");
  char text[128];
  const int ret = av_channel_layout_describe(&named, text, sizeof text);
  // Freed before the check, so the copied layout is released even when describing it fails.
  av_channel_layout_uninit(&named);
  Check(ret, "channel layout");
  return text;
}

// Creates source and sink, links them through `description` and configures the graph.
FilterGraph Build(const char* sourceName, const std::string& sourceArguments, const char* sinkName,
                  const std::string& description) {
  // The filter contexts belong to the graph, so if a later step throws, freeing result.graph also
  // frees them.
  FilterGraph result;
  result.graph.reset(avfilter_graph_alloc());
  if (!result.graph) throw std::bad_alloc();
  AVFilterGraph* graph = result.graph.get();

  Check(avfilter_graph_create_filter(&result.source, avfilter_get_by_name(sourceName), "in",
                                     sourceArguments.c_str(), nullptr, graph),
        "source");
  Check(avfilter_graph_create_filter(&result.sink, avfilter_get_by_name(sinkName), "out", nullptr,
                                     nullptr, graph),
        "sink");

  // The open ends are named "in" and "out", the labels the parser gives a chain's unlabelled first
  // input and last output, so the description is joined to source and sink without labels of its
  // own.
  FilterInOutPtr outputs(avfilter_inout_alloc());
  FilterInOutPtr inputs(avfilter_inout_alloc());
  if (!outputs || !inputs) throw std::bad_alloc();
  outputs->name = av_strdup("in");
  outputs->filter_ctx = result.source;
  inputs->name = av_strdup("out");
  inputs->filter_ctx = result.sink;
  if (!outputs->name || !inputs->name) throw std::bad_alloc();

  // The parser takes the lists and may change or use them up; whatever it leaves is taken back
  // before the check, so nothing leaks when parsing fails.
  AVFilterInOut* openInputs = inputs.release();
  AVFilterInOut* openOutputs = outputs.release();
  const int ret =
      avfilter_graph_parse_ptr(graph, description.c_str(), &openInputs, &openOutputs, nullptr);
  inputs.reset(openInputs);
  outputs.reset(openOutputs);
  Check(ret, description.c_str());
  // Configuring negotiates formats along the whole chain; a failure is reported under the
  // description that caused it.
  Check(avfilter_graph_config(graph, nullptr), description.c_str());
  return result;
}

// Passes the pixel format by number. An unknown aspect denominator of 0 becomes 1, so that 0/0 is
// passed as 0/1 and the arguments stay a valid ratio.
std::string VideoSource(const AVFrame& first, AVRational timeBase) {
  char source[256];
  std::snprintf(source, sizeof source,
                "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", first.width,
                first.height, first.format, timeBase.num, timeBase.den,
                first.sample_aspect_ratio.num,
                first.sample_aspect_ratio.den > 0 ? first.sample_aspect_ratio.den : 1);
  return source;
}

}  // namespace

// With send_frame, bwdif gives one frame out per frame in. parity=auto with deint=interlaced
// follows each frame's own flags and deinterlaces only frames marked as interlaced; tff or bff
// with deint=all treat every frame. The trailing comma lets the result prefix another chain.
std::string DeinterlaceFilter(Fields fields) {
  switch (fields) {
    case Fields::kProgressive:
      return "";
    case Fields::kFlaggedPerFrame:
      return "bwdif=mode=send_frame:parity=auto:deint=interlaced,";
    case Fields::kTopFirst:
      return "bwdif=mode=send_frame:parity=tff:deint=all,";
    case Fields::kBottomFirst:
      return "bwdif=mode=send_frame:parity=bff:deint=all,";
  }
  return "";
}

FieldDetector::FieldDetector(const AVFrame& first, AVRational timeBase)
    : graph_(Build("buffer", VideoSource(first, timeBase), "buffersink",
                   // Stricter than by default: sharp moving patterns of whole pictures can
                   // pass for combs.
                   "idet=intl_thres=1.5")) {}

void FieldDetector::Add(const AVFrame& frame) {
  // A new reference in copy_ leaves the caller's frame untouched; the source takes that reference,
  // so copy_ is empty again for the next call.
  Check(av_frame_ref(copy_.get(), &frame), "idet");
  Check(av_buffersrc_add_frame_flags(graph_.source, copy_.get(), 0), "idet");
  // Draining after every picture keeps frames from piling up in the sink.
  Drain();
}

void FieldDetector::Drain() {
  // Reads until the sink has nothing ready or has ended; each frame replaces the previous one in
  // last_.
  while (av_buffersink_get_frame(graph_.sink, out_.get()) >= 0) {
    av_frame_unref(last_.get());
    av_frame_move_ref(last_.get(), out_.get());
  }
}

Fields FieldDetector::Result() {
  // Closing the source makes idet give up the pictures it still holds, so their counts reach the
  // last frame.
  Check(av_buffersrc_close(graph_.source, AV_NOPTS_VALUE, AV_BUFFERSRC_FLAG_PUSH), "idet");
  Drain();
  // A missing key counts as 0. With no frame drained, last_ has no metadata and every count is 0,
  // so the result is progressive.
  const auto count = [&](const char* key) {
    const AVDictionaryEntry* entry = av_dict_get(last_->metadata, key, nullptr, 0);
    return entry ? std::atoi(entry->value) : 0;
  };
  const int top = count("lavfi.idet.multiple.tff");
  const int bottom = count("lavfi.idet.multiple.bff");
  const int progressive = count("lavfi.idet.multiple.progressive");
  // Still pictures tell nothing either way; moving ones decide.
  if (top + bottom <= 2 * progressive || top + bottom < 4) return Fields::kProgressive;
  return top >= bottom ? Fields::kTopFirst : Fields::kBottomFirst;
}

FilterGraph BuildVideoGraph(const AVFrame& first, AVRational timeBase,
                            const std::string& leadingFilters, const VideoFilterTarget& target) {
  const std::string source = VideoSource(first, timeBase);
  // The scaler also follows size changes within the stream and passes frames that already
  // fit through untouched; fps fills the constant-rate timeline from 0.
  char description[256];
  // For example, "scale=640:480:flags=bicubic,format=pix_fmts=yuv420p,fps=fps=25/1:start_time=0",
  // placed after leadingFilters.
  std::snprintf(description, sizeof description,
                "scale=%d:%d:flags=bicubic,format=pix_fmts=%s,fps=fps=%d/%d:start_time=0",
                target.width, target.height, av_get_pix_fmt_name(target.pixelFormat),
                target.frameRate.num, target.frameRate.den);
  return Build("buffer", source, "buffersink", leadingFilters + description);
}

FilterGraph BuildAudioGraph(const AVFrame& first, const AudioFilterTarget& target,
                            std::int64_t firstSample, std::int64_t dropSamples) {
  // A time base of 1/sample_rate makes timestamps count samples. The layout is named through
  // LayoutName, so a layout with only a channel count still gets a name.
  char source[256];
  std::snprintf(source, sizeof source,
                "time_base=1/%d:sample_rate=%d:sample_fmt=%s:channel_layout=%s", first.sample_rate,
                first.sample_rate,
                av_get_sample_fmt_name(static_cast<AVSampleFormat>(first.format)),
                LayoutName(first.ch_layout).c_str());
  char description[384];
  // With async=1, aresample fills gaps and trims overlaps by timestamp; first_pts sets where the
  // output's first sample falls. aformat then pins the encoder's format, rate and layout.
  std::snprintf(description, sizeof description,
                "aresample=async=1:first_pts=%" PRId64
                ",aformat=sample_fmts=%s:sample_rates=%d:channel_layouts=%s",
                firstSample, av_get_sample_fmt_name(target.sampleFormat), target.sampleRate,
                LayoutName(*target.layout).c_str());
  std::string chain = description;
  // Applied after resampling, so dropSamples counts output samples: 1024 at 48000 Hz leaves out
  // about 21 ms.
  if (dropSamples > 0) chain += ",atrim=start_sample=" + std::to_string(dropSamples);
  FilterGraph graph = Build("abuffer", source, "abuffersink", chain);
  // Makes the sink return frames of exactly frameSize samples, as the encoder needs.
  if (target.frameSize > 0) av_buffersink_set_frame_size(graph.sink, target.frameSize);
  return graph;
}

// A layout comparison returns 0 for equal layouts. A frame that differs in any of the three no
// longer fits a source set up from `first`.
bool SameAudioFormat(const AVFrame& frame, const AVFrame& first) {
  return frame.format == first.format && frame.sample_rate == first.sample_rate &&
         av_channel_layout_compare(&frame.ch_layout, &first.ch_layout) == 0;
}

}  // namespace converter
