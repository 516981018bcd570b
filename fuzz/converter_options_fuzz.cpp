// The converter's command-line parser on any argument list: it either refuses with a usage
// error or gives options that keep its promises.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "converter/Errors.h"
#include "converter/Options.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

// Each run turns the fuzz input into an argument list and either accepts a usage error or checks
// the returned options, aborting so that the fuzzer records the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  // Arguments are NUL-free, as a real argument vector's are.
  std::vector<std::string> arguments;
  while (provider.remaining_bytes() > 0) {
    std::string argument = provider.ConsumeRandomLengthString(64);
    // When there is no NUL, find gives npos and substr keeps the whole string: "ab" stays "ab",
    // while "a\0b" becomes "a".
    argument = argument.substr(0, argument.find('\0'));
    arguments.push_back(std::move(argument));
  }

  // The first argument, or "" for an empty list, is also read as a bit rate; any result other than
  // -1 must lie between 1000 and 1'000'000'000.
  const std::int64_t rate = converter::ParseBitRate(arguments.empty() ? "" : arguments.front());
  if (rate != -1 && (rate < 1000 || rate > 1'000'000'000)) Fail("a bit rate out of range");

  converter::Options options;
  try {
    options = converter::ParseCommandLine(arguments);
  } catch (const converter::UsageError&) {
    // A refusal is an accepted outcome; only options the parser actually returns are held to the
    // checks below.
    return 0;
  }
  if (options.inputPath.empty() || options.outputPath.empty()) Fail("a path is missing");
  // Empty arguments are skipped, so {"-i", "a", "b", ""} must give "b" as the output path.
  std::string lastArgument;
  for (const std::string& argument : arguments) {
    if (!argument.empty()) lastArgument = argument;
  }
  if (options.outputPath != lastArgument) Fail("the output path is not the last argument");
  if (options.width < 0 || options.width > 16384 || options.height < 0 || options.height > 16384)
    Fail("a frame size out of range");
  if (options.frameRate.num < 0 || options.frameRate.den <= 0) Fail("a bad frame rate");
  if (options.channels < 0 || options.channels > 64) Fail("a channel count out of range");
  if (options.sampleRate != 0 && (options.sampleRate < 1000 || options.sampleRate > 384000))
    Fail("a sample rate out of range");
  // Options that turn off both video and audio count as a failure.
  if (options.noVideo && options.noAudio) Fail("nothing left to convert");
  return 0;
}
