// The main window ends only the converters it started: a process of the converter's name that
// the program did not start (the user's own run in a terminal, another program's) survives the
// window's close, and the program's own converter ends with the window, and with the program
// when that is killed.
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "app/Skin.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "tests/support/TestMedia.h"
#include "tests/support/WindowTestHome.h"

extern char** environ;

namespace {

const QString kConverterName = QStringLiteral("RIVe10141.exe");
constexpr int kConversionTimeoutMs = 180000;
// Started with this first argument, the test program plays the program: it shows the window,
// converts the clip named after it with the converter beside it, and waits to be killed.
constexpr char kConvertingWindow[] = "--converting-window";

// Every question answered: Yes to a message, Cancel to a file dialog.
class AnsweringDialogs final : public UserDialogs {
 public:
  int saveRequests = 0;
  MessageResult Message(QWidget*, const QString&, MessageKind, MessageButtons) override {
    return MessageResult::Yes;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
    ++saveRequests;
    return std::nullopt;
  }
};

// The processes named like the converter whose parent is `parent`, and which still run.
QList<pid_t> RunningConvertersOf(pid_t parent) {
  QList<pid_t> pids;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool isPid = false;
    const pid_t pid = entry.toInt(&isPid);
    if (!isPid) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QString line = QString::fromLatin1(stat.readAll());
    // pid (comm) state ppid ...
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < 0) continue;
    const QStringList rest = line.mid(close + 2).split(' ');
    if (line.mid(open + 1, close - open - 1) == kConverterName && rest.size() > 1 &&
        rest[0] != "Z" && rest[1].toInt() == parent)
      pids << pid;
  }
  return pids;
}

// Whether the process runs (a zombie does not).
bool Runs(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

QPushButton* Button(TForm1& form, const char* name) {
  QPushButton* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
  if (!button) qFatal("no button %s", name);
  return button;
}

// Opens the clip and starts converting it, slowly enough to be seen running: "Custom" at
// 720x576. False when Convert was not offered.
bool StartConverting(TForm1& form, const QString& clip, bool slowly) {
  if (!form.OpenGivenFile(clip)) return false;
  if (slowly) {
    form.findChild<QRadioButton*>(QStringLiteral("RadioCustom"))->click();
    form.findChild<QComboBox*>(QStringLiteral("ComboResolution"))->setCurrentIndex(18);
  }
  QPushButton* convert = Button(form, "BtnConvert");
  if (!QTest::qWaitFor([convert] { return convert->isEnabled(); }, 10000)) return false;
  convert->click();
  return true;
}

// The converting window, as a program of its own: the test kills it.
int RunConvertingWindow(const QString& appDir, const QString& clip) {
  AnsweringDialogs dialogs;
  SetUserDialogs(&dialogs);
  TForm1 form(QFile::encodeName(appDir).toStdString());
  if (!form.Created()) return 2;
  form.show();
  if (!StartConverting(form, clip, true)) return 3;
  return QApplication::exec();
}

}  // namespace

class OwnConvertersTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void closingEndsOnlyTheProgramsOwnConverter();
  void killedProgramLeavesNoConverter();

 private:
  // A program folder holding the real converter; a clip of `seconds` beside it.
  bool MakeProgramAndClip(int seconds);
  // A copy of `sleep` named like the converter, started by the test: not the window's.
  bool StartDecoy();

  std::unique_ptr<QTemporaryDir> work_;
  QString appDir_;
  QString clip_;
  QProcess decoy_;
};

void OwnConvertersTest::init() {
  work_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid());
}

void OwnConvertersTest::cleanup() {
  decoy_.kill();
  decoy_.waitForFinished(10000);
  SetUserDialogs(nullptr);
  work_.reset();
}

bool OwnConvertersTest::MakeProgramAndClip(int seconds) {
  appDir_ = work_->filePath(QStringLiteral("program/"));
  const QString converter = qEnvironmentVariable("QM_BUILD_BIN") + "/" + kConverterName;
  clip_ = work_->filePath(QStringLiteral("clip.flv"));
  return QDir().mkpath(appDir_) && QFile::link(converter, appDir_ + kConverterName) &&
         MakeFlvClip(clip_, seconds, QStringLiteral("320x240"));
}

