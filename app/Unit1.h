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

#include "engine/ConversionSession.h"
#include "engine/ConverterContract.h"
#include "engine/OptionCatalogue.h"
#include "platform/ExecutablePath.h"

namespace Ui {
class TForm1;
}
class DesktopNotifier;
class QComboBox;
class QMimeData;
class CompletionSound;
class TForm8;
class TFormW;
class UpdateCheck;

// The main window: open a video, pick the conversion settings, convert it with the gauge and
// the status line following the converter (and the time left), and save the AVI where the user
// wants it. The conversion itself is a ConversionSession; the window shows its states and
// signals and asks the user its questions. While a conversion runs, Convert reads "Stop"
// (Escape does the same); the desktop is told of the progress, and of the end when the window
// is not the active one.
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
  // The conversion this window shows; only for a window that was Created().
  const ConversionSession& Session() const { return *session_; }
  // The file opened last (local 8-bit); empty when none.
  const std::string& CurrentInput() const { return session_->Input(); }
  // A conversion runs.
  bool Converting() const { return session_ && session_->IsConverting(); }
  // The first show's blink has run.
  bool FirstShowDone() const { return created_ && !firstShow_; }
  // The web-link image shows its highlighted picture.
  bool LinkHighlighted() const { return linkHighlighted_; }

  // The clock the time left is measured with; the steady clock unless replaced.
  using Clock = ConversionSession::Clock;
  void SetClock(std::function<Clock::time_point()> clock) { session_->SetClock(std::move(clock)); }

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

  void SetConvParams();

  // Shows `text` in the status panel, after a "YYYY-MM-DD hh:mm:ss " stamp when asked, fitted to
  // the panel with its whole in the tooltip.
  void SetStatusText(const QString& text, bool stamp);
  void SetControlsEnabled(bool enabled);
  // The Save-as dialog for the file `converted`, until the file is saved or the user gives up.
  // A note that the input ended early stays on the status line once saved.
  void SaveConvertedFile(const std::string& converted, const ConversionNotes& notes = {});

  // Makes `path` the current input as Open does with a chosen file, for a file named on the
  // command line or dropped on the window. A file that is missing or cannot be read is told in
  // a message box and leaves the window as it was. Returns whether it became the input.
  bool OpenGivenFile(const QString& path);
  // Several files at once (a drop, the command line): one is opened as OpenGivenFile does;
  // several become the inputs of a batch, those that cannot be opened told in one message box.
  // Returns whether any became an input.
  bool OpenGivenFiles(const QStringList& paths);
  // Files a later start of the program handed over: opened while nothing converts, added to the
  // end of the running conversion's batch while one does.
  void TakeHandedFiles(const QStringList& paths);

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
  // The session's state as enabled controls and the Convert button's text.
  void ShowSessionState(ConversionSession::State state);
  void ShowConversionBegun();
  void ShowProgress(int gaugeValue, const QString& status, const QString& timeLeft);
  // While a conversion runs, Convert asks whether to stop it.
  void AskToStopConversion();
  // The status line for several inputs: " 3 videos: first.flv, second.mp4, …".
  void ShowInputs();
  // Asks for the folder of a batch and starts it; a cancel changes nothing.
  void StartBatch();
  // The summary of a batch: status line, sound, desktop and message box.
  void ReportBatchEnd(const BatchSummary& summary);
  // The status line and gauge at a conversion's end.
  void ReportConversionEnd(ConversionOutcome outcome, const std::string& path,
                           const std::string& reason, const ConversionNotes& notes);
  // The launcher entry's progress goes, and the user is told of an end they did not cause when
  // the window is in the background.
  void NotifyConversionEnd(ConversionOutcome outcome, const std::string& path,
                           const std::string& reason, const ConversionNotes& notes);
  // The status bar as it is between conversions: no gauge, the status panel across it.
  void ShowIdleStatusBar();
  // Ends the conversions of the program when the window closes.
  void EndConversions();
  // The converter beside the program.
  std::string ConverterPath() const;
  void PlayCompletionSound();
  void SnapToEdgesAfterMove();
  // The local files `data` carries, when the window takes a drop now: while Open could be
  // clicked and nothing converts. Empty when any is not a local file (a web address) or for
  // text.
  QStringList DroppableFiles(const QMimeData* data) const;

  std::unique_ptr<Ui::TForm1> ui;
  QButtonGroup radioVidSizeEntries_;
  std::string appDir_;
  // Where each file dialog opens: the user's home at first, then the folder last used.
  QString openFolder_;
  QString saveFolder_;
  ConversionParams convParams_;
  ConversionSession* session_ = nullptr;  // made once the converter is found
  ConversionSession::State shownState_ = ConversionSession::State::Idle;
  DesktopNotifier* notifier_ = nullptr;
  CompletionSound* sound_ = nullptr;

  QTimer* TimerUpdate = nullptr;
  std::unique_ptr<UpdateCheck> updateCheck_;
  TForm8* form8_ = nullptr;
  TFormW* formW_ = nullptr;
  QTimer moveSettled_;

  // Files handed over while the Save-as dialog was open; opened once it has closed.
  QStringList handedWhileSaving_;
  bool conversionShown_ = false;  // the controls show a conversion under way
  bool firstShow_ = false;        // the window has not been shown yet
  bool welcomeDisabled_ = false;
  bool linkHighlighted_ = false;
  bool created_ = false;
  bool closed_ = false;
  bool awaitingExposure_ = false;  // shown, FormShow waits for the window system's expose
};
