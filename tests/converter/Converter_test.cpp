// Runs the real RIVe10141.exe on clips made by the ffmpeg tool and checks the results with
// ffprobe: every input format, the options the conversion worker passes, the console output
// the progress tracker reads, and inputs and command lines that must fail cleanly.

#include "tests/converter/ConverterSupport.h"

class ConverterTest : public ConverterFixture {
 protected:
  static void SetUpTestSuite() {
    SetUpScratch();
    clips_ = root_ / "clips";
    fs::create_directories(clips_);

    // Two seconds of test picture and tone per format, in the sizes and codecs each takes.
    const std::string video320 = "testsrc=size=320x240:rate=25:duration=2";
    const std::string tone44 = "sine=frequency=440:sample_rate=44100:duration=2";
    struct Recipe {
      std::string name, video, audio;
      std::vector<std::string> codecs;
    };
    const std::vector<Recipe> recipes = {
        {"clip.flv", video320, tone44, {"-c:v", "flv1", "-c:a", "libmp3lame"}},
        {"clip.avi", video320, tone44, {"-c:v", "mjpeg", "-c:a", "pcm_s16le", "-ac", "2"}},
        {"clip.mpg", video320, tone44, {"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}},
        {"clip.mp4", video320, tone44, {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}},
        {"clip.wmv", video320, tone44, {"-c:v", "wmv2", "-c:a", "wmav2", "-f", "asf"}},
        {"clip.3gp",
         "testsrc=size=176x144:rate=25:duration=2",
         "sine=frequency=440:sample_rate=22050:duration=2",
         {"-c:v", "h263", "-c:a", "aac"}},
        {"clip.mov", video320, tone44, {"-c:v", "mpeg4", "-c:a", "pcm_s16le"}},
        {"clip.rm", video320, tone44, {"-c:v", "rv10", "-c:a", "ac3"}},
        {"clip.asf",
         video320,
         "sine=frequency=440:sample_rate=32000:duration=2",
         {"-c:v", "wmv1", "-c:a", "wmav1", "-f", "asf"}},
    };
    for (const Recipe& recipe : recipes) {
      std::vector<std::string> command = {"ffmpeg", "-v",    "error", "-y",
                                          "-f",     "lavfi", "-i",    recipe.video,
                                          "-f",     "lavfi", "-i",    recipe.audio};
      command.insert(command.end(), recipe.codecs.begin(), recipe.codecs.end());
      command.push_back((clips_ / recipe.name).string());
      const RunResult made = RunProgram(command, root_);
      ASSERT_EQ(made.exitCode, 0) << recipe.name << ": " << made.err;
    }
  }

  static inline fs::path clips_;
};

namespace {

const char* const kInputs[] = {"clip.flv", "clip.avi", "clip.mpg", "clip.mp4", "clip.wmv",
                               "clip.3gp", "clip.mov", "clip.rm",  "clip.asf"};

// The two console forms, checked the way the progress tracker reads them: "start:" somewhere,
// the first hours:minutes:seconds group on the line that holds ", start", and status lines
// with frame=, fps=, size=, time= (seconds with a point) and " bitrate" in this order, each
// ended by a lone CR, the last by a line feed.
void ExpectConsoleForms(const std::string& console, int wholeSeconds) {
  ASSERT_NE(console.find("start:"), std::string::npos) << console;
  std::smatch match;
  ASSERT_TRUE(std::regex_search(console, match, std::regex("([^\r\n]*), start")));
  std::smatch group;
  const std::string durationPart = match[1];
  ASSERT_TRUE(std::regex_search(durationPart, group, std::regex("(\\d+):(\\d+):(\\d+)")));
  EXPECT_EQ(std::stoi(group[1]) * 3600 + std::stoi(group[2]) * 60 + std::stoi(group[3]),
            wholeSeconds);

  const std::regex status("frame=.*fps=.*size=.*time=(\\d+)\\.\\d+ bitrate[^\r\n]*");
  std::vector<std::string> statusLines;
  std::vector<char> endings;
  for (std::sregex_iterator it(console.begin(), console.end(), status), end; it != end; ++it) {
    statusLines.push_back(it->str());
    const std::size_t after = it->position() + it->length();
    endings.push_back(after < console.size() ? console[after] : '\0');
  }
  ASSERT_FALSE(statusLines.empty()) << console;
  for (std::size_t i = 0; i + 1 < endings.size(); ++i) EXPECT_EQ(endings[i], '\r');
  const std::size_t lastEnd = console.rfind(statusLines.back()) + statusLines.back().size();
  EXPECT_EQ(console.substr(lastEnd, 2), "\r\n");
}

}  // namespace

// Each input format, with no options and with the worker's "Custom" choice (320x200,
// 29.97 fps, 800 kb/s, stereo, 128 kb/s), passed with the worker's runs of blanks.
TEST_F(ConverterTest, EveryInputFormatBecomesAnXvidAvi) {
  for (const char* name : kInputs) {
    SCOPED_TRACE(name);
    const fs::path input = clips_ / name;
    const Probe source = ProbeFile(input);
    const Fields* sourceVideo = source.Stream("video");
    const Fields* sourceAudio = source.Stream("audio");
    ASSERT_TRUE(sourceVideo && sourceAudio);
    const double sourceDuration = Number(source.format, "duration");

    struct Case {
      const char* label;
      std::vector<std::string>
          slots;  // format, size, rate, video rate, channels, sample rate, audio rate
      int width, height, channels;
      double fps;
    };
    const Case cases[] = {
        {"original",
         {"-f avi -vcodec mpeg4", "", "", "", "", "", ""},
         std::stoi(sourceVideo->at("width")),
         std::stoi(sourceVideo->at("height")),
         std::stoi(sourceAudio->at("channels")),
         Number(*sourceVideo, "avg_frame_rate")},
        {"custom",
         {"-f avi -vcodec mpeg4", "-s 320x200", "-r 29.97", "-b 800k", "-ac 2", "", "-ab 128k"},
         320,
         200,
         2,
         29.97},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      const fs::path output = work_ / (std::string(name) + "." + c.label + ".avi");
      const RunResult run = ConvertLikeWorker(input, c.slots, output);
      ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
      EXPECT_EQ(run.err, "");
      ExpectConsoleForms(run.out, static_cast<int>(sourceDuration));

      const Probe result = ProbeFile(output);
      EXPECT_EQ(result.format.at("format_name"), "avi");
      const Fields* video = result.Stream("video");
      const Fields* audio = result.Stream("audio");
      ASSERT_TRUE(video && audio);
      EXPECT_EQ(video->at("codec_name"), "mpeg4");
      EXPECT_EQ(video->at("codec_tag_string"), "XVID");
      EXPECT_EQ(std::stoi(video->at("width")), c.width);
      EXPECT_EQ(std::stoi(video->at("height")), c.height);
      const double fps = Number(*video, "avg_frame_rate");
      EXPECT_NEAR(fps, c.fps, 0.01);
      EXPECT_EQ(audio->at("codec_name"), "mp3");
      EXPECT_EQ(std::stoi(audio->at("channels")), c.channels);
      EXPECT_EQ(audio->at("sample_rate"), sourceAudio->at("sample_rate"));
      if (std::string(c.label) == "custom") {
        EXPECT_EQ(audio->at("bit_rate"), "128000");
      }

      // The picture lasts as long as the source, to within two frames; the sound adds at
      // most the MP3 coder's delay and padding (under two of its frames).
      const double videoDuration = std::stod(video->at("nb_frames")) / fps;
      EXPECT_NEAR(videoDuration, sourceDuration, 2 / fps);
      const double audioFrame = 1152.0 / std::stod(audio->at("sample_rate"));
      EXPECT_NEAR(Number(*audio, "duration"), sourceDuration + audioFrame, 2 * audioFrame);
      ExpectDecodable(output);
    }
  }
}

// The other containers of the worker's format table, from one FLV clip.
TEST_F(ConverterTest, OtherOutputFormatsFollowTheExtension) {
  struct Case {
    const char* output;
    const char* codecOption;
    const char* format;
    const char* videoCodec;  // "" for none
    const char* audioCodec;
  };
  const Case cases[] = {
      {"out.wmv", "", "asf", "msmpeg4v3", "wmav2"},
      {"out.mpg", "-vcodec mpeg1video", "mpeg", "mpeg1video", "mp2"},
      {"out.mpeg", "-vcodec mpeg2video", "mpeg", "mpeg2video", "mp2"},
      // H.263 takes no 320x240 picture: MPEG-4 video in its place, AAC for the missing AMR.
      {"out.3gp", "", "mov,mp4,m4a,3gp,3g2,mj2", "mpeg4", "aac"},
      {"out.mp3", "", "mp3", "", "mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const fs::path output = work_ / c.output;
    const RunResult run = ConvertLikeWorker(
        clips_ / "clip.flv", {c.codecOption, "", "-r 29.97", "", "", "", ""}, output);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const Probe result = ProbeFile(output);
    EXPECT_EQ(result.format.at("format_name"), c.format);
    const Fields* video = result.Stream("video");
    if (*c.videoCodec) {
      ASSERT_TRUE(video);
      EXPECT_EQ(video->at("codec_name"), c.videoCodec);
    } else {
      EXPECT_EQ(video, nullptr);
    }
    const Fields* audio = result.Stream("audio");
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->at("codec_name"), c.audioCodec);
    ExpectDecodable(output);
  }
}

// Options the worker's tables hold beyond the Custom choice, and the classic stream switches.
TEST_F(ConverterTest, OptionsAreHonoured) {
  const fs::path input = clips_ / "clip.avi";  // stereo sound
  struct Case {
    std::vector<std::string> options;
    const char* type;
    const char* key;
    const char* expected;  // "" for a stream that must be absent
  };
  const Case cases[] = {
      {{"-ar", "22050"}, "audio", "sample_rate", "22050"},
      {{"-ac", "1"}, "audio", "channels", "1"},
      {{"-s", "176x144"}, "video", "width", "176"},
      {{"-r", "14.985"}, "video", "avg_frame_rate", "2997/200"},
      {{"-vn"}, "video", "codec_name", ""},
      {{"-an"}, "audio", "codec_name", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.front());
    const fs::path output = work_ / "out.avi";
    std::vector<std::string> arguments = {"-i", input.string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {"-y", output.string()});
    const RunResult run = Convert(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const Probe result = ProbeFile(output);
    const Fields* stream = result.Stream(c.type);
    if (*c.expected) {
      ASSERT_TRUE(stream);
      EXPECT_EQ(stream->at(c.key), c.expected);
    } else {
      EXPECT_EQ(stream, nullptr);
    }
  }

  // The video bit rate steers the size of the result.
  std::uintmax_t sizes[2] = {};
  const char* rates[2] = {"100k", "1500k"};
  for (int i = 0; i < 2; ++i) {
    const fs::path output = work_ / (std::string("rate") + rates[i] + ".avi");
    ASSERT_EQ(Convert({"-i", input.string(), "-an", "-b", rates[i], output.string()}).exitCode, 0);
    sizes[i] = fs::file_size(output);
  }
  EXPECT_LT(sizes[0] * 3 / 2, sizes[1]);
}

// Inputs that cannot be converted: exit code 1, one error line naming the file, nothing of
// the run left behind, and an older file of the output's name kept as it was.
TEST_F(ConverterTest, BadInputsFailCleanly) {
  const fs::path folder = work_;
  std::ofstream(folder / "empty.flv").close();
  {
    std::mt19937 random(4);
    std::ofstream file(folder / "random.flv", std::ios::binary);
    for (int i = 0; i < 64 * 1024; ++i) file.put(static_cast<char>(random()));
  }
  {
    const std::string whole = ReadFile(clips_ / "clip.mp4");
    std::ofstream(folder / "truncated.mp4", std::ios::binary) << whole.substr(0, whole.size() / 2);
  }
  std::ofstream(folder / "text.flv") << "This is not a video.\nJust some text renamed to .flv\n";
  std::ofstream(folder / "plain-file") << "a file where a folder should be";

  struct Case {
    fs::path input;
    fs::path output;
    const char* named;  // the file the message must name
  };
  const fs::path output = folder / "out" / "result.avi";
  fs::create_directories(output.parent_path());
  const Case cases[] = {
      {folder / "empty.flv", output, "empty.flv"},
      {folder / "random.flv", output, "random.flv"},
      {folder / "truncated.mp4", output, "truncated.mp4"},
      {folder / "text.flv", output, "text.flv"},
      {folder / "missing.flv", output, "missing.flv"},
      // Not writable even for root: the "folder" is a plain file.
      {clips_ / "clip.flv", folder / "plain-file" / "result.avi", "result.avi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.filename().string() + " -> " + c.output.string());
    const bool folderExists = fs::is_directory(c.output.parent_path());
    if (folderExists) std::ofstream(c.output) << "an older conversion";
    const RunResult run = Convert({"-i", c.input.string(), "-y", c.output.string()});
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> errors = Lines(run.err);
    ASSERT_EQ(errors.size(), 1u) << run.err;
    EXPECT_EQ(errors[0].rfind("Error: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    if (folderExists) {
      EXPECT_EQ(ReadFile(c.output), "an older conversion");
      EXPECT_EQ(std::distance(fs::directory_iterator(c.output.parent_path()), {}), 1);
    } else {
      EXPECT_FALSE(fs::exists(c.output));
    }
  }
}

// Bad command lines: one error line, exit code 1 and nothing written.
TEST_F(ConverterTest, BadCommandLinesWriteNothing) {
  const std::string input = (clips_ / "clip.flv").string();
  const std::string output = (work_ / "out.avi").string();
  const std::vector<std::vector<std::string>> cases = {
      {"-i", input, "-foo", output},
      {"-i", input, "-s", "big", output},
      {"-i", input, "-r", "0", output},
      {"-i", input, "-b", "fast", output},
      {"-i", input, "-ab", "128x", output},
      {"-i", input, "-ac", "0", output},
      {"-i", input, "-ar", "5", output},
      {"-i", input, "-f", "nosuch", output},
      {"-i", input, "-vcodec", "nosuch", output},
      {"-i", input, "-acodec", "nosuch", output},
      {"-i", input, output, "-s"},
      {"-i", input},
      {output},
      {"-i", input, (work_ / "out.unknownext").string()},
  };
  for (const std::vector<std::string>& arguments : cases) {
    std::string shown;
    for (const std::string& argument : arguments) shown += argument + " ";
    SCOPED_TRACE(shown);
    const RunResult run = Convert(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(fs::is_empty(work_));
  }
}

// Without -y an existing output stays as it is; the input is never its own output.
TEST_F(ConverterTest, ExistingFilesAreKept) {
  const fs::path output = work_ / "out.avi";
  std::ofstream(output) << "keep me";
  RunResult run = Convert({"-i", (clips_ / "clip.flv").string(), output.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(output), "keep me");

  const fs::path input = work_ / "clip.avi";
  fs::copy_file(clips_ / "clip.avi", input);
  const std::string before = ReadFile(input);
  run = Convert({"-i", input.string(), "-f", "avi", "-y", input.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(ReadFile(input), before);
}

// Damaged data in the middle of a file is skipped with one warning; the rest converts.
TEST_F(ConverterTest, DamagedInputIsConvertedWithOneWarning) {
  std::string data = ReadFile(clips_ / "clip.mpg");
  std::mt19937 random(7);
  for (std::size_t i = data.size() / 3; i < data.size() / 3 + 3000; ++i)
    data[i] = static_cast<char>(random());
  const fs::path input = work_ / "damaged.mpg";
  std::ofstream(input, std::ios::binary) << data;
  const fs::path output = work_ / "damaged.avi";

  const RunResult run = Convert({"-i", input.string(), output.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> warnings = Lines(run.err);
  ASSERT_EQ(warnings.size(), 1u) << run.err;
  EXPECT_EQ(warnings[0].rfind("Warning: ", 0), 0u);
  EXPECT_NE(warnings[0].find("damaged.mpg"), std::string::npos);
  ExpectDecodable(output);
  const Probe result = ProbeFile(output);
  const Fields* video = result.Stream("video");
  ASSERT_TRUE(video);
  EXPECT_GT(std::stoi(video->at("nb_frames")), 25);
}

// A write that fails half way (here the file-size limit stands in for a full disk): one
// error line naming the output, exit code 1, and nothing left in the folder.
TEST_F(ConverterTest, AFailedWriteLeavesNoOutput) {
  const fs::path output = work_ / "out.avi";
  const RunResult run =
      RunProgram({"bash", "-c", "trap '' XFSZ; ulimit -f 40; exec \"$0\" \"$@\"",
                  converter_.string(), "-i", (clips_ / "clip.mov").string(), "-y", output.string()},
                 root_);
  EXPECT_EQ(run.exitCode, 1);
  const std::vector<std::string> errors = Lines(run.err);
  ASSERT_EQ(errors.size(), 1u) << run.err;
  EXPECT_NE(errors[0].find("out.avi"), std::string::npos) << errors[0];
  EXPECT_TRUE(fs::is_empty(work_));
}

// File names are the user's: one that looks like a duration line must not be taken for it.
// The tracker reads the first line holding ", start", and takes a duration from any later line
// while none is known, so no name may reach standard output.
TEST_F(ConverterTest, FileNamesNeverPassForTheDurationLine) {
  const std::string name = "Race 01:02:03, start: 0";
  const fs::path input = work_ / (name + ".flv");
  fs::copy_file(clips_ / "clip.flv", input);
  const RunResult run = Convert({"-i", input.string(), "-y", (work_ / (name + ".avi")).string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ExpectConsoleForms(run.out, static_cast<int>(Number(ProbeFile(input).format, "duration")));
  EXPECT_EQ(run.out.find(name), std::string::npos) << run.out;
}
