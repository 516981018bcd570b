// The converter on hard inputs and options, made by the ffmpeg tool in each test: frames at and
// beyond each encoder's size limit, a huge -s and a tiny -r, inputs without frames, a frame
// rate stated as the time base's tick, MPEG-1/2 "variable" bit rates, MP3 rates a sample rate
// cannot carry; and what a run does to an older file of the output's name.

#include "tests/converter/ConverterSupport.h"

class HardInputsTest : public ConverterFixture {
 protected:
  static void SetUpTestSuite() { SetUpScratch(); }

  // A short clip: `video` (a lavfi source) and optionally `audio`, with codec options.
  static fs::path MakeClip(const std::string& name, const std::string& video,
                           const std::string& audio, std::vector<std::string> codecs) {
    std::vector<std::string> arguments = {"-f", "lavfi", "-i", video};
    if (!audio.empty()) arguments.insert(arguments.end(), {"-f", "lavfi", "-i", audio});
    arguments.insert(arguments.end(), codecs.begin(), codecs.end());
    const fs::path clip = root_ / name;
    MakeMedia(arguments, clip);
    return clip;
  }

  // What ffprobe counts for the first stream of `type` ("v" or "a"): its packets, their bytes
  // and the stream's duration.
  struct Packets {
    std::int64_t count = 0;
    std::int64_t bytes = 0;
    double seconds = NAN;
    double BitRate() const { return bytes * 8 / seconds; }
  };
  static Packets CountPackets(const fs::path& file, const char* type) {
    const RunResult probed = RunProgram(
        {"ffprobe", "-v", "error", "-select_streams", std::string(type) + ":0", "-show_entries",
         "packet=size:stream=duration", "-of", "compact", file.string()},
        root_);
    Packets packets;
    for (const std::string& line : Lines(probed.out)) {
      if (line.rfind("packet|size=", 0) == 0) {
        ++packets.count;
        packets.bytes += std::stoll(line.substr(12));
      } else if (line.rfind("stream|duration=", 0) == 0) {
        packets.seconds = std::atof(line.c_str() + 16);
      }
    }
    return packets;
  }

