// RIVe10141.exe: converts one media file into another with the classic command line
//   RIVe10141.exe -i INPUT [-f FORMAT] [-vcodec NAME] [-acodec NAME] [-s WxH] [-r RATE]
//                 [-b RATE] [-ab RATE] [-ac N] [-ar HZ] [-vn] [-an] [-y] OUTPUT

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "converter/Console.h"
#include "converter/Encoders.h"
#include "converter/Errors.h"
#include "converter/InputFile.h"
#include "converter/Options.h"
#include "converter/OutputFile.h"
#include "converter/Transcoder.h"
#include "core/Version.h"

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/log.h>
}

namespace converter {
namespace {

// An existing output is kept unless -y is given, and is never the input itself.
void CheckOutputPath(const Options& options) {
  struct stat output {};
  if (stat(options.outputPath.c_str(), &output) != 0) return;
  if (S_ISDIR(output.st_mode)) throw UsageError(FileMessage(options.outputPath, "is a folder"));
  struct stat input {};
  if (stat(options.inputPath.c_str(), &input) == 0 && input.st_dev == output.st_dev &&
      input.st_ino == output.st_ino)
    throw UsageError(FileMessage(options.outputPath, "is the input file itself"));
  if (!options.overwrite)
    throw UsageError(FileMessage(options.outputPath, "already exists (use -y to replace it)"));
}

// A download that stopped early converts only its start: the user is told how much of it.
void CheckInputEnd(const InputFile& input, const Transcoder& transcoder) {
  const std::int64_t stated = input.StatedDuration();
  const std::int64_t missing = stated - transcoder.InputReached();
  if (stated <= 0 || missing <= stated / 50 || missing <= AV_TIME_BASE) return;
  PrintWarning("the input ends at " + ClockTime(transcoder.InputReached()) + " of its stated " +
               ClockTime(stated));
}

// The home DVD players that AVI files are made for take at most PAL's frame size, 30 pictures
// a second and about 4 Mb/s of video. A result beyond them is named: the size and rate always,
// the video's average bit rate when it is what is too high.
void CheckPlayerLimits(const OutputFile& output, std::int64_t videoBitRate) {
  constexpr int kMaxWidth = 720;
  constexpr int kMaxHeight = 576;
  constexpr AVRational kMaxFrameRate{30, 1};
  constexpr std::int64_t kMaxBitRate = 4000000;
  const AVFormatContext* format = output.Format();
  if (std::string_view(format->oformat->name) != "avi") return;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVStream* stream = format->streams[i];
    const AVCodecParameters& video = *stream->codecpar;
    if (video.codec_type != AVMEDIA_TYPE_VIDEO) continue;
    const bool tooLarge = video.width > kMaxWidth || video.height > kMaxHeight;
    const bool tooFast = av_cmp_q(stream->avg_frame_rate, kMaxFrameRate) > 0;
    const bool tooDense = videoBitRate > kMaxBitRate;
    if (!tooLarge && !tooFast && !tooDense) return;
    char what[96];
    std::snprintf(what, sizeof what, "%dx%d at %.4g fps", video.width, video.height,
                  av_q2d(stream->avg_frame_rate));
    std::string text = what;
    if (tooDense) text += " at " + std::to_string((videoBitRate + 500) / 1000) + " kb/s";
    PrintNote(text +
              " is larger than DVD players accept (720x576 at 30 fps, 4 Mb/s); choose Custom "
              "settings for them");
    return;
  }
}

void PrintOutputSummary(const OutputFile& output) {
  const AVFormatContext* format = output.Format();
  // Without the file name, like the input's header.
  PrintLine(std::string("Output #0, ") + format->oformat->name + ":");
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVStream* stream = format->streams[i];
    PrintLine("  Stream #0:" + std::to_string(i) + ": " +
              DescribeCodec(*stream->codecpar, stream->avg_frame_rate));
  }
}

void Convert(const Options& options, const OutputChoice& choice) {
  InputFile input(options.inputPath, choice.videoCodec != nullptr, choice.audioCodec != nullptr);
  for (const std::string& line : input.Summary()) PrintLine(line);
  // A video file without a picture is no video: sound alone is written only where the format
  // holds no video.
  if (choice.videoCodec && !input.Video()) {
    if (!input.HasVideoStream()) throw ConversionError("the input holds no video stream");
    throw ConversionError(FileMessage(options.inputPath, "its video cannot be decoded"));
  }

  CodecContextPtr videoEncoder;
  CodecContextPtr audioEncoder;
  if (input.Video()) videoEncoder = OpenVideoEncoder(choice, options, input);
  if (input.Audio()) audioEncoder = OpenAudioEncoder(choice, options, *input.Audio().stream);

  OutputFile output(options.outputPath, choice.format);
  Transcoder transcoder(input, output, std::move(videoEncoder), std::move(audioEncoder));
  output.WriteHeader();
  PrintOutputSummary(output);

  StatusReporter reporter;
  transcoder.Run(reporter);
  output.Finish(options.overwrite);
  reporter.Finish(transcoder.Status());
  if (!output.KeptAt().empty())
    PrintNote(FileMessage(options.outputPath, "cannot be written: " + output.Refusal().message()) +
              "; the converted file is kept at " + output.KeptAt());
  CheckInputEnd(input, transcoder);
  CheckPlayerLimits(output, transcoder.VideoBitRate());
}

}  // namespace
}  // namespace converter

int main(int argc, char** argv) {
  using namespace converter;
  // The libraries' own messages would flood the console on damaged input; every failure is
  // reported here in one line instead.
  av_log_set_level(AV_LOG_QUIET);

  Options options;
  OutputChoice choice;
  try {
    options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    choice = ChooseOutput(options);
    CheckOutputPath(options);
  } catch (const UsageError& error) {
    PrintError(error.what());
    return 1;
  }

  PrintLine(std::string(product::kName) + " converter " + std::string(product::kConverterFileName) +
            " on FFmpeg " + av_version_info());
  try {
    Convert(options, choice);
    return 0;
  } catch (const std::bad_alloc&) {
    PrintError(FileMessage(options.inputPath, "out of memory"));
  } catch (const std::exception& error) {
    PrintError(error.what());
  }
  // Nothing of this run is left behind (the output is written unnamed, see PendingFile), and a
  // file of the output's name that was there before is left as it was.
  return 1;
}
