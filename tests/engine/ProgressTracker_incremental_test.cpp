#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/ProgressTracker.h"
#include "tests/engine/progress_reference.h"
#include "text/PatternMatcher.h"

namespace {

std::string ReadFixture(const std::string& name) {
  const char* sourceDir = std::getenv("QM_SOURCE_DIR");
  if (!sourceDir) return {};
  std::ifstream file(std::string(sourceDir) + "/tests/engine/fixtures/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Pieces of converter-like output whose joins and cuts reach the corners of the duration
// rules: marks split over chunks, several ", start" lines, lines that begin with CR LF or
// hold a lone CR or LF, durations of zero, of more than 24 hours and without a group.
const std::vector<std::string> kPieces = {
    "Input #0, flv:\r\n",
    "  Duration: 00:00:40.05, start: 0.000000, bitrate: 380 kb/s\r\n",
    "  Duration: 12:03:25.5, start: 0.000000, bitrate: 305 kb/s\r\n",
    "  Duration: 25:00:00.00, start: 0.0\r\n",
    "  Duration: 00:00:00.00, start: 0.0\r\n",
    "  Duration: N/A, start: 0.000000, bitrate: N/A\r\n",
    "  Duration: 1:2:3, start",
    "x, start\r\n",
    ", start 4:5:6, start",
    "start:",
    "\r\n",
    "\r",
    "\n",
    "\r\r\n",
    "7:08:09",
    "frame=  325 fps=646 q=17.3 size=     723kB time=12.96 bitrate= 456.8kbits/s\r",
    "frame= 1001 fps=566 q=28.4 size=    1657kB time=40.07 bitrate= 338.8kbits/s\r\n",
    "frame= 9 fps= 1 size= 1kB time=95000.5 bitrate= 1\r",
    "frame= 3 fps= 1 size= 2kB time=000000000041.00 bitrate= 1\r",
    "frame= 4 fps= 1 size= 3kB time=\xB3"
    "41.00 bitrate= 1\r",
    "Output #0, avi:\r\n",
};

class ProgressIncrementalTest : public ::testing::Test {
 protected:
  PatternMatcher matcher_;
  progress::ProgressTracker tracker_{matcher_};
  void SetUp() override { CreatePatternMatcher(); }
  void TearDown() override {
    tracker_.Release();
    ReleasePatternMatcher();
  }

  // Feeds text in random chunks of 0 to maxChunk bytes to the tracker and the oracle alike and
  // compares everything either holds after every chunk.
  void ExpectSameAsReference(const std::string& text, std::mt19937& random, std::size_t maxChunk) {
    tracker_.Reset();
    ReferenceProgress reference;
    std::uniform_int_distribution<std::size_t> length(0, maxChunk);
    for (std::size_t at = 0; at < text.size();) {
      const std::string chunk = text.substr(at, length(random));
      at += chunk.size();
      const progress::ProgressView view = tracker_.TrackChunk(chunk);
      const progress::ProgressView expected = reference.Track(chunk);
      ASSERT_EQ(tracker_.DurationSeconds(), reference.durationSeconds) << "after byte " << at;
      ASSERT_EQ(tracker_.ProgressPercent(), reference.progressPercent) << "after byte " << at;
      ASSERT_EQ(*tracker_.OutputLog(), reference.log) << "after byte " << at;
      ASSERT_EQ(view.gaugeValue, expected.gaugeValue) << "after byte " << at;
      ASSERT_EQ(view.statusText, expected.statusText) << "after byte " << at;
    }
    tracker_.Release();
  }
};

TEST_F(ProgressIncrementalTest, RealOutputInRandomChunksMatchesTheRebuildAndSearch) {
  const std::string output = ReadFixture("converter_output.txt");
  ASSERT_FALSE(output.empty()) << "fixture converter_output.txt (QM_SOURCE_DIR set?)";
  std::mt19937 random(12);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectSameAsReference(output, random, round % 2 ? 255 : 40);
    if (HasFatalFailure()) return;
  }
}

// One conversion after another, as the main window runs them: a new log must not inherit what
// was learned from the previous one, even where it takes the freed one's place.
TEST_F(ProgressIncrementalTest, CraftedOutputInRandomChunksMatchesTheRebuildAndSearch) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += kPieces[piece(random)];
    SCOPED_TRACE("round " + std::to_string(round) + ": " + testing::PrintToString(text));
    ExpectSameAsReference(text, random, round % 3 ? 24 : 255);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
