// The converter on videos as people download them today, made by the ffmpeg tool in each test:
// phone clips turned by their display matrix, interlaced broadcast video, sound that must stay
// in sync with the picture, downloads that end early, files without a picture, results too
// large for home players and stated bit rates that do not hold.

#include <array>
#include <cstring>

#include "tests/converter/ConverterSupport.h"

class DownloadsTest : public ConverterFixture {
 protected:
  static void SetUpTestSuite() { SetUpScratch(); }

  // The worker's "Original" choice: AVI with MPEG-4 video, everything else from the source.
  static RunResult ConvertOriginal(const fs::path& input, const fs::path& output,
                                   const std::string& size = "") {
    return ConvertLikeWorker(input, {"-f avi -vcodec mpeg4", size, "", "", "", "", ""}, output);
  }

  // The average PSNR of `file`'s pictures against `reference`'s, frame by frame in order,
  // after `referenceFilters` (a filter chain, or "null") on the reference.
  static double Psnr(const fs::path& file, const fs::path& reference,
                     const std::string& referenceFilters = "null") {
    const RunResult run =
        RunProgram({"ffmpeg", "-nostdin", "-i", file.string(), "-i", reference.string(), "-lavfi",
                    "[0:v]settb=1/25,setpts=N[a];[1:v]" + referenceFilters +
                        ",settb=1/25,setpts=N[b];[a][b]psnr",
                    "-f", "null", "-"},
                   root_);
    std::smatch match;
    if (!std::regex_search(run.err, match, std::regex("PSNR .*average:([0-9.]+|inf)"))) return NAN;
    return match[1] == "inf" ? 100 : std::stod(match[1]);
  }

  // Where the first picture brighter than mid-grey starts, and where the sound first reaches a
  // quarter of full scale, in seconds from the output's start (pictures counted in order at
  // `frameRate`, as players show an AVI); NAN when there is none.
  struct FlashAndBeep {
    double flash = NAN;
    double beep = NAN;
  };
  static FlashAndBeep FindFlashAndBeep(const fs::path& file, double frameRate, int sampleRate) {
    FlashAndBeep found;
    const fs::path pictures = file.string() + ".gray";
    const fs::path sound = file.string() + ".pcm";
    RunProgram(
        {"ffmpeg", "-v",  "error",    "-nostdin",        "-y",        "-i",          file.string(),
         "-map",   "0:v", "-vf",      "scale=8:8",       "-fps_mode", "passthrough", "-pix_fmt",
         "gray",   "-f",  "rawvideo", pictures.string(), "-map",      "0:a",         "-ac",
         "1",      "-f",  "s16le",    sound.string()},
        root_);
    const std::string gray = ReadFile(pictures);
    for (std::size_t frame = 0; frame * 64 < gray.size() && std::isnan(found.flash); ++frame)
      if (static_cast<unsigned char>(gray[frame * 64 + 27]) > 128) found.flash = frame / frameRate;
    const std::string pcm = ReadFile(sound);
    for (std::size_t sample = 0; sample * 2 + 1 < pcm.size(); ++sample) {
      const auto value =
          static_cast<std::int16_t>(static_cast<unsigned char>(pcm[sample * 2]) |
                                    static_cast<unsigned char>(pcm[sample * 2 + 1]) << 8);
      if (std::abs(value) > 32768 / 4) {
        found.beep = static_cast<double>(sample) / sampleRate;
        break;
      }
    }
    return found;
  }
};

