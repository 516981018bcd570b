#include "engine/ConversionSession.h"

#include <QPointer>

#include <exception>
#include <utility>

#include "platform/Files.h"

namespace {

QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text); }

}  // namespace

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
  SetState(StateForInput());
  return !input_.empty();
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
  if (state_ != State::Ready) return false;
  params_ = params;
  pendingEnd_.reset();
  SetState(State::Starting);
  try {
    Worker().Start(input_, params_);
  } catch (const std::exception&) {
    // The worker says why (no converter, no input, one still busy); the window shows nothing
    // and the user may try again.
    SetState(StateForInput());
    return false;
  }
  return true;
}

void ConversionSession::WorkerStarted() {
  if (state_ != State::Starting) return;
  tracker_.Reset();
  outputLines_ = ConverterOutputLines();
  timeLeft_.Start(clock_());
  SetState(State::Running);
}

void ConversionSession::WorkerOutput(const std::string& chunk) {
  // Progress goes on while the stop question is open and until the converter has gone.
  if (state_ != State::Running && state_ != State::StopAsked && state_ != State::Stopping) return;
  outputLines_.Feed(chunk);
  const progress::ProgressView view = tracker_.TrackChunk(chunk);
  const Clock::time_point now = clock_();
  timeLeft_.Update(now, tracker_.ProgressPercent());
  QString timeLeft;
  if (const std::optional<std::chrono::seconds> remaining = timeLeft_.Remaining(now))
    timeLeft = tr("%1 left").arg(QString::fromStdString(progress::FormatClock(*remaining)));
  emit progress(
      view.gaugeValue,
      tr("Frame: %1 Output file size: %2").arg(FromLocal(view.frame), FromLocal(view.outputSize)),
      timeLeft);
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
