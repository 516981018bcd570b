// The main window driven as a user would: open, settings, convert through the real converter,
// stop, save, failures and closing. Only the modal dialogs are answered by the test. The group
// runs on a private session bus (dbus-run-session), where the test stands for the desktop's
// notification service and dock.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/Skin.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "core/Config.h"
#include "platform/WorkerThread.h"
#include "tests/support/TestMedia.h"
#include "tests/support/WindowTestHome.h"

namespace {

const QString kConverterName = QStringLiteral("RIVe10141.exe");
constexpr int kConversionTimeoutMs = 180000;

// A file dialog's answer: a chosen name, or Cancel.
struct FileAnswer {
  FileAnswer(QString chosen) : name(std::move(chosen)) {}
  FileAnswer(std::nullopt_t) : cancelled(true) {}
  bool cancelled = false;
  QString name;
};

// Answers the program's dialogs from queues and records what was asked.
class ScriptedDialogs final : public UserDialogs {
 public:
  std::deque<MessageResult> messageAnswers;
  std::deque<FileAnswer> openAnswers;
  std::deque<FileAnswer> saveAnswers;
  std::function<void()> onSaveShown;  // runs when the save dialog appears
  // Runs while a message box is up, before it is answered, as the box's own event loop would.
  std::function<void()> onMessageShown;

  QStringList messages;
  std::vector<FileDialogRequest> openRequests;
  std::vector<FileDialogRequest> saveRequests;
  QStringList unexpected;

  MessageResult Message(QWidget*, const QString& text, MessageKind, MessageButtons) override {
    messages << text;
    if (onMessageShown) onMessageShown();
    if (messageAnswers.empty()) {
      unexpected << QStringLiteral("message: ") + text;
      return MessageResult::No;
    }
    const MessageResult answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest& request) override {
    openRequests.push_back(request);
    return Next(openAnswers, QStringLiteral("open dialog"));
  }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest& request) override {
    saveRequests.push_back(request);
    if (onSaveShown) onSaveShown();
    return Next(saveAnswers, QStringLiteral("save dialog"));
  }

 private:
  std::optional<QString> Next(std::deque<FileAnswer>& answers, const QString& what) {
    if (answers.empty()) {
      unexpected << what;
      return std::nullopt;
    }
    const FileAnswer answer = answers.front();
    answers.pop_front();
    if (answer.cancelled) return std::nullopt;
    return answer.name;
  }
};

QString BuildBin() { return qEnvironmentVariable("QM_BUILD_BIN"); }

// Broken beyond reading: the converter fails on it.
bool MakeNoise(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray noise(40000, '\0');
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  return file.write(noise) == noise.size();
}

// A clip with a stretch of garbage a third of the way in: the converter skips it with a
// warning and converts the rest.
bool MakeDamagedClip(const QString& path) {
  if (!MakeFlvClip(path, 4, QStringLiteral("160x120"))) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  QByteArray data = file.readAll();
  for (qsizetype i = data.size() / 3; i < data.size() / 3 + 3000; ++i)
    data[i] = static_cast<char>((i * 7919 + 13) % 251);
  return file.seek(0) && file.write(data) == data.size();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every name in a folder, hidden ones too.
QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The converters this process started that are still running (zombies do not count).
QList<int> RunningChildConverters() {
  QList<int> pids;
  const QString self = QString::number(QCoreApplication::applicationPid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    QFile stat(QString::fromStdString(entry.path().string()) + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QString line = QString::fromLatin1(stat.readAll());
    // pid (comm) state ppid ...
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < 0) continue;
    const QStringList rest = line.mid(close + 2).split(' ');
    if (line.mid(open + 1, close - open - 1) == kConverterName && rest.size() > 1 &&
        rest[0] != "Z" && rest[1] == self)
      pids << line.left(open).trimmed().toInt();
  }
  return pids;
}

// The freedesktop notification service, as far as the window uses it.
class NotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QStringList notes;  // "summary: body", in arrival order

 public slots:
  QStringList GetCapabilities() { return {QStringLiteral("body")}; }
  uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
              const QStringList&, const QVariantMap&, int) {
    notes << summary + ": " + body;
    return static_cast<uint>(notes.size());
  }
};

// The launcher entry's progress as a dock sees it: the fraction shown, or -1 when hidden.
class LauncherEntryListener : public QObject {
  Q_OBJECT

 public:
  QList<double> progress;

 public slots:
  void OnUpdate(const QDBusMessage& message) {
    if (message.arguments().size() != 2) return;
    const QVariantMap properties = qdbus_cast<QVariantMap>(message.arguments().at(1));
    progress << (properties.value(QStringLiteral("progress-visible")).toBool()
                     ? properties.value(QStringLiteral("progress")).toDouble()
                     : -1.0);
  }
};

// A clock that runs `factor` times as fast as the steady clock from the moment it is made, so
// that the time left appears without a long wait.
std::function<TForm1::Clock::time_point()> FastClock(int factor) {
  const TForm1::Clock::time_point origin = TForm1::Clock::now();
  return [origin, factor] { return origin + (TForm1::Clock::now() - origin) * factor; };
}

// A script token's text for the scripted converter: every byte outside [A-Za-z0-9.=_-] as %XX.
QString ScriptText(const QString& text) {
  QString token;
  for (const char byte : text.toLatin1()) {
    if (QChar::fromLatin1(byte).isLetterOrNumber() || QByteArray(".=_-").contains(byte))
      token += QLatin1Char(byte);
    else
      token += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
  }
  return token;
}

// A converter script that prints the duration line, then one status line every 100 ms, each a
// second of the input further, for `seconds` lines: a conversion at a steady pace whatever the
// machine's load.
QString SteadyConversionScript(const QString& duration, int seconds) {
  QString text =
      "text:" + ScriptText("  Duration: " + duration + ", start: 0.000000, bitrate: 305 kb/s\r\n");
  for (int second = 1; second <= seconds; ++second)
    text += " pause:100 text:" +
            ScriptText(QStringLiteral("frame=%1 fps= 25 q=3.0 size=%2kB time=%3.00 "
                                      "bitrate= 98.3kbits/s\r")
                           .arg(second * 25)
                           .arg(second * 12)
                           .arg(second));
  return text + " output:2048";
}

