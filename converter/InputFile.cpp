/*
 * Opens a media file with libavformat, picks the best video and audio streams and opens a decoder
 * for each. For video, it reads packets ahead to measure the frame rate and bit rate from their
 * timestamps and sizes. Those packets wait in a queue that ReadPacket hands out before reading
 * further, so none are lost. OriginalFrameRate settles between the stated and the measured rate.
 * The class also reports the stated duration and start, a bit rate estimated from the file size,
 * and summary lines describing the streams.
 */
#include "converter/InputFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "converter/Console.h"
#include "converter/Errors.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

namespace converter {

// The order matters: stream info must be found before streams are picked, and the video stream
// must be open before MeasureFrameRate reads packets for it.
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
  // Either stream may be rejected or fail to open; the conversion goes on as long as one is left.
  if (!video_ && !audio_)
    throw ConversionError(FileMessage(path, "no video or audio stream that can be decoded"));
  if (video_) {
    AVStream* stream = video_.stream;
    // MeasureFrameRate also fills the read-ahead queue and may set videoBitRateFromPackets_.
    videoFrameRate_ = OriginalFrameRate(av_guess_frame_rate(format_.get(), stream, nullptr),
                                        MeasureFrameRate(), stream->time_base);
    // Frames that do not tell their length last one frame of this rate.
    video_.decoder->framerate = videoFrameRate_;
    videoOrientation_ = OrientationOf(*stream);
  }
}

// Returns {0, 1} when the rate cannot be measured. The loop stops at whichever comes first: 150
// timed video packets, 4096 packets, 64 MiB, the end of the file or an error, or five seconds
// after the first video timestamp read.
AVRational InputFile::MeasureFrameRate() {
  // A few seconds, or enough frames to average over; bounded for files whose video starts
  // late or whose other streams have many small packets.
  constexpr double kSeconds = 5;
  constexpr std::size_t kVideoPackets = 150;
  constexpr std::size_t kPackets = 4096;
  constexpr std::int64_t kBytes = 64 << 20;

  const AVStream& video = *video_.stream;
  std::vector<std::int64_t> times;
  std::int64_t bytes = 0;
  std::int64_t videoBytes = 0;
  while (times.size() < kVideoPackets && readAhead_.size() < kPackets && bytes < kBytes) {
    PacketPtr packet = AllocPacket();
    // The end or error code is kept, so ReadPacket returns it once the queue is empty instead of
    // reading past it.
    readAheadEnd_ = av_read_frame(format_.get(), packet.get());
    if (readAheadEnd_ < 0) break;
    bytes += packet->size;
    const bool isVideo = packet->stream_index == video.index;
    // The presentation time is used when present, else the decoding time; a packet with neither is
    // queued but not timed.
    const std::int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    readAhead_.push_back(std::move(packet));
    if (isVideo) videoBytes += readAhead_.back()->size;
    if (isVideo && time != AV_NOPTS_VALUE) {
      times.push_back(time);
      if (av_q2d(video.time_base) * static_cast<double>(time - times.front()) >= kSeconds) break;
    }
  }

  // Pictures come in decoding order: sort them into showing order and drop repeated times.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  // Fewer than three distinct times, or under 0.2 s between them, gives too little to measure.
  if (times.size() < 3) return {0, 1};
  const double span = av_q2d(video.time_base) * static_cast<double>(times.back() - times.front());
  if (span < 0.2) return {0, 1};
  // Over a second, and each picture lasting as long as the ones before it.
  if (span >= 1)
    videoBitRateFromPackets_ =
        static_cast<std::int64_t>(videoBytes * 8 / (span * times.size() / (times.size() - 1)));
  // Intervals over seconds: 26 times over 1.0 s gives 25/1.
  return av_d2q(static_cast<double>(times.size() - 1) / span, 100000);
}

// Hands out queued packets in read order, then the stored end or error code, and only then reads
// the file. Returns 0 or a negative AVERROR.
int InputFile::ReadPacket(AVPacket* packet) {
  if (readAhead_.empty()) {
    if (readAheadEnd_ < 0) return readAheadEnd_;
    return av_read_frame(format_.get(), packet);
  }
  av_packet_move_ref(packet, readAhead_.front().get());
  readAhead_.pop_front();
  return 0;
}

