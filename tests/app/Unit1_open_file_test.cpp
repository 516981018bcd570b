// A video handed to the main window from outside: named on the command line (the way a file
// manager's "Open with" starts the program) or dropped on the window. And the web formats the
// Open dialog offers, converted by the real converter. Only message boxes and the save dialog
// are answered by the test.
#include <sys/stat.h>
#include <unistd.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "app/Skin.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "core/Config.h"
#include "tests/support/WindowTestHome.h"

namespace {

const QString kConverterName = QStringLiteral("RIVe10141.exe");
constexpr int kConversionTimeoutMs = 180000;
constexpr int kToolTimeoutMs = 120000;

// Records the message boxes (answered OK) and the save dialogs (cancelled).
class RecordingDialogs final : public UserDialogs {
 public:
  QStringList messages;
  QStringList proposedSaveNames;

  MessageResult Message(QWidget*, const QString& text, MessageKind kind,
                        MessageButtons buttons) override {
    messages << text;
    if (kind != MessageKind::Error || buttons != MessageButtons::Ok)
      messages << QStringLiteral("(not an error box with OK)");
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
    messages << QStringLiteral("(unexpected open dialog)");
    return std::nullopt;
  }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest& request) override {
    proposedSaveNames << request.proposedName;
    return std::nullopt;
  }
};

QString BuildBin() { return qEnvironmentVariable("QM_BUILD_BIN"); }

// Runs a tool to its end; false, with its output shown, when it failed or took too long.
bool RunTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, arguments);
  const bool finished = tool.waitForFinished(kToolTimeoutMs);
  if (finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0) return true;
  qWarning("%s %s failed%s:\n%s", qPrintable(program), qPrintable(arguments.join(' ')),
           finished ? "" : " (timed out)", tool.readAll().constData());
  if (!finished) tool.kill();
  return false;
}

// A test clip made with the ffmpeg tool: colour bars with a tone, encoded as asked.
bool MakeClip(const QString& path, int seconds, const QString& size, const QStringList& encoding) {
  return RunTool(
      QStringLiteral("ffmpeg"),
      QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25",
                  "-f", "lavfi", "-i", "sine=frequency=660:sample_rate=44100", "-t",
                  QString::number(seconds)} +
          encoding + QStringList{path});
}

bool MakeFlvClip(const QString& path, int seconds = 1, const QString& size = "160x120") {
  return MakeClip(path, seconds, size,
                  {"-c:v", "flv1", "-c:a", "libmp3lame", "-ar", "22050", "-b:a", "64k"});
}

}  // namespace

class OpenFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void givenFileBecomesTheInputReadyToConvert();
  void unusableFileIsToldAndChangesNothing();
  void dropOfFilesOpensThem();
  void dropIsRefusedWhileConverting();
  void webFormatsOfTheOpenFilterConvert();

 private:
  // A program folder with the real converter, and the window on screen.
  void ShowForm();
  // Drags `urls` onto the window as the platform delivers it: the enter, then the drop when
  // the window took the enter, else the leave. Returns the action the window took the drop
  // with, Qt::IgnoreAction when it refused it.
  Qt::DropAction DropOnForm(const QList<QUrl>& urls, Qt::DropActions offered = Qt::CopyAction,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }
  QString Status() { return Control<QLabel>("StatusPanel2")->text(); }
  bool ConvertEnabled() { return Control<QPushButton>("BtnConvert")->isEnabled(); }
  QString CurrentInput() { return QFile::decodeName(form_->CurrentInput().c_str()); }

  RecordingDialogs dialogs_;
  std::unique_ptr<QTemporaryDir> work_;
  std::unique_ptr<TForm1> form_;
};

void OpenFileTest::init() {
  dialogs_ = RecordingDialogs();
  SetUserDialogs(&dialogs_);
  work_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid());
}

void OpenFileTest::cleanup() {
  if (form_) {
    form_->close();  // a conversion still running is ended: the recorder answers Yes
    form_.reset();
  }
  SetUserDialogs(nullptr);
  work_.reset();
}

