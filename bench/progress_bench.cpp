// The progress tracker's cost per chunk of converter output.
//
// BM_RealOutput: one conversion's whole output (tests/engine/fixtures/converter_output.txt) in
// the console runner's 255-byte blocks, per chunk.
// BM_NoDurationAt/<n>: output without a duration (a raw stream's "Duration: N/A"), the chunks
// n+1 to n+2000 after n chunks already collected; the cost is the same at n = 0 and n = 40,000
// (10 MB in).
// BM_TenMegabytesNoDuration: all of 10 MB of such output, one conversion.
// BM_RebuildAndSearchAt/<n>: the same chunk handled by the rules done the straightforward way
// (the whole log joined and searched again), for comparison.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ProgressTracker.h"
#include "tests/engine/progress_reference.h"
#include "text/PatternMatcher.h"

namespace {

constexpr std::size_t kChunkBytes = 255;  // the console runner's largest block

std::string ReadFixture() {
  const std::string path = QM_SOURCE_DIR "/tests/engine/fixtures/converter_output.txt";
  std::ifstream file(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(file), {});
  if (text.empty()) throw std::runtime_error("cannot read " + path);
  return text;
}

std::vector<std::string> Chunks(const std::string& text) {
  std::vector<std::string> chunks;
  for (std::size_t at = 0; at < text.size(); at += kChunkBytes)
    chunks.push_back(text.substr(at, kChunkBytes));
  return chunks;
}

// At least `bytes` of a raw stream's conversion output: its duration line gives no duration,
// then status lines, each ending in a lone CR, follow without a line break.
const std::vector<std::string>& NoDurationChunks(std::size_t bytes) {
  static std::vector<std::string> chunks;
  if (chunks.size() * kChunkBytes >= bytes) return chunks;
  std::string text =
      "Input #0, h264:\r\n  Duration: N/A, start: 0.000000, bitrate: N/A\r\n"
      "Output #0, avi:\r\n";
  char line[128];
  for (int frame = 1; text.size() < bytes + kChunkBytes; ++frame) {
    std::snprintf(line, sizeof line,
                  "frame=%5d fps= 25 q=2.0 size=%8dkB time=%d.%02d bitrate= 819.2kbits/s\r", frame,
                  frame * 4, frame / 25, frame % 25 * 4);
    text += line;
  }
  chunks = Chunks(text);
  return chunks;
}

class Matcher {
 public:
  Matcher() { CreatePatternMatcher(); }
  ~Matcher() { ReleasePatternMatcher(); }
};

// One whole conversion's output per iteration, chunk by chunk.
void TrackWholeConversions(benchmark::State& state, const std::vector<std::string>& chunks) {
  progress::ProgressTracker tracker(*ProcessPatternMatcher());
  for (auto _ : state) {
    tracker.Reset();
    for (const std::string& chunk : chunks) benchmark::DoNotOptimize(tracker.TrackChunk(chunk));
    tracker.Release();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chunks.size()));
  state.counters["chunks"] = static_cast<double>(chunks.size());
}

void BM_RealOutput(benchmark::State& state) {
  Matcher matcher;
  const std::vector<std::string> chunks = Chunks(ReadFixture());
  TrackWholeConversions(state, chunks);
}
BENCHMARK(BM_RealOutput)->Unit(benchmark::kMicrosecond);

constexpr int kTimedChunks = 2000;

void BM_NoDurationAt(benchmark::State& state) {
  Matcher matcher;
  const auto collected = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& chunks =
      NoDurationChunks((collected + kTimedChunks) * kChunkBytes);
  progress::ProgressTracker tracker(*ProcessPatternMatcher());
  tracker.Reset();
  for (std::size_t i = 0; i < collected; ++i) tracker.TrackChunk(chunks[i]);
  std::size_t next = collected;
  for (auto _ : state) benchmark::DoNotOptimize(tracker.TrackChunk(chunks[next++]));
  if (tracker.DurationSeconds() != 0 || tracker.OutputLog()->size() < next - 3)
    state.SkipWithError("the output was expected to give no duration and be collected");
  tracker.Release();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NoDurationAt)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(40000)
    ->Iterations(kTimedChunks)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

void BM_TenMegabytesNoDuration(benchmark::State& state) {
  Matcher matcher;
  const std::vector<std::string>& chunks = NoDurationChunks(10'000'000);
  TrackWholeConversions(state, chunks);
}
BENCHMARK(BM_TenMegabytesNoDuration)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RebuildAndSearchAt(benchmark::State& state) {
  Matcher matcher;
  const auto collected = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& chunks = NoDurationChunks((collected + 100) * kChunkBytes);
  ReferenceProgress reference;
  for (std::size_t i = 0; i < collected; ++i) reference.Track(chunks[i]);
  std::size_t next = collected;
  for (auto _ : state) benchmark::DoNotOptimize(reference.Track(chunks[next++]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RebuildAndSearchAt)->Arg(0)->Arg(2000)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
