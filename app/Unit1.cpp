#include "app/Unit1.h"

#include <unistd.h>

#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/DesktopNotifier.h"
#include "app/EdgeSnap.h"
#include "app/Skin.h"
#include "app/StatusFit.h"
#include "app/StatusText.h"
#include "app/UserDialogs.h"
#include "core/Config.h"
#include "engine/OptionCatalogue.h"
#include "engine/ProgressTracker.h"
#include "engine/VideoConversion.h"
#include "platform/Files.h"
#include "platform/ScopeGuard.h"
#include "platform/UniqueFd.h"
#include "system/ProcessTerminator.h"
#include "text/PatternMatcher.h"
#include "ui_Unit1.h"
#include "update/Unit8.h"
#include "update/UnitW.h"
#include "update/UpdateCheck.h"
#include "update/WelcomeFlag.h"

namespace {

constexpr int kBlinkPauseMs = 200;
constexpr int kMoveSettleMs = 300;
constexpr int kRadioOriginal = 0;
constexpr int kRadioCustom = 1;
// The status panel's width beside the gauge while a conversion runs, and across the status bar
// once the gauge is hidden; its width before the first conversion is the one in Unit1.ui.
constexpr int kStatusWidthBesideGauge = 255;
constexpr int kStatusWidthAlone = 354;

// The caption, which the task bar shows too.
QString Title() { return QString::fromUtf8(config::kTitle.data(), config::kTitle.size()); }

QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text); }
std::string ToLocal(const QString& text) { return QFile::encodeName(text).toStdString(); }

// A dialog opens next time where the user last chose a file, if that folder is there.
void RememberFolderOf(const QString& chosen, QString& folder) {
  if (chosen.isEmpty()) return;
  const QFileInfo info(chosen);
  const QString chosenFolder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
  if (QFileInfo(chosenFolder).isDir()) folder = chosenFolder;
}

// The option code a settings box shows for its field: its item index when that names an
// option, else 0.
std::uint8_t OptionCode(const QComboBox* box, options::Field field) {
  const int index = box->currentIndex();
  return static_cast<std::uint8_t>(index >= 1 && index <= options::LastCode(field) ? index : 0);
}

// Takes a drag as a copy whatever the source proposed: a source told its file was moved would
// delete it.
bool AcceptAsCopy(QDropEvent& event) {
  if (!event.possibleActions().testFlag(Qt::CopyAction)) return false;
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

}  // namespace

