#include "converter/Encoders.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "converter/Console.h"
#include "converter/Errors.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace converter {
namespace {

// An encoder by its own name ("libmp3lame") or by its codec's name ("mp3").
const AVCodec* FindEncoder(const std::string& name, AVMediaType type, const char* option) {
  if (name == "copy") throw UsageError(std::string(option) + " copy is not supported");
  const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
  if (!codec) {
    if (const AVCodecDescriptor* descriptor = avcodec_descriptor_get_by_name(name.c_str()))
      codec = avcodec_find_encoder(descriptor->id);
  }
  if (!codec || codec->type != type)
    throw UsageError("unknown " + std::string(type == AVMEDIA_TYPE_VIDEO ? "video" : "audio") +
                     " encoder '" + name + "' for " + option);
  return codec;
}

const AVCodec* EncoderFor(AVCodecID id) {
  // The LAME encoder is the MP3 encoder players expect; take it before any other.
  if (id == AV_CODEC_ID_MP3)
    if (const AVCodec* lame = avcodec_find_encoder_by_name("libmp3lame")) return lame;
  return avcodec_find_encoder(id);
}

void CheckFits(const AVOutputFormat* format, const AVCodec* codec) {
  // avformat_query_codec is 1 when the container takes the codec, 0 when it does not and
  // negative when the container does not say.
  if (avformat_query_codec(format, codec->id, FF_COMPLIANCE_NORMAL) == 0)
    throw UsageError(std::string("the ") + format->name + " format cannot hold " + codec->name);
}

bool IsH263Size(int width, int height) {
  static constexpr std::array<std::pair<int, int>, 5> kSizes{
      {{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}}};
  return std::find(kSizes.begin(), kSizes.end(), std::pair{width, height}) != kSizes.end();
}

AVRational FitFrameRate(const AVCodec& codec, AVRational rate) {
  if (codec.supported_framerates) {
    std::vector<AVRational> rates;
    for (const AVRational* entry = codec.supported_framerates; entry->num != 0; ++entry)
      rates.push_back(*entry);
    // MPEG-1's list goes on with rates beyond its standard eight, which its encoder refuses
    // unless told to write files that players need not accept.
    if (codec.id == AV_CODEC_ID_MPEG1VIDEO && rates.size() > 8) rates.resize(8);
    rates.push_back({0, 0});
    rate = rates[av_find_nearest_q_idx(rate, rates.data())];
  }
  // MPEG-4 and its relatives store the rate's numerator in 16 bits.
  av_reduce(&rate.num, &rate.den, rate.num, rate.den, 65535);
  return rate;
}

// Standard MPEG audio rates; a source's rate is rounded to the nearest so every encoder
// accepts it.
std::int64_t NearestAudioBitRate(std::int64_t bitsPerSecond) {
  static constexpr std::array<std::int64_t, 14> kRates{32000,  40000,  48000,  56000,  64000,
                                                       80000,  96000,  112000, 128000, 160000,
                                                       192000, 224000, 256000, 320000};
  return *std::min_element(kRates.begin(), kRates.end(), [&](std::int64_t a, std::int64_t b) {
    return std::llabs(a - bitsPerSecond) < std::llabs(b - bitsPerSecond);
  });
}

// The lowest sample rate of standard MP3 (MPEG-2 Layer III); below it lies MPEG-2.5.
constexpr int kLowestMp3SampleRate = 16000;

bool IsMpegAudio(AVCodecID id) { return id == AV_CODEC_ID_MP3 || id == AV_CODEC_ID_MP2; }

// The bit rates MPEG audio layer II (MP2) or III (MP3) carries at `sampleRate`, ascending. The
// half rates (16,000 to 24,000 Hz) carry at most 160 kb/s; the quarter rates of MP3 (8,000 to
// 12,000 Hz) at most 64 kb/s, as far as the LAME encoder goes.
std::vector<std::int64_t> MpegAudioBitRates(AVCodecID id, int sampleRate) {
  std::vector<std::int64_t> kilobits;
  if (sampleRate >= 32000)
    kilobits = id == AV_CODEC_ID_MP2 ? std::vector<std::int64_t>{32,  48,  56,  64,  80,  96,  112,
                                                                 128, 160, 192, 224, 256, 320, 384}
                                     : std::vector<std::int64_t>{32,  40,  48,  56,  64,  80,  96,
                                                                 112, 128, 160, 192, 224, 256, 320};
  else if (sampleRate >= 16000)
    kilobits = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  else
    kilobits = {8, 16, 24, 32, 40, 48, 56, 64};
  for (std::int64_t& rate : kilobits) rate *= 1000;
  return kilobits;
}

bool SupportsSampleRate(const AVCodec& codec, int sampleRate) {
  if (!codec.supported_samplerates) return true;
  for (const int* rate = codec.supported_samplerates; *rate != 0; ++rate)
    if (*rate == sampleRate) return true;
  return false;
}

AVSampleFormat ChooseSampleFormat(const AVCodec& codec, AVSampleFormat source) {
  if (!codec.sample_fmts) return source;
  const AVSampleFormat planar = av_get_planar_sample_fmt(source);
  const AVSampleFormat packed = av_get_packed_sample_fmt(source);
  for (const AVSampleFormat* format = codec.sample_fmts; *format != AV_SAMPLE_FMT_NONE; ++format)
    if (*format == source || *format == planar || *format == packed) return *format;
  return codec.sample_fmts[0];
}

int ChooseSampleRate(const AVCodec& codec, int wanted, bool fromOptions) {
  if (!codec.supported_samplerates) return wanted;
  int best = 0;
  for (const int* rate = codec.supported_samplerates; *rate != 0; ++rate) {
    if (*rate == wanted) return wanted;
    // The smallest rate above the source's, else the largest below it.
    const bool better =
        best == 0 || (*rate > wanted ? best < wanted || *rate < best : best<wanted&& * rate> best);
    if (better) best = *rate;
  }
  if (fromOptions)
    throw UsageError(std::string(codec.name) + " cannot encode at " + std::to_string(wanted) +
                     " Hz");
  return best;
}

void ChooseLayout(const AVCodec& codec, int wanted, bool fromOptions, AVChannelLayout& layout) {
  if (!codec.ch_layouts) {
    av_channel_layout_default(&layout, wanted);
    return;
  }
  const AVChannelLayout* best = nullptr;
  for (const AVChannelLayout* entry = codec.ch_layouts; entry->nb_channels != 0; ++entry) {
    if (entry->nb_channels == wanted) {
      best = entry;
      break;
    }
    // Otherwise as many channels as the encoder takes, up to the source's.
    if (entry->nb_channels < wanted && (!best || entry->nb_channels > best->nb_channels))
      best = entry;
  }
  if (!best || (fromOptions && best->nb_channels != wanted))
    throw UsageError(std::string(codec.name) + " cannot encode " + std::to_string(wanted) +
                     " channels");
  if (av_channel_layout_copy(&layout, best) < 0) throw std::bad_alloc();
}

// The video bit rate the source states: the stream's own, else what the container's rate
// leaves after the other streams; 0 when unknown.
std::int64_t StatedVideoBitRate(const AVFormatContext& input, const AVStream& video) {
  if (const std::int64_t own = KnownBitRate(*video.codecpar); own > 0) return own;
  std::int64_t rest = input.bit_rate;
  for (unsigned i = 0; i < input.nb_streams && rest > 0; ++i) {
    const AVStream* other = input.streams[i];
    if (other == &video) continue;
    // Another stream of unknown rate makes the estimate worthless.
    const std::int64_t otherRate = KnownBitRate(*other->codecpar);
    if (otherRate <= 0) return 0;
    rest -= otherRate;
  }
  return std::max<std::int64_t>(rest, 0);
}

// The source's video bit rate: the stated one when the measured one agrees with it within a
// factor of two (headers may state anything), else the measured one; 0 when neither is known.
std::int64_t SourceVideoBitRate(const InputFile& input) {
  const std::int64_t stated = StatedVideoBitRate(*input.Format(), *input.Video().stream);
  const std::int64_t measured = input.MeasuredVideoBitRate();
  if (measured <= 0) return stated;
  if (stated > 0 && stated <= 2 * measured && measured <= 2 * stated) return stated;
  return measured;
}

CodecContextPtr AllocEncoder(const AVCodec* codec) {
  CodecContextPtr encoder(avcodec_alloc_context3(codec));
  if (!encoder) throw std::bad_alloc();
  encoder->thread_count = 0;  // as many threads as the machine has cores
  return encoder;
}

// Whether decoding `source` costs clearly more than encoding frames of `width` x `height`:
// the modern codecs' decoders do several times the work of the MPEG-4 Part 2 family's
// encoders at the same size.
bool DecodingOutweighsEncoding(const AVCodecParameters& source, int width, int height) {
  switch (source.codec_id) {
    case AV_CODEC_ID_H264:
    case AV_CODEC_ID_HEVC:
    case AV_CODEC_ID_VP8:
    case AV_CODEC_ID_VP9:
    case AV_CODEC_ID_AV1:
      return static_cast<std::int64_t>(source.width) * source.height >=
             static_cast<std::int64_t>(width) * height;
    default:
      return false;
  }
}

// What an encoder was asked for, kept apart: a failed open clears some of it.
struct EncoderSettings {
  const AVCodec* codec;
  int width, height;
  AVPixelFormat pixelFormat;
  AVRational frameRate, timeBase;
  int flags, globalQuality;
  int sampleRate, channels;
  std::int64_t bitRate;
};

// Whether the video encoder opens with `asked` at a small size every video encoder takes
// (H.263's smallest).
bool OpensWhenSmall(const EncoderSettings& asked) {
  CodecContextPtr probe = AllocEncoder(asked.codec);
  probe->width = 128;
  probe->height = 96;
  probe->pix_fmt = asked.pixelFormat;
  probe->framerate = asked.frameRate;
  probe->time_base = asked.timeBase;
  probe->bit_rate = asked.bitRate;
  probe->flags = asked.flags;
  probe->global_quality = asked.globalQuality;
  probe->thread_count = 1;
  return avcodec_open2(probe.get(), asked.codec, nullptr) >= 0;
}

std::string ChannelsText(int channels) {
  return channels == 1 ? "mono" : channels == 2 ? "stereo" : std::to_string(channels) + " channels";
}

// Opens the encoder; a refusal is reported in the user's terms, by what was asked of it.
void Open(AVCodecContext& encoder, const AVOutputFormat* format) {
  if (format->flags & AVFMT_GLOBALHEADER) encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const EncoderSettings asked{encoder.codec,       encoder.width,
                              encoder.height,      encoder.pix_fmt,
                              encoder.framerate,   encoder.time_base,
                              encoder.flags,       encoder.global_quality,
                              encoder.sample_rate, encoder.ch_layout.nb_channels,
                              encoder.bit_rate};
  const int ret = avcodec_open2(&encoder, asked.codec, nullptr);
  if (ret >= 0) return;
  const std::string name = asked.codec->name;
  if (asked.codec->type == AVMEDIA_TYPE_AUDIO)
    throw ConversionError("the audio encoder (" + name + ") does not accept " +
                          std::to_string(asked.sampleRate) + " Hz, " +
                          ChannelsText(asked.channels) + " at " +
                          std::to_string(asked.bitRate / 1000) + " kb/s");
  const std::string size = std::to_string(asked.width) + "x" + std::to_string(asked.height);
  if (OpensWhenSmall(asked)) {
    // Above 2048 only a size limit of the format refuses a frame; below it, H.263's fixed
    // sizes do.
    if (asked.width > 2048 || asked.height > 2048)
      throw ConversionError("the frame size " + size + " is larger than the video encoder (" +
                            name + ") accepts");
    throw ConversionError("the frame size " + size + " is not one the video encoder (" + name +
                          ") accepts");
  }
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.5g", av_q2d(asked.frameRate));
  throw ConversionError("the video encoder (" + name + ") does not accept " + size + " at " + rate +
                        " frames a second: " + ErrorText(ret));
}

}  // namespace

