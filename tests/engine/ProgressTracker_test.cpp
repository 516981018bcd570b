#include "engine/ProgressTracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/HangGuard.h"
#include "text/PatternMatcher.h"

namespace {

// Tracking that no longer advances through its text fails its test at once.
[[maybe_unused]] const bool kHangGuarded = (HangGuard::Install(std::chrono::seconds(30)), true);

const std::string kDurationLine = "  Duration: 00:03:25.5, start: 0.000000, bitrate: 305 kb/s\r\n";
const std::string kStatusLine =
    "frame=  123 fps= 45 q=3.1 size=  512kB time=4.92 bitrate=851.2kbits/s\r";

std::string DurationLine(const std::string& group) {
  return "  Duration: " + group + ", start: 0.000000, bitrate: 305 kb/s\r\n";
}

std::string StatusLine(const std::string& time) {
  return "frame=   10 fps= 25 q=2.0 size=     100kB time=" + time + " bitrate= 81.9kbits/s\r";
}

class ProgressTrackerTest : public ::testing::Test {
 protected:
  PatternMatcher matcher_;
  progress::ProgressTracker tracker_{matcher_};
  void SetUp() override {
    CreatePatternMatcher();
    tracker_.Reset();
  }
  void TearDown() override {
    tracker_.Release();
    ReleasePatternMatcher();
  }
};

TEST_F(ProgressTrackerTest, ParseDurationSeconds) {
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"00:03:25", 205},
      {"01:02:03", 3723},
      {"01:02:03\r\n", 3723},  // "$" also matches before a final CR LF
      {"25:00:00", 90000},
      {"65537:00:00", 3600},  // each field keeps its low 16 bits
      {"0:0:65536", 0},
      {"0:65536:61", 61},
      {"2147483647:0:0", 65535 * 3600},
      {"65535:65535:65535", 65535 * 3661},
      // Not exactly one group.
      {"", 0},
      {"1:2", 0},
      {"00:03:25.5", 0},
      {" 00:03:25", 0},
      {"01:02:03\n", 0},
      // Fields that are no plain 32-bit numbers count as a duration that was not found.
      {"2147483648:00:00", 0},
      {"0:0:99999999999", 0},
      {"\xB2:00:10", 0},
      {"0:1\xB9:10", 0},
  };
  for (const auto& [text, seconds] : cases) {
    EXPECT_EQ(progress::ParseDurationSeconds(*ProcessPatternMatcher(), text), seconds) << text;
  }
}

TEST_F(ProgressTrackerTest, PercentOf) {
  EXPECT_DOUBLE_EQ(progress::PercentOf(4, 205), 4.0 / 205 * 100);
  EXPECT_EQ(progress::PercentOf(5, 0), 0);
  EXPECT_EQ(progress::PercentOf(0, 0), 0);
  EXPECT_EQ(progress::PercentOf(207, 205), 207.0 / 205 * 100);
}

struct Scenario {
  const char* name;
  std::vector<std::string> chunks;
  double durationSeconds;
  std::int32_t progressPercent;
  int gaugeValue;
  std::string statusText;  // of the last chunk
  std::size_t logEntries;
};