bool OwnConvertersTest::StartDecoy() {
  const QString decoy = work_->filePath(QStringLiteral("elsewhere/") + kConverterName);
  if (!QDir().mkpath(work_->filePath(QStringLiteral("elsewhere"))) ||
      !QFile::copy(QStringLiteral("/usr/bin/sleep"), decoy))
    return false;
  decoy_.start(decoy, {QStringLiteral("600")});
  return decoy_.waitForStarted(10000);
}

// Closed while idle, after a conversion, and while converting (the question answered Yes):
// the decoy runs on each time; the window's own converter, when there is one, is gone.
void OwnConvertersTest::closingEndsOnlyTheProgramsOwnConverter() {
  enum class Before { Idle, Converted, Converting };
  const struct {
    const char* what;
    Before before;
  } cases[] = {{"idle", Before::Idle},
               {"after a conversion", Before::Converted},
               {"while converting", Before::Converting}};
  QVERIFY(MakeProgramAndClip(60));
  QVERIFY(StartDecoy());
  const pid_t self = getpid();
  const pid_t decoy = static_cast<pid_t>(decoy_.processId());

  for (const auto& c : cases) {
    AnsweringDialogs dialogs;
    SetUserDialogs(&dialogs);
    auto form = std::make_unique<TForm1>(QFile::encodeName(appDir_).toStdString());
    QVERIFY(form->Created());
    form->show();
    std::optional<pid_t> own;
    if (c.before != Before::Idle) {
      QVERIFY(StartConverting(*form, clip_, c.before == Before::Converting));
      const bool started = QTest::qWaitFor(
          [&] {
            for (const pid_t pid : RunningConvertersOf(self))
              if (pid != decoy) own = pid;
            return own.has_value() || dialogs.saveRequests > 0;
          },
          kConversionTimeoutMs);
      QVERIFY2(started, c.what);
      if (c.before == Before::Converting) QVERIFY2(own.has_value(), "no converter seen running");
      if (c.before == Before::Converted) {
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.saveRequests == 1, kConversionTimeoutMs);
        QVERIFY(!own || !Runs(*own));
      }
    }

    QVERIFY2(form->close(), c.what);
    form.reset();
    if (own) QTRY_VERIFY2_WITH_TIMEOUT(!Runs(*own), c.what, 10000);
    // Any kill would have been sent before the close returned.
    QTest::qWait(300);
    QVERIFY2(Runs(decoy) && decoy_.state() == QProcess::Running, c.what);
    SetUserDialogs(nullptr);
  }
}

// The program killed with SIGKILL while it converts: its converter ends too.
void OwnConvertersTest::killedProgramLeavesNoConverter() {
  QVERIFY(MakeProgramAndClip(60));
  // The converter, orphaned, comes to the test, which can then see it end and reap it.
  QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
  QByteArray mode(kConvertingWindow), appDir = QFile::encodeName(appDir_),
                                      clip = QFile::encodeName(clip_);
  char* argv[] = {self.data(), mode.data(), appDir.data(), clip.data(), nullptr};
  pid_t program = -1;
  QCOMPARE(posix_spawn(&program, self.constData(), nullptr, nullptr, argv, environ), 0);
  const auto reap = [](pid_t pid, int timeoutMs) {
    int status = -1;
    const bool reaped =
        QTest::qWaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs);
    return reaped ? status : -1;
  };

  QList<pid_t> converters;
  const bool converting = QTest::qWaitFor(
      [&] {
        converters = RunningConvertersOf(program);
        return !converters.isEmpty() || waitpid(program, nullptr, WNOHANG) == program;
      },
      kConversionTimeoutMs);
  kill(program, SIGKILL);
  QVERIFY(reap(program, 10000) != -1);
  QVERIFY2(converting && converters.size() == 1, "the program started no converter");
  const int status = reap(converters.first(), 10000);
  if (status == -1) kill(converters.first(), SIGKILL);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  QVERIFY2(status != -1, "the converter outlived the program");
  QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

int main(int argc, char* argv[]) {
  // Whatever the program does at start-up stays inside the test.
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return 1;
  QApplication application(argc, argv);
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return 1;
  if (argc == 4 && qstrcmp(argv[1], kConvertingWindow) == 0)
    return RunConvertingWindow(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
  OwnConvertersTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Unit1_own_converters_test.moc"
