#include "app/Unit1.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/Config.h"
#include "app/EdgeSnap.h"
#include "app/SafeMove.h"
#include "app/SharedState.h"
#include "app/Skin.h"
#include "app/StatusFit.h"
#include "app/UserDialogs.h"
#include "engine/ProgressTracker.h"
#include "engine/VideoConversion.h"
#include "system/ProcessTerminator.h"
#include "system/ShellFolders.h"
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
// Enough of the converter's output to hold its last complete line.
constexpr std::size_t kOutputTailBytes = 4096;

QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text); }
std::string ToLocal(const QString& text) { return QFile::encodeName(text).toStdString(); }

bool IsExistingFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The option code of a combo box: its item index when it names an option, else 0.
std::uint8_t OptionCode(const QComboBox* box, int lastIndex) {
  const int index = box->currentIndex();
  return static_cast<std::uint8_t>(index >= 1 && index <= lastIndex ? index : 0);
}

}  // namespace

TForm1::TForm1(std::string appDir, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), appDir_(std::move(appDir)) {
  InitResources();
  ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(367, 263);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());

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
  Shared().AppDir = appDir_;
  SetMessageBoxOwner(this);
  if (!IsExistingFile(ConverterPath())) {
    ShowMessageBox(
        QStringLiteral("Installation incomplete or missing some files.\rPlease reinstall the "
                       "application."),
        MessageKind::Error, MessageButtons::Ok);
    return;
  }
  CreatePatternMatcher();
  LoadWelcomeFlag();
  Shared().firstShow = true;
  Shared().running = false;
  Shared().ready = true;
  created_ = true;

  try {
    const std::string systemDrive = ShellFolderPath(20);
    dialogFolder_ = FromLocal(systemDrive.empty() ? std::string("/") : systemDrive);
  } catch (const std::exception&) {
    // The dialogs then open in their own default folder.
  }
}

void TForm1::FormShow() {
  const QString title = QString::fromLatin1(config::kTitle.data(), config::kTitle.size());
  // The caption is also what the task bar shows. The application gets no display name of its
  // own: the platform would append it to every window's caption.
  setWindowTitle(title);
  if (!Shared().firstShow) return;
  Shared().firstShow = false;
  repaint();
  ui->BtnOpenFLV->setEnabled(true);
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
  if (!Shared().running) return true;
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
  if (Shared().linkHighlighted) return;
  ui->ImIEH->setPixmap(ui->ImIEHHigh->pixmap());
  Shared().linkHighlighted = true;
}

void TForm1::Image2MouseMove() {
  if (!Shared().linkHighlighted) return;
  ui->ImIEH->clear();
  Shared().linkHighlighted = false;
}

void TForm1::BtnOpenFLVClick() {
  SetStatusText(QStringLiteral(" Ready"), false);
  ui->BtnConvert->setEnabled(false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();

  Shared().currentInput.clear();
  FileDialogRequest request;
  request.title = QStringLiteral("Open FLV file");
  request.folder = dialogFolder_;
  request.filter = QString::fromLatin1(config::kOpenDialogFilter.data(),
                                       static_cast<qsizetype>(config::kOpenDialogFilter.size()));
  const std::optional<QString> chosen = CurrentUserDialogs().OpenFile(this, request);
  if (!chosen) return;

  repaint();
  const std::string input = ToLocal(*chosen);
  if (!IsExistingFile(input)) return;
  Shared().currentInput = input;
  ui->BtnConvert->setEnabled(true);
  FocusBlink(ui->BtnConvert);
}

void TForm1::BtnConvertClick() {
  if (Shared().ready) StartConversion(Shared().currentInput);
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
    // Nothing to show: the window stays as it was and the user may try again.
  }
}

void TForm1::OnConversionStart(TVideoConversion&) {
  if (closed_) return;
  ui->Gauge1->setValue(0);
  ui->StatusPanel2->resize(255, ui->StatusPanel2->height());
  ui->Gauge1->repaint();
  ui->Gauge1->show();
  Shared().running = true;
  SetControlsEnabled(false);
  SetStatusText(QStringLiteral(" Begin conversion"), true);
  progress::Reset();
  converterOutputTail_.clear();
}

void TForm1::OnConversionProgress(TVideoConversion&, const std::string& chunk) {
  if (closed_) return;
  converterOutputTail_ += chunk;
  if (converterOutputTail_.size() > kOutputTailBytes)
    converterOutputTail_.erase(0, converterOutputTail_.size() - kOutputTailBytes);

  const progress::ProgressView view = progress::TrackChunk(chunk);
  ui->Gauge1->setValue(view.gaugeValue);
  ui->Gauge1->repaint();
  ui->StatusPanel2->setText(FromLocal(view.statusText));
}

void TForm1::OnConversionFinish(TVideoConversion& sender) {
  if (closed_) return;
  progress::Release();
  // A converter that wrote nothing has failed, whatever its end looked like.
  const std::string output = sender.OutputPath();
  std::error_code error;
  if (!IsExistingFile(output) || std::filesystem::file_size(output, error) == 0 || error) {
    ReportConversionFailure(LastConverterLine());
    return;
  }

  ui->Gauge1->setValue(100);
  ui->Gauge1->repaint();
  Shared().running = false;
  SetStatusText(QStringLiteral(" End conversion"), true);
  PlayCompletionSound();
  SetControlsEnabled(true);
  ui->BtnConvert->setEnabled(false);
  SaveConvertedFile();
}