// Chunks fed one after another into a fresh conversion; the state after the last one.
TEST_F(ProgressTrackerTest, ChunkSequences) {
  const std::string noStatus = "Frame:  Output file size: ";
  const std::string tenFrames = "Frame: 10 Output file size: 100kB";
  const std::vector<Scenario> scenarios = {
      {"example lines",
       {kDurationLine, kStatusLine},
       205,
       2,
       2,
       "Frame: 123 Output file size: 512kB",
       0},
      {"duration line alone empties the log",
       {"Input #0\r\n", kDurationLine},
       205,
       0,
       0,
       noStatus,
       0},
      {"duration and status in one chunk",
       {kDurationLine + kStatusLine},
       205,
       2,
       2,
       "Frame: 123 Output file size: 512kB",
       0},
      {"half to even, down",
       {DurationLine("00:00:08.00"), StatusLine("1.00")},
       8,
       12,
       12,
       tenFrames,
       0},
      {"half to even, up",
       {DurationLine("00:00:08.00"), StatusLine("3.00")},
       8,
       38,
       38,
       tenFrames,
       0},
      {"past the end",
       {DurationLine("00:00:08.00"), StatusLine("8.50")},
       8,
       100,
       100,
       tenFrames,
       0},
      {"gauge holds at 100", {kDurationLine, StatusLine("207.04")}, 205, 101, 100, tenFrames, 0},
      // The log is emptied up to 24 hours, both ends included.
      {"24 hours empties the log",
       {"Input #0\r\n", DurationLine("24:00:00.00"), StatusLine("8640.00")},
       86400,
       10,
       10,
       tenFrames,
       0},
      {"a second past 24 hours keeps the log",
       {"Input #0\r\n", DurationLine("24:00:01.00"), "Output #0\r\n"},
       86401,
       0,
       0,
       noStatus,
       2},
      {"25 hours keeps the log and stops collecting",
       {"Input #0\r\n", DurationLine("25:00:00.00"), "Output #0\r\n", StatusLine("9000.00")},
       90000,
       10,
       10,
       tenFrames,
       2},
      {"65537 hours",
       {DurationLine("65537:00:00.00"), StatusLine("36.00")},
       3600,
       1,
       1,
       tenFrames,
       0},
      {"status before the duration", {StatusLine("3.00")}, 0, 0, 0, tenFrames, 1},
      {"no start: collects everything",
       {"Input #0\r\n", StatusLine("3.00"), "x"},
       0,
       0,
       0,
       noStatus,
       3},
      {"other text keeps the percentage",
       {kDurationLine, StatusLine("41.00"), "Output #0, avi\r\n"},
       205,
       20,
       20,
       noStatus,
       0},
      {"status line cut before its time drops to 0",
       {kDurationLine, StatusLine("41.00"), "frame=   11 fps= 25 q=2.0 size=     1"},
       205,
       0,
       0,
       "Frame: 11 Output file size: ",
       0},
      {"time without a point",
       {kDurationLine, "frame= 1 fps= 1 size= 1kB time=41 bitrate= 1\r"},
       205,
       0,
       0,
       "Frame: 1 Output file size: 1kB",
       0},
      {"duration line without a group, then one with",
       {"  Duration: N/A, start: 0.000000, bitrate: N/A\r\n", "Input #1\r\n",
        DurationLine("00:00:10.00"), StatusLine("5.00")},
       10,
       50,
       50,
       tenFrames,
       0},
      {"zero duration empties the log and goes on collecting",
       {DurationLine("00:00:00.00"), "Input #1\r\n"},
       0,
       0,
       0,
       noStatus,
       1},
      // Decided here: odd digits and oversized numbers count as nothing found.
      {"superscript hours",
       {DurationLine("\xB2"
                     "0:00:10.00"),
        StatusLine("5.00")},
       0,
       0,
       0,
       tenFrames,
       1},
      {"superscript time",
       {kDurationLine, StatusLine("\xB3"
                                  "41.00")},
       205,
       0,
       0,
       tenFrames,
       0},
      {"oversized time", {kDurationLine, StatusLine("99999999999.00")}, 205, 0, 0, tenFrames, 0},
      {"huge percentage stays a 32-bit value",
       {DurationLine("00:00:01.00"), StatusLine("2147483647.00")},
       1,
       2147483647,
       100,
       tenFrames,
       0},
      // The frame and size texts are trimmed of bytes up to 32 only: 0xA0 stays.
      {"trimming",
       {"frame=\t\xA0"
        "7\xA0 fps= 1 size= \x01"
        "9kB\r time=1. bitrate"},
       0,
       0,
       0,
       "Frame: \xA0"
       "7\xA0 Output file size: 9kB",
       1},
  };
  for (const Scenario& s : scenarios) {
    tracker_.Reset();
    progress::ProgressView view{-1, "unset", "", ""};
    for (const std::string& chunk : s.chunks) view = tracker_.TrackChunk(chunk);
    SCOPED_TRACE(s.name);
    EXPECT_EQ(tracker_.DurationSeconds(), s.durationSeconds);
    EXPECT_EQ(tracker_.ProgressPercent(), s.progressPercent);
    EXPECT_EQ(view.gaugeValue, s.gaugeValue);
    EXPECT_EQ(view.statusText, s.statusText);
    ASSERT_TRUE(tracker_.OutputLog());
    EXPECT_EQ(tracker_.OutputLog()->size(), s.logEntries);
  }
}

