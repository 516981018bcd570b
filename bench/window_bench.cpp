// The main window's own cost on a conversion: the real window (offscreen) converting a 60 s
// 720p clip, from the click on Convert to the Save-as dialog, against the converter alone on
// the same clip with the same options. Rounds are interleaved, each pair in turn order, and the
// goal is a window time of at most 1.02 times the converter's plus 0.15 s.
//   bench_window [ROUNDS]   (5 unless given)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/Skin.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "core/Config.h"
#include "engine/ConverterContract.h"
#include "engine/VirtualConsole.h"
#include "platform/WorkerThread.h"
#include "tests/support/WindowTestHome.h"

namespace {

constexpr int kBoundMs = 600000;

// Sixty seconds of moving test picture with light grain and a tone, as H.264/AAC like a
// download.
bool MakeClip(const QString& path) {
  QProcess ffmpeg;
  ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
  ffmpeg.start(QStringLiteral("ffmpeg"), {"-v",
                                          "error",
                                          "-y",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "testsrc2=size=1280x720:rate=30:duration=60",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "sine=frequency=440:sample_rate=44100:duration=60",
                                          "-vf",
                                          "noise=alls=6:allf=t",
                                          "-c:v",
                                          "libx264",
                                          "-preset",
                                          "veryfast",
                                          "-crf",
                                          "20",
                                          "-pix_fmt",
                                          "yuv420p",
                                          "-c:a",
                                          "aac",
                                          "-b:a",
                                          "128k",
                                          "-ac",
                                          "2",
                                          path});
  return ffmpeg.waitForFinished(kBoundMs) && ffmpeg.exitStatus() == QProcess::NormalExit &&
         ffmpeg.exitCode() == 0;
}

// The converter alone, started by the console runner the window's worker uses, with the very
// arguments the window gives it under the "Original" settings; seconds, or nothing when it
// failed.
std::optional<double> ConverterAlone(const QString& converter, const QString& clip,
                                     const QString& output) {
  const std::string arguments =
      BuildConverterArguments(QFile::encodeName(clip).toStdString(), ConversionParams{},
                              QFile::encodeName(output).toStdString());
  TVirtualConsole console;
  console.SetOutputListener([](TVirtualConsole&, const std::string&) {});
  QElapsedTimer clock;
  clock.start();
  bool done = false;
  try {
    done = console.Run(QFile::encodeName(converter).toStdString(), arguments).Succeeded();
  } catch (const ConsoleStartError& error) {
    std::fprintf(stderr, "bench_window: %s\n", error.what());
  }
  const double seconds = clock.nsecsElapsed() / 1e9;
  QFile::remove(output);
  if (!done) return std::nullopt;
  return seconds;
}

// The Save-as dialog marks the end of the conversion and is cancelled: the file stays.
class EndAtSaveAs final : public UserDialogs {
 public:
  std::optional<qint64> endedAtNs;
  QElapsedTimer* clock = nullptr;

  MessageResult Message(QWidget*, const QString& text, MessageKind, MessageButtons) override {
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    return MessageResult::No;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
    endedAtNs = clock->nsecsElapsed();
    return std::nullopt;
  }
};

// Handles events until `done` holds or the bound has passed; whether it holds.
template <typename Condition>
bool WaitUntil(const Condition& done) {
  QEventLoop loop;
  QTimer poll;
  poll.callOnTimeout([&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(kBoundMs, &loop, &QEventLoop::quit);
  if (!done()) loop.exec();
  return done();
}

// The window, from the click on Convert to its Save-as dialog; seconds, or nothing when it did
// not get there. The converted file is removed.
std::optional<double> ThroughTheWindow(const QString& appDir, const QString& clip) {
  QElapsedTimer clock;
  EndAtSaveAs dialogs;
  dialogs.clock = &clock;
  SetUserDialogs(&dialogs);
  std::optional<double> seconds;
  {
    // Not closed: closing ends converters by name, which would reach beyond this program.
    TForm1 form(QFile::encodeName(appDir).toStdString());
    form.show();
    if (WaitUntil([&] { return form.FirstShowDone(); }) && form.OpenGivenFile(clip)) {
      clock.start();
      form.BtnConvertClick();
      if (WaitUntil([&] { return dialogs.endedAtNs.has_value(); }))
        seconds = *dialogs.endedAtNs / 1e9;
    }
  }
  SetUserDialogs(nullptr);
  QFile::remove(QFileInfo(clip).dir().filePath(QStringLiteral("clip.avi")));
  return seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return EXIT_FAILURE;
  QApplication application(argc, argv);
  QGuiApplication::setApplicationDisplayName(QString());
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return EXIT_FAILURE;

  QTemporaryDir work;
  const QString appDir = work.filePath(QStringLiteral("program/"));
  const QString converter =
      appDir + QString::fromLatin1(config::kConverterFileName.data(),
                                   static_cast<qsizetype>(config::kConverterFileName.size()));
  const QString clip = work.filePath(QStringLiteral("clip.mp4"));
  if (!QDir().mkpath(appDir) || !QFile::copy(QStringLiteral(QM_CONVERTER_PATH), converter) ||
      !MakeClip(clip)) {
    std::fprintf(stderr, "bench_window: cannot set up the program folder or the clip\n");
    return EXIT_FAILURE;
  }

  std::vector<double> alone, window;
  for (int round = 1; round <= rounds; ++round) {
    // The pair's order alternates, so that neither side always runs on a warmer machine.
    std::optional<double> a, w;
    if (round % 2 == 1) {
      a = ConverterAlone(converter, clip, work.filePath(QStringLiteral("alone.avi")));
      w = ThroughTheWindow(appDir, clip);
    } else {
      w = ThroughTheWindow(appDir, clip);
      a = ConverterAlone(converter, clip, work.filePath(QStringLiteral("alone.avi")));
    }
    if (!a || !w) {
      std::fprintf(stderr, "bench_window: round %d failed (%s)\n", round,
                   !a ? "converter alone" : "window");
      platform::WorkerThread::EndAll();
      return EXIT_FAILURE;
    }
    alone.push_back(*a);
    window.push_back(*w);
    std::printf("round %d: converter alone %.2f s, window %.2f s\n", round, *a, *w);
    std::fflush(stdout);
  }
  // Each round's pair ran back to back, so its ratio is less moved by a load that drifts.
  std::vector<double> ratios;
  for (std::size_t i = 0; i < alone.size(); ++i) ratios.push_back(window[i] / alone[i]);
  std::printf("median of the rounds' ratios: %.3fx\n", Median(ratios));
  const double medianAlone = Median(alone), medianWindow = Median(window);
  const double allowed = 1.02 * medianAlone + 0.15;
  std::printf(
      "median: converter alone %.2f s, window %.2f s (%.3fx, %+.2f s); goal <= %.2f s: %s\n",
      medianAlone, medianWindow, medianWindow / medianAlone, medianWindow - medianAlone, allowed,
      medianWindow <= allowed ? "met" : "missed");
  // The parked workers end before the application goes.
  platform::WorkerThread::EndAll();
  return EXIT_SUCCESS;
}