void TForm1::OnConversionFailure(TVideoConversion&, const std::string& message) {
  if (closed_) return;
  progress::Release();
  ReportConversionFailure(message);
}

void TForm1::ReportConversionFailure(const std::string& reason) {
  Shared().running = false;
  ui->Gauge1->setValue(0);
  ui->Gauge1->hide();
  ui->StatusPanel2->resize(354, ui->StatusPanel2->height());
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

std::string TForm1::LastConverterLine() const {
  const std::string& text = converterOutputTail_;
  std::size_t end = text.size();
  while (end > 0) {
    const std::size_t start = text.find_last_of("\r\n", end - 1);
    const std::size_t first = start == std::string::npos ? 0 : start + 1;
    std::string line = text.substr(first, end - first);
    const auto notBlank = [](unsigned char c) { return c > ' '; };
    const auto head = std::find_if(line.begin(), line.end(), notBlank);
    const auto tail = std::find_if(line.rbegin(), line.rend(), notBlank).base();
    if (head < tail) return std::string(head, tail);
    if (start == std::string::npos) break;
    end = start;
  }
  return {};
}

std::string TForm1::DefaultOutputName(const std::string& input) const {
  return ConversionOutputPath(input, 0);
}

void TForm1::SaveConvertedFile() {
  const std::string converted = DefaultOutputName(Shared().currentInput);
  FileDialogRequest request;
  request.title = QStringLiteral("Save file");
  request.folder = dialogFolder_;
  request.filter = QStringLiteral("AVI files|*.avi");
  request.proposedName = FromLocal(std::filesystem::path(converted).filename().string());
  request.defaultSuffix = QStringLiteral("avi");
  const std::optional<QString> chosen = CurrentUserDialogs().SaveFile(this, request);
  if (!chosen) return;

  repaint();
  if (chosen->isEmpty()) return;
  const std::string target = ToLocal(*chosen);
  if (const std::error_code error = MoveFileNoReplace(converted, target)) {
    const QString reason = error == std::errc::file_exists
                               ? QStringLiteral("a file of that name already exists")
                               : FromLocal(error.message());
    ShowMessageBox(QStringLiteral("The file could not be saved as %1: %2.\rThe converted file "
                                  "stays at %3.")
                       .arg(*chosen, reason, FromLocal(converted)),
                   MessageKind::Error, MessageButtons::Ok);
    return;
  }
  SetStatusText(QStringLiteral(" File saved"), false);
  ui->Gauge1->setValue(0);
  ui->Gauge1->repaint();
  ui->Gauge1->hide();
  ui->StatusPanel2->resize(354, ui->StatusPanel2->height());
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

void TForm1::RadioVidSizeClick() {
  ui->RadioVidSize->setFocusProxy(radioVidSizeEntries_.checkedButton());
  const bool custom = RadioVidSizeIndex() == kRadioCustom;
  const int presets[] = {8, 1, 4, 4, 4};
  QComboBox* const boxes[] = {ui->ComboResolution, ui->ComboAudMode, ui->ComboABr, ui->ComboVBr,
                              ui->ComboFPS};
  for (std::size_t i = 0; i < std::size(boxes); ++i)
    boxes[i]->setCurrentIndex(custom ? presets[i] : 0);
  for (QComboBox* box : boxes) box->setEnabled(custom);
  ui->CheckBoxSound->setFocus();
}

void TForm1::SetConvParams() {
  convParams_.outputFormat = 0;
  convParams_.sampleRate = 0;
  convParams_.resolution = OptionCode(ui->ComboResolution, 18);
  convParams_.frameRate = OptionCode(ui->ComboFPS, 5);
  convParams_.videoBitRate = OptionCode(ui->ComboVBr, 7);
  convParams_.audioBitRate = OptionCode(ui->ComboABr, 9);
  convParams_.channels = OptionCode(ui->ComboAudMode, 2);
}

std::string TForm1::SoundFilePath() const {
  return Shared().AppDir + std::string(config::kSoundFileName);
}

void TForm1::WriteSoundFile() const {
  // A sound that cannot be written simply does not play.
  QFile chime(QStringLiteral(":/sound.wav"));
  QFile target(FromLocal(SoundFilePath()));
  if (!chime.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return;
  target.write(chime.readAll());
}

void TForm1::CheckBoxSoundClick() {
  if (!IsExistingFile(SoundFilePath())) WriteSoundFile();
}

void TForm1::PlayCompletionSound() {
  if (!ui->CheckBoxSound->isChecked()) return;
  // Playback errors (no audio device, a missing file) are only reported through the effect's
  // status, which nothing waits for.
  if (!MediaPlayer1) MediaPlayer1 = new QSoundEffect(this);
  MediaPlayer1->stop();
  MediaPlayer1->setSource(QUrl::fromLocalFile(FromLocal(SoundFilePath())));
  MediaPlayer1->play();
}

void TForm1::TimerUpdateTimer() {
  TimerUpdate->stop();
  if (!Shared().welcomeDisabled) formW_->exec();
  if (updateCheck_->CheckForUpdate()) form8_->exec();
}

void TForm1::TimerTimeoutTimer() {
  ShowMessageBox(QStringLiteral(" Connection Error !!! Please check your internet connection or "
                                "firewall settings."),
                 MessageKind::Error, MessageButtons::Ok);
  updateCheck_->Disconnect();
}
