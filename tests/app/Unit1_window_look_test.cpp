// The windows as a real X server shows them: the first paint before the focus blink, the
// drop-down rows, the captions the window manager reads, the greyed title of a disabled group
// box, and status texts with long paths fitted to the status panel. The program runs on a private
// Xvfb.
#include <QtGui/qguiapplication_platform.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Skin.h"
#include "app/StatusFit.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "core/Config.h"
#include "tests/support/WindowTestHome.h"
#include "update/Unit8.h"
#include "update/UnitW.h"

extern char** environ;

namespace {

constexpr int kWindowTimeoutMs = 10000;
constexpr int kConversionTimeoutMs = 120000;

// A private X server on a free display, ended with the test program.
class Xvfb {
 public:
  Xvfb() {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);  // the copy stays open in Xvfb
    char* const argv[] = {const_cast<char*>("Xvfb"),
                          const_cast<char*>("-displayfd"),
                          const_cast<char*>("3"),
                          const_cast<char*>("-screen"),
                          const_cast<char*>("0"),
                          const_cast<char*>("1024x768x24"),
                          const_cast<char*>("-nolisten"),
                          const_cast<char*>("tcp"),
                          nullptr};
    const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (!spawned) pid_ = -1;
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd ready{pipeFds[0], POLLIN, 0};
    char byte = 0;
    while (pid_ > 0 && poll(&ready, 1, kWindowTimeoutMs) == 1 && read(pipeFds[0], &byte, 1) == 1 &&
           byte != '\n')
      number += byte;
    close(pipeFds[0]);
    if (!number.empty() && byte == '\n') display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  // Empty when the server did not come up within the time allowed.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The caption as the window manager reads it: the window's _NET_WM_NAME property.
QString NetWmName(QWidget& widget) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return QStringLiteral("<not on X11>");
  xcb_connection_t* connection = x11->connection();
  const auto atom = [connection](const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name),
                              nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  };
  const auto window = static_cast<xcb_window_t>(widget.winId());
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> property(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, atom("_NET_WM_NAME"),
                                              atom("UTF8_STRING"), 0, 1024),
                             nullptr),
      &free);
  if (!property) return QStringLiteral("<no _NET_WM_NAME>");
  return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property.get())),
                           xcb_get_property_value_length(property.get()));
}

// Answers only the open dialog, with a fixed file; everything else is the program's own.
class OpenAnswer final : public UserDialogs {
 public:
  explicit OpenAnswer(QString file) : file_(std::move(file)) {}
  MessageResult Message(QWidget*, const QString&, MessageKind, MessageButtons) override {
    return MessageResult::No;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override { return file_; }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }

 private:
  QString file_;
};

// A one-second clip made with the ffmpeg tool: colour bars with a tone, as a web video.
bool MakeFlvClip(const QString& path) {
  QProcess ffmpeg;
  ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
  ffmpeg.start(QStringLiteral("ffmpeg"), {"-v",
                                          "error",
                                          "-y",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "testsrc=size=160x120:rate=25",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "sine=frequency=660:sample_rate=44100",
                                          "-t",
                                          "1",
                                          "-c:v",
                                          "flv1",
                                          "-c:a",
                                          "libmp3lame",
                                          "-ar",
                                          "22050",
                                          "-b:a",
                                          "64k",
                                          path});
  const bool done = ffmpeg.waitForFinished(kConversionTimeoutMs) &&
                    ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
  if (!done) qWarning("ffmpeg failed: %s", ffmpeg.readAll().constData());
  return done;
}

// Follows the main window's paints on screen and where the focus stood at each: the blink
// moves the focus between the Open button and the radio group, repainting after each move.
class OnScreenPaints : public QObject {
 public:
  OnScreenPaints(QWidget& form, QWidget& radio) : form_(form), radio_(radio) {}
  int paintsBeforeRadioFocus = 0;  // before the first paint with the radio group focused
  bool radioFocusSeen = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &form_ || event->type() != QEvent::Paint || !form_.windowHandle() ||
        !form_.windowHandle()->isExposed())
      return false;
    if (form_.focusWidget() == &radio_) radioFocusSeen = true;
    if (!radioFocusSeen) ++paintsBeforeRadioFocus;
    return false;
  }

 private:
  QWidget& form_;
  QWidget& radio_;
};

int AmberPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 150 && c.blue() < 120) ++count;
    }
  return count;
}

}  // namespace

class WindowLookTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void blinkFollowsTheFirstPaint();
  void dropDownsShowAtMostEightRows();
  void captionsStandAlone();
  void disabledGroupTitleGreys();
  void longPathFailureShowsTheConvertersError();
  void notSavedShowsTheFileNameOnOneLine();

 private:
  void CreateForm(bool runnableConverter = false);
  // Runs `open`, which shows a modal window, and gives that window's caption as the window
  // manager reads it; the window is then dismissed.
  QString CaptionOfModal(const std::function<void()>& open);
  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }

  std::unique_ptr<QTemporaryDir> work_;
  std::unique_ptr<TForm1> form_;
};

