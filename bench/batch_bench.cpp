// bench_batch: 20 short clips converted as one batch through the real main window (offscreen),
// against the same 20 conversions by the converter alone, run the way the window runs it. The
// difference is what the window, the session and the worker add per video; the goal is at most
// 0.15 s.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Skin.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "engine/ConverterContract.h"
#include "engine/VirtualConsole.h"
#include "tests/support/TestMedia.h"
#include "tests/support/WindowTestHome.h"

namespace {

constexpr int kClips = 20;
constexpr double kGoalSecondsPerVideo = 0.15;

// Chooses the batch's folder and takes the summary.
class BenchDialogs final : public UserDialogs {
 public:
  QString folder;
  QStringList messages;

  MessageResult Message(QWidget*, const QString& text, MessageKind, MessageButtons) override {
    messages << text;
    return MessageResult::Ok;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QString> ChooseFolder(QWidget*, const FileDialogRequest&) override {
    return folder;
  }
};

// The seconds the converter alone takes for every clip, into `folder`.
double ConverterAlone(const std::string& converter, const QStringList& clips,
                      const QString& folder) {
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  QElapsedTimer timer;
  timer.start();
  for (const QString& clip : clips) {
    const std::string input = QFile::encodeName(clip).toStdString();
    const std::string output =
        QFile::encodeName(folder + "/" + QFileInfo(clip).completeBaseName() + ".avi").toStdString();
    TVirtualConsole console;
    console.SetOutputListener([](TVirtualConsole&, const std::string&) {});
    if (!console.Run(converter, BuildConverterArguments(input, ConversionParams(), output))
             .Succeeded()) {
      std::fprintf(stderr, "the converter failed on %s\n", input.c_str());
      std::exit(1);
    }
  }
  return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return 1;
  qputenv("HOME", QFile::encodeName(home.path()));
  QApplication application(argc, argv);
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return 1;

  QTemporaryDir work;
  const QString appDir = work.filePath(QStringLiteral("program/"));
  const QString converter = QStringLiteral(QM_BUILD_BIN "/RIVe10141.exe");
  QDir().mkpath(appDir);
  if (!QFile::link(converter, appDir + "RIVe10141.exe")) return 1;
  QStringList clips;
  QDir().mkpath(work.filePath("in"));
  for (int i = 1; i <= kClips; ++i) {
    clips << work.filePath(QStringLiteral("in/clip%1.flv").arg(i, 2, 10, QLatin1Char('0')));
    if (!MakeFlvClip(clips.back(), 2, QStringLiteral("320x240"))) return 1;
  }
  const std::string converterPath = QFile::encodeName(converter).toStdString();

  BenchDialogs dialogs;
  SetUserDialogs(&dialogs);
  TForm1 form(QFile::encodeName(appDir).toStdString());
  if (!form.Created()) return 1;
  form.show();
  if (!QTest::qWaitFor([&] { return form.FirstShowDone(); }, 10000)) return 1;

  // The converter alone before and after the window, so that a machine that slows down or
  // speeds up during the run weighs on both sides alike.
  const double aloneBefore = ConverterAlone(converterPath, clips, work.filePath("alone"));
  dialogs.folder = work.filePath(QStringLiteral("window"));
  QDir().mkpath(dialogs.folder);
  if (!form.OpenGivenFiles(clips)) return 1;
  QElapsedTimer timer;
  timer.start();
  form.findChild<QPushButton*>(QStringLiteral("BtnConvert"))->click();
  if (!QTest::qWaitFor([&] { return !dialogs.messages.isEmpty(); }, 600000)) return 1;
  const double window = timer.nsecsElapsed() / 1e9;
  const double aloneAfter = ConverterAlone(converterPath, clips, work.filePath("alone"));
  form.close();
  SetUserDialogs(nullptr);

  if (!dialogs.messages.front().startsWith(QStringLiteral("%1 of %1 ").arg(kClips))) {
    std::fprintf(stderr, "the batch did not convert every clip: %s\n",
                 qPrintable(dialogs.messages.front()));
    return 1;
  }
  const double alone = (aloneBefore + aloneAfter) / 2;
  const double perVideo = (window - alone) / kClips;
  std::printf("converter alone: %.2f s and %.2f s for %d clips\n", aloneBefore, aloneAfter, kClips);
  std::printf("through the window: %.2f s\n", window);
  std::printf("beyond the converter: %.3f s a video (goal: at most %.2f s) %s\n", perVideo,
              kGoalSecondsPerVideo, perVideo <= kGoalSecondsPerVideo ? "met" : "NOT MET");
  return perVideo <= kGoalSecondsPerVideo ? 0 : 1;
}
