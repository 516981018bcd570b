#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ConversionOutcome.h"
#include "engine/ConverterContract.h"
#include "engine/ProgressTracker.h"
#include "engine/TimeLeft.h"
#include "engine/VideoConversion.h"

class PatternMatcher;

// What the converter said about a result besides its success.
struct ConversionNotes {
  // Damaged parts of the input were skipped (the result may be shorter).
  bool damagedPartsSkipped = false;
  // The input ended before its stated length: the converted and the stated length ("0:53",
  // "4:00"); both empty when it was whole.
  std::string convertedLength;
  std::string statedLength;
  // The converter's whole line naming the output as too large for DVD players; empty when none.
  std::string playerLimitsNote;
};

// One video of a batch and how it ended.
struct BatchItem {
  std::string input;
  // Done (converted, `output` holds it), Failed (`reason` says why), or Stopped (stopped by the
  // user, or never started because the batch was stopped before it).
  ConversionOutcome outcome = ConversionOutcome::Stopped;
  std::string output;
  std::string reason;
  ConversionNotes notes;
};

// A batch at its end.
struct BatchSummary {
  std::string folder;  // where the converted videos are
  std::vector<BatchItem> items;
  bool stopped = false;  // the user stopped it
  int Converted() const;
};

// A batch under way, as the session keeps it.
struct ConversionBatch {
  BatchSummary summary;
  std::size_t current = 0;
  std::vector<double> sizes;  // each input's size in bytes, at least 1
  // Files added to a single conversion: the folder is that of its output, known at its end.
  bool folderFromFirst = false;
  bool timing = false;  // the time left is measured from the first video's start
};

// One conversion from the user's side: the input, the options, the worker that runs the
// converter, the progress and time left it reports, the stop question and the converted file
// until it is saved. No widgets: a window shows its states and signals and asks the user.
//
// States, and the calls that move between them:
//   Idle         nothing to convert (no input, or the input's result has been dealt with)
//   Ready        an input waits: start() -> Starting
//   Starting     the worker is starting -> Running, or a failure's end
//   Running      the converter runs: requestStop() -> StopAsked
//   StopAsked    the user is being asked: answerStop(false) -> Running, (true) -> Stopping
//   Stopping     the converter is being ended; its end follows
//   AwaitingSave the converted file waits: saveAs() succeeding or keepConverted() -> Idle
// Several inputs make a batch: startBatch converts them one after another with the same options
// into one folder, each output never replacing a file there, moving from Running to Starting
// for the next; a video that fails does not stop the others, a stop ends the current one and
// skips the rest. A batch tells no `ended` per video, only `batchEnded` once, and is Idle
// after. Files added while a single conversion runs turn it into a batch whose outputs go
// beside the first's.
// Every end is told once by `ended`; after a failure or a stop the input may be converted again
// (Ready) while it exists. An end that arrives while the stop question is open is held until
// the answer: No tells it as it came, Yes turns a finished conversion into a stop that keeps
// its file.
//
// The worker's events are only queued here; they are handled after the worker has been let go,
// so nothing the handlers of these signals do (a dialog, a nested event loop) holds the worker.
// Main thread only.
class ConversionSession : public QObject {
  Q_OBJECT

 public:
  enum class State { Idle, Ready, Starting, Running, StopAsked, Stopping, AwaitingSave };
  Q_ENUM(State)
  using Clock = progress::RemainingTimeEstimate::Clock;

  // `matcher` reads the converter's output and must outlive the session.
  ConversionSession(std::string converterPath, PatternMatcher& matcher, QObject* parent = nullptr);
  ~ConversionSession() override;