OutputChoice ChooseOutput(const Options& options) {
  OutputChoice choice;
  if (!options.formatName.empty()) {
    choice.format = av_guess_format(options.formatName.c_str(), nullptr, nullptr);
    if (!choice.format) throw UsageError("unknown output format '" + options.formatName + "'");
  } else {
    choice.format = av_guess_format(nullptr, options.outputPath.c_str(), nullptr);
    if (!choice.format)
      throw UsageError("cannot tell the output format from '" + options.outputPath + "' (use -f)");
  }
  if (choice.format->flags & AVFMT_NOFILE)
    throw UsageError(std::string("the ") + choice.format->name + " format writes no file");

  // Containers whose only picture is a cover (mp3, flac) carry no video.
  const AVCodecID defaultVideo = choice.format->video_codec;
  const bool takesVideo = defaultVideo != AV_CODEC_ID_NONE && defaultVideo != AV_CODEC_ID_PNG;
  if (!options.noVideo && (takesVideo || !options.videoCodecName.empty())) {
    if (!options.videoCodecName.empty()) {
      choice.videoCodec = FindEncoder(options.videoCodecName, AVMEDIA_TYPE_VIDEO, "-vcodec");
    } else {
      choice.videoCodec = EncoderFor(defaultVideo);
      // The container's codec may not be built in; MPEG-4 Part 2 fits every container here.
      if (!choice.videoCodec) choice.videoCodec = EncoderFor(AV_CODEC_ID_MPEG4);
    }
    if (!choice.videoCodec) throw UsageError("no video encoder available");
    CheckFits(choice.format, choice.videoCodec);
  }
  if (!options.noAudio &&
      (choice.format->audio_codec != AV_CODEC_ID_NONE || !options.audioCodecName.empty())) {
    if (!options.audioCodecName.empty()) {
      choice.audioCodec = FindEncoder(options.audioCodecName, AVMEDIA_TYPE_AUDIO, "-acodec");
    } else {
      choice.audioCodec = EncoderFor(choice.format->audio_codec);
      // 3GP names AMR, whose encoder is not built in; AAC is the other 3GP sound.
      if (!choice.audioCodec) choice.audioCodec = EncoderFor(AV_CODEC_ID_AAC);
    }
    if (!choice.audioCodec) throw UsageError("no audio encoder available");
    CheckFits(choice.format, choice.audioCodec);
  }
  if (!choice.videoCodec && !choice.audioCodec)
    throw UsageError(std::string("nothing to write into the ") + choice.format->name + " format");
  return choice;
}