// For example, a time base of 1/1000 with a stated 1000/1 is the tick and is not believed. A
// stated 25/1 with a time base of 1/25 is believed, since 25 is not above 60. A stated 120 with a
// measured 50 exceeds 2 × 50, so the nearest common rate to 50 is used.
AVRational OriginalFrameRate(AVRational stated, AVRational measured, AVRational timeBase) {
  const bool hasStated = stated.num > 0 && stated.den > 0;
  const bool hasMeasured = measured.num > 0 && measured.den > 0;
  // A stated rate is not believed when it is the time base's tick (above any real rate),
  // beyond 1000, or far above what the timestamps show.
  const bool tick = hasStated && av_cmp_q(stated, av_inv_q(timeBase)) == 0 && av_q2d(stated) > 60;
  const bool believable = hasStated && !tick && av_q2d(stated) <= 1000 &&
                          (!hasMeasured || av_q2d(stated) <= 2 * av_q2d(measured));
  if (believable) return stated;
  // With neither rate usable, 25 frames per second.
  if (!hasMeasured) return {25, 1};
  // The common rates, at most 60; the nearest is the one of the smallest ratio.
  static constexpr AVRational kCommonRates[] = {
      {1, 1},  {2, 1},  {5, 1},  {6, 1},        {8, 1},  {10, 1}, {12, 1},
      {25, 2}, {15, 1}, {20, 1}, {24000, 1001}, {24, 1}, {25, 1}, {30000, 1001},
      {30, 1}, {48, 1}, {50, 1}, {60000, 1001}, {60, 1}};
  AVRational nearest = kCommonRates[0];
  double nearestDistance = HUGE_VAL;
  for (const AVRational rate : kCommonRates) {
    // The log of the ratio weighs being above or below alike. A measured 29.5 is 0.0158 from
    // 30000/1001 and 0.0168 from 30, so 30000/1001 wins. On a tie, the strict comparison keeps the
    // earlier entry.
    const double distance = std::fabs(std::log(av_q2d(rate) / av_q2d(measured)));
    if (distance < nearestDistance) {
      nearest = rate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Returns an empty InputStream when there is no such stream, or when it is a cover picture, lacks
// a size or a rate and channels, has no decoder, or its decoder fails to open. Throws only when
// allocation or copying the parameters fails.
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
  // Tells the decoder the unit of the packets' timestamps.
  decoder->pkt_timebase = stream->time_base;
  decoder->thread_count = 0;  // as many threads as the machine has cores
  ret = avcodec_open2(decoder.get(), codec, nullptr);
  // A stream whose decoder does not open is left out; the other one may still be converted.
  if (ret < 0) return result;
  result.stream = stream;
  result.decoder = std::move(decoder);
  return result;
}

// Counts any video stream that is not a cover picture, whether or not it was opened.
bool InputFile::HasVideoStream() const {
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    const AVStream* stream = format_->streams[i];
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
        !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
      return true;
  }
  return false;
}

// In AV_TIME_BASE units; 0 when the container states no start.
std::int64_t InputFile::StartTime() const {
  return format_->start_time == AV_NOPTS_VALUE ? 0 : format_->start_time;
}

// Prefers the rate measured from packets. Otherwise it takes the file size over the stated
// duration, less the known rates of the other streams: 10,000,000 bytes over 10 s make 8,000,000
// bit/s, and 128 kb/s of audio leaves 7,872,000. The result is never below 0, and 0 when no video
// is open or the size or duration is unknown.
std::int64_t InputFile::MeasuredVideoBitRate() const {
  if (videoBitRateFromPackets_ > 0) return videoBitRateFromPackets_;
  const std::int64_t duration = StatedDuration();
  const std::int64_t size = format_->pb ? avio_size(format_->pb) : -1;
  if (!video_ || duration <= 0 || size <= 0) return 0;
  // The duration is in AV_TIME_BASE units, so bits × AV_TIME_BASE / duration gives bits per
  // second.
  std::int64_t rate = av_rescale(size * 8, AV_TIME_BASE, duration);
  for (unsigned i = 0; i < format_->nb_streams; ++i)
    if (format_->streams[i] != video_.stream) rate -= KnownBitRate(*format_->streams[i]->codecpar);
  return std::max<std::int64_t>(rate, 0);
}

// -1 when no duration is given, or when it was only estimated from the bit rate: that would give
// the bit rate back instead of measuring it.
std::int64_t InputFile::StatedDuration() const {
  if (format_->duration == AV_NOPTS_VALUE || format_->duration <= 0 ||
      format_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
    return -1;
  return format_->duration;
}

// One line for the container, one for duration, start and bit rate (-1 where unknown), then one
// for each audio or video stream, numbered by its index in the file.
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

// A rate that is not positive, or equal to kMpegVariableBitRate, counts as unknown and gives 0.
std::int64_t KnownBitRate(const AVCodecParameters& parameters) {
  constexpr std::int64_t kMpegVariableBitRate = 0x3FFFF * 400;
  if (parameters.bit_rate <= 0 || parameters.bit_rate == kMpegVariableBitRate) return 0;
  return parameters.bit_rate;
}

// For example, "Video: h264 (avc1), yuv420p, 1920x1080, 25 fps, 5000 kb/s" or "Audio: aac, 48000
// Hz, stereo, 128 kb/s". The tag is shown only when all four of its bytes are letters or digits,
// so a zero tag is left out.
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
      // %.4g keeps four significant digits: 30000/1001 prints as 29.97.
      std::snprintf(buffer, sizeof buffer, ", %.4g fps", av_q2d(frameRate));
      text += buffer;
    }
  } else {
    text = "Audio: " + text;
    std::snprintf(buffer, sizeof buffer, ", %d Hz, ", parameters.sample_rate);
    text += buffer;
    // A layout that cannot be described is shown by its channel count instead.
    if (av_channel_layout_describe(&parameters.ch_layout, buffer, sizeof buffer) < 0)
      std::snprintf(buffer, sizeof buffer, "%d channels", parameters.ch_layout.nb_channels);
    text += buffer;
  }
  if (const std::int64_t bitRate = KnownBitRate(parameters); bitRate > 0) {
    // Integer division rounds down: 127999 bit/s shows as 127 kb/s.
    std::snprintf(buffer, sizeof buffer, ", %lld kb/s", static_cast<long long>(bitRate / 1000));
    text += buffer;
  }
  return text;
}

}  // namespace converter