  // A failed run: status 1 (no signal), one error line holding `message`, and nothing in the
  // output's folder.
  static void ExpectRefused(const RunResult& run, const std::string& message,
                            const fs::path& folder) {
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::vector<std::string> errors = Lines(run.err);
    ASSERT_EQ(errors.size(), 1u) << run.err;
    EXPECT_EQ(errors[0].rfind("Error: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    EXPECT_TRUE(fs::is_empty(folder));
  }
};

// Frames as large as each video encoder takes convert at their own size; one pixel pair more
// is refused with the size named, not resized. The WMV encoder has no limit of its own.
TEST_F(HardInputsTest, FramesBeyondAnEncodersLimitAreRefused) {
  struct Case {
    int width, height;
    const char* output;
    const char* codec;  // -vcodec, "" for the format's own
    bool fits;
  };
  const Case cases[] = {
      {8190, 16, "out.avi", "", true},
      {8192, 16, "out.avi", "", false},
      {16, 8200, "out.avi", "", false},
      {4094, 16, "out.mpg", "mpeg1video", true},
      {4096, 16, "out.mpg", "mpeg1video", false},
      {16, 4096, "out.mpg", "mpeg1video", false},
      {16382, 16, "out.mpeg", "mpeg2video", true},
      {16384, 16, "out.mpeg", "mpeg2video", false},
      {20000, 16, "out.wmv", "", true},
  };
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size + " " + c.output);
    const fs::path input =
        MakeClip("frame" + size + ".mkv", "testsrc=size=" + size + ":rate=5:duration=0.4", "",
                 {"-c:v", "ffv1"});
    const fs::path folder = work_ / (size + c.codec);
    fs::create_directories(folder);
    const fs::path output = folder / c.output;
    std::vector<std::string> arguments = {"-i", input.string()};
    if (*c.codec) arguments.insert(arguments.end(), {"-vcodec", c.codec});
    arguments.push_back(output.string());
    const RunResult run = Convert(arguments);
    if (!c.fits) {
      ExpectRefused(run, "the frame size " + size + " is larger than the video encoder", folder);
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Probe result = ProbeFile(output);
    const Fields* video = result.Stream("video");
    ASSERT_TRUE(video);
    EXPECT_EQ(std::stoi(video->at("width")), c.width);
    EXPECT_EQ(std::stoi(video->at("height")), c.height);
    ExpectDecodable(output);
  }
}

// Options and inputs that would leave no picture to write end with a clear error instead of
// an empty "success".
TEST_F(HardInputsTest, NothingToWriteIsAnError) {
  const fs::path clip = MakeClip("clip.flv", "testsrc=size=160x120:rate=25:duration=2",
                                 "sine=sample_rate=22050:duration=2", {"-c:v", "flv1"});
  // Only headers: the video stream's is there, its frames are not.
  const fs::path headerOnly =
      MakeClip("header-only.flv", "testsrc=size=64x48:rate=5", "", {"-frames:v", "0"});
  const fs::path soundOnly =
      MakeClip("sound-only.avi", "testsrc=size=64x48:rate=5", "sine=duration=1",
               {"-frames:v", "0", "-c:v", "mpeg4", "-c:a", "pcm_s16le"});
  struct Case {
    const char* label;
    fs::path input;
    std::vector<std::string> options;
    const char* output;
    std::string message;
  };
  const Case cases[] = {
      {"huge size",
       clip,
       {"-s", "16384x16384"},
       "out.avi",
       "the frame size 16384x16384 is larger than the video encoder"},
      {"huge size wmv",
       clip,
       {"-s", "16384x16384"},
       "out.wmv",
       "the frame size 16384x16384 is larger than the video encoder"},
      {"tiny rate", clip, {"-r", "0.001"}, "out.avi", "too short for one frame"},
      {"tiny rate wmv", clip, {"-r", "0.001"}, "out.wmv", "too short for one frame"},
      {"header only", headerOnly, {}, "out.avi", "the input holds no video or audio frames"},
      {"sound only", soundOnly, {}, "out.avi", "the input holds no video frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path folder = work_ / c.label;
    fs::create_directories(folder);
    std::vector<std::string> arguments = {"-i", c.input.string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {"-y", (folder / c.output).string()});
    ExpectRefused(Convert(arguments), c.message, folder);
  }
}

// ASF and FLV keep times in milliseconds; with irregular frame timing their streams state the
// tick, 1000 frames a second. The result has the common rate nearest to what the timestamps
// show, and about as many frames as the source: none copied per tick.
TEST_F(HardInputsTest, AFrameRateThatIsTheTimeBaseIsMeasured) {
  // About 19 frames a second at irregular times, picked from a source ticking each millisecond.
  const std::string video = "testsrc=size=160x120:rate=1000:duration=4.4";
  const std::vector<std::string> irregular = {"-vf", "select='lt(random(0),0.02)'", "-fps_mode",
                                              "passthrough"};
  for (const char* name : {"irregular.wmv", "irregular.flv"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> codecs = irregular;
    if (std::string(name).ends_with(".wmv"))
      codecs.insert(codecs.end(), {"-c:v", "wmv2", "-f", "asf"});
    else
      codecs.insert(codecs.end(), {"-c:v", "flv1"});
    const fs::path input = MakeClip(name, video, "sine=duration=4.4", codecs);
    const Packets source = CountPackets(input, "v");
    ASSERT_GT(source.count, 60);

    const fs::path output = work_ / (std::string(name) + ".avi");
    const RunResult run = Convert({"-i", input.string(), output.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Probe probe = ProbeFile(output);
    const Fields* result = probe.Stream("video");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->at("avg_frame_rate"), "20/1");
    const double frames = std::stod(result->at("nb_frames"));
    EXPECT_NEAR(frames, source.count, source.count * 0.15);
    ExpectDecodable(output);
  }
}

// MPEG-1 and MPEG-2 video of variable rate state 104,857,200 b/s; "Original" keeps the rate the
// file really has.
TEST_F(HardInputsTest, MpegVideoKeepsItsRealBitRate) {
  const std::string video = "testsrc2=size=240x180:rate=25:duration=4";
  const std::string audio = "sine=duration=4";
  const std::vector<std::string> grain = {
      "-vf", "noise=alls=4:allf=t", "-q:v", "8", "-c:a", "mp2", "-f", "mpeg"};
  for (const char* codec : {"mpeg1video", "mpeg2video"}) {
    SCOPED_TRACE(codec);
    std::vector<std::string> codecs = {"-c:v", codec};
    codecs.insert(codecs.end(), grain.begin(), grain.end());
    const fs::path input = MakeClip(std::string(codec) + ".mpg", video, audio, codecs);
    const double sourceRate = CountPackets(input, "v").BitRate();
    ASSERT_GT(sourceRate, 0);

    const fs::path output = work_ / (std::string(codec) + ".avi");
    const RunResult run = Convert({"-i", input.string(), output.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NEAR(CountPackets(output, "v").BitRate(), sourceRate, sourceRate * 0.1);
    EXPECT_EQ(run.out.find("104857 kb/s"), std::string::npos) << run.out;
  }
}

// Each -ab of the settings panel on the sample rates of old FLV files: the output carries the
// rate asked for (measured from its packets) at a sample rate that carries it, and its header
// and the converter's summary say so. With -ar the sample rate stays and the bit rate is the
// highest it carries, with a warning. MP3 is never written below 16,000 Hz (MPEG-2.5): such
// rates go up an octave, with a warning when -ar asked for them.
TEST_F(HardInputsTest, AudioBitRatesAreDeliveredAsStated) {
  const fs::path clip22 = MakeClip("tone22050.flv", "testsrc=size=64x48:rate=10:duration=2",
                                   "sine=sample_rate=22050:duration=2", {"-c:a", "libmp3lame"});
  const fs::path clip11 = MakeClip("tone11025.flv", "testsrc=size=64x48:rate=10:duration=2",
                                   "sine=sample_rate=11025:duration=2", {"-c:a", "libmp3lame"});
  struct Case {
    const fs::path& input;
    int askedKbps;
    int sampleRateOption;  // -ar, 0 for none
    int sampleRate;        // expected
    int kbps;              // expected
  };
  const Case cases[] = {
      {clip22, 32, 0, 22050, 32},       {clip22, 64, 0, 22050, 64},
      {clip22, 96, 0, 22050, 96},       {clip22, 128, 0, 22050, 128},
      {clip22, 160, 0, 22050, 160},     {clip22, 192, 0, 44100, 192},
      {clip22, 224, 0, 44100, 224},     {clip22, 256, 0, 44100, 256},
      {clip22, 320, 0, 44100, 320},     {clip11, 32, 0, 22050, 32},
      {clip11, 64, 0, 22050, 64},       {clip11, 96, 0, 22050, 96},
      {clip11, 128, 0, 22050, 128},     {clip11, 160, 0, 22050, 160},
      {clip11, 192, 0, 44100, 192},     {clip11, 224, 0, 44100, 224},
      {clip11, 256, 0, 44100, 256},     {clip11, 320, 0, 44100, 320},
      {clip22, 320, 22050, 22050, 160}, {clip11, 128, 11025, 22050, 128},
      {clip11, 320, 44100, 44100, 320},
  };
  for (const Case& c : cases) {
    const std::string asked = std::to_string(c.askedKbps) + "k";
    SCOPED_TRACE(c.input.filename().string() + " -ab " + asked + " -ar " +
                 std::to_string(c.sampleRateOption));
    const fs::path output = work_ / "out.avi";
    std::vector<std::string> arguments = {"-i", c.input.string(), "-ab", asked};
    if (c.sampleRateOption)
      arguments.insert(arguments.end(), {"-ar", std::to_string(c.sampleRateOption)});
    arguments.insert(arguments.end(), {"-y", output.string()});
    const RunResult run = Convert(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::vector<std::string> warnings = Lines(run.err);
    const bool raised = c.sampleRateOption != 0 && c.sampleRate != c.sampleRateOption;
    if (c.kbps != c.askedKbps || raised) {
      ASSERT_EQ(warnings.size(), 1u) << run.err;
      EXPECT_EQ(warnings[0].rfind("Warning: ", 0), 0u) << warnings[0];
      const std::string named =
          raised ? std::to_string(c.sampleRate) + " Hz" : std::to_string(c.kbps) + " kb/s";
      EXPECT_NE(warnings[0].find(named), std::string::npos) << warnings[0];
    } else {
      EXPECT_TRUE(warnings.empty()) << run.err;
    }
    const std::string stated =
        "Audio: mp3, " + std::to_string(c.sampleRate) + " Hz, mono, " + std::to_string(c.kbps);
    EXPECT_NE(run.out.find(stated, run.out.find("Output #0")), std::string::npos) << run.out;

    const Probe probe = ProbeFile(output);
    const Fields* audio = probe.Stream("audio");
    ASSERT_TRUE(audio);
    EXPECT_EQ(std::stoi(audio->at("sample_rate")), c.sampleRate);
    EXPECT_EQ(std::stoi(audio->at("bit_rate")), c.kbps * 1000);
    EXPECT_NEAR(CountPackets(output, "a").BitRate(), c.kbps * 1000, c.kbps * 100);
  }
}

namespace {

// A converter started in the background, its standard output in a file.
struct Running {
  pid_t pid = -1;
  fs::path out;
};

Running Start(const std::vector<std::string>& arguments, const fs::path& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  Running running{-1, out};
  if (posix_spawn(&running.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    running.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return running;
}

}  // namespace

// An older file where the output goes is the user's: a failed or killed run leaves it byte for
// byte, and only a run that succeeds with -y replaces it, by a new file (a second link to the
// old one still holds the old bytes).
TEST_F(HardInputsTest, AnOlderOutputIsReplacedOnlyBySuccess) {
  const fs::path input = MakeClip("long.flv", "testsrc=size=160x120:rate=25:duration=20",
                                  "sine=duration=20", {"-c:v", "flv1"});
  const fs::path broken = work_ / "broken.flv";
  std::ofstream(broken) << "FLV but not really";
  const fs::path folder = work_ / "videos";
  fs::create_directories(folder);
  const fs::path output = folder / "clip.avi";
  const fs::path otherLink = folder / "other-link";
  const std::string older = "the user's own clip.avi";
  std::ofstream(output) << older;
  fs::create_hard_link(output, otherLink);
  const auto expectOnlyTheOlderFile = [&] {
    EXPECT_EQ(ReadFile(output), older);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
  };

  {
    SCOPED_TRACE("failed");
    const RunResult run = Convert({"-i", broken.string(), "-y", output.string()});
    EXPECT_EQ(run.exitCode, 1);
    expectOnlyTheOlderFile();
  }
  {
    SCOPED_TRACE("killed");
    // Made large so that the run is still going when its first status line appears.
    Running running =
        Start({converter_.string(), "-i", input.string(), "-s", "1280x720", "-y", output.string()},
              work_ / "killed.out");
    ASSERT_GT(running.pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    bool ended = false;
    while (ReadFile(running.out).find("frame=") == std::string::npos) {
      if (waitpid(running.pid, &status, WNOHANG) == running.pid) {
        ended = true;
        break;
      }
      if (std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
      kill(running.pid, SIGKILL);
      waitpid(running.pid, &status, 0);
    }
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the converter ended before it was killed: " << ReadFile(running.out);
    expectOnlyTheOlderFile();
  }
  {
    SCOPED_TRACE("succeeded");
    const RunResult run = Convert({"-i", input.string(), "-s", "64x48", "-y", output.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(otherLink), older);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
    EXPECT_EQ(ProbeFile(output).format.at("format_name"), "avi");
    ExpectDecodable(output);
  }
}
