#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "engine/ConverterContract.h"
#include "platform/WorkerThread.h"

class TVirtualConsole;

// What one cycle came to, for OnFinish.
struct ConversionResult {
  // The converter exited by itself with status 0 and the output is a non-empty file.
  bool succeeded = false;
  // When not: the converter's last error line, else a plain reason ("the converter stopped
  // unexpectedly (signal 9)").
  std::string failureReason;
  // The converter skipped damaged parts of the input (its output may be shorter).
  bool damagedPartsSkipped = false;
  // Stop() ended the cycle. Its converter was killed, unless it had finished first (then
  // `succeeded` may be set and the output is kept); an unfinished output is removed.
  bool stopped = false;
};

// The thread that performs conversions: each Start runs the converter once on the input and
// relays its output. Events arrive on the main thread (which must run a Qt event loop) while
// the worker waits for each to return, so they never overlap.
//
// Life of a worker:
//   auto* worker = new TVideoConversion(converterPath);  // suspended; never delete it
//   worker->OnStart = ...; worker->OnProgress = ...; worker->OnFinish = ...;
//   worker->OnFailure = ...;
//   worker->Start(input, params);   // throws std::runtime_error when it cannot start
// A cycle delivers OnStart, OnProgress per chunk, then OnFinish (whose Result() tells whether
// the conversion succeeded), and parks the worker until the next Start. When the conversion
// cannot begin (no output name can be reserved, or the converter cannot be started) the worker
// delivers OnFailure (and no OnFinish), ends and frees itself; an error thrown by an event
// handler ends and frees it too. One conversion runs at a time in the whole program; the slot
// is free again once its converter has gone, when OnFinish or OnFailure is delivered.
//
// The output never replaces a file: the worker takes the first name of ConversionOutputPath's
// copies 1, 2, 3, ... that does not exist, by creating it empty and exclusively, before the
// converter is told to overwrite it. A cycle that does not succeed removes that empty file
// again, if it is still the one the worker made.
//
// Stopping: Stop() (main thread, while a cycle runs) kills this worker's own converter by its
// process and delivers OnFinish with Result().stopped set; the output placeholder goes as for a
// failure. A converter that had already finished keeps its output, and the source is never
// deleted after a stop.
//
// Ending: when the program closes, the main window calls TVideoConversion::EndAll() on the
// main thread (in its close handler, not from inside a conversion event), before the
// QCoreApplication goes. It ends and frees every worker, whatever it is doing: a parked one or
// one never started ends at once; a running one has its converter killed (and reading
// stopped even if a process the converter started keeps the pipe); one waiting for an event
// that has not begun gets no event. Killing the program's own converters first
// (platform::KillStartedChildren) is fine.
// After EndAll no worker pointer may be used.
class TVideoConversion : public platform::WorkerThread {
 public:
  explicit TVideoConversion(std::string converterPath);
  ~TVideoConversion() override;

  std::function<void(TVideoConversion&)> OnStart;
  std::function<void(TVideoConversion&)> OnFinish;
  std::function<void(TVideoConversion&, const std::string& chunk)> OnProgress;
  // The conversion could not begin: delivered on the main thread instead of OnFinish.
  std::function<void(TVideoConversion&, const std::string& message)> OnFailure;
  // After a cycle that succeeded: delete the input.
  bool deleteSource = false;
  // The folder the converted file is made in; empty: beside the input, or in the user's
  // private folder for converted files (platform::ConvertedFilesFolder) when the input's
  // folder cannot take it. Set it before Start.
  std::string outputFolder;

  // Main thread. Throws std::runtime_error with "Missing some files. Please reinstall the
  // application.", "An another video is being converted" (this worker or another one is busy)
  // or "Input Video do not exists", checked in that order; the worker is then untouched and
  // may be started again.
  void Start(const std::string& inputPath, const ConversionParams& params);
  std::string OutputPath() const;  // the converted file of the current cycle
  bool Busy() const { return busy_.load(); }
  // Main thread: ends the running cycle as a stop (see above). Nothing happens when no cycle
  // runs or its converter has already been stopped.
  void Stop();
  // The outcome of the cycle; read it in OnFinish.
  const ConversionResult& Result() const { return result_; }

 protected:
  void Execute() override;
  void EndRequested() override;

 private:
  // One conversion; false when the body must end (failure reported, or ending).
  bool RunCycle();
  void RelayOutput(const std::string& chunk);
  bool StopRequested();
  // Gives up the program's one conversion slot, if this worker holds it.
  void LeaveRunningSlot();

  const std::string converterPath_;
  std::atomic<bool> busy_{false};
  std::string lastChunk_;
  ConverterOutputLines outputLines_;
  ConversionResult result_;
  ConversionParams params_;
  std::string inputPath_;
  mutable std::mutex outputPathMutex_;
  std::string outputPath_;

  std::mutex consoleMutex_;  // the runner of the cycle, for EndRequested and Stop to cancel
  TVirtualConsole* console_ = nullptr;
  bool stopRequested_ = false;  // guarded by consoleMutex_
};