TForm1::TForm1(std::string appDir, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), appDir_(std::move(appDir)) {
  InitResources();
  ui->setupUi(this);
  setWindowTitle(Title());
  setAcceptDrops(true);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The form's designed size (Unit1.ui) is the window's fixed client size.
  setFixedSize(size());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());

  // Each settings box lists its field's choices from the catalogue; an item's index is its code.
  for (const auto& [box, field] : SettingsBoxes()) {
    for (const options::Choice& choice : options::Choices(field))
      box->addItem(QString::fromUtf8(choice.label.data(), choice.label.size()));
    box->setCurrentIndex(0);
  }

  // The radio group: entry 0 "Original", entry 1 "Custom". Its click comes only when the
  // selection changes, as the handler expects.
  radioVidSizeEntries_.addButton(ui->RadioOriginal, kRadioOriginal);
  radioVidSizeEntries_.addButton(ui->RadioCustom, kRadioCustom);
  ui->RadioVidSize->setFocusProxy(ui->RadioOriginal);
  connect(&radioVidSizeEntries_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) RadioVidSizeClick();
  });

  connect(ui->BtnOpenFLV, &QPushButton::clicked, this, &TForm1::BtnOpenFLVClick);
  connect(ui->BtnConvert, &QPushButton::clicked, this, &TForm1::BtnConvertClick);
  connect(ui->CheckBoxSound, &QCheckBox::clicked, this, &TForm1::CheckBoxSoundClick);
  // Escape stops a conversion as the Stop button does; otherwise it does nothing.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (running_ && ui->BtnConvert->isEnabled()) BtnConvertClick();
  });
  notifier_ = new DesktopNotifier(this);

  // Mouse movement over the background clears the link highlight; the captions and frames
  // drawn on it let the movement through.
  ui->Image2->setMouseTracking(true);
  ui->Image2->installEventFilter(this);
  ui->ImIEH->installEventFilter(this);
  for (QWidget* decoration :
       {static_cast<QWidget*>(ui->LaProduct), static_cast<QWidget*>(ui->LaTagline),
        static_cast<QWidget*>(ui->LaABr), static_cast<QWidget*>(ui->LaResolution),
        static_cast<QWidget*>(ui->LaVBr), static_cast<QWidget*>(ui->LaFPS),
        static_cast<QWidget*>(ui->LaAudMode), static_cast<QWidget*>(ui->GroupOptions),
        static_cast<QWidget*>(ui->Image1)})
    decoration->setAttribute(Qt::WA_TransparentForMouseEvents);
  ui->ImIEHHigh->hide();

  moveSettled_.setSingleShot(true);
  moveSettled_.setInterval(kMoveSettleMs);
  connect(&moveSettled_, &QTimer::timeout, this, &TForm1::SnapToEdgesAfterMove);

  FormCreate();
  if (!created_) return;

  form8_ = new TForm8(this);
  formW_ = new TFormW(this);
  updateCheck_ = std::make_unique<UpdateCheck>();
  connect(&updateCheck_->TimerTimeout(), &QTimer::timeout, this, &TForm1::TimerTimeoutTimer);
  TimerUpdate = new QTimer(this);
  TimerUpdate->setObjectName(QStringLiteral("TimerUpdate"));
  TimerUpdate->setInterval(200);
  connect(TimerUpdate, &QTimer::timeout, this, &TForm1::TimerUpdateTimer);
  TimerUpdate->start();
}

TForm1::~TForm1() {
  if (MessageBoxOwner() == this) SetMessageBoxOwner(nullptr);
  // A window destroyed without being closed still gives back the matcher it made.
  progress_.reset();
  if (created_ && !closed_) ReleasePatternMatcher();
}

void TForm1::FormCreate() {
  SetMessageBoxOwner(this);
  if (!platform::IsRegularFile(ConverterPath())) {
    ShowMessageBox(
        QStringLiteral("Installation incomplete or missing some files.\rPlease reinstall the "
                       "application."),
        MessageKind::Error, MessageButtons::Ok);
    return;
  }
  CreatePatternMatcher();
  progress_ = std::make_unique<progress::ProgressTracker>(*ProcessPatternMatcher());
  welcomeDisabled_ = LoadWelcomeFlag();
  firstShow_ = true;
  running_ = false;
  created_ = true;

  // The user's home is the place of their own that they can always write, which the save
  // dialog's proposed name needs.
  openFolder_ = QDir::homePath();
  saveFolder_ = openFolder_;
}

void TForm1::FormShow() {
  // The application gets no display name of its own: the platform would append it to every
  // window's caption.
  setWindowTitle(Title());
  if (!firstShow_) return;
  firstShow_ = false;
  repaint();
  // This part runs queued after the first expose: a conversion started in the meantime has
  // locked Open, and it stays locked until that conversion ends.
  if (!currentWorker_) ui->BtnOpenFLV->setEnabled(true);
  FocusBlink(ui->BtnOpenFLV);
}

void TForm1::FocusBlink(QWidget* button) {
  for (QWidget* target : {button, static_cast<QWidget*>(ui->RadioVidSize), button,
                          static_cast<QWidget*>(ui->RadioVidSize)}) {
    target->setFocus();
    repaint();
    QThread::msleep(kBlinkPauseMs);
  }
  button->setFocus();
}

bool TForm1::FormCloseQuery() {
  if (!running_) return true;
  return ShowMessageBox(QStringLiteral("Conversion still runs. Are you sure you want to close "
                                       "the application?"),
                        MessageKind::Warning, MessageButtons::YesNo) == MessageResult::Yes;
}

