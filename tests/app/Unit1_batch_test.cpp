// Many videos in one go through the real window (offscreen) and the real converter: a batch
// with a damaged input, names that collide in the chosen folder, a stop in the middle, and
// files handed over by a later start of the real program while the window is idle and while
// it converts. Only the dialogs are answered by the test.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/Skin.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "core/Config.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "tests/support/TestMedia.h"
#include "tests/support/WindowTestHome.h"

namespace {

const QString kConverterName = QStringLiteral("RIVe10141.exe");
constexpr int kConversionTimeoutMs = 180000;

// Answers the dialogs from queues (Cancel, or No, when a queue is empty) and records them.
class BatchDialogs final : public UserDialogs {
 public:
  std::deque<std::optional<QStringList>> openAnswers;
  std::deque<std::optional<QString>> folderAnswers;
  std::deque<MessageResult> messageAnswers;
  QStringList messages;
  std::vector<FileDialogRequest> folderRequests;
  int saveDialogs = 0;
  std::function<void()> onSaveShown;  // runs while the save dialog is up, before its cancel

  MessageResult Message(QWidget*, const QString& text, MessageKind, MessageButtons) override {
    messages << text;
    if (messageAnswers.empty()) return MessageResult::No;
    const MessageResult answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QStringList> OpenFiles(QWidget*, const FileDialogRequest&) override {
    return Next(openAnswers);
  }
  std::optional<QString> ChooseFolder(QWidget*, const FileDialogRequest& request) override {
    folderRequests.push_back(request);
    return Next(folderAnswers);
  }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
    ++saveDialogs;
    if (onSaveShown) onSaveShown();
    return std::nullopt;
  }

 private:
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    const bool cancel = !answers.front().has_value();
    T answer = answers.front().value_or(T());
    answers.pop_front();
    if (cancel) return std::nullopt;
    return answer;
  }
};

// Broken beyond reading: the converter fails on it.
bool MakeNoise(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray noise(40000, '\0');
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  return file.write(noise) == noise.size();
}

// Every name in a folder with its size, hidden ones too: "a.avi 1234".
QStringList Listing(const QString& folder) {
  QStringList names;
  for (const QFileInfo& file : QDir(folder).entryInfoList(
           QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
    names << file.fileName() +
                 (file.size() > 0 ? QStringLiteral(" data") : QStringLiteral(" empty"));
  return names;
}

// A clock that runs `factor` times as fast as the steady clock from the moment it is made, so
// that the time left appears without a long wait.
std::function<TForm1::Clock::time_point()> FastClock(int factor) {
  const TForm1::Clock::time_point origin = TForm1::Clock::now();
  return [origin, factor] { return origin + (TForm1::Clock::now() - origin) * factor; };
}

}  // namespace

class BatchTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void batchWithADamagedInputConvertsTheOthers();
  void namesThatCollideInTheFolderAreNeverReplaced();
  void stopInTheMiddleSkipsTheRest();
  void handedFilesOpenWhileIdleAndJoinARunningConversion();

 private:
  // The program folder and the window on screen.
  bool ShowForm();
  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }
  QString Status() { return Control<QLabel>("StatusPanel2")->text(); }
  QString WholeStatus() { return Control<QLabel>("StatusPanel2")->toolTip(); }
  void OpenFiles(const QStringList& paths) {
    dialogs_.openAnswers.push_back(paths);
    QTest::mouseClick(Control<QPushButton>("BtnOpenFLV"), Qt::LeftButton);
  }
  void Convert() { QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton); }
  // Slow enough to be caught under way: Custom at 720x576.
  void SelectLargeFrames() {
    QTest::mouseClick(Control<QRadioButton>("RadioCustom"), Qt::LeftButton);
    Control<QComboBox>("ComboResolution")->setCurrentIndex(18);
  }
  // Waits for the batch's summary box; its text, or "" when none came.
  QString Summary() {
    const bool shown = QTest::qWaitFor(
        [this] {
          return !dialogs_.messages.isEmpty() &&
                 dialogs_.messages.back().contains(QStringLiteral(" videos converted into "));
        },
        kConversionTimeoutMs);
    if (!shown) qWarning("no summary; the status reads: %s", qPrintable(WholeStatus()));
    return shown ? dialogs_.messages.back() : QString();
  }
  QString Path(const QString& name) { return work_->filePath(name); }

  BatchDialogs dialogs_;
  std::unique_ptr<QTemporaryDir> work_;
  std::unique_ptr<TForm1> form_;
};

void BatchTest::init() {
  dialogs_ = BatchDialogs();
  SetUserDialogs(&dialogs_);
  work_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid());
}

