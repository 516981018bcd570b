#pragma once

#include <QButtonGroup>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "engine/ConverterContract.h"
#include "platform/ExecutablePath.h"

namespace Ui {
class TForm1;
}
class QSoundEffect;
class TForm8;
class TFormW;
class TVideoConversion;
class UpdateCheck;

// The main window: open a video, pick the conversion settings, convert it with the gauge and
// the status line following the converter, and save the AVI where the user wants it.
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

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Draws the user's eye: focus alternates between `button` and the radio group, with four
  // 200 ms pauses that hold the window.
  void FocusBlink(QWidget* button);
  // Queues FormShow behind the events already waiting, the window's first paint among them.
  void RunFormShowAfterPaint();
  int RadioVidSizeIndex() const;
  void ReportConversionFailure(const std::string& reason);
  std::string LastConverterLine() const;
  std::string SoundFilePath() const;
  void WriteSoundFile() const;
  void PlayCompletionSound();
  void SnapToEdgesAfterMove();

  std::unique_ptr<Ui::TForm1> ui;
  QButtonGroup radioVidSizeEntries_;
  std::string appDir_;
  QString dialogFolder_;
  ConversionParams convParams_;
  TVideoConversion* currentWorker_ = nullptr;  // ends with the workers, never deleted here
  std::string converterOutputTail_;            // the converter's latest output, for errors

  QTimer* TimerUpdate = nullptr;
  std::unique_ptr<UpdateCheck> updateCheck_;
  TForm8* form8_ = nullptr;
  TFormW* formW_ = nullptr;
  QSoundEffect* MediaPlayer1 = nullptr;  // made on first use: it wakes the audio system
  QTimer moveSettled_;

  bool created_ = false;
  bool closed_ = false;
  bool awaitingExposure_ = false;  // shown, FormShow waits for the window system's expose
};
