#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "conversion_support.h"
#include "engine/VideoConversion.h"

namespace {

using namespace testing_support;

constexpr int kHangGuardMs = 60000;

bool OnMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Everything a worker delivered, in order, and whether each came on the main thread.
struct Events {
  std::vector<std::string> names;  // "start", "progress", "finish", "failure: <message>"
  std::string output;              // the progress chunks joined
  bool allOnMainThread = true;

  void Wire(TVideoConversion& worker) {
    worker.OnStart = [this](TVideoConversion&) { Record("start"); };
    worker.OnProgress = [this](TVideoConversion&, const std::string& chunk) {
      if (names.empty() || names.back() != "progress") Record("progress");
      output += chunk;
    };
    worker.OnFinish = [this](TVideoConversion&) { Record("finish"); };
    worker.OnFailure = [this](TVideoConversion&, const std::string& message) {
      Record("failure: " + message);
    };
  }
  void Record(const std::string& name) {
    allOnMainThread = allOnMainThread && OnMainThread();
    names.push_back(name);
  }
  bool Has(const std::string& name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

class VideoConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    input = folder / "clip.flv";
    WriteFile(input, "flv data");
  }
  void TearDown() override {
    TVideoConversion::EndAll();
    EXPECT_EQ(platform::WorkerThread::LiveCount(), 0u);
    EXPECT_TRUE(NoChildLeft());
  }

  // A converter in a folder of its own that runs `script`.
  std::string Converter(const std::string& script) {
    const std::filesystem::path home = folder.Path() / ("converter" + std::to_string(++converters));
    std::filesystem::create_directory(home);
    const std::string program = (home / "RIVe10141.exe").string();
    if (symlink(TestConverter().c_str(), program.c_str()) != 0)
      throw std::runtime_error("symlink failed");
    WriteFile((home / "converter-script.txt").string(), script);
    return program;
  }

  static bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kHangGuardMs);
  }

  TempFolder folder;
  std::string input;
  int converters = 0;
};

TEST_F(VideoConversion, EventsArriveOnTheMainThreadInOrderAndAreAwaited) {
  const std::string duration = "Duration: 00:00:10.0, start: 0.000000, bitrate: 305 kb/s\r\n";
  const std::string status =
      "frame=   10 fps=  5 q=3.0 size=      12kB time=1.00 bitrate=  98.3kbits/s\r";
  const std::string converter =
      Converter("touch:ran text:" + Encode(duration) + " pause:100 text:" + Encode(status) +
                " pause:100 output:2048");
  const std::string ranMarker = (std::filesystem::path(converter).parent_path() / "ran").string();

  auto* worker = new TVideoConversion(converter);
  Events events;
  events.Wire(*worker);
  bool converterRanBeforeStartReturned = false;
  std::string outputAtFinish;
  worker->OnStart = [&](TVideoConversion&) {
    events.Record("start");
    // Were the worker not waiting for this handler, the converter would be running by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    converterRanBeforeStartReturned = std::filesystem::exists(ranMarker);
  };
  worker->OnFinish = [&](TVideoConversion& sender) {
    events.Record("finish");
    outputAtFinish = ReadFile(sender.OutputPath());
    EXPECT_TRUE(sender.Busy());  // busy until the finish event has been delivered
    EXPECT_TRUE(sender.Result().succeeded);
  };

  worker->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return !worker->Busy(); }));

  EXPECT_EQ(events.names, (std::vector<std::string>{"start", "progress", "finish"}));
  EXPECT_TRUE(events.allOnMainThread);
  EXPECT_FALSE(converterRanBeforeStartReturned);
  EXPECT_EQ(events.output, duration + status);
  EXPECT_EQ(worker->OutputPath(), folder / "clip.avi");
  EXPECT_EQ(outputAtFinish, std::string(2048, 'v'));

  // A parked worker runs another cycle when started again.
  events.names.clear();
  worker->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return events.Has("finish"); }));
  EXPECT_EQ(events.names, (std::vector<std::string>{"start", "progress", "finish"}));
}

