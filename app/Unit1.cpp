#include "app/Unit1.h"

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
#include <QThread>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/CompletionSound.h"
#include "app/DesktopNotifier.h"
#include "app/EdgeSnap.h"
#include "app/SaveConverted.h"
#include "app/Skin.h"
#include "app/StatusFit.h"
#include "app/StatusText.h"
#include "app/UserDialogs.h"
#include "core/Config.h"
#include "engine/OptionCatalogue.h"
#include "engine/ProgressTracker.h"
#include "engine/VideoConversion.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/ScopeGuard.h"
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
      box->addItem(
          QCoreApplication::translate("OptionCatalogue", std::string(choice.label).c_str()));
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
    if (session_ && session_->state() == ConversionSession::State::Running) BtnConvertClick();
  });
  notifier_ = new DesktopNotifier(this);
  sound_ = new CompletionSound(appDir_ + std::string(config::kSoundFileName), this);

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
  if (created_ && !closed_) ReleasePatternMatcher();
}

void TForm1::FormCreate() {
  SetMessageBoxOwner(this);
  if (!platform::IsRegularFile(ConverterPath())) {
    ShowMessageBox(tr("Installation incomplete or missing some files.\rPlease reinstall the "
                      "application."),
                   MessageKind::Error, MessageButtons::Ok);
    return;
  }
  CreatePatternMatcher();
  session_ = new ConversionSession(ConverterPath(), *ProcessPatternMatcher(), this);
  connect(session_, &ConversionSession::stateChanged, this, &TForm1::ShowSessionState);
  connect(session_, &ConversionSession::progress, this, &TForm1::ShowProgress);
  // In this order: the status line, the sound, the desktop (before the Save-as dialog makes the
  // window the active one), then the Save-as dialog.
  connect(session_, &ConversionSession::ended, this, &TForm1::ReportConversionEnd);
  connect(session_, &ConversionSession::ended, this, [this](ConversionOutcome outcome) {
    if (outcome == ConversionOutcome::Done) PlayCompletionSound();
  });
  connect(session_, &ConversionSession::ended, this, &TForm1::NotifyConversionEnd);
  connect(session_, &ConversionSession::batchEnded, this, &TForm1::ReportBatchEnd);
  connect(session_, &ConversionSession::ended, this,
          [this](ConversionOutcome outcome, const std::string& path, const std::string&,
                 const ConversionNotes& notes) {
            if (outcome == ConversionOutcome::Done) SaveConvertedFile(path, notes);
          });
  welcomeDisabled_ = LoadWelcomeFlag();
  firstShow_ = true;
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
  if (!session_->IsConverting()) ui->BtnOpenFLV->setEnabled(true);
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
  if (!session_ || !session_->IsConverting()) return true;
  return ShowMessageBox(tr("Conversion still runs. Are you sure you want to close "
                           "the application?"),
                        MessageKind::Warning, MessageButtons::YesNo) == MessageResult::Yes;
}

void TForm1::FormClose() {
  closed_ = true;
  if (TimerUpdate) TimerUpdate->stop();
  moveSettled_.stop();
  EndConversions();
  notifier_->ClearProgress();
  if (created_) ReleasePatternMatcher();
}