// Phone clips are stored sideways with a display matrix saying how to turn them. They come
// out upright at their upright size (or the chosen size, applied to the upright picture),
// matching the source they were made from. The mirrored clip's matrix is written into the
// file by hand, as the ffmpeg tool cannot set one.
TEST_F(DownloadsTest, PhoneClipsComeOutUpright) {
  const fs::path upright = root_ / "upright.mkv";
  MakeMedia({"-f", "lavfi", "-i", "testsrc2=size=180x320:rate=25:duration=1", "-c:v", "ffv1"},
            upright);
  struct Case {
    const char* name;
    const char* stored;  // the filter that makes the stored picture from the upright one
    const char* rotate;  // the stream's rotate tag, "" for none
    bool mirrored;       // a display matrix that mirrors left to right
    const char* size;    // -s slot
    int width, height;
  };
  const Case cases[] = {
      {"turned90", "transpose=cclock", "270", false, "", 180, 320},
      {"turned270", "transpose=clock", "90", false, "", 180, 320},
      {"turned180", "hflip,vflip", "180", false, "", 180, 320},
      {"mirrored", "hflip", "", true, "", 180, 320},
      {"turned90 resized", "transpose=cclock", "270", false, "-s 96x128", 96, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path plain = work_ / (std::string(c.name) + "-plain.mp4");
    MakeMedia({"-i", upright.string(), "-vf", c.stored, "-c:v", "libx264", "-preset", "ultrafast",
               "-qp", "0"},
              plain);
    fs::path phone = plain;
    if (*c.rotate) {
      // The tool sets a display matrix only when copying a stream.
      phone = work_ / (std::string(c.name) + ".mp4");
      MakeMedia(
          {"-i", plain.string(), "-c", "copy", "-metadata:s:v", std::string("rotate=") + c.rotate},
          phone);
    }
    if (c.mirrored) {
      // The track's matrix follows the movie's identity matrix; its first value becomes -1.
      std::string data = ReadFile(plain);
      const std::string one("\x00\x01\x00\x00", 4);  // 1.0 in 16.16
      const std::string identity =
          one + std::string(12, '\0') + one + std::string(12, '\0') + std::string("\x40\0\0\0", 4);
      const std::size_t track = data.rfind(identity);
      ASSERT_NE(track, std::string::npos);
      ASSERT_NE(data.rfind(identity, track - 1), std::string::npos) << "no movie matrix";
      data.replace(track, 2, "\xff\xff");
      phone = work_ / (std::string(c.name) + ".mp4");
      std::ofstream(phone, std::ios::binary) << data;
    }

    const fs::path output = work_ / (std::string(c.name) + ".avi");
    const RunResult run = ConvertOriginal(phone, output, c.size);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Probe probe = ProbeFile(output);
    const Fields* video = probe.Stream("video");
    ASSERT_TRUE(video);
    EXPECT_EQ(std::stoi(video->at("width")), c.width);
    EXPECT_EQ(std::stoi(video->at("height")), c.height);
    const std::string scale =
        "scale=" + std::to_string(c.width) + ":" + std::to_string(c.height) + ":flags=bicubic";
    // Upright it matches closely; turned any other way it would be far off (below 15 dB).
    EXPECT_GT(Psnr(output, upright, scale), 30);
  }
}

// A flash and a beep made at the same instant (1 s in) stay together in the output, within
// 10 ms, whatever the source's sample rate; sound below 16,000 Hz is written an octave up,
// never as MPEG-2.5.
TEST_F(DownloadsTest, SoundStartsWithThePicture) {
  struct Case {
    const char* name;
    int sampleRate;
    std::vector<std::string> codecs;
    int writtenRate;
  };
  const Case cases[] = {
      {"phone48k.mp4", 48000, {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}, 48000},
      {"camera44k.avi", 44100, {"-c:v", "mjpeg", "-c:a", "pcm_s16le"}, 44100},
      {"oldphone8k.mov", 8000, {"-c:v", "mpeg4", "-c:a", "pcm_s16le"}, 16000},
      {"old11k.flv", 11025, {"-c:v", "flv1", "-c:a", "pcm_s16le"}, 22050},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path input = work_ / c.name;
    std::vector<std::string> arguments = {
        "-f",
        "lavfi",
        "-i",
        "color=c=black:size=64x48:rate=25:duration=2,"
        "drawbox=color=white:thickness=fill:enable='between(n,25,25)'",
        "-f",
        "lavfi",
        "-i",
        "aevalsrc='0.5*sin(2*PI*1000*t)*between(t,1,1.2)':sample_rate=" +
            std::to_string(c.sampleRate) + ":duration=2"};
    arguments.insert(arguments.end(), c.codecs.begin(), c.codecs.end());
    MakeMedia(arguments, input);

    const fs::path output = work_ / (std::string(c.name) + ".avi");
    const RunResult run = ConvertOriginal(input, output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Probe probe = ProbeFile(output);
    const Fields* audio = probe.Stream("audio");
    const Fields* video = probe.Stream("video");
    ASSERT_TRUE(audio && video);
    EXPECT_EQ(std::stoi(audio->at("sample_rate")), c.writtenRate);

    const FlashAndBeep found =
        FindFlashAndBeep(output, Number(*video, "avg_frame_rate"), c.writtenRate);
    ASSERT_NEAR(found.flash, 1.0, 0.001);
    EXPECT_NEAR(found.beep, found.flash, 0.010);
  }
}

namespace {

// Writes `value` over the number the FLV header's metadata holds under `key` (an AMF number:
// the key, a type byte 0 and eight bytes, big-endian).
bool PatchFlvNumber(std::string& data, const std::string& key, double value) {
  const std::size_t at = data.find(key + std::string(1, '\0'));
  if (at == std::string::npos) return false;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i)
    data[at + key.size() + 1 + i] = static_cast<char>(bits >> (56 - 8 * i));
  return true;
}

}  // namespace

// A download that stopped early converts what there is and says how much of the stated length
// that was, in one warning line, still with success; hours are shown past an hour. A file a
// little shorter than it says (under a second) passes quietly.
TEST_F(DownloadsTest, AnInputThatEndsEarlySaysSo) {
  const fs::path whole = work_ / "whole.flv";
  MakeMedia({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=12", "-f", "lavfi", "-i",
             "sine=sample_rate=22050:duration=12", "-c:v", "flv1", "-c:a", "libmp3lame"},
            whole);
  const std::string data = ReadFile(whole);
  struct Case {
    const char* name;
    std::size_t keptBytes;  // of the whole file
    double statedSeconds;   // written into the header; 0 keeps the tool's own
    const char* warning;    // a pattern; "" for none
  };
  const Case cases[] = {
      {"cut.flv", data.size() / 2, 0, "the input ends at 0:0[5-7] of its stated 0:12"},
      {"long.flv", data.size(), 3725.4, "the input ends at 0:12 of its stated 1:02:05"},
      {"slightly.flv", data.size(), 12.9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string download = data.substr(0, c.keptBytes);
    if (c.statedSeconds > 0) {
      ASSERT_TRUE(PatchFlvNumber(download, "duration", c.statedSeconds));
    }
    const fs::path input = work_ / c.name;
    std::ofstream(input, std::ios::binary) << download;

    const fs::path output = work_ / (std::string(c.name) + ".avi");
    const RunResult run = ConvertOriginal(input, output);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.err);
    if (*c.warning) {
      ASSERT_EQ(lines.size(), 1u) << run.err;
      EXPECT_TRUE(
          std::regex_match(lines[0], std::regex(std::string("Warning: ") + c.warning + "\r")))
          << lines[0];
      // The time named is the converted one.
      std::smatch reached;
      ASSERT_TRUE(std::regex_search(lines[0], reached, std::regex("at 0:(\\d\\d)")));
      EXPECT_NEAR(Number(ProbeFile(output).format, "duration"), std::stod(reached[1]), 1);
    } else {
      EXPECT_TRUE(lines.empty()) << run.err;
    }
    ExpectDecodable(output);
  }
}

// Sound alone is no video: an AVI is refused with one exact line and nothing written, also when
// the sound file carries a cover picture. Into a sound format the same files convert.
TEST_F(DownloadsTest, AnInputWithoutPictureMakesNoAvi) {
  const fs::path song = work_ / "song.m4a";
  MakeMedia({"-f", "lavfi", "-i", "sine=duration=2", "-c:a", "aac"}, song);
  const fs::path cover = work_ / "cover.png";
  MakeMedia({"-f", "lavfi", "-i", "testsrc=size=64x64", "-frames:v", "1"}, cover);
  const fs::path withCover = work_ / "with-cover.mp3";
  MakeMedia({"-f", "lavfi", "-i", "sine=duration=2", "-i", cover.string(), "-map", "0", "-map", "1",
             "-c:a", "libmp3lame", "-c:v", "png", "-disposition:v", "attached_pic"},
            withCover);
  ASSERT_NE(ProbeFile(withCover).Stream("video"), nullptr) << "the cover is a video stream";

  for (const fs::path& input : {song, withCover}) {
    SCOPED_TRACE(input.filename());
    const fs::path folder = work_ / (input.filename().string() + ".out");
    fs::create_directories(folder);
    const RunResult refused = ConvertOriginal(input, folder / "song.avi");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "Error: the input holds no video stream\r\n");
    EXPECT_TRUE(fs::is_empty(folder));

    const fs::path sound = folder / "song.mp3";
    const RunResult converted = Convert({"-i", input.string(), "-y", sound.string()});
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_NE(ProbeFile(sound).Stream("audio"), nullptr);
  }
}

