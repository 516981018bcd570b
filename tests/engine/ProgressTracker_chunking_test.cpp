#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ProgressTracker.h"
#include "text/PatternMatcher.h"

namespace {

// Console output in the converter's form, with a duration whose hours have two digits.
const std::string kTwelveHourLog =
    "RIVe10141 converter\r\n"
    "Input #0, flv, from 'C:\\clips\\talk.flv':\r\n"
    "  Duration: 12:03:25.5, start: 0.000000, bitrate: 305 kb/s\r\n"
    "    Stream #0.0: Video: flv, 320x240, 25 fps\r\n"
    "    Stream #0.1: Audio: mp3, 22050 Hz, 2 channels, 64 kb/s\r\n"
    "Output #0, avi, to 'C:\\clips\\talk.avi':\r\n"
    "    Stream #0.0: Video: mpeg4, 320x240, 25 fps\r\n"
    "frame=  123 fps= 45 q=3.1 size=     512kB time=4.92 bitrate= 851.2kbits/s\r"
    "frame=  246 fps= 45 q=3.1 size=    1024kB time=9.84 bitrate= 851.2kbits/s\r"
    "frame= 1085475 fps= 45 q=3.1 size= 4521984kB time=43419.00 bitrate= 851.2kbits/s\r\n";

// fixtures/converter_output.txt is the console output of RIVe10141.exe converting a generated
// 40-second FLV clip (640x480, 25 fps, MP3 sound) with -f avi -vcodec mpeg4 -s 640x480.
std::string ReadFixture(const std::string& name) {
  const char* sourceDir = std::getenv("QM_SOURCE_DIR");
  if (!sourceDir) return {};
  std::ifstream file(std::string(sourceDir) + "/tests/engine/fixtures/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Where the one duration line of a log lies, and what a cut at each byte makes of it.
class DurationLineCuts {
 public:
  explicit DurationLineCuts(const std::string& log) : log_(log) {
    const std::size_t label = log.find("Duration: ");
    hoursBegin_ = label + 10;
    hoursEnd_ = log.find(':', hoursBegin_);
    startWord_ = log.find(", start:", hoursEnd_) + 2;
    lineBegin_ = log.rfind("\r\n", label) + 2;
    complete_ = SecondsFrom(hoursBegin_);
  }

  bool IsSingle() const {
    return log_.find("start:") == startWord_ && log_.find("Duration: ", hoursBegin_) == npos &&
           hoursEnd_ != npos && startWord_ - lineBegin_ < 255;
  }
  std::size_t LineBegin() const { return lineBegin_; }
  std::size_t LineEnd() const { return startWord_ + 6; }
  double Complete() const { return complete_; }

  // The duration after all chunks when one chunk ends right before byte cut.
  double DurationAfterCutAt(std::size_t cut) const {
    if (cut <= hoursBegin_ || cut >= LineEnd()) return complete_;  // the group stays whole
    if (cut < hoursEnd_) return SecondsFrom(cut);                  // fewer hours digits
    return 0;  // no group before ", start", or "start:" itself split
  }
  // Whether the log was ever emptied: a split word "start:" is never found.
  bool LogKeepsEverythingAfterCutAt(std::size_t cut) const {
    return cut > startWord_ && cut < LineEnd();
  }

 private:
  static constexpr std::size_t npos = std::string::npos;

  double SecondsFrom(std::size_t hoursAt) const {
    const int hours = std::stoi(log_.substr(hoursAt, hoursEnd_ - hoursAt));
    const int minutes = std::stoi(log_.substr(hoursEnd_ + 1, 2));
    const int seconds = std::stoi(log_.substr(hoursEnd_ + 4, 2));
    return hours * 3600 + minutes * 60 + seconds;
  }

  const std::string& log_;
  std::size_t hoursBegin_ = 0;
  std::size_t hoursEnd_ = 0;
  std::size_t startWord_ = 0;
  std::size_t lineBegin_ = 0;
  double complete_ = 0;
};

struct ConverterLog {
  const char* name;
  const char* fixture;  // nullptr: kTwelveHourLog
  const char* lastStatusText;
};

void PrintTo(const ConverterLog& log, std::ostream* out) { *out << log.name; }

class ProgressChunkingTest : public ::testing::TestWithParam<ConverterLog> {
 protected:
  PatternMatcher matcher_;
  progress::ProgressTracker tracker_{matcher_};
  void SetUp() override {
    CreatePatternMatcher();
    log_ = GetParam().fixture ? ReadFixture(GetParam().fixture) : kTwelveHourLog;
    ASSERT_FALSE(log_.empty()) << "fixture " << GetParam().fixture << " (QM_SOURCE_DIR set?)";
  }
  void TearDown() override {
    tracker_.Release();
    ReleasePatternMatcher();
  }

  // Feeds the log in blocks of at most 255 bytes, the first one firstLength long, as the
  // console runner delivers them; gives the number of chunks.
  std::size_t Feed(std::size_t firstLength) {
    tracker_.Reset();
    std::size_t chunks = 0;
    for (std::size_t at = 0, length = firstLength; at < log_.size(); at += length, length = 255) {
      tracker_.TrackChunk(log_.substr(at, length));
      ++chunks;
    }
    return chunks;
  }

  std::string log_;
};

// Every byte of the log becomes a chunk boundary for one of the 255 first-chunk lengths.
TEST_P(ProgressChunkingTest, EveryCutGivesTheDurationTheCutRulesSay) {
  const DurationLineCuts cuts(log_);
  ASSERT_TRUE(cuts.IsSingle()) << "the log needs exactly one duration line";
  for (std::size_t firstLength = 1; firstLength <= 255; ++firstLength) {
    const std::size_t chunks = Feed(firstLength);
    // The one boundary that may fall inside the duration line.
    std::size_t cut = 0;
    for (std::size_t at = firstLength; at < log_.size(); at += 255) {
      if (at > cuts.LineBegin() && at < cuts.LineEnd()) cut = at;
    }
    SCOPED_TRACE("first chunk " + std::to_string(firstLength) + ", cut at " + std::to_string(cut));
    EXPECT_EQ(tracker_.DurationSeconds(), cuts.DurationAfterCutAt(cut));
    if (cuts.LogKeepsEverythingAfterCutAt(cut)) {
      EXPECT_EQ(tracker_.OutputLog()->size(), chunks);
    } else if (tracker_.DurationSeconds() <= 86400) {
      EXPECT_LT(tracker_.OutputLog()->size(), chunks);
    }
  }
}

// Fed whole lines, the log gives the complete duration and ends at its last status line.
TEST_P(ProgressChunkingTest, WholeLinesGiveTheCompleteDuration) {
  tracker_.Reset();
  progress::ProgressView view{};
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < log_.size(); ++at) {
    if (log_[at] == '\r' && (at + 1 == log_.size() || log_[at + 1] != '\n')) {
      view = tracker_.TrackChunk(log_.substr(lineStart, at + 1 - lineStart));
      lineStart = at + 1;
    } else if (log_[at] == '\n') {
      view = tracker_.TrackChunk(log_.substr(lineStart, at + 1 - lineStart));
      lineStart = at + 1;
    }
  }
  const DurationLineCuts cuts(log_);
  EXPECT_EQ(tracker_.DurationSeconds(), cuts.Complete());
  EXPECT_TRUE(tracker_.OutputLog()->empty());
  EXPECT_GE(tracker_.ProgressPercent(), 90);
  EXPECT_EQ(view.gaugeValue, std::min(tracker_.ProgressPercent(), 100));
  EXPECT_EQ(view.statusText, GetParam().lastStatusText);
}

INSTANTIATE_TEST_SUITE_P(
    ConverterLogs, ProgressChunkingTest,
    ::testing::Values(
        ConverterLog{"TwelveHourLog", nullptr, "Frame: 1085475 Output file size: 4521984kB"},
        ConverterLog{"RealOutput", "converter_output.txt", "Frame: 1001 Output file size: 1657kB"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