TEST_F(VideoConversion, StartChecksConverterThenBusyThenInput) {
  const std::string missing = folder / "missing.flv";
  const std::string missingConverter = folder / "none/RIVe10141.exe";
  const std::string running = Converter("text:running pause:120000");
  const std::string noConverter = "Missing some files. Please reinstall the application.";
  const std::string stillBusy = "An another video is being converted";
  const std::string noInput = "Input Video do not exists";
  struct Case {
    TVideoConversion* worker;
    std::string input;
    std::string message;
  };
  const auto expectRefused = [](const Case& c) {
    try {
      c.worker->Start(c.input, ConversionParams{});
      ADD_FAILURE() << "started: " << c.message;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  };

  // Nothing runs yet.
  for (const Case& c : {
           Case{new TVideoConversion(missingConverter), missing, noConverter},
           Case{new TVideoConversion(folder.Path().string()), input, noConverter},  // a folder
           Case{new TVideoConversion(running), missing, noInput},
           Case{new TVideoConversion(running), folder.Path().string(), noInput},
       })
    expectRefused(c);

  // While one conversion runs, no worker starts another, whatever its input.
  auto* busy = new TVideoConversion(running);
  Events busyEvents;
  busyEvents.Wire(*busy);
  busy->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return busyEvents.output == "running"; }));
  for (const Case& c : {
           Case{new TVideoConversion(missingConverter), input, noConverter},
           Case{busy, missing, stillBusy},
           Case{busy, input, stillBusy},
           Case{new TVideoConversion(running), input, stillBusy},
           Case{new TVideoConversion(running), missing, stillBusy},
       })
    expectRefused(c);
  TVideoConversion::EndAll();

  // A worker whose Start failed is untouched and can still be started.
  auto* later = new TVideoConversion(Converter("text:late"));
  Events laterEvents;
  laterEvents.Wire(*later);
  EXPECT_THROW(later->Start(missing, ConversionParams{}), std::runtime_error);
  WriteFile(missing, "now here");
  later->Start(missing, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return laterEvents.Has("finish"); }));
  EXPECT_EQ(laterEvents.output, "late");
}

TEST_F(VideoConversion, ResultIsTheConvertersExitAndANewNonEmptyFile) {
  // Files of the output's first two names are there already and must survive every run.
  const std::string older = folder / "clip.avi";
  const std::string second = folder / "clip (2).avi";
  const std::string output = folder / "clip (3).avi";
  const struct {
    std::string script;
    bool succeeded;
    std::string reason;
    bool warned;
  } cases[] = {
      {"output:100", true, "", false},
      {"error:Warning:%20clip.flv:%20damaged%20data%20skipped%0D%0A output:50", true, "", true},
      {"text:nothing", false, "the converter wrote no output", false},
      {"output:0", false, "the converter wrote no output", false},
      {"text:frame=1%0D exit:3", false, "the converter ended with exit code 3", false},
      {"error:Error:%20clip.flv:%20invalid%20data%0D%0A exit:1", false,
       "Error: clip.flv: invalid data", false},
      {"text:frame=1%0D raise:9", false, "the converter stopped unexpectedly (signal 9)", false},
      {"raise:11", false, "the converter stopped unexpectedly (signal 11)", false},
  };
  for (const auto& c : cases) {
    WriteFile(older, "older");
    WriteFile(second, "second");
    auto* worker = new TVideoConversion(Converter(c.script));
    Events events;
    events.Wire(*worker);
    std::optional<ConversionResult> result;
    bool outputThereAtFinish = false;
    worker->OnFinish = [&](TVideoConversion& sender) {
      result = sender.Result();
      outputThereAtFinish = std::filesystem::exists(sender.OutputPath());
    };
    worker->Start(input, ConversionParams{});
    ASSERT_TRUE(WaitFor([&] { return !worker->Busy(); })) << c.script;
    ASSERT_TRUE(result.has_value()) << c.script;

    EXPECT_EQ(worker->OutputPath(), output) << c.script;
    EXPECT_EQ(result->succeeded, c.succeeded) << c.script;
    EXPECT_EQ(result->failureReason, c.reason) << c.script;
    EXPECT_EQ(result->damagedPartsSkipped, c.warned) << c.script;
    // A failed run leaves nothing of its own behind; a result stays for the owner.
    EXPECT_EQ(outputThereAtFinish, c.succeeded) << c.script;
    EXPECT_EQ(ReadFile(older), "older") << c.script;
    EXPECT_EQ(ReadFile(second), "second") << c.script;
    std::filesystem::remove(output);
  }
}

