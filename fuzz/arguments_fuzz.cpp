// The converter's argument text round trip: whatever the input path and option codes, the
// console split of the built text gives back exactly the input and output paths in their
// places, with the chosen options between them; and for an absolute input path, as the
// program passes, the converter's own parser reads the same two paths back.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "converter/Errors.h"
#include "converter/Options.h"
#include "engine/ConverterContract.h"
#include "platform/Process.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s\nargument text: [%s]\n", what, text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  ConversionParams params;
  for (std::uint8_t* code :
       {&params.outputFormat, &params.resolution, &params.videoBitRate, &params.frameRate,
        &params.audioBitRate, &params.sampleRate, &params.channels}) {
    // Mostly codes inside the tables, sometimes beyond them.
    *code = provider.ConsumeIntegralInRange<std::uint8_t>(0, 20);
  }
  // The copy number the worker picks when earlier names are taken: 1 is the plain name.
  const unsigned copy = provider.ConsumeIntegralInRange<unsigned>(1, 1000);
  const std::string inputPath = provider.ConsumeRemainingBytesAsString();

  const std::string outputPath = ConversionOutputPath(inputPath, params.outputFormat, copy);
  const std::string text = BuildConverterArguments(inputPath, params, outputPath);
  if (outputPath == inputPath) Fail("the output path is the input path", text);

  const std::vector<std::string> argv = platform::SplitConsoleArguments(text);
  if (argv.size() < 4) Fail("fewer than four arguments", text);
  if (argv[0] != "-i" || argv[1] != inputPath) Fail("the input path did not come back", text);
  if (argv[argv.size() - 2] != "-y" || argv.back() != outputPath)
    Fail("the output path did not come back", text);

  // The words between the two paths are the options alone, as they are for a plain path.
  const std::string bareText = BuildConverterArguments("x", params, "x.avi");
  const std::vector<std::string> bareArgv = platform::SplitConsoleArguments(bareText);
  if (std::vector<std::string>(argv.begin() + 2, argv.end() - 2) !=
      std::vector<std::string>(bareArgv.begin() + 2, bareArgv.end() - 2))
    Fail("the option words changed with the path", text);

  if (!inputPath.empty() && inputPath[0] == '/' && inputPath.find('\0') == std::string::npos) {
    try {
      const converter::Options options = converter::ParseCommandLine(argv);
      if (options.inputPath != inputPath || options.outputPath != outputPath)
        Fail("the converter read other paths", text);
    } catch (const converter::UsageError& error) {
      Fail(error.what(), text);
    }
  }
  return 0;
}
