#pragma once

#include <QButtonGroup>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ConverterContract.h"
#include "engine/OptionCatalogue.h"
#include "engine/ProgressTracker.h"
#include "engine/TimeLeft.h"
#include "engine/VideoConversion.h"
#include "platform/ExecutablePath.h"

namespace Ui {
class TForm1;
}
class DesktopNotifier;
class QComboBox;
enum class ConversionOutcome;
class QMimeData;
class QSoundEffect;
class TForm8;
class TFormW;
class UpdateCheck;

// The main window: open a video, pick the conversion settings, convert it with the gauge and
// the status line following the converter (and the time left), and save the AVI where the user
// wants it. While a conversion runs, Convert reads "Stop" (Escape does the same); the desktop
// is told of the progress, and of the end when the window is not the active one.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // `appDir` is the folder that holds the converter and receives the sound file, with a
  // trailing '/': the program's own folder unless a caller knows better.
  explicit TForm1(std::string appDir = platform::ExecutableDir(), QWidget* parent = nullptr);
  ~TForm1() override;

  // False when the window could not be set up (the converter is missing); the program then
  // ends without showing it.
  bool Created() const { return created_; }
  // The option codes SetConvParams filled last.
  const ConversionParams& ConvParams() const { return convParams_; }
  // The file opened last (local 8-bit); empty when none.
  const std::string& CurrentInput() const { return currentInput_; }
  // A conversion runs.
  bool Converting() const { return running_; }
  // The first show's blink has run.
  bool FirstShowDone() const { return created_ && !firstShow_; }
  // The web-link image shows its highlighted picture.
  bool LinkHighlighted() const { return linkHighlighted_; }

  // The clock the time left is measured with; the steady clock unless replaced.
  using Clock = progress::RemainingTimeEstimate::Clock;
  void SetClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }

  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void FormClose();

  void BtnOpenFLVClick();
  void BtnConvertClick();
  void CheckBoxSoundClick();
  void ImIEHClick();
  void ImIEHMouseMove();
  void Image2MouseMove();
  void RadioVidSizeClick();
  void TimerUpdateTimer();
  void TimerTimeoutTimer();

  void StartConversion(const std::string& input);
  void SetConvParams();
  void OnConversionStart(TVideoConversion& sender);
  void OnConversionProgress(TVideoConversion& sender, const std::string& chunk);
  void OnConversionFinish(TVideoConversion& sender);
  void OnConversionFailure(TVideoConversion& sender, const std::string& message);

  // Shows `text` in the status panel, after a "YYYY-MM-DD hh:mm:ss " stamp when asked.
  void SetStatusText(const QString& text, bool stamp);
  void SetControlsEnabled(bool enabled);
  std::string DefaultOutputName(const std::string& input) const;
  void SaveConvertedFile();

  // Makes `path` the current input as Open does with a chosen file, for a file named on the
  // command line or dropped on the window. A file that is missing or cannot be read is told in
  // a message box and leaves the window as it was. Returns whether it became the input.
  bool OpenGivenFile(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // A combo box of the settings panel and the field of ConversionParams it fills.
  struct SettingsBox {
    QComboBox* box;
    options::Field field;
  };
  // The panel's boxes in the order the radio group selects and enables them.
  std::array<SettingsBox, 5> SettingsBoxes() const;
  // Draws the user's eye: focus alternates between `button` and the radio group, with four
  // 200 ms pauses that hold the window.
  void FocusBlink(QWidget* button);
  // Queues FormShow behind the events already waiting, the window's first paint among them.
  void RunFormShowAfterPaint();
  int RadioVidSizeIndex() const;
  // How a conversion came to its end, kept past the worker's event.
  struct ConversionEnd {
    ConversionResult result;
    std::string outputPath;  // the converted file's name; empty when none was taken
  };
  // While a conversion runs, Convert asks whether to stop it.
  void AskToStopConversion();
  void HandleConversionEnd(const ConversionEnd& end);
  void ReportConversionStopped(const std::string& outputPath);
  void ReportConversionFailure(const std::string& reason);
  // The conversion's common end: the launcher entry's progress goes, the user is told when
  // the window is in the background, and Convert reads "Convert to AVI" again.
  void EndConversionNotice(ConversionOutcome outcome, const std::string& outputPath);
  // The converter beside the program.
  std::string ConverterPath() const;
  std::string SoundFilePath() const;
  void WriteSoundFile() const;
  void PlayCompletionSound();
  void SnapToEdgesAfterMove();
  // The one local file `data` carries, when the window takes a drop now: while Open could be
  // clicked and nothing converts. Nothing for several files, a web address or text.
  std::optional<QString> DroppableFile(const QMimeData* data) const;

  std::unique_ptr<Ui::TForm1> ui;
  QButtonGroup radioVidSizeEntries_;
  std::string appDir_;
  // Where each file dialog opens: the user's home at first, then the folder last used.
  QString openFolder_;
  QString saveFolder_;
  ConversionParams convParams_;
  TVideoConversion* currentWorker_ = nullptr;  // ends with the workers, never deleted here
  std::string convertedFile_;                  // the file the last conversion made; empty when none
  bool stopQuestionOpen_ = false;              // "Stop the conversion?" is being asked
  bool stopRequested_ = false;                 // answered Yes; the worker's end is awaited
  // The end that came while the question was open, handled once it is answered.
  std::optional<ConversionEnd> endDuringQuestion_;
  std::unique_ptr<progress::ProgressTracker> progress_;  // made with the pattern matcher
  progress::RemainingTimeEstimate timeLeft_;
  std::function<Clock::time_point()> clock_ = [] { return Clock::now(); };
  DesktopNotifier* notifier_ = nullptr;

  QTimer* TimerUpdate = nullptr;
  std::unique_ptr<UpdateCheck> updateCheck_;
  TForm8* form8_ = nullptr;
  TFormW* formW_ = nullptr;
  QSoundEffect* MediaPlayer1 = nullptr;  // made on first use: it wakes the audio system
  QTimer moveSettled_;

  std::string currentInput_;
  bool running_ = false;
  bool firstShow_ = false;  // the window has not been shown yet
  bool welcomeDisabled_ = false;
  bool linkHighlighted_ = false;
  bool created_ = false;
  bool closed_ = false;
  bool awaitingExposure_ = false;  // shown, FormShow waits for the window system's expose
};