// Interlaced video is deinterlaced, one picture per picture: broadcast H.264 that says it is
// interlaced, and woven fields coded as whole pictures, which field detection finds. Field
// detection then finds the output progressive. A progressive source is left alone: detection
// reads the output as it reads the source (its sharp moving pattern passes for combs at the
// ffmpeg tool's threshold, which deinterlacing would have removed).
TEST_F(DownloadsTest, InterlacedVideoIsDeinterlaced) {
  struct Case {
    const char* name;
    std::string source;  // a lavfi source, at twice the rate for interlaced clips
    std::vector<std::string> codecs;
    bool interlaced;
  };
  const std::string weave = "tinterlace=mode=interleave_top,setfield=tff";
  const Case cases[] = {
      {"broadcast1080i.ts",
       "testsrc2=size=1920x1080:rate=50:duration=1",
       {"-vf", weave, "-c:v", "libx264", "-preset", "ultrafast", "-flags", "+ildct+ilme",
        "-x264-params", "tff=1", "-f", "mpegts"},
       true},
      {"woven576.avi",
       "testsrc2=size=720x576:rate=50:duration=2",
       {"-vf", weave, "-c:v", "mpeg4", "-q:v", "2"},
       true},
      {"progressive576.avi",
       "testsrc2=size=720x576:rate=25:duration=2",
       {"-c:v", "mpeg4", "-q:v", "2"},
       false},
  };
  // Frames idet finds top first, bottom first and progressive.
  const auto detect = [&](const fs::path& file) {
    const RunResult run = RunProgram(
        {"ffmpeg", "-nostdin", "-i", file.string(), "-vf", "idet", "-f", "null", "-"}, root_);
    std::smatch counts;
    EXPECT_TRUE(std::regex_search(
        run.err, counts,
        std::regex("Multi frame detection: TFF: *(\\d+) BFF: *(\\d+) Progressive: *(\\d+)")))
        << run.err;
    return std::array<int, 3>{std::stoi(counts[1]), std::stoi(counts[2]), std::stoi(counts[3])};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path input = work_ / c.name;
    std::vector<std::string> arguments = {"-f", "lavfi", "-i", c.source};
    arguments.insert(arguments.end(), c.codecs.begin(), c.codecs.end());
    MakeMedia(arguments, input);
    const std::array<int, 3> before = detect(input);

    const fs::path output = work_ / (std::string(c.name) + ".avi");
    const RunResult run = ConvertOriginal(input, output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Probe probe = ProbeFile(output);
    const Fields* video = probe.Stream("video");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->at("avg_frame_rate"), "25/1");
    const int frames = std::stoi(video->at("nb_frames"));
    EXPECT_EQ(frames, before[0] + before[1] + before[2]);
    const std::array<int, 3> after = detect(output);
    if (c.interlaced) {
      ASSERT_GT(before[0], frames * 3 / 4) << "the source is not interlaced top first";
      EXPECT_GT(after[2], frames * 4 / 5);
    } else {
      EXPECT_NEAR(after[0], before[0], 2);
      EXPECT_NEAR(after[2], before[2], 2);
    }
  }
}