void OpenFileTest::ShowForm() {
  const QString appDir = work_->filePath(QStringLiteral("program/"));
  QVERIFY(QDir().mkpath(appDir));
  QVERIFY(QFile::link(BuildBin() + "/" + kConverterName, appDir + kConverterName));
  form_ = std::make_unique<TForm1>(QFile::encodeName(appDir).toStdString());
  QVERIFY(form_->Created());
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

Qt::DropAction OpenFileTest::DropOnForm(const QList<QUrl>& urls, Qt::DropActions offered,
                                        Qt::KeyboardModifiers modifiers) {
  QMimeData data;
  data.setUrls(urls);
  QWindow* window = form_->windowHandle();
  const QPoint over(180, 40);  // the background, among the captions
  QDragEnterEvent enter(over, offered, &data, Qt::LeftButton, modifiers);
  QCoreApplication::sendEvent(window, &enter);
  if (!enter.isAccepted()) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
    return Qt::IgnoreAction;
  }
  QDropEvent drop(over, offered, &data, Qt::LeftButton, modifiers);
  QCoreApplication::sendEvent(window, &drop);
  return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

void OpenFileTest::givenFileBecomesTheInputReadyToConvert() {
  ShowForm();
  QVERIFY(MakeFlvClip(work_->filePath(QStringLiteral("clip.flv"))));
  QVERIFY(!ConvertEnabled());
  form_->SetStatusText(QStringLiteral("something else"), false);

  // A name relative to the working folder, as typed in a shell, is held as the full path.
  const QString previousFolder = QDir::currentPath();
  QVERIFY(QDir::setCurrent(work_->path()));
  const bool opened = form_->OpenGivenFile(QStringLiteral("clip.flv"));
  QVERIFY(QDir::setCurrent(previousFolder));
  QVERIFY(opened);
  QVERIFY(ConvertEnabled());
  QCOMPARE(Status(), QStringLiteral(" Ready"));
  QCOMPARE(CurrentInput(), work_->filePath(QStringLiteral("clip.flv")));
  QCOMPARE(QApplication::focusWidget(), Control<QPushButton>("BtnConvert"));
  QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join(", ")));

  // Ready to convert: Convert converts that file and offers its AVI.
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(dialogs_.proposedSaveNames, QStringList{"clip.avi"},
                            kConversionTimeoutMs);
  QVERIFY(QFileInfo(work_->filePath(QStringLiteral("clip.avi"))).size() > 0);
}

void OpenFileTest::unusableFileIsToldAndChangesNothing() {
  ShowForm();
  const QString good = work_->filePath(QStringLiteral("good.flv"));
  QVERIFY(MakeFlvClip(good));
  QVERIFY(form_->OpenGivenFile(good));

  const QString fifo = work_->filePath(QStringLiteral("pipe.flv"));
  QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
  const QString locked = work_->filePath(QStringLiteral("locked.flv"));
  QVERIFY(QFile::copy(good, locked));
  QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  const QString dangling = work_->filePath(QStringLiteral("dangling.flv"));
  QVERIFY(QFile::link(work_->filePath(QStringLiteral("gone.flv")), dangling));

  struct Case {
    const char* what;
    QString path;
    QString reason;
  };
  const Case cases[] = {
      {"missing", work_->filePath(QStringLiteral("missing.flv")), "there is no such file"},
      {"link to nothing", dangling, "there is no such file"},
      {"folder", work_->path(), "it is not a file"},
      {"pipe, which would block a reader", fifo, "it is not a file"},
      {"no read permission", locked, "it cannot be read (Permission denied)"},
  };
  for (const Case& c : cases) {
    // Root reads every file whatever its permissions.
    if (geteuid() == 0 && c.path == locked) continue;
    dialogs_.messages.clear();
    form_->SetStatusText(QStringLiteral("unchanged"), false);
    QVERIFY2(!form_->OpenGivenFile(c.path), c.what);
    QCOMPARE(dialogs_.messages,
             QStringList{"The video " + c.path + " cannot be opened:\r" + c.reason + "."});
    QVERIFY2(ConvertEnabled(), c.what);
    QCOMPARE(CurrentInput(), good);
    QCOMPARE(Status(), QStringLiteral("unchanged"));
  }
}