// The seconds of a status line's "— m:ss left" or "— h:mm:ss left"; nothing without one.
std::optional<int> SecondsLeftIn(const QString& status) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^Frame: .* \u2014 (?:(\\d+):)?(\\d+):(\\d\\d) left$"))
          .match(status);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 +
         match.captured(3).toInt();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void missingConverterEndsTheProgram();
  void statusLineCarriesTheStamp();
  void openDialogDecidesWhetherConvertIsOffered();
  void settingsPanelPresetsAndCodes();
  void convertsAndSavesThroughTheRealConverter();
  void corruptInputIsReportedAsFailed();
  void converterThatCannotStartIsReportedAsFailed();
  void savingNeverReplacesAnExistingFile();
  void failedSaveOffersSaveAsAgainUntilSaved();
  void saveDialogTakesTheTypedNameLiterally();
  void olderFileOfTheOutputsNameSurvivesEveryRun();
  void doubleClickStartsOneConversion();
  void damagedInputEndsWithANote();
  void resultNotesOnTheStatusLine();
  void realResultsNameTheirNotes();
  void soundFileIsOnlyEverANewPlainFile();
  void closingWhileConvertingAsksFirst();
  void stopAskedFirstAndLeavesNothing();
  void finishWhileTheStopQuestionIsOpen();
  void timeLeftFollowsTheConversion();
  void timeLeftNeedsADuration();
  void desktopToldOfTheEndOnlyInTheBackground();
  void windowSettlesOnScreenEdgesAfterAMove();
  void linkPictureHighlightsUnderTheMouse();
  void messageBoxesShowTheirWholeText();

 private:
  // A program folder holding the real converter.
  void MakeAppDir(bool runnableConverter = true);
  void CreateForm();
  // A program folder, a shown window and a generated clip opened in it; false when any step
  // failed. The clip is `clip_`.
  bool OpenGeneratedClip(const QString& name, int seconds, const QString& size,
                         bool runnableConverter = true);
  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }
  QString Status() { return Control<QLabel>("StatusPanel2")->text(); }
  // The whole status text, as the tooltip holds it: the panel shows it cut to its width.
  QString WholeStatus() { return Control<QLabel>("StatusPanel2")->toolTip(); }
  // A failed conversion's whole status text.
  QString FailureText() { return WholeStatus(); }
  // Waits until the window has reported a failed conversion, whatever the text's form.
  bool FailureReported() {
    const bool reported = QTest::qWaitFor(
        [this] { return FailureText().contains(QStringLiteral("Conversion failed")); },
        kConversionTimeoutMs);
    if (!reported) qWarning("no failure reported; the status reads: %s", qPrintable(Status()));
    return reported;
  }
  // Controls as the state table names them: Open, Convert, and the options.
  struct ControlState {
    bool open, convert, options;
  };
  ControlState Controls() {
    bool options = Control<QGroupBox>("RadioVidSize")->isEnabled();
    for (const char* combo : {"ComboABr", "ComboResolution", "ComboVBr", "ComboFPS"})
      options = options && Control<QComboBox>(combo)->isEnabled();
    return {Control<QPushButton>("BtnOpenFLV")->isEnabled(),
            Control<QPushButton>("BtnConvert")->isEnabled(), options};
  }
  void OpenFile(const QString& path) {
    dialogs_.openAnswers.push_back(path);
    QTest::mouseClick(Control<QPushButton>("BtnOpenFLV"), Qt::LeftButton);
  }
  void SelectCustom() { QTest::mouseClick(Control<QRadioButton>("RadioCustom"), Qt::LeftButton); }
  // A slow conversion of the open clip: "Custom" at 720x576.
  void SelectLargeFrames() {
    SelectCustom();
    Control<QComboBox>("ComboResolution")->setCurrentIndex(18);
  }
  // Starts converting the open clip and waits until the converter reports progress.
  bool ConversionUnderWay() {
    QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
    const bool underWay = QTest::qWaitFor(
        [this] { return Status().startsWith(QStringLiteral("Frame: ")); }, kConversionTimeoutMs);
    if (!underWay) qWarning("no progress; the status reads: %s", qPrintable(Status()));
    return underWay;
  }
  bool ActivateWindow(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
  }
  // The program folder with the scripted converter under the converter's name, running
  // `script`.
  void MakeScriptedAppDir(const QString& script);

  ScriptedDialogs dialogs_;
  std::unique_ptr<QTemporaryDir> work_;
  QString appDir_;
  QString clip_;
  std::unique_ptr<TForm1> form_;
};

void MainWindowTest::init() {
  dialogs_ = ScriptedDialogs();
  SetUserDialogs(&dialogs_);
  work_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid());
}

void MainWindowTest::cleanup() {
  if (form_) {
    dialogs_.messageAnswers.push_back(MessageResult::Yes);  // in case a conversion still runs
    form_->close();
    form_.reset();
  }
  SetUserDialogs(nullptr);
  work_.reset();
}

void MainWindowTest::MakeAppDir(bool runnableConverter) {
  appDir_ = work_->filePath(QStringLiteral("program/"));
  QVERIFY(QDir().mkpath(appDir_));
  const QString converter = BuildBin() + "/" + kConverterName;
  QVERIFY2(QFile::exists(converter), qPrintable(converter));
  if (runnableConverter) {
    QVERIFY(QFile::link(converter, appDir_ + kConverterName));
  } else {
    // Present but not executable: the conversion cannot start.
    QVERIFY(QFile::copy(converter, appDir_ + kConverterName));
    QVERIFY(QFile::setPermissions(appDir_ + kConverterName, QFile::ReadOwner | QFile::WriteOwner));
  }
}

void MainWindowTest::CreateForm() {
  form_ = std::make_unique<TForm1>(QFile::encodeName(appDir_).toStdString());
  QVERIFY(form_->Created());
}

bool MainWindowTest::OpenGeneratedClip(const QString& name, int seconds, const QString& size,
                                       bool runnableConverter) {
  MakeAppDir(runnableConverter);
  clip_ = work_->filePath(name);
  if (QTest::currentTestFailed() || !MakeFlvClip(clip_, seconds, size)) return false;
  CreateForm();
  if (QTest::currentTestFailed()) return false;
  form_->show();
  // The first show's focus blink, which also enables Open, is over before the test goes on.
  if (!QTest::qWaitFor([this] { return form_->FirstShowDone(); }, 10000)) return false;
  OpenFile(clip_);
  return Controls().convert;
}

void MainWindowTest::missingConverterEndsTheProgram() {
  appDir_ = work_->path() + "/";
  form_ = std::make_unique<TForm1>(QFile::encodeName(appDir_).toStdString());
  QVERIFY(!form_->Created());
  QCOMPARE(dialogs_.messages,
           QStringList{"Installation incomplete or missing some files.\rPlease reinstall the "
                       "application."});
  form_.reset();
}

void MainWindowTest::statusLineCarriesTheStamp() {
  MakeAppDir();
  CreateForm();
  QCOMPARE(Status(), QStringLiteral(" Ready"));

  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  form_->SetStatusText(QStringLiteral(" Begin conversion"), true);
  const QDateTime after = QDateTime::currentDateTime().addSecs(1);
  const QRegularExpressionMatch match =
      QRegularExpression(R"(^(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})  Begin conversion$)")
          .match(Status());
  QVERIFY2(match.hasMatch(), qPrintable(Status()));
  const QDateTime stamp =
      QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
  QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);

  form_->SetStatusText(QStringLiteral(" File saved"), false);
  QCOMPARE(Status(), QStringLiteral(" File saved"));
}

void MainWindowTest::openDialogDecidesWhetherConvertIsOffered() {
  MakeAppDir();
  const QString clip = work_->filePath(QStringLiteral("clip.flv"));
  QVERIFY(MakeFlvClip(clip, 1, QStringLiteral("160x120")));
  CreateForm();
  QCOMPARE(form_->windowTitle(), QStringLiteral("Quillmotion 2.2.0"));

  struct Step {
    const char* what;
    FileAnswer answer;
    bool convertEnabled;
    QString input;
  };
  const Step steps[] = {
      {"cancelled", std::nullopt, false, {}},
      {"chosen", clip, true, clip},
      {"cancelled after a choice forgets it", std::nullopt, false, {}},
      {"a name that does not exist", work_->filePath(QStringLiteral("missing.flv")), false, {}},
      {"a folder", work_->path(), false, {}},
  };
  for (const Step& step : steps) {
    form_->SetStatusText(QStringLiteral("something else"), false);
    dialogs_.openAnswers.push_back(step.answer);
    QTest::mouseClick(Control<QPushButton>("BtnOpenFLV"), Qt::LeftButton);
    const ControlState state = Controls();
    QVERIFY2(state.open && state.convert == step.convertEnabled, step.what);
    QVERIFY2(!state.options, step.what);  // "Original": the combo boxes stay off
    QCOMPARE(QString::fromStdString(form_->CurrentInput()), step.input);
    QCOMPARE(Status(), QStringLiteral(" Ready"));
  }

  const FileDialogRequest& request = dialogs_.openRequests.front();
  QCOMPARE(request.title, QStringLiteral("Open FLV file"));
  QCOMPARE(request.filter, QString::fromLatin1(config::kOpenDialogFilter.data()));
  // Home at first, then the folder of the last file chosen (a folder that is not there is
  // not remembered).
  QStringList folders;
  for (const FileDialogRequest& asked : dialogs_.openRequests) folders << asked.folder;
  QCOMPARE(folders, (QStringList{QDir::homePath(), QDir::homePath(), work_->path(), work_->path(),
                                 work_->path()}));
  dialogs_.openAnswers.push_back(work_->filePath(QStringLiteral("gone/clip.flv")));
  dialogs_.openAnswers.push_back(std::nullopt);
  for (int i = 0; i < 2; ++i) QTest::mouseClick(Control<QPushButton>("BtnOpenFLV"), Qt::LeftButton);
  QCOMPARE(dialogs_.openRequests.back().folder, work_->path());
  QVERIFY(dialogs_.unexpected.isEmpty());
}