void TForm1::EndConversions() {
  // Only the converters this program started, by process id: a converter of the same name run
  // by hand or by another program is not ours to end. With them gone every worker can finish;
  // no event comes after this.
  platform::KillStartedChildren();
  if (session_) session_->EndWorkers();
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
  SetStatusText(tr(" Ready"), false);
  ui->BtnConvert->setEnabled(false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();

  session_->setInput(std::string());
  FileDialogRequest request;
  request.title = tr("Open FLV file");
  request.folder = openFolder_;
  request.filter = QString::fromLatin1(config::kOpenDialogFilter.data(),
                                       static_cast<qsizetype>(config::kOpenDialogFilter.size()));
  const std::optional<QStringList> chosen = CurrentUserDialogs().OpenFiles(this, request);
  if (!chosen || chosen->isEmpty()) return;

  repaint();
  RememberFolderOf(chosen->front(), openFolder_);
  std::vector<std::string> paths;
  for (const QString& path : *chosen) paths.push_back(ToLocal(path));
  if (!session_->setInputs(paths)) return;
  ShowInputs();
  FocusBlink(ui->BtnConvert);
}

void TForm1::ShowInputs() {
  const std::vector<std::string>& inputs = session_->Inputs();
  if (inputs.size() < 2) return;
  QStringList names;
  for (std::size_t i = 0; i < std::min<std::size_t>(inputs.size(), 2); ++i)
    names << QFileInfo(FromLocal(inputs[i])).fileName();
  if (inputs.size() > 2) names << QStringLiteral("\u2026");
  SetStatusText(tr(" %1 videos: %2").arg(inputs.size()).arg(names.join(QStringLiteral(", "))),
                false);
}

bool TForm1::OpenGivenFiles(const QStringList& paths) {
  if (paths.size() == 1) return OpenGivenFile(paths.front());
  if (paths.isEmpty() || session_->IsConverting()) return false;
  QStringList problems;
  std::vector<std::string> usable;
  for (const QString& path : paths) {
    const QFileInfo file(path);
    if (!file.isFile())
      problems << tr("%1 — it is not a file").arg(path);
    else if (QFile reading(file.absoluteFilePath()); !reading.open(QIODevice::ReadOnly))
      problems << tr("%1 — it cannot be read (%2)").arg(path, reading.errorString());
    else
      usable.push_back(ToLocal(file.absoluteFilePath()));
  }
  if (!problems.isEmpty())
    ShowMessageBox(tr("These videos cannot be opened:\r%1").arg(problems.join(u'\r')),
                   MessageKind::Error, MessageButtons::Ok);
  if (usable.empty()) return false;
  SetStatusText(QStringLiteral(" Ready"), false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();
  repaint();
  if (!session_->setInputs(usable)) return false;
  ShowInputs();
  FocusBlink(ui->BtnConvert);
  return true;
}

void TForm1::TakeHandedFiles(const QStringList& paths) {
  if (paths.isEmpty()) return;
  if (session_->state() == ConversionSession::State::AwaitingSave) {
    handedWhileSaving_ += paths;
    return;
  }
  if (!session_->IsConverting()) {
    OpenGivenFiles(paths);
    return;
  }
  std::vector<std::string> added;
  for (const QString& path : paths) added.push_back(ToLocal(QFileInfo(path).absoluteFilePath()));
  session_->addToBatch(added);
}

bool TForm1::OpenGivenFile(const QString& path) {
  // Open is not offered while a conversion runs or its file awaits saving.
  if (session_->IsConverting()) return false;
  const QFileInfo file(path);
  QString problem;
  if (!file.exists()) {
    problem = tr("there is no such file");
  } else if (!file.isFile()) {
    // Checked before opening: reading a pipe or a device could block the window.
    problem = tr("it is not a file");
  } else if (QFile reading(file.absoluteFilePath()); !reading.open(QIODevice::ReadOnly)) {
    problem = tr("it cannot be read (%1)").arg(reading.errorString());
  }
  if (!problem.isEmpty()) {
    ShowMessageBox(tr("The video %1 cannot be opened:\r%2.").arg(path, problem), MessageKind::Error,
                   MessageButtons::Ok);
    return false;
  }

  // The steps of Open with a file chosen there.
  SetStatusText(tr(" Ready"), false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();
  repaint();
  if (!session_->setInput(ToLocal(file.absoluteFilePath()))) return false;
  FocusBlink(ui->BtnConvert);
  return true;
}

QStringList TForm1::DroppableFiles(const QMimeData* data) const {
  if (session_->IsConverting() || !ui->BtnOpenFLV->isEnabled() || !data || !data->hasUrls())
    return {};
  QStringList files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    files << url.toLocalFile();
  }
  return files;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppableFiles(event->mimeData()).isEmpty()) AcceptAsCopy(*event);
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppableFiles(event->mimeData()).isEmpty()) AcceptAsCopy(*event);
}

void TForm1::dropEvent(QDropEvent* event) {
  const QStringList files = DroppableFiles(event->mimeData());
  if (files.isEmpty() || !AcceptAsCopy(*event)) return;
  // Opened after the drop has returned, so that the application the files came from is not
  // held by the focus blink or a message box.
  QMetaObject::invokeMethod(
      this, [this, files] { OpenGivenFiles(files); }, Qt::QueuedConnection);
}

void TForm1::BtnConvertClick() {
  if (session_->IsConverting()) {
    AskToStopConversion();
    return;
  }
  if (!created_ || !ui->BtnConvert->isEnabled()) return;
  SetConvParams();
  if (session_->Inputs().size() > 1) {
    StartBatch();
    return;
  }
  session_->start(convParams_);
}

void TForm1::StartBatch() {
  FileDialogRequest request;
  request.title = tr("Save the converted videos in");
  request.folder = saveFolder_;
  const std::optional<QString> folder = CurrentUserDialogs().ChooseFolder(this, request);
  if (!folder || folder->isEmpty()) return;
  RememberFolderOf(*folder, saveFolder_);
  session_->startBatch(convParams_, ToLocal(QFileInfo(*folder).absoluteFilePath()));
}

