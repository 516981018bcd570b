#include "converter/InputFile.h"

#include <cctype>
#include <cstdio>

#include "converter/Console.h"
#include "converter/Errors.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

namespace converter {

InputFile::InputFile(const std::string& path, bool wantVideo, bool wantAudio) : path_(path) {
  // The "file:" prefix keeps names such as "a:b.flv" or "-" from being taken for a protocol.
  const std::string url = "file:" + path;
  AVFormatContext* opened = nullptr;
  int ret = avformat_open_input(&opened, url.c_str(), nullptr, nullptr);
  if (ret < 0) throw ConversionError(FileMessage(path, ErrorText(ret)));
  format_.reset(opened);

  ret = avformat_find_stream_info(format_.get(), nullptr);
  // The end of the file before the first packet: a header and nothing after it.
  if (ret == AVERROR_EOF)
    throw ConversionError(FileMessage(path, "the input holds no video or audio frames"));
  if (ret < 0) throw ConversionError(FileMessage(path, ErrorText(ret)));

  if (wantVideo) video_ = OpenBestStream(AVMEDIA_TYPE_VIDEO);
  if (wantAudio) audio_ = OpenBestStream(AVMEDIA_TYPE_AUDIO);
  if (!video_ && !audio_)
    throw ConversionError(FileMessage(path, "no video or audio stream that can be decoded"));
}

InputStream InputFile::OpenBestStream(AVMediaType type) {
  InputStream result;
  const int index = av_find_best_stream(format_.get(), type, -1, -1, nullptr, 0);
  if (index < 0) return result;
  AVStream* stream = format_->streams[index];
  // A cover picture is no video to convert.
  if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) return result;
  const AVCodecParameters* parameters = stream->codecpar;
  if (type == AVMEDIA_TYPE_VIDEO && (parameters->width <= 0 || parameters->height <= 0))
    return result;
  if (type == AVMEDIA_TYPE_AUDIO &&
      (parameters->sample_rate <= 0 || parameters->ch_layout.nb_channels <= 0))
    return result;

  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) return result;
  CodecContextPtr decoder(avcodec_alloc_context3(codec));
  if (!decoder) throw std::bad_alloc();
  int ret = avcodec_parameters_to_context(decoder.get(), parameters);
  if (ret < 0) throw ConversionError(FileMessage(path_, ErrorText(ret)));
  decoder->pkt_timebase = stream->time_base;
  decoder->thread_count = 0;  // as many threads as the machine has cores
  if (type == AVMEDIA_TYPE_VIDEO)
    decoder->framerate = av_guess_frame_rate(format_.get(), stream, nullptr);
  ret = avcodec_open2(decoder.get(), codec, nullptr);
  // A stream whose decoder does not open is left out; the other one may still be converted.
  if (ret < 0) return result;
  result.stream = stream;
  result.decoder = std::move(decoder);
  return result;
}

std::int64_t InputFile::StartTime() const {
  return format_->start_time == AV_NOPTS_VALUE ? 0 : format_->start_time;
}

std::vector<std::string> InputFile::Summary() const {
  std::vector<std::string> lines;
  // No file name here: a name holding ", start" and a time would pass for the duration line.
  lines.push_back(std::string("Input #0, ") + format_->iformat->name + ":");
  const std::int64_t duration = format_->duration == AV_NOPTS_VALUE ? -1 : format_->duration;
  const std::int64_t start = format_->start_time == AV_NOPTS_VALUE ? -1 : format_->start_time;
  lines.push_back(DurationLine(duration, start, format_->bit_rate));
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    const AVStream* stream = format_->streams[i];
    const AVCodecParameters* parameters = stream->codecpar;
    if (parameters->codec_type != AVMEDIA_TYPE_VIDEO &&
        parameters->codec_type != AVMEDIA_TYPE_AUDIO)
      continue;
    lines.push_back("  Stream #0:" + std::to_string(i) + ": " +
                    DescribeCodec(*parameters, stream->avg_frame_rate));
  }
  return lines;
}

std::string DescribeCodec(const AVCodecParameters& parameters, AVRational frameRate) {
  const AVCodecDescriptor* descriptor = avcodec_descriptor_get(parameters.codec_id);
  std::string text = descriptor ? descriptor->name : "unknown";
  char buffer[96];
  if (parameters.codec_type == AVMEDIA_TYPE_VIDEO) {
    text = "Video: " + text;
    const std::uint32_t tag = parameters.codec_tag;
    const auto printable = [](std::uint32_t c) { return std::isalnum(static_cast<int>(c)) != 0; };
    if (printable(tag & 0xff) && printable(tag >> 8 & 0xff) && printable(tag >> 16 & 0xff) &&
        printable(tag >> 24)) {
      char fourcc[AV_FOURCC_MAX_STRING_SIZE];
      text += std::string(" (") + av_fourcc_make_string(fourcc, tag) + ")";
    }
    if (const char* pixels = av_get_pix_fmt_name(static_cast<AVPixelFormat>(parameters.format)))
      text += std::string(", ") + pixels;
    std::snprintf(buffer, sizeof buffer, ", %dx%d", parameters.width, parameters.height);
    text += buffer;
    if (frameRate.num > 0 && frameRate.den > 0) {
      std::snprintf(buffer, sizeof buffer, ", %.4g fps", av_q2d(frameRate));
      text += buffer;
    }
  } else {
    text = "Audio: " + text;
    std::snprintf(buffer, sizeof buffer, ", %d Hz, ", parameters.sample_rate);
    text += buffer;
    if (av_channel_layout_describe(&parameters.ch_layout, buffer, sizeof buffer) < 0)
      std::snprintf(buffer, sizeof buffer, "%d channels", parameters.ch_layout.nb_channels);
    text += buffer;
  }
  if (parameters.bit_rate > 0) {
    std::snprintf(buffer, sizeof buffer, ", %lld kb/s",
                  static_cast<long long>(parameters.bit_rate / 1000));
    text += buffer;
  }
  return text;
}

}  // namespace converter