void MainWindowTest::settingsPanelPresetsAndCodes() {
  MakeAppDir();
  CreateForm();
  auto* resolution = Control<QComboBox>("ComboResolution");
  auto* audioMode = Control<QComboBox>("ComboAudMode");
  auto* videoBitRate = Control<QComboBox>("ComboVBr");
  auto* frameRate = Control<QComboBox>("ComboFPS");
  auto* audioBitRate = Control<QComboBox>("ComboABr");
  const QList<QComboBox*> boxes{resolution, audioMode, videoBitRate, frameRate, audioBitRate};
  const auto codes = [this] {
    form_->SetConvParams();
    const ConversionParams& p = form_->ConvParams();
    return QList<int>{p.outputFormat, p.resolution, p.videoBitRate, p.frameRate,
                      p.audioBitRate, p.sampleRate, p.channels};
  };

  // At start: "Original", nothing chosen.
  QVERIFY(Control<QRadioButton>("RadioOriginal")->isChecked());
  QCOMPARE(codes(), (QList<int>{0, 0, 0, 0, 0, 0, 0}));

  SelectCustom();
  for (QComboBox* box : boxes) QVERIFY(box->isEnabled());
  QCOMPARE(resolution->currentText(), QStringLiteral("320x200"));
  QCOMPARE(audioMode->currentText(), QStringLiteral("Stereo"));
  QCOMPARE(audioBitRate->currentText(), QStringLiteral("128 kbps"));
  QCOMPARE(videoBitRate->currentText(), QStringLiteral("800 kbps"));
  QCOMPARE(frameRate->currentText(), QStringLiteral("29.97"));
  QCOMPARE(codes(), (QList<int>{0, 8, 4, 4, 4, 0, 1}));

  // Own picks; a click on the entry already selected keeps them.
  resolution->setCurrentIndex(18);
  audioMode->setCurrentIndex(2);
  audioBitRate->setCurrentIndex(9);
  videoBitRate->setCurrentIndex(7);
  frameRate->setCurrentIndex(1);
  SelectCustom();
  QCOMPARE(codes(), (QList<int>{0, 18, 7, 1, 9, 0, 2}));

  // "Original" resets and disables; "Custom" again brings the presets back, not the picks.
  QTest::mouseClick(Control<QRadioButton>("RadioOriginal"), Qt::LeftButton);
  for (QComboBox* box : boxes) {
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->currentText(), QStringLiteral("keep Original"));
  }
  QCOMPARE(codes(), (QList<int>{0, 0, 0, 0, 0, 0, 0}));
  SelectCustom();
  QCOMPARE(codes(), (QList<int>{0, 8, 4, 4, 4, 0, 1}));

  // Channels: Stereo gives code 1, Mono code 2; the last item of every list is still an option.
  audioMode->setCurrentIndex(2);
  QCOMPARE(codes()[6], 2);
  audioMode->setCurrentIndex(1);
  QCOMPARE(codes()[6], 1);
  QCOMPARE(resolution->count(), 19);
  QCOMPARE(frameRate->count(), 6);
  QCOMPARE(videoBitRate->count(), 8);
  QCOMPARE(audioBitRate->count(), 10);
  QCOMPARE(audioMode->count(), 3);
  for (QComboBox* box : boxes) box->setCurrentIndex(box->count() - 1);
  QCOMPARE(codes(), (QList<int>{0, 18, 7, 5, 9, 0, 2}));
  // A combo box without a selection gives 0.
  resolution->setCurrentIndex(-1);
  QCOMPARE(codes()[1], 0);
}

void MainWindowTest::convertsAndSavesThroughTheRealConverter() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("clip.flv"), 8, QStringLiteral("320x240")));
  SelectCustom();
  QTest::mouseClick(Control<QCheckBox>("CheckBoxSound"), Qt::LeftButton);
  QCOMPARE(QFileInfo(appDir_ + "sound.wav").size(), 5101);

  // Follow the gauge while the converter runs, and look at the window when it asks where to
  // save.
  auto* gauge = Control<QProgressBar>("Gauge1");
  QList<int> gaugeWhileRunning;
  std::optional<ControlState> converting;
  connect(gauge, &QProgressBar::valueChanged, this, [&](int value) {
    if (!form_->Converting()) return;
    gaugeWhileRunning << value;
    if (!converting) converting = Controls();
  });
  int gaugeAtSave = -1;
  QString statusAtSave;
  std::optional<ControlState> converted;
  bool convertedFileBesideInput = false;
  const QString convertedFile = work_->filePath(QStringLiteral("clip.avi"));
  dialogs_.onSaveShown = [&] {
    gaugeAtSave = gauge->value();
    statusAtSave = Status();
    converted = Controls();
    convertedFileBesideInput = QFileInfo(convertedFile).size() > 0;
  };
  const QString saved = work_->filePath(QStringLiteral("out/My clip"));  // no extension typed
  QVERIFY(QDir().mkpath(work_->filePath(QStringLiteral("out"))));
  dialogs_.saveAnswers.push_back(saved + ".avi");  // the dialog adds the default suffix

  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral(" File saved"), kConversionTimeoutMs);

  QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
  // Converting: everything off; the gauge rose while the converter ran.
  QVERIFY(converting.has_value());
  // Convert, reading "Stop", is the one control left on.
  QVERIFY2(!converting->open && converting->convert && !converting->options,
           qPrintable(QStringLiteral("open %1 convert %2 options %3")
                          .arg(converting->open)
                          .arg(converting->convert)
                          .arg(converting->options)));
  QVERIFY2(!gaugeWhileRunning.isEmpty() && gaugeWhileRunning.last() > 0,
           qPrintable(QString::number(gaugeWhileRunning.size())));
  // Converted: the gauge full, the end stamped, Open and options back, Convert off.
  QCOMPARE(gaugeAtSave, 100);
  QVERIFY2(QRegularExpression(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  End conversion$)")
               .match(statusAtSave)
               .hasMatch(),
           qPrintable(statusAtSave));
  QVERIFY(converted && converted->open && !converted->convert && converted->options);
  QVERIFY(convertedFileBesideInput);
  const FileDialogRequest& request = dialogs_.saveRequests.at(0);
  QCOMPARE(request.title, QStringLiteral("Save file"));
  QCOMPARE(request.filter, QStringLiteral("AVI files|*.avi"));
  QCOMPARE(request.proposedName, QStringLiteral("clip.avi"));
  QCOMPARE(request.defaultSuffix, QStringLiteral("avi"));
  QCOMPARE(request.folder, QDir::homePath());

  // Saved: the file moved, the gauge put away, the panel widened.
  QVERIFY(!QFile::exists(convertedFile));
  QVERIFY(!gauge->isVisible());
  QCOMPARE(Control<QLabel>("StatusPanel2")->width(), 354);
  const ControlState state = Controls();
  QVERIFY(state.open && !state.convert && state.options);
  QVERIFY(!form_->Converting());

  // The result is a valid AVI with the "Custom" frame size.
  QProcess probe;
  probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                          "format=format_name:stream=codec_type,width,height",
                                          "-of", "default=nw=1", saved + ".avi"});
  QVERIFY(probe.waitForFinished(60000));
  QCOMPARE(probe.exitCode(), 0);
  const QString facts = QString::fromUtf8(probe.readAllStandardOutput());
  QVERIFY2(facts.contains("format_name=avi") && facts.contains("width=320") &&
               facts.contains("height=200"),
           qPrintable(facts));
}