TEST_F(VideoConversion, OutputNameTakenBeforeTheConverterRuns) {
  // The converter finds its output there already, as an empty file; a file put under that
  // name by someone else while it runs (here: by the converter script itself, in place of
  // the placeholder) is not removed after a failed run.
  const std::string converter = Converter("argv pause:200 exit:1");
  auto* worker = new TVideoConversion(converter);
  Events events;
  events.Wire(*worker);
  std::string placeholderWhileRunning = "none";
  worker->OnProgress = [&](TVideoConversion& sender, const std::string& chunk) {
    events.output += chunk;
    if (placeholderWhileRunning != "none") return;
    std::error_code error;
    placeholderWhileRunning =
        std::to_string(std::filesystem::file_size(sender.OutputPath(), error));
    // Someone else's empty file takes the name while the converter runs.
    WriteFile(sender.OutputPath() + ".new", "");
    std::filesystem::rename(sender.OutputPath() + ".new", sender.OutputPath());
  };
  worker->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return events.Has("finish"); }));
  EXPECT_EQ(placeholderWhileRunning, "0");
  EXPECT_EQ(PrintedArguments(events.output).back(), folder / "clip.avi");
  EXPECT_TRUE(std::filesystem::exists(folder / "clip.avi"));
}

TEST_F(VideoConversion, NoNameForTheOutputIsAFailureToBegin) {
  // One character more than a file name may hold once ".avi" is added.
  const std::string longInput = folder / std::string(252, 'n');
  WriteFile(longInput, "flv data");
  const std::string converter = Converter("touch:ran output:10");
  auto* worker = new TVideoConversion(converter);
  Events events;
  events.Wire(*worker);
  worker->Start(longInput, ConversionParams{});
  ASSERT_TRUE(WaitFor([] { return platform::WorkerThread::LiveCount() == 0; }));

  ASSERT_EQ(events.names.size(), 2u);
  EXPECT_EQ(events.names[0], "start");
  EXPECT_EQ(events.names[1], "failure: cannot create " + longInput + ".avi: File name too long");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(converter).parent_path() / "ran"));
}

TEST_F(VideoConversion, DeleteSourceKeepsOnlyAUsefulResult) {
  const struct {
    std::string script;
    bool deleteSource;
    bool inputKept;
    bool outputKept;
  } cases[] = {
      {"output:100", true, false, true},  // a result: the source goes
      {"output:0", true, true, false},    // no result: the source stays, the empty file goes
      {"text:nothing", true, true, false},
      {"output:100 exit:2", true, true, true},  // a failure never costs the source
      {"output:100", false, true, true},        // without the switch the source stays
  };
  for (const auto& c : cases) {
    WriteFile(input, "flv data");
    std::filesystem::remove(folder / "clip.avi");
    auto* worker = new TVideoConversion(Converter(c.script));
    Events events;
    events.Wire(*worker);
    worker->deleteSource = c.deleteSource;
    worker->Start(input, ConversionParams{});
    ASSERT_TRUE(WaitFor([&] { return !worker->Busy(); }));
    EXPECT_EQ(std::filesystem::exists(input), c.inputKept) << c.script;
    EXPECT_EQ(std::filesystem::exists(folder / "clip.avi"), c.outputKept) << c.script;
  }
}