TEST_F(ProgressTrackerTest, TwoStatusLinesInOneChunk) {
  tracker_.TrackChunk(kDurationLine);
  const progress::ProgressView view = tracker_.TrackChunk(
      "frame=   10 fps= 25 q=2.0 size=     100kB time=41.00 bitrate= 19.9kbits/s\r"
      "frame=   20 fps= 25 q=2.0 size=     200kB time=82.00 bitrate= 19.9kbits/s\r");
  // The time comes from the first line; frame and size texts run to the last "fps=" and
  // "time=" of the chunk and are trimmed only at their ends.
  EXPECT_EQ(tracker_.ProgressPercent(), 20);
  EXPECT_EQ(view.statusText,
            "Frame: 10 fps= 25 q=2.0 size=     100kB time=41.00 bitrate= 19.9kbits/s\r"
            "frame=   20 Output file size: 100kB time=41.00 bitrate= 19.9kbits/s\r"
            "frame=   20 fps= 25 q=2.0 size=     200kB");
}

TEST_F(ProgressTrackerTest, LogTextEndsEveryEntryWithCrLf) {
  // Each chunk becomes one entry followed by CR LF, so a duration line split across two chunks
  // stands on two log lines: "Dura" / "tion: 00:00:07.00, start" still gives the group.
  tracker_.TrackChunk("  Dura");
  EXPECT_EQ(tracker_.OutputLog()->size(), 1u);
  tracker_.TrackChunk("tion: 00:00:07.00, start: 0.0\r\n");
  EXPECT_EQ(tracker_.DurationSeconds(), 7);
  // Cut between the hours digits: only those after the cut stay.
  tracker_.Reset();
  tracker_.TrackChunk("  Duration: 1");
  tracker_.TrackChunk("2:03:25.5, start: 0.0\r\n");
  EXPECT_EQ(tracker_.DurationSeconds(), 7405);
  // A line that does not reach ", start" before its CR LF gives no group.
  tracker_.Reset();
  tracker_.TrackChunk("  Duration: 00:0");
  tracker_.TrackChunk("0:07.00, start: 0.0\r\n");
  EXPECT_EQ(tracker_.DurationSeconds(), 0);
  EXPECT_TRUE(tracker_.OutputLog()->empty());
}

TEST_F(ProgressTrackerTest, SecondConversionStartsFromZero) {
  tracker_.TrackChunk(kDurationLine);
  tracker_.TrackChunk(StatusLine("164.00"));
  EXPECT_EQ(tracker_.ProgressPercent(), 80);
  tracker_.Release();
  EXPECT_FALSE(tracker_.OutputLog());
  // Duration and percentage keep their values until the next start.
  EXPECT_EQ(tracker_.DurationSeconds(), 205);
  EXPECT_EQ(tracker_.ProgressPercent(), 80);

  tracker_.Reset();
  EXPECT_EQ(tracker_.DurationSeconds(), 0);
  EXPECT_EQ(tracker_.ProgressPercent(), 0);
  ASSERT_TRUE(tracker_.OutputLog());
  EXPECT_TRUE(tracker_.OutputLog()->empty());
  EXPECT_EQ(tracker_.TrackChunk("Input #0\r\n").gaugeValue, 0);
  EXPECT_EQ(tracker_.TrackChunk(StatusLine("164.00")).gaugeValue, 0);
  EXPECT_EQ(tracker_.TrackChunk(kDurationLine).gaugeValue, 0);
  EXPECT_EQ(tracker_.TrackChunk(StatusLine("41.00")).gaugeValue, 20);
}

}  // namespace
