#include "engine/ConversionSession.h"

#include <QPointer>

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Files.h"

namespace {

QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text); }

// The size of the file at `path` for weighing it in a batch; at least 1, so that an empty or
// vanished file still counts.
double SizeForWeighing(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || status.st_size < 1) return 1;
  return static_cast<double>(status.st_size);
}

BatchItem NewItem(const std::string& input) {
  BatchItem item;
  item.input = input;
  return item;
}

}  // namespace

int BatchSummary::Converted() const {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const BatchItem& item) {
    return item.outcome == ConversionOutcome::Done;
  }));
}

ConversionSession::ConversionSession(std::string converterPath, PatternMatcher& matcher,
                                     QObject* parent)
    : QObject(parent), converterPath_(std::move(converterPath)), tracker_(matcher) {}

// A worker still parked or running ends with the others at EndWorkers; its events then find
// no session and are dropped.
ConversionSession::~ConversionSession() = default;

bool ConversionSession::IsConverting() const {
  return state_ == State::Starting || state_ == State::Running || state_ == State::StopAsked ||
         state_ == State::Stopping;
}

void ConversionSession::EndWorkers() {
  TVideoConversion::EndAll();
  worker_ = nullptr;
  // Events the workers told before they ended may still wait in the queue; in Idle they are
  // dropped, and nothing more is told.
  pendingEnd_.reset();
  state_ = State::Idle;
}

void ConversionSession::SetState(State state) {
  if (state == state_) return;
  state_ = state;
  emit stateChanged(state);
}

ConversionSession::State ConversionSession::StateForInput() const {
  return platform::IsRegularFile(input_) ? State::Ready : State::Idle;
}

bool ConversionSession::setInput(const std::string& path) {
  if (IsConverting() || state_ == State::AwaitingSave) return false;
  input_ = platform::IsRegularFile(path) ? path : std::string();
  inputs_.clear();
  if (!input_.empty()) inputs_.push_back(input_);
  SetState(StateForInput());
  return !input_.empty();
}

bool ConversionSession::setInputs(const std::vector<std::string>& paths) {
  if (IsConverting() || state_ == State::AwaitingSave) return false;
  std::vector<std::string> existing;
  for (const std::string& path : paths)
    if (platform::IsRegularFile(path)) existing.push_back(path);
  if (existing.size() <= 1) return setInput(existing.empty() ? std::string() : existing.front());
  inputs_ = std::move(existing);
  input_ = inputs_.front();
  SetState(State::Ready);
  return true;
}

TVideoConversion& ConversionSession::Worker() {
  // A worker still telling its end parks right after; until then it cannot start again, and a
  // new one takes its place.
  if (worker_ && !worker_->Busy()) return *worker_;
  worker_ = new TVideoConversion(converterPath_);
  // The events come on the main thread while the worker waits for them: each is queued and the
  // worker goes on at once.
  const QPointer<ConversionSession> session(this);
  worker_->OnStart = [session](TVideoConversion&) {
    if (session)
      QMetaObject::invokeMethod(session, &ConversionSession::WorkerStarted, Qt::QueuedConnection);
  };
  worker_->OnProgress = [session](TVideoConversion&, const std::string& chunk) {
    if (session)
      QMetaObject::invokeMethod(
          session, [session, chunk] { session->WorkerOutput(chunk); }, Qt::QueuedConnection);
  };
  worker_->OnFinish = [session](TVideoConversion& sender) {
    if (!session) return;
    QMetaObject::invokeMethod(
        session,
        [session, end = WorkerEnd{sender.Result(), sender.OutputPath()}] {
          session->WorkerEnded(end);
        },
        Qt::QueuedConnection);
  };
  worker_->OnFailure = [session](TVideoConversion& sender, const std::string& message) {
    if (!session) return;
    // The worker frees itself after this event.
    if (session->worker_ == &sender) session->worker_ = nullptr;
    WorkerEnd end;
    end.result.failureReason = message;
    end.outputPath = sender.OutputPath();
    QMetaObject::invokeMethod(
        session, [session, end] { session->WorkerEnded(end); }, Qt::QueuedConnection);
  };
  worker_->deleteSource = false;
  return *worker_;
}