// The first pictures wait for field detection and then go on beside the pictures that follow:
// none is lost, doubled or put out of order, in a clip longer than detection takes and in one
// shorter. Each picture's brightness tells its place.
TEST_F(DownloadsTest, PicturesKeepTheirOrderThroughFieldDetection) {
  for (const int frames : {40, 10}) {
    SCOPED_TRACE(frames);
    const std::string name = "numbered" + std::to_string(frames);
    const fs::path input = work_ / (name + ".mp4");
    MakeMedia(
        {"-f", "lavfi", "-i",
         "color=c=black:size=64x48:rate=25:duration=" + std::to_string(frames / 25.0), "-vf",
         "geq=lum='16+5*N':cb=128:cr=128", "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0"},
        input);
    const fs::path output = work_ / (name + ".avi");
    const RunResult run = Convert({"-i", input.string(), "-f", "avi", "-vcodec", "mpeg4", "-b",
                                   "800k", "-y", output.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const fs::path levels = work_ / (name + ".gray");
    RunProgram({"ffmpeg", "-v", "error", "-nostdin", "-y", "-i", output.string(), "-vf",
                "scale=1:1:flags=area", "-fps_mode", "passthrough", "-pix_fmt", "gray", "-f",
                "rawvideo", levels.string()},
               root_);
    const std::string level = ReadFile(levels);
    ASSERT_EQ(level.size(), static_cast<std::size_t>(frames));
    for (int i = 1; i < frames; ++i) {
      const int step =
          static_cast<unsigned char>(level[i]) - static_cast<unsigned char>(level[i - 1]);
      EXPECT_TRUE(step >= 3 && step <= 8) << "picture " << i << " follows with a step of " << step;
    }
  }
}

// An AVI beyond what home DVD players take (720x576, 30 fps, 4 Mb/s of video) is named in one
// note: its size and rate, and its average video bit rate when that is too high. Results
// within the limits, "Custom" ones among them, get no note.
TEST_F(DownloadsTest, ResultsTooLargeForDvdPlayersAreNamed) {
  const std::string tail =
      " is larger than DVD players accept \\(720x576 at 30 fps, 4 Mb/s\\); choose Custom "
      "settings for them\r";
  struct Case {
    const char* name;
    std::string source;  // a lavfi source; "" for the clip made before
    std::string videoRate;
    std::vector<std::string> slots;  // after the format slot
    std::string note;                // a pattern; "" for none
  };
  const Case cases[] = {
      {"hd.mp4", "testsrc2=size=1280x720:rate=25:duration=1", "1000k", {}, "1280x720 at 25 fps"},
      {"small.mp4", "testsrc2=size=640x360:rate=25:duration=1", "1000k", {}, ""},
      {"fast.mp4", "testsrc2=size=640x360:rate=60:duration=1", "1000k", {}, "640x360 at 60 fps"},
      {"dense.mp4",
       "testsrc2=size=640x360:rate=30000/1001:duration=1,noise=alls=60:allf=t",
       "8000k",
       {},
       "640x360 at 29.97 fps at \\d{4,5} kb/s"},
      {"hd.mp4", "", "", {"-s 720x576", "-r 25", "-b 1500k"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.slots.empty() ? "" : " custom"));
    const fs::path input = work_ / c.name;
    if (!c.source.empty())
      MakeMedia({"-f", "lavfi", "-i", c.source, "-c:v", "libx264", "-preset", "ultrafast", "-b:v",
                 c.videoRate},
                input);
    std::vector<std::string> slots = {"-f avi -vcodec mpeg4", "", "", "", "", "", ""};
    for (std::size_t i = 0; i < c.slots.size(); ++i) slots[i + 1] = c.slots[i];
    const RunResult run = ConvertLikeWorker(input, slots, work_ / "out.avi");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.err);
    if (c.note.empty()) {
      EXPECT_TRUE(lines.empty()) << run.err;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("Note: " + c.note + tail))) << lines[0];
  }
}

