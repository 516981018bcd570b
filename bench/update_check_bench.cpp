// The update check on the largest body it takes.
//
// BM_CheckForUpdate/<body>: one whole check against a server on 127.0.0.1 (request, body,
// normalising and the acceptance test): a short version file, and a 64 KiB body of digits.
// BM_VersionPatternOn64KiBDigits: what the version pattern alone costs on that body's
// normalised text, the work the length test now spares.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>

#include <string>

#include "tests/update/HttpTestServer.h"
#include "text/PatternMatcher.h"
#include "update/UpdateCheck.h"

namespace {

const QByteArray kDigits(UpdateCheck::kMaxBodyBytes, '7');

void BM_CheckForUpdate(benchmark::State& state, const QByteArray& body, bool notice) {
  CreatePatternMatcher();
  HttpTestServer server;
  server.Answer(HttpTestServer::Ok(body));
  qputenv("QUILLMOTION_SITE", QByteArray::fromStdString(server.Root()));
  UpdateCheck check;
  for (auto _ : state) {
    if (check.CheckForUpdate() != notice) {
      state.SkipWithError("the check did not give the expected answer");
      break;
    }
  }
  qunsetenv("QUILLMOTION_SITE");
  ReleasePatternMatcher();
}
BENCHMARK_CAPTURE(BM_CheckForUpdate, version_file, QByteArray("2.3.0\r\n"), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckForUpdate, digits_64KiB, kDigits, false)->Unit(benchmark::kMillisecond);

void BM_VersionPatternOn64KiBDigits(benchmark::State& state) {
  CreatePatternMatcher();
  const std::string text = NormalizeMarkup(kDigits.toStdString());
  for (auto _ : state) benchmark::DoNotOptimize(RegexMatches("\\d+\\.\\d+", text));
  ReleasePatternMatcher();
}
BENCHMARK(BM_VersionPatternOn64KiBDigits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The check waits in a local event loop, which needs an application object.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