void TForm1::FormClose() {
  closed_ = true;
  if (TimerUpdate) TimerUpdate->stop();
  moveSettled_.stop();
  TerminateProcessesByName(std::string(config::kConverterFileName));
  // With the converters gone every worker can finish; the late events they still deliver
  // are ignored because the window is closed.
  TVideoConversion::EndAll();
  currentWorker_ = nullptr;
  notifier_->ClearProgress();
  progress_.reset();
  if (created_) ReleasePatternMatcher();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // The blink must be seen: FormShow waits until the window system has exposed the window,
  // not merely been asked to map it; before that a repaint reaches nothing on screen.
  QWindow* const window = windowHandle();
  if (window && !window->isExposed()) {
    awaitingExposure_ = true;
    window->installEventFilter(this);
    return;
  }
  RunFormShowAfterPaint();
}

void TForm1::RunFormShowAfterPaint() {
  // Queued, so that the expose (and the first paint it brings) is handled first; the update
  // timer, armed at creation, fires after the blink, as it would after the show had returned.
  QMetaObject::invokeMethod(this, &TForm1::FormShow, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // No message tells when the user lets go of the window: the move has ended once no further
  // move has come for a moment.
  if (isVisible() && !closed_) moveSettled_.start();
}

void TForm1::SnapToEdgesAfterMove() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QPoint snapped = SnapToScreenEdges(frameGeometry(), screen->geometry().size());
  if (snapped != pos()) move(snapped);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (awaitingExposure_ && watched == windowHandle() && event->type() == QEvent::Expose &&
      windowHandle()->isExposed()) {
    awaitingExposure_ = false;
    watched->removeEventFilter(this);
    RunFormShowAfterPaint();
  } else if (watched == ui->ImIEH) {
    if (event->type() == QEvent::MouseMove) {
      ImIEHMouseMove();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          ui->ImIEH->rect().contains(mouse->position().toPoint()))
        ImIEHClick();
    }
  } else if (watched == ui->Image2 && event->type() == QEvent::MouseMove) {
    Image2MouseMove();
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::ImIEHClick() {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(config::HomeAddress())));
}

void TForm1::ImIEHMouseMove() {
  if (linkHighlighted_) return;
  ui->ImIEH->setPixmap(ui->ImIEHHigh->pixmap());
  linkHighlighted_ = true;
}

void TForm1::Image2MouseMove() {
  if (!linkHighlighted_) return;
  ui->ImIEH->clear();
  linkHighlighted_ = false;
}