void OpenFileTest::dropOfFilesOpensThem() {
  ShowForm();
  const QString first = work_->filePath(QStringLiteral("first.flv"));
  const QString second = work_->filePath(QStringLiteral("second.flv"));
  QVERIFY(MakeFlvClip(first));
  QVERIFY(QFile::copy(first, second));

  QCOMPARE(DropOnForm({QUrl::fromLocalFile(first)}), Qt::CopyAction);
  QTRY_COMPARE(CurrentInput(), first);
  QVERIFY(ConvertEnabled());
  QCOMPARE(Status(), QStringLiteral(" Ready"));

  // Nothing the window cannot take as input is accepted, and the input stays.
  struct Case {
    const char* what;
    QList<QUrl> urls;
    Qt::DropActions offered;
  };
  const Case refused[] = {
      {"a file and a web address",
       {QUrl::fromLocalFile(second), QUrl(QStringLiteral("https://www.quillmotion.example/a.flv"))},
       Qt::CopyAction},
      {"a web address",
       {QUrl(QStringLiteral("https://www.quillmotion.example/clip.flv"))},
       Qt::CopyAction},
      {"no file at all", {}, Qt::CopyAction},
      {"a file offered only to be moved away", {QUrl::fromLocalFile(second)}, Qt::MoveAction},
  };
  for (const Case& c : refused) {
    QCOMPARE(DropOnForm(c.urls, c.offered), Qt::IgnoreAction);
    QCoreApplication::processEvents();
    QCOMPARE(CurrentInput(), first);
  }

  // A second single file replaces the first. Shift asks the source for a move, but the window
  // takes a copy: a source told of a move would delete the file.
  QCOMPARE(QDropEvent(QPointF(), Qt::CopyAction | Qt::MoveAction, nullptr, Qt::LeftButton,
                      Qt::ShiftModifier)
               .proposedAction(),
           Qt::MoveAction);
  QCOMPARE(
      DropOnForm({QUrl::fromLocalFile(second)}, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier),
      Qt::CopyAction);
  QTRY_COMPARE(CurrentInput(), second);

  // Several files are taken together, as the inputs of a batch.
  QCOMPARE(DropOnForm({QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)}), Qt::CopyAction);
  QTRY_COMPARE(form_->Session().Inputs().size(), 2u);
  QCOMPARE(Status(), QStringLiteral(" 2 videos: second.flv, first.flv"));
  QVERIFY(ConvertEnabled());

  // A dropped file that is gone is told.
  QVERIFY(QFile::remove(first));
  QCOMPARE(DropOnForm({QUrl::fromLocalFile(first)}), Qt::CopyAction);
  QTRY_COMPARE(dialogs_.messages.size(), 1);
  QVERIFY2(dialogs_.messages[0].contains(first), qPrintable(dialogs_.messages[0]));
  QCOMPARE(CurrentInput(), second);
}

void OpenFileTest::dropIsRefusedWhileConverting() {
  ShowForm();
  const QString clip = work_->filePath(QStringLiteral("long.flv"));
  const QString other = work_->filePath(QStringLiteral("other.flv"));
  QVERIFY(MakeFlvClip(clip, 60, QStringLiteral("320x240")));
  QVERIFY(MakeFlvClip(other));
  QVERIFY(form_->OpenGivenFile(clip));
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(Status().startsWith(QStringLiteral("Frame: ")), kConversionTimeoutMs);

  QCOMPARE(DropOnForm({QUrl::fromLocalFile(other)}), Qt::IgnoreAction);
  QVERIFY(!form_->OpenGivenFile(other));
  QCoreApplication::processEvents();
  QCOMPARE(CurrentInput(), clip);
  QVERIFY(form_->Converting());
  QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join(", ")));
}

void OpenFileTest::webFormatsOfTheOpenFilterConvert() {
  // The last entry of the Open dialog's filter: today's web formats.
  const QStringList filter = QString::fromLatin1(config::kOpenDialogFilter.data()).split('|');
  const QStringList masks = filter.last().split(';');

  struct Format {
    const char* mask;
    QStringList encoding;
  };
  const Format formats[] = {
      {"*.webm", {"-c:v", "libvpx-vp9", "-c:a", "libopus"}},
      {"*.mkv", {"-c:v", "libx264", "-c:a", "aac"}},
      {"*.m4v", {"-c:v", "libx264", "-c:a", "aac", "-f", "ipod"}},
      {"*.ts", {"-c:v", "libx264", "-c:a", "aac"}},
      {"*.ogv", {"-c:v", "libtheora", "-c:a", "libvorbis"}},
  };
  QStringList tried;
  for (const Format& format : formats) {
    const QString extension = QString::fromLatin1(format.mask).mid(2);
    const QString clip = work_->filePath("clip." + extension);
    const QString converted = work_->filePath(extension + ".avi");
    QVERIFY2(MakeClip(clip, 1, QStringLiteral("160x120"), format.encoding), format.mask);
    QVERIFY2(RunTool(BuildBin() + "/" + kConverterName, {"-i", clip, "-y", converted}),
             format.mask);

    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-show_entries",
                                            "format=format_name:stream=codec_type,nb_read_frames",
                                            "-of", "default=nw=1", converted});
    QVERIFY(probe.waitForFinished(kToolTimeoutMs));
    const QString facts = QString::fromUtf8(probe.readAllStandardOutput());
    // One second at 25 frames a second; a frame more or less where the source's timing rounds.
    const QRegularExpressionMatch video =
        QRegularExpression(QStringLiteral("codec_type=video\\nnb_read_frames=(\\d+)")).match(facts);
    QVERIFY2(facts.contains("format_name=avi") && facts.contains("codec_type=audio") &&
                 video.hasMatch() && qAbs(video.captured(1).toInt() - 25) <= 1,
             qPrintable(QString::fromLatin1(format.mask) + ": " + facts));
    tried << QString::fromLatin1(format.mask);
  }
  QCOMPARE(masks, tried);
}

int main(int argc, char* argv[]) {
  // Whatever the program does at start-up stays inside the test.
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return 1;
  QApplication application(argc, argv);
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return 1;
  OpenFileTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Unit1_open_file_test.moc"
