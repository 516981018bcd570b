// The conversion session without a window: its states and ends, step by step, against the real
// converter on clips the ffmpeg tool makes. Nothing here waits a fixed time: every wait is for
// a state, a held end or the converter's exit, each with a bound.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "conversion_support.h"
#include "engine/ConversionSession.h"
#include "tests/support/TestMedia.h"
#include "text/PatternMatcher.h"

namespace {

using namespace testing_support;
using State = ConversionSession::State;

constexpr int kConversionTimeoutMs = 180000;

std::string RealConverter() {
  const char* bin = std::getenv("QM_BUILD_BIN");
  return bin ? std::string(bin) + "/RIVe10141.exe" : std::string();
}

// Bytes the converter cannot read as video; large enough that probing them takes it a moment.
void MakeNoise(const std::string& path) {
  std::string noise(8 << 20, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i)
    noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  WriteFile(path, noise);
}

// The converters this process has started that still exist (zombies too).
std::vector<pid_t> ChildConverters() {
  std::vector<pid_t> pids;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const std::size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state, parent;
    rest >> state >> parent;
    if (line.substr(open + 1, close - open - 1) == "RIVe10141.exe" && parent == self)
      pids.push_back(std::stoi(line.substr(0, open)));
  }
  return pids;
}

// Waits, without handling a single event, until the session's converter has ended by itself:
// whatever the worker makes of it can only reach the session once events are handled again.
bool ConverterEndedWithoutEvents() {
  const QDeadlineTimer bound(kConversionTimeoutMs);
  std::vector<pid_t> converters;
  while ((converters = ChildConverters()).empty()) {
    if (bound.hasExpired()) return false;
    std::this_thread::yield();
  }
  // Until the worker reaps it, an ended converter stays as a zombie, which the descriptor sees.
  const int process = static_cast<int>(syscall(SYS_pidfd_open, converters.front(), 0));
  if (process < 0) return errno == ESRCH;  // reaped already
  pollfd ended{process, POLLIN, 0};
  const bool exited = poll(&ended, 1, static_cast<int>(bound.remainingTime())) == 1;
  close(process);
  return exited;
}

enum class Input { ShortClip, LongClip, Noise };
enum class Step {
  AwaitRunning,
  SecondStartRefused,
  AskStop,
  AnswerNo,
  AnswerYes,
  AwaitEndHeld,                // the end arrives while the question is open, and is held
  AwaitConverterEndedQuietly,  // the converter ends by itself while no event is handled
  RemoveInput,
  AwaitEnd,
  SaveOverTakenThenFree,
};

struct Row {
  const char* what;
  Input input;
  std::vector<Step> steps;
  std::string states;  // every state the session passed through, after Ready
  ConversionOutcome outcome;
  bool fileLeft;  // `ended` names an existing file
};

class ConversionSessionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::filesystem::exists(RealConverter())) << "QM_BUILD_BIN unset or unbuilt";
    clips_ = new TempFolder;
    ASSERT_TRUE(MakeFlvClip(QString::fromStdString(*clips_ / "short.flv"), 2));
    ASSERT_TRUE(
        MakeFlvClip(QString::fromStdString(*clips_ / "long.flv"), 60, QStringLiteral("320x240")));
    MakeNoise(*clips_ / "noise.flv");
  }
  static void TearDownTestSuite() {
    delete clips_;
    clips_ = nullptr;
  }
  void SetUp() override {
    QObject::connect(&session_, &ConversionSession::stateChanged, [this](State state) {
      states_ += (states_.empty() ? "" : " ") +
                 std::string(QMetaEnum::fromType<State>().valueToKey(static_cast<int>(state)));
    });
    QObject::connect(&session_, &ConversionSession::ended,
                     [this](ConversionOutcome outcome, const std::string& path) {
                       ++ends_;
                       outcome_ = outcome;
                       path_ = path;
                     });
  }
  void TearDown() override { session_.EndWorkers(); }

  // A copy of an input under a name of its own in the test's folder, where the output is
  // written too.
  std::string CopyOf(Input input) {
    const char* name = input == Input::ShortClip  ? "short.flv"
                       : input == Input::LongClip ? "long.flv"
                                                  : "noise.flv";
    const std::string copy = folder_ / (std::to_string(++copies_) + "-" + name);
    std::filesystem::copy_file(*clips_ / name, copy);
    return copy;
  }

  // Large frames for the long clip, so that it is still converting when stopped.
  static ConversionParams SlowParams() {
    ConversionParams params;
    params.resolution = 18;  // 720x576
    return params;
  }

  static TempFolder* clips_;
  TempFolder folder_;
  PatternMatcher matcher_;
  ConversionSession session_{RealConverter(), matcher_};
  std::string states_;
  int ends_ = 0;
  std::optional<ConversionOutcome> outcome_;
  std::string path_;
  int copies_ = 0;
};