void BatchTest::cleanup() {
  if (form_) {
    dialogs_.messageAnswers.push_back(MessageResult::Yes);  // in case a conversion still runs
    form_->close();
    form_.reset();
  }
  SetUserDialogs(nullptr);
  work_.reset();
}

bool BatchTest::ShowForm() {
  const QString appDir = Path(QStringLiteral("program/"));
  if (!QDir().mkpath(appDir) ||
      !QFile::link(qEnvironmentVariable("QM_BUILD_BIN") + "/" + kConverterName,
                   appDir + kConverterName))
    return false;
  form_ = std::make_unique<TForm1>(QFile::encodeName(appDir).toStdString());
  if (!form_->Created()) return false;
  form_->show();
  return QTest::qWaitFor([this] { return form_->FirstShowDone(); }, 10000);
}

void BatchTest::batchWithADamagedInputConvertsTheOthers() {
  QVERIFY(QDir().mkpath(Path("in")) && QDir().mkpath(Path("out")));
  QVERIFY(MakeFlvClip(Path("in/first.flv"), 1) && MakeFlvClip(Path("in/second.flv"), 1) &&
          MakeNoise(Path("in/third.flv")));
  QVERIFY(ShowForm());
  OpenFiles({Path("in/first.flv"), Path("in/second.flv"), Path("in/third.flv")});
  QCOMPARE(Status(), QStringLiteral(" 3 videos: first.flv, second.flv, \u2026"));
  QVERIFY(Control<QPushButton>("BtnConvert")->isEnabled());

  // A cancelled folder dialog changes nothing; the dialog starts at home.
  Convert();
  QCOMPARE(dialogs_.folderRequests.size(), 1u);
  QCOMPARE(dialogs_.folderRequests[0].title, QStringLiteral("Save the converted videos in"));
  QCOMPARE(dialogs_.folderRequests[0].folder, QDir::homePath());
  QVERIFY(!form_->Converting());
  QCOMPARE(Status(), QStringLiteral(" 3 videos: first.flv, second.flv, \u2026"));

  dialogs_.folderAnswers.push_back(Path("out"));
  Convert();
  QVERIFY(
      QTest::qWaitFor([this] { return Status().startsWith(QStringLiteral(" 1 of 3: Frame: ")); },
                      kConversionTimeoutMs));
  const QString summary = Summary();
  const QString head = QStringLiteral("2 of 3 videos converted into %1.\r").arg(Path("out"));
  QVERIFY2(summary.startsWith(head + QStringLiteral("Not converted: third.flv \u2014 ")),
           qPrintable(summary));
  QVERIFY2(summary.size() > head.size() + 40, qPrintable(summary));  // a reason follows
  QCOMPARE(Listing(Path("out")), (QStringList{"first.avi data", "second.avi data"}));
  QCOMPARE(dialogs_.messages.size(), 1);
  QCOMPARE(dialogs_.saveDialogs, 0);
  QVERIFY(!form_->Converting());
  QVERIFY(Control<QPushButton>("BtnOpenFLV")->isEnabled());
  QCOMPARE(form_->Session().state(), ConversionSession::State::Idle);
}

void BatchTest::namesThatCollideInTheFolderAreNeverReplaced() {
  QVERIFY(QDir().mkpath(Path("x")) && QDir().mkpath(Path("y")) && QDir().mkpath(Path("out")));
  QVERIFY(MakeFlvClip(Path("x/clip.flv"), 1) && MakeFlvClip(Path("y/clip.flv"), 1));
  QFile mine(Path("out/clip.avi"));
  QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
  mine.close();
  QVERIFY(ShowForm());
  OpenFiles({Path("x/clip.flv"), Path("y/clip.flv")});
  QCOMPARE(Status(), QStringLiteral(" 2 videos: clip.flv, clip.flv"));
  dialogs_.folderAnswers.push_back(Path("out"));
  Convert();
  QCOMPARE(Summary(), QStringLiteral("2 of 2 videos converted into %1.").arg(Path("out")));
  QCOMPARE(Listing(Path("out")),
           (QStringList{"clip (2).avi data", "clip (3).avi data", "clip.avi data"}));
  QFile kept(Path("out/clip.avi"));
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), QByteArray("mine"));
}