bool ConversionSession::start(const ConversionParams& params) {
  if (state_ != State::Ready || inputs_.size() > 1) return false;
  params_ = params;
  pendingEnd_.reset();
  SetState(State::Starting);
  try {
    TVideoConversion& worker = Worker();
    worker.outputFolder.clear();
    worker.Start(input_, params_);
  } catch (const std::exception&) {
    // The worker says why (no converter, no input, one still busy); the window shows nothing
    // and the user may try again.
    SetState(StateForInput());
    return false;
  }
  return true;
}

bool ConversionSession::startBatch(const ConversionParams& params, const std::string& folder) {
  if (state_ != State::Ready || folder.empty()) return false;
  params_ = params;
  pendingEnd_.reset();
  batch_.emplace();
  batch_->summary.folder = folder;
  for (const std::string& input : inputs_) {
    batch_->summary.items.push_back(NewItem(input));
    batch_->sizes.push_back(SizeForWeighing(input));
  }
  StartNextInBatch();
  return true;
}

bool ConversionSession::addToBatch(const std::vector<std::string>& paths) {
  if (!IsConverting()) return false;
  if (!batch_) {
    // The single conversion becomes the batch's first video.
    batch_.emplace();
    batch_->folderFromFirst = true;
    batch_->timing = true;
    batch_->summary.items.push_back(NewItem(input_));
    batch_->sizes.push_back(SizeForWeighing(input_));
  }
  bool added = false;
  for (const std::string& path : paths) {
    if (!platform::IsRegularFile(path)) continue;
    batch_->summary.items.push_back(NewItem(path));
    batch_->sizes.push_back(SizeForWeighing(path));
    inputs_.push_back(path);
    added = true;
  }
  return added;
}

void ConversionSession::StartNextInBatch() {
  for (; batch_->current < batch_->summary.items.size(); ++batch_->current) {
    BatchItem& item = batch_->summary.items[batch_->current];
    input_ = item.input;
    SetState(State::Starting);
    try {
      TVideoConversion& worker = Worker();
      worker.outputFolder = batch_->summary.folder;
      worker.Start(input_, params_);
      return;
    } catch (const std::exception& error) {
      // This video cannot start (it is gone, say); the others still may.
      item.outcome = ConversionOutcome::Failed;
      item.reason = error.what();
    }
  }
  BatchSummary summary = std::move(batch_->summary);
  batch_.reset();
  SetState(State::Idle);
  emit batchEnded(summary);
}

double ConversionSession::BatchPercent(double percent) const {
  double done = 0;
  double total = 0;
  for (std::size_t i = 0; i < batch_->sizes.size(); ++i) {
    total += batch_->sizes[i];
    if (i < batch_->current) done += batch_->sizes[i];
  }
  done += batch_->sizes[batch_->current] * std::clamp(percent, 0.0, 100.0) / 100;
  return 100 * done / total;
}

void ConversionSession::WorkerStarted() {
  if (state_ != State::Starting) return;
  tracker_.Reset();
  outputLines_ = ConverterOutputLines();
  // A batch's time left is for the whole batch, measured from its first video.
  if (!batch_ || !std::exchange(batch_->timing, true)) timeLeft_.Start(clock_());
  SetState(State::Running);
}

void ConversionSession::WorkerOutput(const std::string& chunk) {
  // Progress goes on while the stop question is open and until the converter has gone.
  if (state_ != State::Running && state_ != State::StopAsked && state_ != State::Stopping) return;
  outputLines_.Feed(chunk);
  const progress::ProgressView view = tracker_.TrackChunk(chunk);
  const Clock::time_point now = clock_();
  // The gauge follows the current video; the time left is for the rest of a batch.
  const double percent = tracker_.ProgressPercent();
  timeLeft_.Update(now, batch_ && percent > 0 ? BatchPercent(percent) : percent);
  QString timeLeft;
  if (const std::optional<std::chrono::seconds> remaining = timeLeft_.Remaining(now))
    timeLeft = tr("%1 left").arg(QString::fromStdString(progress::FormatClock(*remaining)));
  QString status =
      tr("Frame: %1 Output file size: %2").arg(FromLocal(view.frame), FromLocal(view.outputSize));
  if (batch_)
    status =
        tr(" %1 of %2: %3").arg(batch_->current + 1).arg(batch_->summary.items.size()).arg(status);
  emit progress(view.gaugeValue, status, timeLeft);
}