void MainWindowTest::corruptInputIsReportedAsFailed() {
  MakeAppDir();
  const QString broken = work_->filePath(QStringLiteral("broken.flv"));
  QVERIFY(MakeNoise(broken));
  CreateForm();
  OpenFile(broken);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);

  // Wait for the report itself, then check its form once: a wrong stamp fails at once.
  QVERIFY(FailureReported());
  const QRegularExpression failed(
      R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  Conversion failed: \S.*$)");
  QVERIFY2(failed.match(FailureText()).hasMatch(), qPrintable(FailureText()));
  QVERIFY(dialogs_.saveRequests.empty());
  QVERIFY(!form_->Converting());
  const ControlState state = Controls();
  // The input is still there: it may be converted again (the cause may have been passing).
  QVERIFY(state.open && state.convert && state.options);

  // Back after a conversion with "Original" still selected: the boxes are on and still say
  // "keep Original", and a box changed now counts for the next conversion.
  auto* audioMode = Control<QComboBox>("ComboAudMode");
  QVERIFY(Control<QRadioButton>("RadioOriginal")->isChecked());
  QCOMPARE(audioMode->currentText(), QStringLiteral("keep Original"));
  audioMode->setCurrentIndex(2);
  form_->SetConvParams();
  QCOMPARE(form_->ConvParams().channels, 2);
  QCOMPARE(form_->ConvParams().resolution, 0);
}

void MainWindowTest::converterThatCannotStartIsReportedAsFailed() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("clip.flv"), 1, QStringLiteral("160x120"), false));
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);

  QVERIFY(FailureReported());
  QVERIFY2(FailureText().contains(QStringLiteral("  Conversion failed: ")),
           qPrintable(FailureText()));
  QVERIFY(dialogs_.saveRequests.empty());
  QVERIFY(!QFile::exists(work_->filePath(QStringLiteral("clip.avi"))));  // no placeholder left
  const ControlState state = Controls();
  // The input is still there: it may be converted again (the cause may have been passing).
  QVERIFY(state.open && state.convert && state.options);
  QVERIFY(!form_->Converting());
}

void MainWindowTest::savingNeverReplacesAnExistingFile() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("clip.flv"), 1, QStringLiteral("160x120")));
  const QString taken = work_->filePath(QStringLiteral("taken.avi"));
  {
    QFile file(taken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious");
  }
  // The name is taken: the user is told, asked again, and gives up.
  dialogs_.saveAnswers.push_back(taken);
  dialogs_.messageAnswers.push_back(MessageResult::Ok);
  dialogs_.saveAnswers.push_back(std::nullopt);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  const QString converted = work_->filePath(QStringLiteral("clip.avi"));
  // The panel beside the gauge shows it shortened; the tooltip holds it whole.
  QTRY_COMPARE_WITH_TIMEOUT(WholeStatus(), " Not saved: the converted file stays at " + converted,
                            kConversionTimeoutMs);

  QCOMPARE(dialogs_.messages.size(), 1);
  QVERIFY2(dialogs_.messages[0].contains(QStringLiteral("already exists")),
           qPrintable(dialogs_.messages[0]));
  QCOMPARE(dialogs_.saveRequests.size(), 2u);
  QCOMPARE(ReadBytes(taken), QByteArray("precious"));
  QVERIFY(QFileInfo(converted).size() > 0);
  QVERIFY(dialogs_.unexpected.isEmpty());
}

void MainWindowTest::failedSaveOffersSaveAsAgainUntilSaved() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("clip.flv"), 1, QStringLiteral("160x120")));
  const QString taken = work_->filePath(QStringLiteral("taken.avi"));
  QVERIFY(WriteBytes(taken, "precious"));
  // Each attempt: the name chosen and what the message must say; the last one is saved.
  struct Attempt {
    QString name;
    QString reason;
  };
  std::vector<Attempt> attempts{
      {taken, QStringLiteral("a file of that name already exists")},
      {work_->filePath(QStringLiteral("gone/clip.avi")), QStringLiteral("No such file")},
  };
  if (geteuid() != 0) {  // a read-only folder stops everyone but the superuser
    const QString readOnly = work_->filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(readOnly));
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    attempts.push_back({readOnly + "/clip.avi", QStringLiteral("Permission denied")});
  }
  const QString odd =
      work_->filePath(QString::fromUtf8("-my \"best\" back\\slash \u00dc \u65e5\u672c.avi"));
  attempts.push_back({odd, {}});
  for (const Attempt& attempt : attempts) {
    dialogs_.saveAnswers.push_back(attempt.name);
    if (!attempt.reason.isEmpty()) dialogs_.messageAnswers.push_back(MessageResult::Ok);
  }
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral(" File saved"), kConversionTimeoutMs);

  QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
  QCOMPARE(dialogs_.saveRequests.size(), attempts.size());
  QCOMPARE(dialogs_.messages.size(), static_cast<qsizetype>(attempts.size() - 1));
  for (std::size_t i = 0; i + 1 < attempts.size(); ++i) {
    QVERIFY2(dialogs_.messages[i].contains(attempts[i].reason), qPrintable(dialogs_.messages[i]));
    // Asked again with the name just tried, in the last folder that exists.
    QCOMPARE(dialogs_.saveRequests[i + 1].proposedName, QFileInfo(attempts[i].name).fileName());
    QCOMPARE(dialogs_.saveRequests[i + 1].folder, work_->path());
  }
  QCOMPARE(ReadBytes(taken), QByteArray("precious"));
  QVERIFY(QFileInfo(odd).size() > 0);
  QVERIFY(!QFile::exists(work_->filePath(QStringLiteral("clip.avi"))));
}

void MainWindowTest::saveDialogTakesTheTypedNameLiterally() {
  // The program's own save dialog, typed into as a user would.
  MakeAppDir();
  CreateForm();
  SetUserDialogs(nullptr);
  const QString folder = work_->filePath(QStringLiteral("chosen"));
  QVERIFY(QDir().mkpath(folder + "/inner"));
  const struct {
    QStringList typed;  // typed and confirmed in turn
    QString path;
  } cases[] = {
      {{QStringLiteral("my \"best\" clip.avi")}, folder + "/my \"best\" clip.avi"},
      {{QStringLiteral("\"a.avi\" \"b.avi\"")}, folder + "/\"a.avi\" \"b.avi\""},
      {{QStringLiteral("back\\slash.avi")}, folder + "/back\\slash.avi"},
      {{QStringLiteral("-dash")}, folder + "/-dash.avi"},  // the default suffix added
      {{QString::fromUtf8("\u00dc \u65e5\u672c.avi")},
       folder + QString::fromUtf8("/\u00dc \u65e5\u672c.avi")},
      {{QStringLiteral("clip.avi")}, folder + "/clip.avi"},  // the proposed name as it is
      {{QStringLiteral("inner"), QStringLiteral("x \"y\".avi")}, folder + "/inner/x \"y\".avi"},
  };
  for (const auto& c : cases) {
    QString shownFolder, shownName;
    QStringList toType = c.typed;
    // Types the next name whenever the dialog is up, until it has closed; gives up after 30 s
    // rather than hang.
    int ticks = 0;
    QTimer typist;
    connect(&typist, &QTimer::timeout, this, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!nameField || ++ticks > 600) {
        dialog->reject();
        return;
      }
      if (shownFolder.isEmpty()) {
        shownFolder = dialog->directory().absolutePath();
        shownName = nameField->text();
      }
      if (toType.isEmpty()) return;
      nameField->setText(toType.takeFirst());
      QTest::keyClick(nameField, Qt::Key_Return);
    });
    typist.start(50);
    FileDialogRequest request;
    request.title = QStringLiteral("Save file");
    request.folder = folder;
    request.filter = QStringLiteral("AVI files|*.avi");
    request.proposedName = QStringLiteral("clip.avi");
    request.defaultSuffix = QStringLiteral("avi");
    const std::optional<QString> chosen = CurrentUserDialogs().SaveFile(form_.get(), request);
    typist.stop();
    QVERIFY2(chosen.has_value(), qPrintable(c.typed.join(" | ")));
    QCOMPARE(*chosen, c.path);
    QCOMPARE(shownFolder, folder);
    QCOMPARE(shownName, QStringLiteral("clip.avi"));
  }
}