void WindowLookTest::init() {
  work_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid());
}

void WindowLookTest::cleanup() {
  // Destroyed rather than closed: the close path has tests of its own.
  form_.reset();
  SetUserDialogs(nullptr);
  work_.reset();
}

void WindowLookTest::CreateForm(bool runnableConverter) {
  const QString appDir = work_->filePath(QStringLiteral("program/"));
  QVERIFY(QDir().mkpath(appDir));
  const QString converter = appDir + QString::fromLatin1(config::kConverterFileName.data());
  if (runnableConverter) {
    const QString built =
        qEnvironmentVariable("QM_BUILD_BIN") + "/" + config::kConverterFileName.data();
    QVERIFY2(QFile::link(built, converter), qPrintable(built));
  } else {
    // The window only needs the converter to exist.
    QFile placeholder(converter);
    QVERIFY(placeholder.open(QIODevice::WriteOnly));
  }
  form_ = std::make_unique<TForm1>(QFile::encodeName(appDir).toStdString());
  QVERIFY(form_->Created());
}

QString WindowLookTest::CaptionOfModal(const std::function<void()>& open) {
  QString caption = QStringLiteral("<no modal window within %1 ms>").arg(kWindowTimeoutMs);
  QDeadlineTimer deadline(kWindowTimeoutMs);
  QTimer poll;
  poll.setInterval(20);
  connect(&poll, &QTimer::timeout, this, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed()) {
      caption = NetWmName(*dialog);
      poll.stop();
      dialog->reject();
    } else if (deadline.hasExpired()) {
      poll.stop();
      if (dialog) dialog->reject();
    }
  });
  poll.start();
  open();
  poll.stop();
  return caption;
}

void WindowLookTest::blinkFollowsTheFirstPaint() {
  CreateForm();
  OnScreenPaints paints(*form_, *Control<QRadioButton>("RadioOriginal"));
  form_->installEventFilter(&paints);
  form_->show();
  QTRY_VERIFY2_WITH_TIMEOUT(form_->FirstShowDone(), "the window's first show never ran",
                            kWindowTimeoutMs);
  form_->removeEventFilter(&paints);
  // The window is on screen before the blink moves the focus, and the blink itself is seen.
  QVERIFY2(paints.radioFocusSeen, "no paint on screen showed the radio group focused");
  QVERIFY2(paints.paintsBeforeRadioFocus >= 1,
           "the window was not painted on screen before the blink moved the focus");
}

void WindowLookTest::dropDownsShowAtMostEightRows() {
  CreateForm();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  QTest::mouseClick(Control<QRadioButton>("RadioCustom"), Qt::LeftButton);
  const struct {
    const char* combo;
    int rows;
  } cases[] = {{"ComboResolution", 8},
               {"ComboABr", 8},
               {"ComboVBr", 8},
               {"ComboFPS", 6},
               {"ComboAudMode", 3}};
  for (const auto& c : cases) {
    auto* combo = Control<QComboBox>(c.combo);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY2_WITH_TIMEOUT(list->isVisible(), c.combo, kWindowTimeoutMs);
    int shown = 0;
    for (int row = 0; row < combo->count(); ++row)
      if (list->viewport()->rect().contains(list->visualRect(combo->model()->index(row, 0))))
        ++shown;
    combo->hidePopup();
    QVERIFY2(
        shown == c.rows,
        qPrintable(
            QStringLiteral("%1 shows %2 rows, expected %3").arg(c.combo).arg(shown).arg(c.rows)));
  }
}

void WindowLookTest::captionsStandAlone() {
  CreateForm();
  form_->show();
  QTRY_COMPARE_WITH_TIMEOUT(NetWmName(*form_), QStringLiteral("Quillmotion 2.2.0"),
                            kWindowTimeoutMs);
  // The blink has run by now: the main window's first show is over.
  QTRY_VERIFY_WITH_TIMEOUT(form_->FirstShowDone(), kWindowTimeoutMs);
  QCOMPARE(NetWmName(*form_), QStringLiteral("Quillmotion 2.2.0"));

  TForm8 notice(form_.get());
  TFormW welcome(form_.get());
  for (QDialog* dialog : {static_cast<QDialog*>(&notice), static_cast<QDialog*>(&welcome)}) {
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
  }
  QCOMPARE(NetWmName(notice), QStringLiteral("Update"));
  QCOMPARE(NetWmName(welcome), QStringLiteral("Welcome screen"));
  notice.hide();
  welcome.hide();

  QCOMPARE(CaptionOfModal([this] { form_->BtnOpenFLVClick(); }), QStringLiteral("Open FLV file"));
  QCOMPARE(CaptionOfModal([this] { form_->SaveConvertedFile("/tmp/clip.avi"); }),
           QStringLiteral("Save file"));
  QCOMPARE(CaptionOfModal([] {
             ShowMessageBox(QStringLiteral("Something failed."), MessageKind::Error,
                            MessageButtons::Ok);
           }),
           QStringLiteral("Error"));
}