void TForm1::ReportBatchEnd(const BatchSummary& summary) {
  notifier_->ClearProgress();
  ShowIdleStatusBar();
  const int total = static_cast<int>(summary.items.size());
  const int converted = summary.Converted();
  const QString head = tr("%1 of %2 videos converted into %3.")
                           .arg(converted)
                           .arg(total)
                           .arg(FromLocal(summary.folder));
  // What went wrong, and what came out shorter than the input said, each naming its video; a
  // long list is cut short.
  constexpr int kLinesShown = 5;
  QStringList failures;
  QStringList notes;
  for (const BatchItem& item : summary.items) {
    const QString name = QFileInfo(FromLocal(item.input)).fileName();
    if (item.outcome == ConversionOutcome::Failed)
      failures << tr("%1 — %2").arg(name, FromLocal(item.reason));
    if (item.outcome == ConversionOutcome::Done && !item.notes.statedLength.empty())
      notes << tr("%1: only %2 of %3")
                   .arg(name, FromLocal(item.notes.convertedLength),
                        FromLocal(item.notes.statedLength));
  }
  const auto shortened = [&](QStringList lines) {
    if (lines.size() > kLinesShown) {
      const qsizetype more = lines.size() - kLinesShown;
      lines = lines.mid(0, kLinesShown);
      lines << tr("… and %1 more").arg(more);
    }
    return lines.join(u'\r') + u'.';
  };
  QString text = head;
  if (!failures.isEmpty()) text += u'\r' + tr("Not converted: ") + shortened(failures);
  if (!notes.isEmpty()) text += u'\r' + tr("The input ends early: ") + shortened(notes);
  SetStatusText(u' ' + head, true);
  ui->StatusPanel2->setToolTip(PlainToolTip(QString(text).replace(u'\r', u'\n')));
  if (converted > 0) PlayCompletionSound();
  // A stop is the user's own answer here; other ends are told when the user is elsewhere.
  if (!summary.stopped && !isActiveWindow()) notifier_->NotifyBatchEnded(converted == total, text);
  ShowMessageBox(text, converted == total ? MessageKind::Information : MessageKind::Warning,
                 MessageButtons::Ok);
}

void TForm1::ShowSessionState(ConversionSession::State state) {
  using State = ConversionSession::State;
  const State previous = std::exchange(shownState_, state);
  switch (state) {
    case State::Starting:
      // The click itself locks Open and Convert, so a second click, however quick, finds
      // Convert off and cannot start a second conversion.
      ui->BtnConvert->setEnabled(false);
      ui->BtnOpenFLV->setEnabled(false);
      return;
    case State::Running:
      if (previous == State::Starting) ShowConversionBegun();
      return;
    case State::StopAsked:
      return;
    case State::Stopping:
      ui->BtnConvert->setEnabled(false);  // the converter's end follows at once
      return;
    case State::Idle:
    case State::Ready:
    case State::AwaitingSave:
      if (std::exchange(conversionShown_, false)) {
        // A batch may also end from Starting, when its last videos could not start.
        SetControlsEnabled(true);
        ui->BtnConvert->setText(tr("Convert to AVI"));
      } else if (previous == State::Starting) {
        // The worker could not start: the window is as it was before the click.
        ui->BtnOpenFLV->setEnabled(true);
      }
      // After a failure or a stop the input may be converted again while it is there.
      ui->BtnConvert->setEnabled(state == State::Ready);
      return;
  }
}

void TForm1::ShowConversionBegun() {
  conversionShown_ = true;
  ui->Gauge1->setValue(0);
  ui->StatusPanel2->resize(kStatusWidthBesideGauge, ui->StatusPanel2->height());
  ui->Gauge1->repaint();
  ui->Gauge1->show();
  SetControlsEnabled(false);
  // The one control left to the user while the conversion runs.
  ui->BtnConvert->setText(tr("Stop"));
  ui->BtnConvert->setEnabled(true);
  SetStatusText(tr(" Begin conversion"), true);
  notifier_->PublishProgress(0);
}

void TForm1::ShowProgress(int gaugeValue, const QString& status, const QString& timeLeft) {
  ui->Gauge1->setValue(gaugeValue);
  ui->Gauge1->repaint();
  ShowProgressStatus(*ui->StatusPanel2, status, timeLeft);
  notifier_->PublishProgress(gaugeValue / 100.0);
}

void TForm1::AskToStopConversion() {
  if (!session_->requestStop()) return;
  // The session goes on inside the question's own event loop: progress is shown, and an end is
  // held until the answer, so that no Save-as opens on top of the question.
  const bool stop = ShowMessageBox(tr("Stop the conversion?"), MessageKind::Warning,
                                   MessageButtons::YesNo) == MessageResult::Yes;
  if (closed_) return;
  session_->answerStop(stop);
}