TEST_F(VideoConversion, ConverterThatCannotStartDeliversFailureAndFreesTheWorker) {
  const std::string notExecutable = folder / "RIVe10141.exe";
  WriteFile(notExecutable, "not a program");
  auto* worker = new TVideoConversion(notExecutable);
  Events events;
  events.Wire(*worker);
  worker->deleteSource = true;
  worker->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([] { return platform::WorkerThread::LiveCount() == 0; }));

  EXPECT_EQ(events.names,
            (std::vector<std::string>{"start", "failure: Could not execute command line!"}));
  EXPECT_TRUE(events.allOnMainThread);
  EXPECT_TRUE(std::filesystem::exists(input));
}

TEST_F(VideoConversion, HandlerErrorEndsAndFreesTheWorker) {
  const std::string converter = Converter("touch:ran text:out");
  auto* worker = new TVideoConversion(converter);
  Events events;
  events.Wire(*worker);
  worker->OnStart = [&](TVideoConversion&) {
    events.Record("start");
    throw std::runtime_error("handler failed");
  };
  worker->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([] { return platform::WorkerThread::LiveCount() == 0; }));

  EXPECT_EQ(events.names, std::vector<std::string>{"start"});
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(converter).parent_path() / "ran"));

  // An error in the middle of the run: the worker does not wait for the converter, which is
  // cut off, and leaves no placeholder behind.
  auto* failing = new TVideoConversion(Converter("pid pause:120000 output:10"));
  Events failingEvents;
  failingEvents.Wire(*failing);
  pid_t converterPid = 0;
  failing->OnProgress = [&](TVideoConversion&, const std::string& chunk) {
    failingEvents.Record("progress");
    converterPid = std::stoi(chunk.substr(4));
    throw std::runtime_error("handler failed");
  };
  failing->Start(input, ConversionParams{});
  const bool freed = WaitFor([] { return platform::WorkerThread::LiveCount() == 0; });
  ASSERT_NE(converterPid, 0);
  kill(converterPid, SIGKILL);  // it would otherwise pause for two minutes
  ASSERT_TRUE(freed) << "the worker still waits for its converter";
  EXPECT_EQ(failingEvents.names, (std::vector<std::string>{"start", "progress"}));
  EXPECT_FALSE(std::filesystem::exists(folder / "clip.avi"));
  EXPECT_TRUE(WaitFor(NoChildLeft)) << "the converter was not reaped";
}

TEST_F(VideoConversion, AwkwardPathReachesTheConverterExactly) {
  const std::string awkward = folder / "-my \"clip\" \xc3\xa9\\";
  WriteFile(awkward, "flv data");
  auto* worker = new TVideoConversion(Converter("argv output:10"));
  Events events;
  events.Wire(*worker);
  ConversionParams params;
  params.resolution = 9;
  worker->Start(awkward, params);
  ASSERT_TRUE(WaitFor([&] { return events.Has("finish"); }));

  const std::string output = awkward + ".avi";
  EXPECT_EQ(worker->OutputPath(), output);
  EXPECT_EQ(PrintedArguments(events.output),
            (std::vector<std::string>{"-i", awkward, "-f", "avi", "-vcodec", "mpeg4", "-s",
                                      "320x240", "-y", output}));
  EXPECT_EQ(ReadFile(output), std::string(10, 'v'));
}