void MainWindowTest::olderFileOfTheOutputsNameSurvivesEveryRun() {
  MakeAppDir();
  CreateForm();
  form_->show();
  const QByteArray older("an older AVI of the user's own");
  enum class Run { Succeeds, Fails, IsKilled };
  const struct {
    const char* what;
    Run run;
    QString status;  // the status line after the stamp, or the whole line without one
  } cases[] = {
      {"succeeds", Run::Succeeds, QStringLiteral(" File saved")},
      {"fails", Run::Fails, QStringLiteral("  Conversion failed: Error: ")},
      {"is-killed", Run::IsKilled,
       QStringLiteral("  Conversion failed: the converter stopped unexpectedly (signal 9)")},
  };
  for (const auto& c : cases) {
    const QString folder = work_->filePath(QString::fromLatin1(c.what));
    QVERIFY(QDir().mkpath(folder));
    const QString input = folder + "/clip.flv";
    QVERIFY(c.run == Run::Fails      ? MakeNoise(input)
            : c.run == Run::IsKilled ? MakeFlvClip(input, 60, QStringLiteral("320x240"))
                                     : MakeFlvClip(input, 1, QStringLiteral("160x120")));
    QVERIFY(WriteBytes(folder + "/clip.avi", older));
    const QStringList before = Listing(folder);
    dialogs_.saveRequests.clear();
    const QString saved = work_->filePath(QString::fromLatin1(c.what) + "-saved.avi");
    if (c.run == Run::Succeeds) dialogs_.saveAnswers.push_back(saved);

    OpenFile(input);
    if (c.run == Run::IsKilled) {
      SelectCustom();
      Control<QComboBox>("ComboResolution")->setCurrentIndex(18);  // 720x576: a slow conversion
    }
    QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
    if (c.run == Run::IsKilled) {
      QTRY_VERIFY_WITH_TIMEOUT(Status().startsWith(QStringLiteral("Frame: ")),
                               kConversionTimeoutMs);
      const QList<int> converters = RunningChildConverters();
      QCOMPARE(converters.size(), 1);
      QCOMPARE(kill(converters.first(), SIGKILL), 0);
    }
    if (c.run == Run::Succeeds) {
      QTRY_VERIFY2_WITH_TIMEOUT(Status().contains(c.status), qPrintable(c.what + (": " + Status())),
                                kConversionTimeoutMs);
    } else {
      // The panel shows a failure cut to its width; its whole text is the tooltip.
      QVERIFY2(FailureReported(), c.what);
      QVERIFY2(FailureText().contains(c.status), qPrintable(c.what + (": " + FailureText())));
    }

    QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
    QCOMPARE(ReadBytes(folder + "/clip.avi"), older);
    // Nothing of the run's is left beside the input: the result was moved away, a failed
    // run's placeholder removed.
    QCOMPARE(Listing(folder), before);
    QVERIFY(!form_->Converting());
    if (c.run == Run::Succeeds) {
      QCOMPARE(dialogs_.saveRequests.size(), 1u);
      QCOMPARE(dialogs_.saveRequests[0].proposedName, QStringLiteral("clip (2).avi"));
      QVERIFY(QFileInfo(saved).size() > 0);
    } else {
      QVERIFY2(dialogs_.saveRequests.empty(), c.what);
      QVERIFY(!Control<QProgressBar>("Gauge1")->isVisible());
      const ControlState state = Controls();
      QVERIFY(state.open && state.convert);  // the input may be converted again
    }
  }
}

void MainWindowTest::doubleClickStartsOneConversion() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("clip.flv"), 1, QStringLiteral("160x120")));
  QCOMPARE(platform::WorkerThread::LiveCount(), 0u);
  dialogs_.saveAnswers.push_back(std::nullopt);

  auto* convert = Control<QPushButton>("BtnConvert");
  QTest::mouseDClick(convert, Qt::LeftButton);
  QTest::mouseClick(convert, Qt::LeftButton);
  form_->BtnConvertClick();
  // Locked by the click itself, before the conversion's start event has come.
  const ControlState locked = Controls();
  QVERIFY(!locked.open && !locked.convert);
  QCOMPARE(platform::WorkerThread::LiveCount(), 1u);

  const QString converted = work_->filePath(QStringLiteral("clip.avi"));
  // The panel beside the gauge shows it shortened; the tooltip holds it whole.
  QTRY_COMPARE_WITH_TIMEOUT(WholeStatus(), " Not saved: the converted file stays at " + converted,
                            kConversionTimeoutMs);
  QTest::qWait(300);  // a second conversion would ask for its Save-as now
  QCOMPARE(dialogs_.saveRequests.size(), 1u);
  QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join(", ")));
  QVERIFY(QFileInfo(converted).size() > 0);
  QCOMPARE(Listing(work_->path()),
           (QStringList{QStringLiteral("clip.avi"), QStringLiteral("clip.flv"),
                        QStringLiteral("program")}));
}

void MainWindowTest::damagedInputEndsWithANote() {
  MakeAppDir();
  clip_ = work_->filePath(QStringLiteral("damaged.flv"));
  QVERIFY(MakeDamagedClip(clip_));
  CreateForm();
  form_->show();
  OpenFile(clip_);
  // The whole status, and what the panel beside the gauge shows of it: the stamp and the words,
  // with as much of the note as it can hold.
  QString statusAtSave;
  QString shownAtSave;
  dialogs_.onSaveShown = [&] {
    statusAtSave = WholeStatus();
    shownAtSave = Status();
  };
  dialogs_.saveAnswers.push_back(std::nullopt);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!statusAtSave.isEmpty(), kConversionTimeoutMs);
  QVERIFY2(QRegularExpression(
               R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  End conversion \(damaged parts skipped\)$)")
               .match(statusAtSave)
               .hasMatch(),
           qPrintable(statusAtSave));
  QVERIFY2(shownAtSave.startsWith(statusAtSave.left(statusAtSave.indexOf(" (") + 2)),
           qPrintable(shownAtSave));
  QVERIFY(QFileInfo(work_->filePath(QStringLiteral("damaged.avi"))).size() > 0);
}

// What the converter says about a result it made whole: an input that ends early, an output too
// large for DVD players. The converter here is the scripted stand-in printing the converter's
// lines.
void MainWindowTest::resultNotesOnTheStatusLine() {
  const QString note = QStringLiteral(
      "Note: 1280x720 at 25 fps is larger than DVD players accept (720x576 at 30 fps, 4 Mb/s); "
      "choose Custom settings for them");
  const auto encode = [](const QString& text) {
    QString token;
    for (const char byte : text.toLatin1())
      token += QChar::fromLatin1(byte).isLetterOrNumber()
                   ? QString(QLatin1Char(byte))
                   : QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16,
                                               QLatin1Char('0'));
    return token;
  };
  const struct {
    const char* what;
    QString converterLines;
    QString ended, tooltip, saved;
  } cases[] = {
      {"an input that ends early",
       QStringLiteral("Warning: the input ends at 0:53 of its stated 4:00\n"),
       QStringLiteral("End conversion (only 0:53 of 4:00: the input ends early)"), QString(),
       QStringLiteral(" File saved (only 0:53 of 4:00)")},
      {"too large for DVD players", note + "\n",
       QStringLiteral("End conversion (too large for DVD players: see Custom)"), note,
       QStringLiteral(" File saved")},
  };
  for (const auto& c : cases) {
    if (form_) form_->close();
    form_.reset();
    work_ = std::make_unique<QTemporaryDir>();
    MakeScriptedAppDir("error:" + encode(c.converterLines) + " output:2048");
    clip_ = work_->filePath(QStringLiteral("clip.flv"));
    QVERIFY(WriteBytes(clip_, "not looked at"));
    CreateForm();
    form_->show();
    OpenFile(clip_);
    QString statusAtSave, tooltipAtSave;
    dialogs_.onSaveShown = [&] {
      statusAtSave = Status();
      tooltipAtSave = Control<QLabel>("StatusPanel2")->toolTip();
    };
    dialogs_.saveAnswers.push_back(work_->filePath(QStringLiteral("saved.avi")));
    QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(!form_->Converting() && !statusAtSave.isEmpty(), c.what,
                              kConversionTimeoutMs);
    // The panel may cut the notes; its tooltip holds the whole text, then the converter's line.
    const QString wholeStatus = tooltipAtSave.section(u'\n', 0, 0);
    QVERIFY2(QRegularExpression(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  )" +
                                QRegularExpression::escape(c.ended) + "$")
                 .match(wholeStatus)
                 .hasMatch(),
             qPrintable(c.what + (": " + wholeStatus)));
    QVERIFY2(statusAtSave.startsWith(wholeStatus.left(wholeStatus.indexOf(" (") + 2)),
             qPrintable(statusAtSave));
    QCOMPARE(tooltipAtSave.section(u'\n', 1), c.tooltip);
    QTRY_COMPARE_WITH_TIMEOUT(Status(), c.saved, 10000);
    QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
  }
}