void TForm1::ShowIdleStatusBar() {
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();
  ui->Gauge1->hide();
  ui->StatusPanel2->resize(kStatusWidthAlone, ui->StatusPanel2->height());
}

void TForm1::ReportConversionEnd(ConversionOutcome outcome, const std::string& path,
                                 const std::string& reason, const ConversionNotes& notes) {
  switch (outcome) {
    case ConversionOutcome::Stopped:
      ShowIdleStatusBar();
      // A converter that finished before the stop reached it leaves its file, and the user is
      // told where.
      if (!path.empty())
        SetStatusText(tr(" Conversion stopped; the converted file stays at ") + FromLocal(path),
                      true);
      else
        SetStatusText(tr(" Conversion stopped"), true);
      return;
    case ConversionOutcome::Failed: {
      ShowIdleStatusBar();
      QString text = tr(" Conversion failed");
      if (!reason.empty()) text += QStringLiteral(": ") + FromLocal(reason);
      SetStatusText(text, true);
      return;
    }
    case ConversionOutcome::Done: {
      ui->Gauge1->setValue(100);
      ui->Gauge1->repaint();
      // A shorter result than the input is then no surprise.
      QString text = tr(" End conversion");
      if (notes.damagedPartsSkipped) text += tr(" (damaged parts skipped)");
      if (!notes.statedLength.empty())
        text += tr(" (only %1 of %2: the input ends early)")
                    .arg(FromLocal(notes.convertedLength), FromLocal(notes.statedLength));
      if (!notes.playerLimitsNote.empty()) text += tr(" (too large for DVD players: see Custom)");
      SetStatusText(text, true);
      // The converter's own line says what exceeds the players' limits.
      if (!notes.playerLimitsNote.empty())
        ui->StatusPanel2->setToolTip(
            PlainToolTip(ui->StatusPanel2->toolTip() + u'\n' + FromLocal(notes.playerLimitsNote)));
      return;
    }
  }
}

void TForm1::NotifyConversionEnd(ConversionOutcome outcome, const std::string& path,
                                 const std::string&, const ConversionNotes& notes) {
  notifier_->ClearProgress();
  // A stop is the user's own answer in this window: they are looking at it. Other ends are told
  // when the user is elsewhere.
  if (outcome == ConversionOutcome::Stopped || isActiveWindow()) return;
  const std::string named = path.empty() ? ConversionOutputPath(session_->Input(), 0) : path;
  const QString note = notes.statedLength.empty() ? QString()
                                                  : tr("only %1 of %2: the input ends early")
                                                        .arg(FromLocal(notes.convertedLength),
                                                             FromLocal(notes.statedLength));
  notifier_->NotifyConversionEnded(outcome, FromLocal(named), note);
}

void TForm1::SaveConvertedFile(const std::string& converted, const ConversionNotes& notes) {
  // Files handed over meanwhile are opened once the file is dealt with, after this returns.
  const platform::ScopeGuard openHanded([this] {
    if (handedWhileSaving_.isEmpty()) return;
    QMetaObject::invokeMethod(
        this, [this, files = std::exchange(handedWhileSaving_, {})] { TakeHandedFiles(files); },
        Qt::QueuedConnection);
  });
  if (!SaveConvertedAs(*this, *session_, converted, saveFolder_)) {
    SetStatusText(tr(" Not saved: the converted file stays at ") + FromLocal(converted), false);
    return;
  }
  SetStatusText(notes.statedLength.empty()
                    ? tr(" File saved")
                    : tr(" File saved (only %1 of %2)")
                          .arg(FromLocal(notes.convertedLength), FromLocal(notes.statedLength)),
                false);
  ShowIdleStatusBar();
  ui->BtnOpenFLV->setEnabled(true);
}

void TForm1::SetStatusText(const QString& text, bool stamp) {
  ShowStatusText(
      *ui->StatusPanel2,
      stamp ? QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) + text
            : text);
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

void TForm1::CheckBoxSoundClick() { sound_->Write(); }

void TForm1::PlayCompletionSound() {
  if (ui->CheckBoxSound->isChecked()) sound_->Play();
}

void TForm1::TimerUpdateTimer() {
  TimerUpdate->stop();
  if (!welcomeDisabled_) formW_->exec();
  if (!updateCheck_->CheckForUpdate()) return;
  form8_->SetLatestVersion(updateCheck_->LatestVersion());
  form8_->exec();
}

void TForm1::TimerTimeoutTimer() {
  ShowMessageBox(tr(" Connection Error !!! Please check your internet connection or "
                    "firewall settings."),
                 MessageKind::Error, MessageButtons::Ok);
  updateCheck_->Disconnect();
}