TEST_F(VideoConversion, StopKillsItsOwnConverterAndRemovesOnlyAnUnfinishedOutput) {
  const struct {
    const char* what;
    std::string script;
    bool outputKept;
  } cases[] = {
      // Killed mid-way: the untouched placeholder goes.
      {"running", "pid text:running pause:120000 output:100", false},
      // The converter has written its file and says so when the stop comes: whether the kill
      // still reaches it or it has exited, the finished file stays, and so does the source.
      {"finished", "output:100 text:running", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(input, "flv data");
    const std::string converter = Converter(c.script);
    // A process of the same name that is not this worker's must survive the stop.
    QProcess namesake;
    namesake.start(QString::fromStdString(converter), {QStringLiteral("pause:120000")});
    ASSERT_TRUE(namesake.waitForStarted(kHangGuardMs));

    auto* worker = new TVideoConversion(converter);
    worker->deleteSource = true;
    Events events;
    events.Wire(*worker);
    std::optional<ConversionResult> result;
    worker->OnProgress = [&](TVideoConversion& sender, const std::string& chunk) {
      events.output += chunk;
      if (events.output.find("running") != std::string::npos) sender.Stop();
    };
    worker->OnFinish = [&](TVideoConversion& sender) {
      events.Record("finish");
      result = sender.Result();
    };
    worker->Start(input, ConversionParams{});
    ASSERT_TRUE(WaitFor([&] { return !worker->Busy(); }));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->stopped);
    EXPECT_EQ(result->failureReason, "");
    EXPECT_EQ(std::filesystem::exists(folder / "clip.avi"), c.outputKept);
    EXPECT_TRUE(std::filesystem::exists(input));
    if (c.outputKept) {
      EXPECT_EQ(ReadFile(folder / "clip.avi"), std::string(100, 'v'));
    }

    EXPECT_EQ(namesake.state(), QProcess::Running);
    namesake.kill();
    ASSERT_TRUE(namesake.waitForFinished(kHangGuardMs));
    std::filesystem::remove(folder / "clip.avi");

    // Parked: a further stop does nothing, and the worker converts again.
    worker->Stop();
    events.names.clear();
    worker->OnProgress = nullptr;
    WriteFile((std::filesystem::path(converter).parent_path() / "converter-script.txt").string(),
              "output:100");
    worker->Start(input, ConversionParams{});
    ASSERT_TRUE(WaitFor([&] { return events.Has("finish"); }));
    EXPECT_FALSE(result->stopped);
    std::filesystem::remove(folder / "clip.avi");
  }
}

TEST_F(VideoConversion, EndAllEndsWorkersWhateverTheyAreDoing) {
  // Parked after a finished cycle.
  auto* parked = new TVideoConversion(Converter("text:done"));
  Events parkedEvents;
  parkedEvents.Wire(*parked);
  parked->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return !parked->Busy(); }));

  // Running: its converter waits for two minutes, then would say so.
  auto* running = new TVideoConversion(Converter("pid text:running pause:120000 text:not-killed"));
  Events runningEvents;
  runningEvents.Wire(*running);
  running->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return runningEvents.output.find("running") != std::string::npos; }));
  const pid_t converterPid = std::stoi(runningEvents.output.substr(4));

  // Never started.
  new TVideoConversion(Converter("text:never"));

  TVideoConversion::EndAll();
  EXPECT_EQ(platform::WorkerThread::LiveCount(), 0u);
  EXPECT_TRUE(NoChildLeft());
  EXPECT_EQ(kill(converterPid, 0), -1);
  EXPECT_EQ(errno, ESRCH);

  // Waiting for its start event, which the main thread does not get round to before EndAll.
  auto* waiting = new TVideoConversion(Converter("touch:ran text:waiting"));
  Events waitingEvents;
  waitingEvents.Wire(*waiting);
  waiting->Start(input, ConversionParams{});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  TVideoConversion::EndAll();
  EXPECT_EQ(platform::WorkerThread::LiveCount(), 0u);

  // Nothing ended by EndAll delivers anything afterwards.
  QTest::qWait(300);
  EXPECT_EQ(parkedEvents.names, (std::vector<std::string>{"start", "progress", "finish"}));
  EXPECT_EQ(runningEvents.names, (std::vector<std::string>{"start", "progress"}));
  EXPECT_TRUE(waitingEvents.names.empty());
  // The converter cut short left no placeholder behind; the one never started made none.
  EXPECT_FALSE(std::filesystem::exists(folder / "clip.avi"));

  // Workers made afterwards work as before.
  auto* after = new TVideoConversion(Converter("text:after"));
  Events afterEvents;
  afterEvents.Wire(*after);
  after->Start(input, ConversionParams{});
  ASSERT_TRUE(WaitFor([&] { return afterEvents.Has("finish"); }));
  EXPECT_EQ(afterEvents.output, "after");
}

}  // namespace