// The same notes from the real converter: a download cut off halfway, and a picture larger than
// DVD players take, converted with "Original".
void MainWindowTest::realResultsNameTheirNotes() {
  const struct {
    const char* what;
    QString size;
    bool cutInHalf;
    QString ended;  // a pattern for the whole status after the stamp
    QString saved;
  } cases[] = {
      {"a download cut off halfway", QStringLiteral("160x120"), true,
       QStringLiteral(R"(End conversion \(only 0:0[4-8] of 0:12: the input ends early\))"),
       QStringLiteral(R"( File saved \(only 0:0[4-8] of 0:12\))")},
      {"a 1280x720 original", QStringLiteral("1280x720"), false,
       QStringLiteral(R"(End conversion \(too large for DVD players: see Custom\))"),
       QStringLiteral(R"( File saved)")},
  };
  for (const auto& c : cases) {
    if (form_) form_->close();
    form_.reset();
    work_ = std::make_unique<QTemporaryDir>();
    MakeAppDir();
    clip_ = work_->filePath(QStringLiteral("download.flv"));
    QVERIFY2(MakeFlvClip(clip_, c.cutInHalf ? 12 : 1, c.size), c.what);
    if (c.cutInHalf) {
      const QByteArray whole = ReadBytes(clip_);
      QVERIFY(WriteBytes(clip_, whole.left(whole.size() / 2)));
    }
    CreateForm();
    form_->show();
    OpenFile(clip_);
    QString wholeAtSave;
    dialogs_.onSaveShown = [&] { wholeAtSave = WholeStatus(); };
    dialogs_.saveAnswers.push_back(work_->filePath(QStringLiteral("saved.avi")));
    QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(!form_->Converting() && !wholeAtSave.isEmpty(), c.what,
                              kConversionTimeoutMs);
    const QString status = wholeAtSave.section(u'\n', 0, 0);
    QVERIFY2(QRegularExpression(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  )" + c.ended + "$")
                 .match(status)
                 .hasMatch(),
             qPrintable(c.what + (": " + wholeAtSave)));
    if (!c.cutInHalf)
      QVERIFY2(wholeAtSave.section(u'\n', 1).startsWith(QStringLiteral("Note: 1280x720 at 25 fps")),
               qPrintable(wholeAtSave));
    QTRY_VERIFY2_WITH_TIMEOUT(
        QRegularExpression("^" + c.saved + "$").match(WholeStatus()).hasMatch(),
        qPrintable(c.what + (": " + WholeStatus())), 10000);
    QVERIFY(QFileInfo(work_->filePath(QStringLiteral("saved.avi"))).size() > 0);
  }
}

void MainWindowTest::soundFileIsOnlyEverANewPlainFile() {
  MakeAppDir();
  CreateForm();
  const QString sound = appDir_ + "sound.wav";
  const QString elsewhere = work_->filePath(QStringLiteral("elsewhere.wav"));
  const QString pipe = work_->filePath(QStringLiteral("pipe"));
  QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
  const auto kindOf = [](const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) return QStringLiteral("none");
    if (S_ISLNK(status.st_mode)) return QStringLiteral("link");
    if (S_ISFIFO(status.st_mode)) return QStringLiteral("fifo");
    return S_ISREG(status.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
  };
  const struct {
    const char* what;
    std::function<bool()> plant;
    QString kindAfter;
  } cases[] = {
      {"nothing there: the sound is written", [] { return true; }, QStringLiteral("file")},
      {"a dangling link", [&] { return QFile::link(elsewhere, sound); }, QStringLiteral("link")},
      {"a link to a file",
       [&] { return WriteBytes(elsewhere, "mine") && QFile::link(elsewhere, sound); },
       QStringLiteral("link")},
      {"the user's own sound", [&] { return WriteBytes(sound, "mine"); }, QStringLiteral("file")},
      {"a pipe", [&] { return QFile::rename(pipe, sound); }, QStringLiteral("fifo")},
  };
  auto* box = Control<QCheckBox>("CheckBoxSound");
  for (const auto& c : cases) {
    QFile::remove(sound);
    QFile::remove(elsewhere);
    QVERIFY2(c.plant(), c.what);
    // Should the window open the pipe for writing after all, a reader lets it go on and the
    // test fails instead of hanging.
    std::atomic<bool> clicked{false};
    std::thread rescue([&] {
      for (int waited = 0; waited < 30000 && !clicked; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (clicked) return;
      QFile reader(sound);
      reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    });
    if (box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    clicked = true;
    rescue.join();
    QVERIFY(box->isChecked());

    QCOMPARE(kindOf(sound), c.kindAfter);
    QVERIFY2(!QFile::exists(elsewhere) || ReadBytes(elsewhere) == "mine", c.what);
    if (QLatin1String(c.what) == QLatin1String("the user's own sound"))
      QCOMPARE(ReadBytes(sound), QByteArray("mine"));
    if (c.kindAfter == QStringLiteral("file") &&
        QLatin1String(c.what) != QLatin1String("the user's own sound"))
      QCOMPARE(QFileInfo(sound).size(), 5101);
  }

  // With the pipe still there, a finished conversion neither hangs nor plays it.
  clip_ = work_->filePath(QStringLiteral("clip.flv"));
  QVERIFY(MakeFlvClip(clip_, 1, QStringLiteral("160x120")));
  form_->show();
  OpenFile(clip_);
  dialogs_.saveAnswers.push_back(std::nullopt);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(Status().startsWith(QStringLiteral(" Not saved")), kConversionTimeoutMs);
  QVERIFY(form_->findChildren<QSoundEffect*>().isEmpty());
  QCOMPARE(kindOf(sound), QStringLiteral("fifo"));
}

void MainWindowTest::closingWhileConvertingAsksFirst() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("long.flv"), 60, QStringLiteral("320x240")));
  SelectCustom();
  Control<QComboBox>("ComboResolution")->setCurrentIndex(18);  // 720x576: a slow conversion
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(Status().startsWith(QStringLiteral("Frame: ")), kConversionTimeoutMs);
  QVERIFY(!RunningChildConverters().isEmpty());

  dialogs_.messageAnswers.push_back(MessageResult::No);
  QVERIFY(!form_->close());
  QCOMPARE(dialogs_.messages,
           QStringList{"Conversion still runs. Are you sure you want to close the application?"});
  QVERIFY(form_->isVisible());
  QVERIFY(form_->Converting());
  QVERIFY(!RunningChildConverters().isEmpty());

  dialogs_.messageAnswers.push_back(MessageResult::Yes);
  QVERIFY(form_->close());
  QCOMPARE(dialogs_.messages.size(), 2);
  QVERIFY(!form_->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(RunningChildConverters().isEmpty(), 10000);
  // Nothing more is asked: no save dialog for the killed conversion, and nothing of it left.
  QTest::qWait(300);
  QVERIFY(dialogs_.saveRequests.empty());
  QVERIFY(!QFile::exists(work_->filePath(QStringLiteral("long.avi"))));
  QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
  form_.reset();
}

void MainWindowTest::MakeScriptedAppDir(const QString& script) {
  appDir_ = work_->filePath(QStringLiteral("program/"));
  QVERIFY(QDir().mkpath(appDir_));
  const QString converter = qEnvironmentVariable("QM_TEST_CONVERTER");
  QVERIFY2(QFile::exists(converter), qPrintable(converter));
  QVERIFY(QFile::link(converter, appDir_ + kConverterName));
  QVERIFY(WriteBytes(appDir_ + "converter-script.txt", script.toUtf8()));
}