  State state() const { return state_; }
  // Starting to Stopping: a converter is, or is about to be, at work.
  bool IsConverting() const;
  // The input (local 8-bit path); empty when none. In a batch, the video being converted.
  const std::string& Input() const { return input_; }
  // Every input: one for a single video, several for a batch.
  const std::vector<std::string>& Inputs() const { return inputs_; }
  // A batch is being converted.
  bool InBatch() const { return batch_.has_value(); }
  // The options of the last start.
  const ConversionParams& Params() const { return params_; }
  // The conversion ended while the stop question was open; it is told once answered.
  bool EndAwaitsAnswer() const { return pendingEnd_.has_value(); }
  // The clock the time left is measured with; the steady clock unless replaced.
  void SetClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }

  // Ends every conversion worker of the program, as the program does when it closes; the
  // session is Idle afterwards (without telling so) and tells nothing more.
  void EndWorkers();

 public slots:
  // Makes `path` the input: Ready when it is an existing file, Idle for "" or anything else.
  // Refused (false) while converting or while a converted file awaits saving.
  bool setInput(const std::string& path);
  // Makes the existing files of `paths` the inputs: one as setInput, several a batch waiting
  // to start. Refused (false) as setInput is, and when none exists.
  bool setInputs(const std::vector<std::string>& paths);
  // Starts converting the input with `params`; false, and Ready again, when the worker cannot
  // start. Refused unless Ready with one input.
  bool start(const ConversionParams& params);
  // Starts converting the inputs one after another into `folder`. Refused unless Ready.
  bool startBatch(const ConversionParams& params, const std::string& folder);
  // While converting: adds the existing files of `paths` to the end of the batch (a single
  // conversion becomes one). False when nothing was added.
  bool addToBatch(const std::vector<std::string>& paths);
  // The user asks to stop; false unless Running.
  bool requestStop();
  // The answer to the stop question.
  void answerStop(bool stop);
  // Moves the converted file to `path`, never over an existing file; empty when it is saved,
  // else why not (the file then still awaits saving).
  QString saveAs(const std::string& path);
  // The converted file stays where the converter wrote it.
  void keepConverted();

 signals:
  void stateChanged(ConversionSession::State state);
  // While converting: the gauge's value (0..100), the progress line ("Frame: 3280 Output file
  // size: 6785kB") and the time left ("0:42 left"; empty until known).
  void progress(int gaugeValue, const QString& status, const QString& timeLeft);
  // The conversion's end. `path` is the converted file (Done), the file a stop left behind
  // (Stopped; empty when none), or the output's name when one was taken (Failed). `reason` says
  // why a conversion failed.
  void ended(ConversionOutcome outcome, const std::string& path, const std::string& reason,
             const ConversionNotes& notes);
  // A batch's end, once for the whole batch.
  void batchEnded(const BatchSummary& summary);

 private:
  // What the worker reported at its end.
  struct WorkerEnd {
    ConversionResult result;
    std::string outputPath;
  };

  TVideoConversion& Worker();
  void SetState(State state);
  // Ready while the input exists, else Idle.
  State StateForInput() const;
  void WorkerStarted();
  void WorkerOutput(const std::string& chunk);
  void WorkerEnded(WorkerEnd end);
  // Tells the end and moves to the state after it.
  void Conclude(const WorkerEnd& end, bool stopWanted);
  // Records the batch's current video's end and goes on with the next, or ends the batch.
  void ConcludeInBatch(const WorkerEnd& end, bool stopWanted, const ConversionNotes& notes);
  // Starts the next video of the batch that can start, else ends the batch.
  void StartNextInBatch();
  // The share of the whole batch done (0..100), with the current video at `percent`.
  double BatchPercent(double percent) const;

  // Outside the class: a nested struct with member initialisers is not yet default-constructible
  // for the std::optional member below (clang).
  using Batch = ConversionBatch;

  const std::string converterPath_;
  progress::ProgressTracker tracker_;
  progress::RemainingTimeEstimate timeLeft_;
  ConverterOutputLines outputLines_;  // what the converter says about its result
  std::function<Clock::time_point()> clock_ = [] { return Clock::now(); };
  State state_ = State::Idle;
  std::string input_;
  std::vector<std::string> inputs_;
  std::optional<Batch> batch_;
  ConversionParams params_;
  // The worker of the last start; a parked one is started again. It frees itself after a
  // failure and at EndWorkers, and is then forgotten.
  TVideoConversion* worker_ = nullptr;
  std::string convertedFile_;  // while AwaitingSave
  std::optional<WorkerEnd> pendingEnd_;
};