void WindowLookTest::disabledGroupTitleGreys() {
  CreateForm();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  auto* group = Control<QGroupBox>("RadioVidSize");
  // The box and its title alone: the radio buttons inside have amber marks of their own.
  const auto render = [group] {
    QImage image(group->size(), QImage::Format_RGB32);
    image.fill(QColor(0x12, 0x29, 0x4f));
    group->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
  };
  QVERIFY2(AmberPixels(render()) > 0, "the enabled title is not amber");
  form_->SetControlsEnabled(false);
  QCOMPARE(AmberPixels(render()), 0);
  form_->SetControlsEnabled(true);
  QVERIFY(AmberPixels(render()) > 0);
}

void WindowLookTest::longPathFailureShowsTheConvertersError() {
  CreateForm(true);
  const QString folder = work_->filePath(
      QStringLiteral("a folder with a rather long name/and another one below it/clips"));
  QVERIFY(QDir().mkpath(folder));
  const QString broken = folder + "/broken.flv";
  {
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20000, '\x5a'));
  }
  OpenAnswer answer(broken);
  SetUserDialogs(&answer);
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  form_->BtnOpenFLVClick();
  QVERIFY(Control<QPushButton>("BtnConvert")->isEnabled());
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);

  auto* panel = Control<QLabel>("StatusPanel2");
  QTRY_VERIFY2_WITH_TIMEOUT(panel->toolTip().contains(QStringLiteral("Conversion failed: ")),
                            qPrintable("no failure reported; the status reads: " + panel->text()),
                            kConversionTimeoutMs);
  // The whole text is in the tooltip; the panel keeps the stamp, the words up to the path and the
  // file name, and shortens the folders.
  const QString whole = panel->toolTip();
  const QString shown = panel->text();
  const QString words = whole.left(whole.indexOf(folder));
  QVERIFY2(words.endsWith(QStringLiteral("  Conversion failed: Error: '")), qPrintable(whole));
  QVERIFY2(shown.startsWith(words), qPrintable(shown));
  QVERIFY2(shown.contains(QStringLiteral("\u2026/broken.flv'")), qPrintable(shown));
  QVERIFY2(panel->fontMetrics().horizontalAdvance(shown) <= TextRoom(*panel), qPrintable(shown));
}

void WindowLookTest::notSavedShowsTheFileNameOnOneLine() {
  CreateForm(true);
  const QString folder = work_->filePath(
      QStringLiteral("a folder with a rather long name/and another one below it/clips"));
  QVERIFY(QDir().mkpath(folder));
  const QString clip = folder + "/two\nlines.flv";
  QVERIFY(MakeFlvClip(clip));
  OpenAnswer answer(clip);  // and no answer to Save-as: the converted file stays
  SetUserDialogs(&answer);
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  form_->BtnOpenFLVClick();
  QVERIFY(Control<QPushButton>("BtnConvert")->isEnabled());
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);

  auto* panel = Control<QLabel>("StatusPanel2");
  QTRY_VERIFY2_WITH_TIMEOUT(panel->text().startsWith(QStringLiteral(" Not saved")),
                            qPrintable("not reported; the status reads: " + panel->text()),
                            kConversionTimeoutMs);
  const QString mark(QChar(0x21B5));
  QCOMPARE(panel->toolTip(),
           " Not saved: the converted file stays at " + folder + "/two" + mark + "lines.avi");
  // Beside the gauge the panel cannot hold the words and the path: the folders go, then the end
  // of the words; the file name stays whole, on one line.
  const QString shown = panel->text();
  QVERIFY2(shown.endsWith("\u2026/two" + mark + "lines.avi"), qPrintable(shown));
  QVERIFY2(shown.startsWith(QStringLiteral(" Not saved: the ")), qPrintable(shown));
  QVERIFY2(panel->fontMetrics().horizontalAdvance(shown) <= TextRoom(*panel), qPrintable(shown));
  QVERIFY(QFileInfo(folder + "/two\nlines.avi").size() > 0);
}

int main(int argc, char* argv[]) {
  const Xvfb xvfb;
  if (xvfb.Display().empty()) {
    std::fprintf(stderr, "Xvfb did not give a display within %d ms\n", kWindowTimeoutMs);
    return 1;
  }
  qputenv("DISPLAY", QByteArray::fromStdString(xvfb.Display()));
  qputenv("QT_QPA_PLATFORM", "xcb");

  // Whatever the program does at start-up stays inside the test.
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return 1;
  QApplication application(argc, argv);
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return 1;
  WindowLookTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Unit1_window_look_test.moc"