void MainWindowTest::stopAskedFirstAndLeavesNothing() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("long.flv"), 120, QStringLiteral("320x240")));
  QVERIFY(ActivateWindow(form_.get()));
  auto* convert = Control<QPushButton>("BtnConvert");
  const QString question = QStringLiteral("Stop the conversion?");

  // Answered No, by the button and by Escape: the conversion goes on and is saved.
  const QString saved = work_->filePath(QStringLiteral("saved.avi"));
  dialogs_.saveAnswers.push_back(saved);
  QVERIFY(ConversionUnderWay());
  QCOMPARE(convert->text(), QStringLiteral("Stop"));
  const ControlState converting = Controls();
  QVERIFY(!converting.open && converting.convert && !converting.options);
  dialogs_.messageAnswers = {MessageResult::No, MessageResult::No};
  QTest::mouseClick(convert, Qt::LeftButton);
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  QCOMPARE(dialogs_.messages, (QStringList{question, question}));
  QVERIFY(form_->Converting());
  QTRY_VERIFY2_WITH_TIMEOUT(Status() == QStringLiteral(" File saved"),
                            qPrintable(Status() + " " + FailureText()), kConversionTimeoutMs);
  QVERIFY(QFileInfo(saved).size() > 0);
  QCOMPARE(convert->text(), QStringLiteral("Convert to AVI"));

  // Answered Yes, by the button and then by Escape: the converter is gone with its output,
  // and the same input can be converted again.
  SelectLargeFrames();
  const QStringList before = Listing(work_->path());
  for (const bool byEscape : {false, true}) {
    const char* how = byEscape ? "Escape" : "button";
    dialogs_.messages.clear();
    OpenFile(clip_);
    QVERIFY2(ConversionUnderWay(), how);
    QVERIFY2(!RunningChildConverters().isEmpty(), how);
    dialogs_.messageAnswers.push_back(MessageResult::Yes);
    if (byEscape)
      QTest::keyClick(form_.get(), Qt::Key_Escape);
    else
      QTest::mouseClick(convert, Qt::LeftButton);
    QCOMPARE(dialogs_.messages, QStringList{question});
    QTRY_VERIFY2_WITH_TIMEOUT(
        QRegularExpression(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  Conversion stopped$)")
            .match(Status())
            .hasMatch(),
        qPrintable(QString::fromLatin1(how) + ": " + Status()), kConversionTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(RunningChildConverters().isEmpty(), 10000);
    QCOMPARE(Listing(work_->path()), before);
    QVERIFY(!form_->Converting());
    QCOMPARE(QString::fromLocal8Bit(form_->CurrentInput()), clip_);
    QCOMPARE(convert->text(), QStringLiteral("Convert to AVI"));
    const ControlState stopped = Controls();
    QVERIFY2(stopped.open && stopped.convert && stopped.options, how);
    QVERIFY(!Control<QProgressBar>("Gauge1")->isVisible());
    QCOMPARE(Control<QProgressBar>("Gauge1")->value(), 0);
    QCOMPARE(Control<QLabel>("StatusPanel2")->width(), 354);
  }
  QTest::qWait(300);  // a Save-as would come now
  QCOMPARE(dialogs_.saveRequests.size(), 1u);
  // Escape without a conversion asks nothing.
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  QCOMPARE(dialogs_.messages, QStringList{question});
  QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
}

void MainWindowTest::finishWhileTheStopQuestionIsOpen() {
  QVERIFY(OpenGeneratedClip(QStringLiteral("clip.flv"), 20, QStringLiteral("160x120")));
  const QString converted = work_->filePath(QStringLiteral("clip.avi"));
  // The question stays up until the session holds the conversion's end; no Save-as may open on
  // top of it.
  bool saveAskedDuringQuestion = false;
  dialogs_.onMessageShown = [&] {
    const std::size_t saveRequestsBefore = dialogs_.saveRequests.size();
    QVERIFY2(
        QTest::qWaitFor([&] { return form_->Session().EndAwaitsAnswer(); }, kConversionTimeoutMs),
        "the conversion's end never reached the session");
    QVERIFY(QFileInfo(converted).size() > 0);
    saveAskedDuringQuestion = dialogs_.saveRequests.size() != saveRequestsBefore;
  };

  // No: the finished conversion goes on to its Save-as.
  const QString saved = work_->filePath(QStringLiteral("saved.avi"));
  dialogs_.saveAnswers.push_back(saved);
  QVERIFY(ConversionUnderWay());
  dialogs_.messageAnswers.push_back(MessageResult::No);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QVERIFY(!saveAskedDuringQuestion);
  QCOMPARE(Status(), QStringLiteral(" File saved"));
  QCOMPARE(dialogs_.saveRequests.size(), 1u);
  QVERIFY(QFileInfo(saved).size() > 0);

  // Yes: too late to stop; the finished file stays beside the input, and the status says so.
  OpenFile(clip_);
  QVERIFY(ConversionUnderWay());
  dialogs_.messageAnswers.push_back(MessageResult::Yes);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QVERIFY(!saveAskedDuringQuestion);
  QCOMPARE(dialogs_.saveRequests.size(), 1u);
  QVERIFY(QFileInfo(converted).size() > 0);
  const QString whole = Control<QLabel>("StatusPanel2")->toolTip();
  QVERIFY2(QRegularExpression(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}  Conversion stopped; the )"
                              R"(converted file stays at )" +
                              QRegularExpression::escape(converted) + "$")
               .match(whole)
               .hasMatch(),
           qPrintable(whole));
  QVERIFY(!form_->Converting());
  QCOMPARE(Control<QPushButton>("BtnConvert")->text(), QStringLiteral("Convert to AVI"));
  QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
}

void MainWindowTest::timeLeftFollowsTheConversion() {
  // A steady converter, so that what is tested is the window's countdown, not the machine's load.
  MakeScriptedAppDir(SteadyConversionScript(QStringLiteral("00:02:00.00"), 120));
  clip_ = work_->filePath(QStringLiteral("clip.flv"));
  QVERIFY(WriteBytes(clip_, "not looked at"));
  CreateForm();
  form_->SetClock(FastClock(4));
  form_->show();
  OpenFile(clip_);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([this] { return Status().startsWith(QStringLiteral("Frame: ")); },
                          kConversionTimeoutMs));
  // Every distinct time left the panel shows, until well past the middle or the end.
  const QProgressBar* gauge = Control<QProgressBar>("Gauge1");
  QList<int> shown;
  QStringList withoutTime;
  QString lastStatus;
  const bool ended = !QTest::qWaitFor(
      [&] {
        if (!form_->Converting()) return true;
        const QString status = Status();
        lastStatus = status;
        if (const std::optional<int> left = SecondsLeftIn(status)) {
          if (shown.isEmpty() || shown.last() != *left) shown << *left;
        } else if (!status.startsWith(QStringLiteral("Frame: ")) || status.contains("left")) {
          withoutTime << status;
        }
        return shown.size() >= 6 && gauge->value() >= 70;
      },
      kConversionTimeoutMs);
  QStringList seen;
  for (const int left : shown) seen << QString::number(left);
  QVERIFY2(!ended && form_->Converting(),
           qPrintable("the conversion ended first; seen: " + seen.join(' ') + "; last status " +
                      lastStatus + "; now " + Status() + " " + FailureText()));
  QVERIFY2(withoutTime.isEmpty(), qPrintable(withoutTime.join(" | ")));
  // It counts down. A busy machine may hand the first lines over in a burst, so that the first
  // estimate is low and climbs (a few seconds at a time) to the pace; by now it counts down.
  const qsizetype n = shown.size();
  QVERIFY2(shown[n - 1] < shown[n - 2] && shown[n - 2] < shown[n - 3], qPrintable(seen.join(' ')));
  // The panel's text fits the panel.
  auto* panel = Control<QLabel>("StatusPanel2");
  QVERIFY(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width());
  dialogs_.messageAnswers.push_back(MessageResult::Yes);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form_->Converting(), kConversionTimeoutMs);
}

