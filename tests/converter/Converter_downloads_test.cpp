// The converter on videos as people download them today, made by the ffmpeg tool in each test:
// phone clips turned by their display matrix, interlaced broadcast video, sound that must stay
// in sync with the picture, downloads that end early, files without a picture, results too
// large for home players and stated bit rates that do not hold.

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