void ConversionSession::WorkerEnded(WorkerEnd end) {
  if (!IsConverting()) return;
  if (state_ == State::StopAsked) {
    pendingEnd_ = std::move(end);
    return;
  }
  Conclude(end, state_ == State::Stopping);
}

bool ConversionSession::requestStop() {
  if (state_ != State::Running) return false;
  SetState(State::StopAsked);
  return true;
}

void ConversionSession::answerStop(bool stop) {
  if (state_ != State::StopAsked) return;
  if (std::optional<WorkerEnd> end = std::exchange(pendingEnd_, std::nullopt)) {
    // Too late to stop: a failure is told as it is; a finished file is saved on No and stays
    // where it is on Yes.
    if (stop && end->result.succeeded) end->result.stopped = true;
    Conclude(*end, false);
    return;
  }
  if (!stop) {
    SetState(State::Running);
    return;
  }
  SetState(State::Stopping);
  if (worker_) worker_->Stop();
}

void ConversionSession::Conclude(const WorkerEnd& end, bool stopWanted) {
  tracker_.Release();
  ConversionNotes notes;
  notes.damagedPartsSkipped = end.result.damagedPartsSkipped;
  notes.convertedLength = outputLines_.ConvertedLength();
  notes.statedLength = outputLines_.StatedLength();
  notes.playerLimitsNote = outputLines_.PlayerLimitsNote();
  if (batch_) {
    ConcludeInBatch(end, stopWanted, notes);
    return;
  }
  // A stop answered Yes just as the converter finished (or failed) ends as a stop as well: the
  // user asked for no Save-as.
  if (end.result.stopped || stopWanted) {
    // A converter that finished before the stop reached it leaves its file; an unfinished one
    // left nothing.
    const std::string left = platform::IsRegularFile(end.outputPath) ? end.outputPath : "";
    SetState(StateForInput());
    emit ended(ConversionOutcome::Stopped, left, std::string(), notes);
    return;
  }
  if (!end.result.succeeded) {
    // The input is still there to try again (the cause may have been a full disk).
    SetState(StateForInput());
    emit ended(ConversionOutcome::Failed, end.outputPath, end.result.failureReason, notes);
    return;
  }
  convertedFile_ = end.outputPath;
  SetState(State::AwaitingSave);
  // A copy: the handlers save the file, which clears the member.
  const std::string converted = convertedFile_;
  emit ended(ConversionOutcome::Done, converted, std::string(), notes);
}

void ConversionSession::ConcludeInBatch(const WorkerEnd& end, bool stopWanted,
                                        const ConversionNotes& notes) {
  BatchItem& item = batch_->summary.items[batch_->current];
  item.notes = notes;
  const bool stopped = end.result.stopped || stopWanted;
  // A converter that finished before the stop reached it has left a whole file.
  if (end.result.succeeded || (stopped && platform::IsPlainFileWithData(end.outputPath))) {
    item.outcome = ConversionOutcome::Done;
    item.output = end.outputPath;
  } else if (stopped) {
    item.outcome = ConversionOutcome::Stopped;
  } else {
    item.outcome = ConversionOutcome::Failed;
    item.reason = end.result.failureReason;
  }
  if (batch_->folderFromFirst) {
    batch_->folderFromFirst = false;
    batch_->summary.folder = platform::FolderOf(end.outputPath.empty() ? input_ : end.outputPath);
  }
  if (stopped) {
    // The rest stay as they are (Stopped, never started).
    batch_->summary.stopped = true;
    batch_->current = batch_->summary.items.size();
  } else {
    ++batch_->current;
  }
  StartNextInBatch();
}

QString ConversionSession::saveAs(const std::string& path) {
  if (state_ != State::AwaitingSave) return tr("no converted file awaits saving");
  const std::error_code error = platform::MoveFileNoReplace(convertedFile_, path);
  if (error == std::errc::file_exists) return tr("a file of that name already exists");
  if (error) return FromLocal(error.message());
  convertedFile_.clear();
  SetState(State::Idle);
  return QString();
}

void ConversionSession::keepConverted() {
  if (state_ != State::AwaitingSave) return;
  convertedFile_.clear();
  SetState(State::Idle);
}
