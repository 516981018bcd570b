// The progress tracker fed converter-like text in random chunks: it must not crash, and after
// every chunk it must hold what the straightforward rebuild-and-search rules give.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ProgressTracker.h"
#include "tests/engine/progress_reference.h"
#include "text/PatternMatcher.h"

namespace {

[[noreturn]] void Fail(const char* what, std::size_t chunk) {
  std::fprintf(stderr, "%s after chunk %zu\n", what, chunk);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool matcherCreated = (CreatePatternMatcher(), true);
  (void)matcherCreated;

  static PatternMatcher matcher;
  progress::ProgressTracker tracker(matcher);
  FuzzedDataProvider provider(data, size);
  tracker.Reset();
  ReferenceProgress reference;
  for (std::size_t chunkNumber = 1; provider.remaining_bytes() > 0; ++chunkNumber) {
    // Blocks of at most 255 bytes, as the console runner delivers them.
    const std::string chunk = provider.ConsumeRandomLengthString(255);
    const progress::ProgressView view = tracker.TrackChunk(chunk);
    const progress::ProgressView expected = reference.Track(chunk);
    if (tracker.DurationSeconds() != reference.durationSeconds)
      Fail("the duration differs", chunkNumber);
    if (tracker.ProgressPercent() != reference.progressPercent)
      Fail("the percentage differs", chunkNumber);
    if (*tracker.OutputLog() != reference.log) Fail("the output log differs", chunkNumber);
    if (view.gaugeValue != expected.gaugeValue || view.statusText != expected.statusText)
      Fail("the view differs", chunkNumber);
  }
  tracker.Release();
  return 0;
}