CodecContextPtr OpenVideoEncoder(const OutputChoice& choice, const Options& options,
                                 const InputFile& input) {
  const AVStream& stream = *input.Video().stream;
  const AVCodecParameters& source = *stream.codecpar;
  const Orientation orientation = input.VideoOrientation();
  // The picture as it is shown: a quarter turn swaps its sides and the shape of its pixels.
  const int uprightWidth = orientation.UprightWidth(source.width, source.height);
  const int uprightHeight = orientation.UprightHeight(source.width, source.height);
  const AVRational uprightAspect =
      orientation.transpose
          ? AVRational{source.sample_aspect_ratio.den, source.sample_aspect_ratio.num}
          : source.sample_aspect_ratio;
  int width = options.width;
  int height = options.height;
  if (width == 0) {
    // 4:2:0 pictures need even sizes.
    width = std::max(2, uprightWidth & ~1);
    height = std::max(2, uprightHeight & ~1);
  }

  const AVCodec* codec = choice.videoCodec;
  // H.263 (the 3GP default) takes only a few fixed sizes.
  if (options.videoCodecName.empty() && codec->id == AV_CODEC_ID_H263 && !IsH263Size(width, height))
    codec = EncoderFor(AV_CODEC_ID_MPEG4);

  const AVRational rate =
      FitFrameRate(*codec, options.frameRate.num > 0 ? options.frameRate : input.VideoFrameRate());

  CodecContextPtr encoder = AllocEncoder(codec);
  // Decoding runs on a thread of its own beside the encoding. Where it is the heavier side,
  // it keeps the cores busy, and slice threads would only make the encoder's share dearer.
  if (DecodingOutweighsEncoding(source, width, height)) encoder->thread_count = 1;
  encoder->width = width;
  encoder->height = height;
  encoder->framerate = rate;
  encoder->time_base = av_inv_q(rate);
  const auto sourceFormat = static_cast<AVPixelFormat>(source.format);
  encoder->pix_fmt =
      codec->pix_fmts ? avcodec_find_best_pix_fmt_of_list(codec->pix_fmts, sourceFormat, 0, nullptr)
                      : sourceFormat;
  if (encoder->pix_fmt == AV_PIX_FMT_NONE) encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  // Scaling keeps the picture's shape, as the scale filter does with the frames.
  if (uprightAspect.num > 0 && uprightAspect.den > 0)
    av_reduce(&encoder->sample_aspect_ratio.num, &encoder->sample_aspect_ratio.den,
              static_cast<std::int64_t>(uprightAspect.num) * height * uprightWidth,
              static_cast<std::int64_t>(uprightAspect.den) * width * uprightHeight, 255);

  const std::int64_t bitRate =
      options.videoBitRate > 0 ? options.videoBitRate : SourceVideoBitRate(input);
  if (bitRate > 0) {
    encoder->bit_rate = bitRate;
    // The library's default tolerance (4 Mbit) lets one-pass MPEG-4 overshoot by half and
    // more; an eighth of the rate keeps the result within a few percent of it.
    encoder->bit_rate_tolerance = static_cast<int>(std::max<std::int64_t>(bitRate / 8, 8000));
  } else {
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->global_quality = FF_QP2LAMBDA * kDefaultQuantiser;
  }
  // Standalone players look for the XVID tag on MPEG-4 Part 2 in AVI.
  if (codec->id == AV_CODEC_ID_MPEG4 && std::string_view(choice.format->name) == "avi")
    encoder->codec_tag = MKTAG('X', 'V', 'I', 'D');
  Open(*encoder, choice.format);
  return encoder;
}