void TForm1::BtnOpenFLVClick() {
  SetStatusText(QStringLiteral(" Ready"), false);
  ui->BtnConvert->setEnabled(false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();

  currentInput_.clear();
  FileDialogRequest request;
  request.title = QStringLiteral("Open FLV file");
  request.folder = openFolder_;
  request.filter = QString::fromLatin1(config::kOpenDialogFilter.data(),
                                       static_cast<qsizetype>(config::kOpenDialogFilter.size()));
  const std::optional<QString> chosen = CurrentUserDialogs().OpenFile(this, request);
  if (!chosen) return;

  repaint();
  RememberFolderOf(*chosen, openFolder_);
  const std::string input = ToLocal(*chosen);
  if (!platform::IsRegularFile(input)) return;
  currentInput_ = input;
  ui->BtnConvert->setEnabled(true);
  FocusBlink(ui->BtnConvert);
}

bool TForm1::OpenGivenFile(const QString& path) {
  if (running_) return false;  // Open is not offered while a conversion runs
  const QFileInfo file(path);
  QString problem;
  if (!file.exists()) {
    problem = QStringLiteral("there is no such file");
  } else if (!file.isFile()) {
    // Checked before opening: reading a pipe or a device could block the window.
    problem = QStringLiteral("it is not a file");
  } else if (QFile reading(file.absoluteFilePath()); !reading.open(QIODevice::ReadOnly)) {
    problem = QStringLiteral("it cannot be read (%1)").arg(reading.errorString());
  }
  if (!problem.isEmpty()) {
    ShowMessageBox(QStringLiteral("The video %1 cannot be opened:\r%2.").arg(path, problem),
                   MessageKind::Error, MessageButtons::Ok);
    return false;
  }

  // The steps of Open with a file chosen there.
  SetStatusText(QStringLiteral(" Ready"), false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();
  repaint();
  currentInput_ = ToLocal(file.absoluteFilePath());
  ui->BtnConvert->setEnabled(true);
  FocusBlink(ui->BtnConvert);
  return true;
}

std::optional<QString> TForm1::DroppableFile(const QMimeData* data) const {
  if (running_ || !ui->BtnOpenFLV->isEnabled() || !data || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  return urls.front().toLocalFile();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppableFile(event->mimeData())) AcceptAsCopy(*event);
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppableFile(event->mimeData())) AcceptAsCopy(*event);
}

void TForm1::dropEvent(QDropEvent* event) {
  const std::optional<QString> file = DroppableFile(event->mimeData());
  if (!file || !AcceptAsCopy(*event)) return;
  // Opened after the drop has returned, so that the application the file came from is not
  // held by the focus blink or a message box.
  QMetaObject::invokeMethod(
      this, [this, path = *file] { OpenGivenFile(path); }, Qt::QueuedConnection);
}

void TForm1::BtnConvertClick() {
  if (running_) {
    AskToStopConversion();
    return;
  }
  // The click itself locks Open and Convert, so a second click, however quick, finds Convert
  // off and cannot start a second conversion.
  if (!created_ || !ui->BtnConvert->isEnabled()) return;
  ui->BtnConvert->setEnabled(false);
  ui->BtnOpenFLV->setEnabled(false);
  StartConversion(currentInput_);
}

void TForm1::StartConversion(const std::string& input) {
  auto* worker = new TVideoConversion(ConverterPath());
  currentWorker_ = worker;
  worker->OnStart = [this](TVideoConversion& sender) { OnConversionStart(sender); };
  worker->OnFinish = [this](TVideoConversion& sender) { OnConversionFinish(sender); };
  worker->OnProgress = [this](TVideoConversion& sender, const std::string& chunk) {
    OnConversionProgress(sender, chunk);
  };
  worker->OnFailure = [this](TVideoConversion& sender, const std::string& message) {
    OnConversionFailure(sender, message);
  };
  SetConvParams();
  worker->deleteSource = false;
  try {
    worker->Start(input, convParams_);
  } catch (const std::exception&) {
    // Nothing to show: the window goes back to how it was and the user may try again.
    ui->BtnOpenFLV->setEnabled(true);
    ui->BtnConvert->setEnabled(platform::IsRegularFile(input));
  }
}

void TForm1::OnConversionStart(TVideoConversion&) {
  if (closed_) return;
  ui->Gauge1->setValue(0);
  ui->StatusPanel2->resize(kStatusWidthBesideGauge, ui->StatusPanel2->height());
  ui->Gauge1->repaint();
  ui->Gauge1->show();
  running_ = true;
  SetControlsEnabled(false);
  // The one control left to the user while the conversion runs.
  ui->BtnConvert->setText(QStringLiteral("Stop"));
  ui->BtnConvert->setEnabled(true);
  stopRequested_ = false;
  endDuringQuestion_.reset();
  SetStatusText(QStringLiteral(" Begin conversion"), true);
  progress_->Reset();
  timeLeft_.Start(clock_());
  notifier_->PublishProgress(0);
  convertedFile_.clear();
}

void TForm1::OnConversionProgress(TVideoConversion&, const std::string& chunk) {
  if (closed_) return;
  const progress::ProgressView view = progress_->TrackChunk(chunk);
  ui->Gauge1->setValue(view.gaugeValue);
  ui->Gauge1->repaint();
  const Clock::time_point now = clock_();
  timeLeft_.Update(now, progress_->ProgressPercent());
  QString timeLeft;
  if (const std::optional<std::chrono::seconds> remaining = timeLeft_.Remaining(now))
    timeLeft = QString::fromStdString(progress::FormatTimeLeft(*remaining));
  ui->StatusPanel2->setText(FitProgressStatus(FromLocal(view.statusText), timeLeft,
                                              ui->StatusPanel2->fontMetrics(),
                                              ui->StatusPanel2->contentsRect().width()));
  notifier_->PublishProgress(view.gaugeValue / 100.0);
}

void TForm1::OnConversionFinish(TVideoConversion& sender) {
  if (closed_) return;
  progress_->Release();
  HandleConversionEnd({sender.Result(), sender.OutputPath()});
}

void TForm1::AskToStopConversion() {
  if (stopQuestionOpen_ || stopRequested_) return;
  stopQuestionOpen_ = true;
  // The worker's events go on inside the question's own event loop: progress is shown, and an
  // end is kept for after the answer, so that no Save-as opens on top of the question.
  const bool stop = ShowMessageBox(QStringLiteral("Stop the conversion?"), MessageKind::Warning,
                                   MessageButtons::YesNo) == MessageResult::Yes;
  stopQuestionOpen_ = false;
  if (closed_) return;
  if (std::optional<ConversionEnd> ended = std::exchange(endDuringQuestion_, std::nullopt)) {
    // Too late to stop: a failure is told as it is; a finished file is saved on No and stays
    // where it is on Yes.
    if (stop && ended->result.succeeded) ended->result.stopped = true;
    HandleConversionEnd(*ended);
    return;
  }
  if (!stop || !currentWorker_) return;
  stopRequested_ = true;
  ui->BtnConvert->setEnabled(false);  // the worker's end follows at once
  currentWorker_->Stop();
}

void TForm1::HandleConversionEnd(const ConversionEnd& end) {
  if (stopQuestionOpen_) {
    endDuringQuestion_ = end;
    return;
  }
  // A stop answered Yes just as the converter finished ends as a stop as well: the user asked
  // for no Save-as.
  if (end.result.stopped || stopRequested_) {
    ReportConversionStopped(end.outputPath);
    return;
  }
  if (!end.result.succeeded) {
    ReportConversionFailure(end.result.failureReason);
    EndConversionNotice(ConversionOutcome::Failed, end.outputPath);
    return;
  }
  const ConversionResult& result = end.result;
  convertedFile_ = end.outputPath;

  ui->Gauge1->setValue(100);
  ui->Gauge1->repaint();
  running_ = false;
  // A shorter result than the input is then no surprise.
  SetStatusText(result.damagedPartsSkipped
                    ? QStringLiteral(" End conversion (damaged parts skipped)")
                    : QStringLiteral(" End conversion"),
                true);
  PlayCompletionSound();
  SetControlsEnabled(true);
  ui->BtnConvert->setEnabled(false);
  // Before the Save-as dialog, which makes the window the active one.
  EndConversionNotice(ConversionOutcome::Done, convertedFile_);
  SaveConvertedFile();
}

void TForm1::OnConversionFailure(TVideoConversion& sender, const std::string& message) {
  if (closed_) return;
  progress_->Release();
  // The worker frees itself after this event: nothing of it is kept.
  if (currentWorker_ == &sender) currentWorker_ = nullptr;
  ConversionEnd end;
  end.result.failureReason = message;
  HandleConversionEnd(end);
}

void TForm1::ReportConversionStopped(const std::string& outputPath) {
  running_ = false;
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();
  ui->Gauge1->hide();
  ui->StatusPanel2->resize(354, ui->StatusPanel2->height());
  // A converter that finished before the stop reached it leaves its file, and the user is told
  // where; an unfinished one left nothing.
  const bool fileLeft = platform::IsRegularFile(outputPath);
  if (fileLeft) {
    SetStatusText(
        QStringLiteral(" Conversion stopped; the converted file stays at ") + FromLocal(outputPath),
        true);
    const QString whole = ui->StatusPanel2->text();
    ui->StatusPanel2->setText(FitStatusText(whole, ui->StatusPanel2->fontMetrics(),
                                            ui->StatusPanel2->contentsRect().width()));
    ui->StatusPanel2->setToolTip(whole);
  } else {
    SetStatusText(QStringLiteral(" Conversion stopped"), true);
  }
  // The input was not converted and is still the current one: it may be converted again.
  SetControlsEnabled(true);
  ui->BtnConvert->setEnabled(platform::IsRegularFile(currentInput_));
  EndConversionNotice(ConversionOutcome::Stopped, outputPath);
}

void TForm1::EndConversionNotice(ConversionOutcome outcome, const std::string& outputPath) {
  stopRequested_ = false;
  ui->BtnConvert->setText(QStringLiteral("Convert to AVI"));
  notifier_->ClearProgress();
  if (isActiveWindow()) return;
  const std::string named =
      outputPath.empty() ? ConversionOutputPath(currentInput_, 0) : outputPath;
  notifier_->NotifyConversionEnded(outcome, FromLocal(named));
}

void TForm1::ReportConversionFailure(const std::string& reason) {
  running_ = false;
  ui->Gauge1->setValue(0);
  ui->Gauge1->hide();
  ui->StatusPanel2->resize(kStatusWidthAlone, ui->StatusPanel2->height());
  QString text = QStringLiteral(" Conversion failed");
  if (!reason.empty()) text += QStringLiteral(": ") + FromLocal(reason);
  SetStatusText(text, true);
  const QString whole = ui->StatusPanel2->text();
  ui->StatusPanel2->setText(FitStatusText(whole, ui->StatusPanel2->fontMetrics(),
                                          ui->StatusPanel2->contentsRect().width()));
  ui->StatusPanel2->setToolTip(whole);
  SetControlsEnabled(true);
  ui->BtnConvert->setEnabled(false);
}

std::string TForm1::DefaultOutputName(const std::string& input) const {
  // The worker's own choice of name, which is not the first one when that was taken.
  if (!convertedFile_.empty() && input == currentInput_) return convertedFile_;
  return ConversionOutputPath(input, 0);
}

void TForm1::SaveConvertedFile() {
  const std::string converted = DefaultOutputName(currentInput_);
  FileDialogRequest request;
  request.title = QStringLiteral("Save file");
  request.filter = QStringLiteral("AVI files|*.avi");
  request.proposedName = FromLocal(std::filesystem::path(converted).filename().string());
  request.defaultSuffix = QStringLiteral("avi");
  // Until the file is saved or the user gives up: a name that cannot be used says why and
  // the dialog comes again.
  for (;;) {
    request.folder = saveFolder_;
    const std::optional<QString> chosen = CurrentUserDialogs().SaveFile(this, request);
    if (chosen) repaint();
    if (!chosen || chosen->isEmpty()) {
      SetStatusText(
          QStringLiteral(" Not saved: the converted file stays at ") + FromLocal(converted), false);
      return;
    }
    RememberFolderOf(*chosen, saveFolder_);
    const std::error_code error = platform::MoveFileNoReplace(converted, ToLocal(*chosen));
    if (!error) break;
    const QString reason = error == std::errc::file_exists
                               ? QStringLiteral("a file of that name already exists")
                               : FromLocal(error.message());
    ShowMessageBox(QStringLiteral("The file could not be saved as %1: %2.\rPlease choose another "
                                  "name or folder.")
                       .arg(*chosen, reason),
                   MessageKind::Error, MessageButtons::Ok);
    request.proposedName = QFileInfo(*chosen).fileName();
  }
  convertedFile_.clear();
  SetStatusText(QStringLiteral(" File saved"), false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();
  ui->Gauge1->hide();
  ui->StatusPanel2->resize(kStatusWidthAlone, ui->StatusPanel2->height());
  ui->BtnOpenFLV->setEnabled(true);
}

void TForm1::SetStatusText(const QString& text, bool stamp) {
  ui->StatusPanel2->setToolTip(QString());
  if (!stamp) {
    ui->StatusPanel2->setText(text);
    return;
  }
  ui->StatusPanel2->setText(
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) + text);
}

void TForm1::SetControlsEnabled(bool enabled) {
  for (QWidget* control :
       {static_cast<QWidget*>(ui->BtnOpenFLV), static_cast<QWidget*>(ui->BtnConvert),
        static_cast<QWidget*>(ui->RadioVidSize), static_cast<QWidget*>(ui->ComboABr),
        static_cast<QWidget*>(ui->ComboResolution), static_cast<QWidget*>(ui->ComboVBr),
        static_cast<QWidget*>(ui->ComboFPS), static_cast<QWidget*>(ui->ComboAudMode)})
    control->setEnabled(enabled);
}

int TForm1::RadioVidSizeIndex() const { return radioVidSizeEntries_.checkedId(); }

std::array<TForm1::SettingsBox, 5> TForm1::SettingsBoxes() const {
  using options::Field;
  return {{{ui->ComboResolution, Field::Resolution},
           {ui->ComboAudMode, Field::Channels},
           {ui->ComboABr, Field::AudioBitRate},
           {ui->ComboVBr, Field::VideoBitRate},
           {ui->ComboFPS, Field::FrameRate}}};
}

void TForm1::RadioVidSizeClick() {
  ui->RadioVidSize->setFocusProxy(radioVidSizeEntries_.checkedButton());
  const bool custom = RadioVidSizeIndex() == kRadioCustom;
  const std::array boxes = SettingsBoxes();
  for (const auto& [box, field] : boxes)
    box->setCurrentIndex(custom ? options::CustomPreset(field) : 0);
  for (const auto& [box, field] : boxes) box->setEnabled(custom);
  ui->CheckBoxSound->setFocus();
}

void TForm1::SetConvParams() {
  using options::Field;
  convParams_.outputFormat = 0;
  convParams_.sampleRate = 0;
  convParams_.resolution = OptionCode(ui->ComboResolution, Field::Resolution);
  convParams_.frameRate = OptionCode(ui->ComboFPS, Field::FrameRate);
  convParams_.videoBitRate = OptionCode(ui->ComboVBr, Field::VideoBitRate);
  convParams_.audioBitRate = OptionCode(ui->ComboABr, Field::AudioBitRate);
  convParams_.channels = OptionCode(ui->ComboAudMode, Field::Channels);
}

std::string TForm1::ConverterPath() const {
  return appDir_ + std::string(config::kConverterFileName);
}

std::string TForm1::SoundFilePath() const { return appDir_ + std::string(config::kSoundFileName); }

void TForm1::WriteSoundFile() const {
  // Only ever a new regular file: whatever has the name already (the user's own sound, a
  // link, a pipe) is left alone, and nothing is opened through a link. A sound that cannot be
  // written simply does not play.
  QFile chime(QStringLiteral(":/sound.wav"));
  if (!chime.open(QIODevice::ReadOnly)) return;
  const QByteArray sound = chime.readAll();
  const std::string path = SoundFilePath();
  std::error_code error;
  platform::UniqueFd target = platform::CreateNewFile(path, 0644, error);
  if (error) return;
  // A cut-off sound is worse than none; the file is the one just made here.
  platform::ScopeGuard removeCutOff([&path] { unlink(path.c_str()); });
  error = platform::WriteAll(
      target.Get(), std::string_view(sound.constData(), static_cast<std::size_t>(sound.size())));
  if (!error) error = target.Close();
  if (!error) removeCutOff.Dismiss();
}

void TForm1::CheckBoxSoundClick() { WriteSoundFile(); }

void TForm1::PlayCompletionSound() {
  if (!ui->CheckBoxSound->isChecked()) return;
  // Something else than a plain file of that name (a link, a pipe that would never end) is
  // not the program's sound.
  const std::string path = SoundFilePath();
  if (!platform::IsPlainFile(path)) return;
  // Playback errors (no audio device, a damaged file) are only reported through the
  // effect's status, which nothing waits for.
  if (!MediaPlayer1) MediaPlayer1 = new QSoundEffect(this);
  MediaPlayer1->stop();
  MediaPlayer1->setSource(QUrl::fromLocalFile(FromLocal(path)));
  MediaPlayer1->play();
}

void TForm1::TimerUpdateTimer() {
  TimerUpdate->stop();
  if (!welcomeDisabled_) formW_->exec();
  if (!updateCheck_->CheckForUpdate()) return;
  form8_->SetLatestVersion(updateCheck_->LatestVersion());
  form8_->exec();
}

void TForm1::TimerTimeoutTimer() {
  ShowMessageBox(QStringLiteral(" Connection Error !!! Please check your internet connection or "
                                "firewall settings."),
                 MessageKind::Error, MessageButtons::Ok);
  updateCheck_->Disconnect();
}