void BatchTest::stopInTheMiddleSkipsTheRest() {
  QVERIFY(QDir().mkpath(Path("in")) && QDir().mkpath(Path("out")));
  QVERIFY(MakeFlvClip(Path("in/a.flv"), 1) && MakeFlvClip(Path("in/b.flv"), 20, "320x240") &&
          MakeFlvClip(Path("in/c.flv"), 1));
  const QStringList inputsBefore = Listing(Path("in"));
  QVERIFY(ShowForm());
  OpenFiles({Path("in/a.flv"), Path("in/b.flv"), Path("in/c.flv")});
  SelectLargeFrames();
  form_->SetClock(FastClock(8));
  dialogs_.folderAnswers.push_back(Path("out"));
  Convert();
  QVERIFY2(
      QTest::qWaitFor([this] { return Status().startsWith(QStringLiteral(" 2 of 3: Frame: ")); },
                      kConversionTimeoutMs),
      qPrintable(WholeStatus()));
  // The time left is for the rest of the batch, once known.
  QVERIFY2(QTest::qWaitFor([this] { return WholeStatus().endsWith(QStringLiteral(" left")); },
                           kConversionTimeoutMs),
           qPrintable(WholeStatus()));

  dialogs_.messageAnswers.push_back(MessageResult::Yes);
  Convert();  // Stop
  QCOMPARE(dialogs_.messages.value(0), QStringLiteral("Stop the conversion?"));
  QCOMPARE(Summary(), QStringLiteral("1 of 3 videos converted into %1.").arg(Path("out")));
  QCOMPARE(Listing(Path("out")), QStringList{"a.avi data"});
  QCOMPARE(Listing(Path("in")), inputsBefore);
}

void BatchTest::handedFilesOpenWhileIdleAndJoinARunningConversion() {
  // The window plays the running program's part, as the program's main does; the real program
  // is the later start.
  const std::string instanceName(config::kMutexName);
  const platform::InstanceLock lock{instanceName};
  QVERIFY(lock.Acquired());
  QVERIFY(ShowForm());
  platform::InstanceServer server(
      instanceName, [this](const QStringList& files) { form_->TakeHandedFiles(files); });
  QVERIFY(server.Listening());
  const auto laterStart = [](const QStringList& files) {
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(qEnvironmentVariable("QM_BUILD_BIN") + QStringLiteral("/quillmotion"),
                  QStringList{"--"} + files);
    QElapsedTimer took;
    took.start();
    // The window's event loop must run to take the files.
    const bool ended =
        QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 10000);
    if (!ended) program.kill();
    return ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 &&
           took.elapsed() < 5000;
  };

  QVERIFY(QDir().mkpath(Path("in")));
  QVERIFY(MakeFlvClip(Path("in/a.flv"), 6, "320x240") && MakeFlvClip(Path("in/b.flv"), 1) &&
          MakeFlvClip(Path("in/c.flv"), 1));
  // Idle: the files become the inputs.
  QVERIFY(laterStart({Path("in/b.flv"), Path("in/c.flv")}));
  QVERIFY(QTest::qWaitFor([this] { return form_->Session().Inputs().size() == 2; }, 10000));
  QCOMPARE(Status(), QStringLiteral(" 2 videos: b.flv, c.flv"));

  // Converting one video: the handed files join it, their outputs beside its own.
  QVERIFY(laterStart({Path("in/a.flv")}));
  QVERIFY(QTest::qWaitFor([this] { return form_->Session().Inputs().size() == 1; }, 10000));
  SelectLargeFrames();
  Convert();
  QVERIFY(QTest::qWaitFor([this] { return Status().startsWith(QStringLiteral("Frame: ")); },
                          kConversionTimeoutMs));
  QVERIFY(laterStart({Path("in/b.flv"), Path("in/c.flv")}));
  QCOMPARE(Summary(), QStringLiteral("3 of 3 videos converted into %1.").arg(Path("in")));
  QCOMPARE(Listing(Path("in")), (QStringList{"a.avi data", "a.flv data", "b.avi data", "b.flv data",
                                             "c.avi data", "c.flv data"}));
  QCOMPARE(dialogs_.saveDialogs, 0);

  // Handed over while the Save-as dialog is open: opened once it has closed.
  QVERIFY(laterStart({Path("in/b.flv")}));
  QVERIFY(QTest::qWaitFor([this] { return form_->Session().Inputs().size() == 1; }, 10000));
  bool handed = false;
  dialogs_.onSaveShown = [&] { handed = laterStart({Path("in/a.flv"), Path("in/c.flv")}); };
  Convert();
  QVERIFY(QTest::qWaitFor([this] { return form_->Session().Inputs().size() == 2; },
                          kConversionTimeoutMs));
  QVERIFY(handed);
  QCOMPARE(Status(), QStringLiteral(" 2 videos: a.flv, c.flv"));
}

int main(int argc, char* argv[]) {
  // Whatever the program does at start-up stays inside the test; home is a folder of its own.
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return 1;
  qputenv("HOME", QFile::encodeName(home.path()));
  QApplication application(argc, argv);
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return 1;
  BatchTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Unit1_batch_test.moc"