TempFolder* ConversionSessionTest::clips_ = nullptr;

TEST_F(ConversionSessionTest, StatesAndEnds) {
  const Row rows[] = {
      {"done, a second start refused, saved after a taken name",
       Input::ShortClip,
       {Step::SecondStartRefused, Step::AwaitEnd, Step::SaveOverTakenThenFree},
       "Starting Running AwaitingSave Idle",
       ConversionOutcome::Done,
       true},
      {"stop asked and answered No goes on to the end",
       Input::ShortClip,
       {Step::AwaitRunning, Step::AskStop, Step::AnswerNo, Step::AwaitEnd},
       "Starting Running StopAsked Running AwaitingSave",
       ConversionOutcome::Done,
       true},
      {"stop answered Yes ends the converter and leaves nothing",
       Input::LongClip,
       {Step::AwaitRunning, Step::AskStop, Step::AnswerYes, Step::AwaitEnd},
       "Starting Running StopAsked Stopping Ready",
       ConversionOutcome::Stopped,
       false},
      {"an end held while the question is open, then No: done",
       Input::ShortClip,
       {Step::AwaitRunning, Step::AskStop, Step::AwaitEndHeld, Step::AnswerNo},
       "Starting Running StopAsked AwaitingSave",
       ConversionOutcome::Done,
       true},
      {"an end held while the question is open, then Yes: a stop that keeps its file",
       Input::ShortClip,
       {Step::AwaitRunning, Step::AskStop, Step::AwaitEndHeld, Step::AnswerYes},
       "Starting Running StopAsked Ready",
       ConversionOutcome::Stopped,
       true},
      {"a failure held while the question is open is told as it is",
       Input::Noise,
       {Step::AwaitRunning, Step::AskStop, Step::AwaitEndHeld, Step::AnswerYes},
       "Starting Running StopAsked Ready",
       ConversionOutcome::Failed,
       false},
      {"a failure while stopping ends as the stop asked for",
       Input::Noise,
       {Step::AwaitRunning, Step::AwaitConverterEndedQuietly, Step::AskStop, Step::AnswerYes,
        Step::AwaitEnd},
       "Starting Running StopAsked Stopping Ready",
       ConversionOutcome::Stopped,
       false},
      {"a failure leaves the input ready to convert again",
       Input::Noise,
       {Step::AwaitEnd},
       "Starting Running Ready",
       ConversionOutcome::Failed,
       false},
      {"a failure with the input gone leaves nothing to convert",
       Input::ShortClip,
       {Step::RemoveInput, Step::AwaitEnd},
       "Starting Running Idle",
       ConversionOutcome::Failed,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string input = CopyOf(row.input);
    ASSERT_TRUE(session_.setInput(input));
    ASSERT_EQ(session_.state(), State::Ready);
    states_.clear();
    ends_ = 0;
    outcome_.reset();
    path_.clear();

    ASSERT_TRUE(session_.start(row.input == Input::LongClip ? SlowParams() : ConversionParams{}));
    for (const Step step : row.steps) {
      switch (step) {
        case Step::AwaitRunning:
          ASSERT_TRUE(QTest::qWaitFor([&] { return session_.state() != State::Starting; },
                                      kConversionTimeoutMs));
          ASSERT_EQ(session_.state(), State::Running);
          break;
        case Step::SecondStartRefused:
          EXPECT_FALSE(session_.start(ConversionParams{}));
          EXPECT_FALSE(session_.setInput(input)) << "the input changed under a conversion";
          break;
        case Step::AskStop:
          ASSERT_TRUE(session_.requestStop());
          EXPECT_FALSE(session_.requestStop()) << "asked twice";
          break;
        case Step::AnswerNo:
          session_.answerStop(false);
          break;
        case Step::AnswerYes:
          session_.answerStop(true);
          break;
        case Step::AwaitEndHeld:
          ASSERT_TRUE(
              QTest::qWaitFor([&] { return session_.EndAwaitsAnswer(); }, kConversionTimeoutMs));
          EXPECT_EQ(ends_, 0) << "an end was told over the open question";
          EXPECT_EQ(session_.state(), State::StopAsked);
          break;
        case Step::AwaitConverterEndedQuietly:
          ASSERT_TRUE(ConverterEndedWithoutEvents());
          break;
        case Step::RemoveInput:
          ASSERT_TRUE(std::filesystem::remove(input));
          break;
        case Step::AwaitEnd:
          ASSERT_TRUE(QTest::qWaitFor([&] { return ends_ > 0; }, kConversionTimeoutMs));
          break;
        case Step::SaveOverTakenThenFree: {
          const std::string converted = path_;
          const std::string taken = folder_ / "taken.avi";
          WriteFile(taken, "precious");
          EXPECT_EQ(session_.saveAs(taken).toStdString(), "a file of that name already exists");
          EXPECT_EQ(session_.state(), State::AwaitingSave);
          EXPECT_EQ(ReadFile(taken), "precious");
          const std::string saved = folder_ / "saved.avi";
          EXPECT_EQ(session_.saveAs(saved).toStdString(), "");
          EXPECT_FALSE(std::filesystem::exists(converted));
          EXPECT_GT(std::filesystem::file_size(saved), 0u);
          path_ = saved;
          break;
        }
      }
    }
    EXPECT_EQ(states_, row.states);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(outcome_, row.outcome);
    EXPECT_EQ(!path_.empty() && std::filesystem::exists(path_), row.fileLeft) << path_;
    // Ready for the next row: a converted file left waiting is kept where it is.
    session_.keepConverted();
    if (row.outcome == ConversionOutcome::Stopped && !row.fileLeft) {
      EXPECT_FALSE(std::filesystem::exists(ConversionOutputPath(input, 0))) << "output left";
    }
  }
}

// The progress signal carries the gauge, the status line and, with a replayed clock, the time
// left once the conversion has gone 3 s and 2 %.
TEST_F(ConversionSessionTest, ProgressCarriesGaugeStatusAndTimeLeft) {
  auto now = ConversionSession::Clock::now();
  session_.SetClock([&now] { return now += std::chrono::seconds(1); });
  int lastGauge = -1;
  QString lastStatus, lastTimeLeft;
  QObject::connect(&session_, &ConversionSession::progress,
                   [&](int gauge, const QString& status, const QString& timeLeft) {
                     lastGauge = gauge;
                     lastStatus = status;
                     if (!timeLeft.isEmpty()) lastTimeLeft = timeLeft;
                   });
  ASSERT_TRUE(session_.setInput(CopyOf(Input::LongClip)));
  ASSERT_TRUE(session_.start(ConversionParams{}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ends_ > 0; }, kConversionTimeoutMs));
  EXPECT_EQ(outcome_, ConversionOutcome::Done);
  EXPECT_GE(lastGauge, 90);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Frame: \\d+ Output file size: \\d+kB$"))
                  .match(lastStatus)
                  .hasMatch())
      << lastStatus.toStdString();
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^\\d+:\\d\\d left$")).match(lastTimeLeft).hasMatch())
      << lastTimeLeft.toStdString();
}

}  // namespace