void MainWindowTest::timeLeftNeedsADuration() {
  // 30 status lines 100 ms apart: 12 s on the window's fourfold clock.
  const struct {
    QString duration;
    bool timeLeftShown;
  } cases[] = {{QStringLiteral("00:01:40.00"), true}, {QStringLiteral("N/A"), false}};
  for (const auto& c : cases) {
    if (form_) form_->close();
    form_.reset();
    work_ = std::make_unique<QTemporaryDir>();
    MakeScriptedAppDir(SteadyConversionScript(c.duration, 30));
    clip_ = work_->filePath(QStringLiteral("clip.flv"));
    QVERIFY(WriteBytes(clip_, "not looked at"));
    CreateForm();
    form_->SetClock(FastClock(4));
    form_->show();
    OpenFile(clip_);
    dialogs_.saveAnswers.push_back(std::nullopt);
    bool timeLeftSeen = false;
    int statusLines = 0;
    QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&] {
          const QString status = Status();
          if (status.startsWith(QStringLiteral("Frame: "))) ++statusLines;
          timeLeftSeen = timeLeftSeen || status.contains(QStringLiteral(" left"));
          return status.startsWith(QStringLiteral(" Not saved"));
        },
        kConversionTimeoutMs));
    QVERIFY2(statusLines > 0, qPrintable(c.duration));
    QVERIFY2(timeLeftSeen == c.timeLeftShown, qPrintable(c.duration));
  }
}

void MainWindowTest::desktopToldOfTheEndOnlyInTheBackground() {
  QDBusConnection desktop =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
  QVERIFY2(desktop.isConnected(), "no session bus: run under dbus-run-session");
  NotificationService service;
  LauncherEntryListener dock;
  const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
  QVERIFY(desktop.registerObject(notificationsPath, &service, QDBusConnection::ExportAllSlots));
  QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
  const QString entryPath = QStringLiteral("/com/canonical/unity/launcherentry/") +
                            QString::number(QCoreApplication::applicationPid());
  QVERIFY(desktop.connect(QString(), entryPath, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                          QStringLiteral("Update"), &dock, SLOT(OnUpdate(QDBusMessage))));
  struct Unregister {
    QDBusConnection& bus;
    ~Unregister() {
      bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
      bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
      QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }
  } unregister{desktop};

  MakeAppDir();
  CreateForm();
  QWidget elsewhere;  // another program's window, for the conversion to end in the background
  elsewhere.resize(100, 100);
  enum class End { Done, Failed, Stopped };
  const struct {
    const char* what;
    End end;
    bool inBackground;
    QString note;  // the notification expected, if any
  } cases[] = {
      {"done in the background", End::Done, true, QStringLiteral("Conversion done: done.avi")},
      {"failed in the background", End::Failed, true,
       QStringLiteral("Conversion failed: failed.avi")},
      // The user's own Stop, answered Yes: nothing to tell them, wherever they look now.
      {"stopped in the background", End::Stopped, true, {}},
      {"done in front", End::Done, false, {}},
      {"failed in front", End::Failed, false, {}},
      {"stopped in front", End::Stopped, false, {}},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromLatin1(c.what).section(' ', 0, 0);
    const QString input = work_->filePath(name + ".flv");
    QFile::remove(input);
    QVERIFY(c.end == End::Failed    ? MakeNoise(input)
            : c.end == End::Stopped ? MakeFlvClip(input, 300, QStringLiteral("320x240"))
                                    : MakeFlvClip(input, 2, QStringLiteral("160x120")));
    QVERIFY(ActivateWindow(form_.get()));
    OpenFile(input);
    service.notes.clear();
    dock.progress.clear();
    if (c.end == End::Done) dialogs_.saveAnswers.push_back(std::nullopt);
    if (c.end == End::Stopped) {
      SelectLargeFrames();
      QVERIFY2(ConversionUnderWay(), c.what);
    } else {
      QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
    }
    if (c.inBackground) QVERIFY(ActivateWindow(&elsewhere));
    if (c.end == End::Stopped) {
      dialogs_.messageAnswers.push_back(MessageResult::Yes);
      form_->BtnConvertClick();
    }
    QTRY_VERIFY2_WITH_TIMEOUT(!form_->Converting(), c.what, kConversionTimeoutMs);
    // The window's last launcher-entry signal has passed the bus when a call to the bus on the
    // window's connection has come back.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    QCOMPARE(QDBusConnection::sessionBus().call(ping, QDBus::Block, 5000).type(),
             QDBusMessage::ReplyMessage);
    if (!c.note.isEmpty()) {
      QTRY_COMPARE_WITH_TIMEOUT(service.notes, QStringList{c.note}, 10000);
    } else {
      QTest::qWait(500);
      QVERIFY2(service.notes.isEmpty(), qPrintable(service.notes.join(", ")));
    }
    // The progress was shown from 0 while converting, and taken away at the end.
    QTRY_VERIFY_WITH_TIMEOUT(!dock.progress.isEmpty() && dock.progress.last() == -1.0, 5000);
    QVERIFY2(dock.progress.first() == 0.0, c.what);
    for (const double fraction : dock.progress.mid(0, dock.progress.size() - 1))
      QVERIFY2(fraction >= 0.0 && fraction <= 1.0, c.what);
    if (c.end == End::Done)
      QVERIFY2(std::count(dock.progress.begin(), dock.progress.end(), -1.0) == 1, c.what);
  }
  QVERIFY2(dialogs_.unexpected.isEmpty(), qPrintable(dialogs_.unexpected.join(", ")));
}

void MainWindowTest::windowSettlesOnScreenEdgesAfterAMove() {
  MakeAppDir();
  CreateForm();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QSize outer = form_->frameGeometry().size();

  form_->move(40, 45);
  QCOMPARE(form_->pos(), QPoint(40, 45));  // not before the move has settled
  QTRY_COMPARE(form_->pos(), QPoint(0, 0));

  form_->move(screen.width() - outer.width() - 20, screen.height() - outer.height() - 60);
  QTRY_COMPARE(form_->pos(),
               QPoint(screen.width() - outer.width(), screen.height() - outer.height() - 32));

  // A string of moves settles only after the last one.
  form_->move(200, 120);
  for (int x = 180; x >= 60; x -= 20) {
    QTest::qWait(50);
    form_->move(x, 120);
  }
  QTRY_COMPARE(form_->pos(), QPoint(60, 120));
  QTest::qWait(500);
  QCOMPARE(form_->pos(), QPoint(60, 120));
}

void MainWindowTest::linkPictureHighlightsUnderTheMouse() {
  MakeAppDir();
  CreateForm();
  auto* link = Control<QLabel>("ImIEH");
  auto* background = Control<QLabel>("Image2");
  const auto moveOver = [](QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  };
  QVERIFY(link->pixmap().isNull());  // the normal picture beneath shows

  moveOver(link);
  QVERIFY(form_->LinkHighlighted());
  QCOMPARE(link->pixmap().toImage(), Control<QLabel>("ImIEHHigh")->pixmap().toImage());

  moveOver(background);
  QVERIFY(!form_->LinkHighlighted());
  QVERIFY(link->pixmap().isNull());
}

void MainWindowTest::messageBoxesShowTheirWholeText() {
  // The program's own skinned message box, closed by the test once it is up.
  SetUserDialogs(nullptr);
  const QString texts[] = {
      QStringLiteral("Installation incomplete or missing some files.\rPlease reinstall the "
                     "application."),
      QStringLiteral(" Connection Error !!! Please check your internet connection or firewall "
                     "settings."),
      QStringLiteral("Conversion still runs. Are you sure you want to close the application?"),
  };
  for (const QString& text : texts) {
    QStringList clipped;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = true;
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        const bool fits = label->wordWrap()
                              ? label->height() >= label->heightForWidth(label->width())
                              : label->width() >= label->sizeHint().width();
        if (!fits) clipped << label->text();
      }
      box->done(QMessageBox::No);
    });
    ShowMessageBox(text, MessageKind::Warning, MessageButtons::YesNo);
    QVERIFY2(seen, qPrintable(text));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
  }
}

int main(int argc, char* argv[]) {
  // Whatever the program does at start-up stays inside the test.
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return 1;
  QApplication application(argc, argv);
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return 1;
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Unit1_test.moc"