CodecContextPtr OpenAudioEncoder(const OutputChoice& choice, const Options& options,
                                 const AVStream& stream) {
  const AVCodecParameters& source = *stream.codecpar;
  const AVCodec* codec = choice.audioCodec;
  CodecContextPtr encoder = AllocEncoder(codec);

  const int channels = options.channels > 0 ? options.channels : source.ch_layout.nb_channels;
  ChooseLayout(*codec, channels, options.channels > 0, encoder->ch_layout);
  const int rate = options.sampleRate > 0 ? options.sampleRate : source.sample_rate;
  encoder->sample_rate = ChooseSampleRate(*codec, rate, options.sampleRate > 0);
  encoder->sample_fmt = ChooseSampleFormat(*codec, static_cast<AVSampleFormat>(source.format));
  // Below 16,000 Hz MP3 is MPEG-2.5, a kind many players refuse: such sound goes up an octave.
  if (codec->id == AV_CODEC_ID_MP3 && encoder->sample_rate < kLowestMp3SampleRate) {
    const int asked = encoder->sample_rate;
    while (encoder->sample_rate < kLowestMp3SampleRate &&
           SupportsSampleRate(*codec, encoder->sample_rate * 2))
      encoder->sample_rate *= 2;
    if (options.sampleRate > 0)
      PrintWarning("MP3 is not written below 16,000 Hz: the sound is written at " +
                   std::to_string(encoder->sample_rate) + " Hz, not " + std::to_string(asked) +
                   " Hz");
  }

  std::int64_t bitRate = options.audioBitRate;
  if (bitRate <= 0) {
    // Near a lossy source's rate, but never so low that the new coding loses much more;
    // lossless or unknown sources get the usual rate for their channels.
    const bool stereo = encoder->ch_layout.nb_channels > 1;
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(source.codec_id);
    const bool lossy = descriptor && !(descriptor->props & AV_CODEC_PROP_LOSSLESS);
    if (lossy && KnownBitRate(source) > 0)
      bitRate = NearestAudioBitRate(std::clamp<std::int64_t>(
          KnownBitRate(source), stereo ? 96000 : 64000, stereo ? 320000 : 160000));
    else
      bitRate = stereo ? 192000 : 96000;
  }
  if (IsMpegAudio(codec->id)) {
    // A chosen rate beyond what the sample rate carries: without -ar, the sample rate goes up
    // an octave at a time (22,050 Hz to 44,100 Hz) until it does.
    if (options.audioBitRate > 0 && options.sampleRate == 0)
      while (MpegAudioBitRates(codec->id, encoder->sample_rate).back() < bitRate &&
             SupportsSampleRate(*codec, encoder->sample_rate * 2))
        encoder->sample_rate *= 2;
    const std::vector<std::int64_t> allowed = MpegAudioBitRates(codec->id, encoder->sample_rate);
    if (bitRate > allowed.back() && options.audioBitRate > 0)
      PrintWarning(std::string(codec->id == AV_CODEC_ID_MP3 ? "MP3" : "MP2") + " carries at most " +
                   std::to_string(allowed.back() / 1000) + " kb/s at " +
                   std::to_string(encoder->sample_rate) + " Hz: the sound is written at " +
                   std::to_string(allowed.back() / 1000) + " kb/s, not " +
                   std::to_string(bitRate / 1000) + " kb/s");
    // The encoders take only the rates of the format's table: the nearest one.
    bitRate =
        *std::min_element(allowed.begin(), allowed.end(), [&](std::int64_t a, std::int64_t b) {
          return std::llabs(a - bitRate) < std::llabs(b - bitRate);
        });
  }
  encoder->time_base = {1, encoder->sample_rate};
  encoder->bit_rate = bitRate;
  Open(*encoder, choice.format);
  return encoder;
}

}  // namespace converter