// "Original" keeps the source's video bit rate as its header states it only when its packets
// bear that out within a factor of two. The ffmpeg tool's FLV header states its encoder's
// default, 200 kb/s, whatever the packets hold; a header patched to 1.5 times the real rate
// is believed.
TEST_F(DownloadsTest, AStatedBitRateIsCheckedAgainstThePackets) {
  // Bits per second in the video packets, over the file's duration.
  const auto videoBitRate = [&](const fs::path& file) {
    const RunResult run =
        RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                    "packet=size:format=duration", "-of", "compact", file.string()},
                   root_);
    double bytes = 0;
    double seconds = NAN;
    for (const std::string& line : Lines(run.out)) {
      if (line.rfind("packet|size=", 0) == 0) bytes += std::stod(line.substr(12));
      if (line.rfind("format|duration=", 0) == 0) seconds = std::stod(line.substr(16));
    }
    return bytes * 8 / seconds;
  };
  const fs::path source = work_ / "source.flv";
  MakeMedia({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3,noise=alls=12:allf=t",
             "-c:v", "flv1", "-q:v", "5"},
            source);
  const double real = videoBitRate(source);
  ASSERT_GT(real, 1e6) << "the packets should run at Mb/s";
  const std::string data = ReadFile(source);

  struct Case {
    const char* name;
    double stated;    // b/s written into the header; 0 keeps the tool's 200 kb/s
    double expected;  // b/s of the result
  };
  const Case cases[] = {
      {"understated.flv", 0, real},
      {"overstated.flv", real * 1.5, real * 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string download = data;
    if (c.stated > 0) {
      // The header keeps kilobits of 1,024 bits.
      ASSERT_TRUE(PatchFlvNumber(download, "videodatarate", c.stated / 1024));
    }
    const fs::path input = work_ / c.name;
    std::ofstream(input, std::ios::binary) << download;
    const fs::path output = work_ / (std::string(c.name) + ".avi");
    const RunResult run = ConvertOriginal(input, output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NEAR(videoBitRate(output), c.expected, c.expected * 0.15);
  }
}
