#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Skin.h"
#include "app/Translations.h"
#include "app/Unit1.h"
#include "core/Config.h"
#include "platform/GraphicalSession.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"

namespace {

// The exit status of a command line that asks for something unknown.
constexpr int kUsageError = 2;

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// Answers --help, --version, an unknown option or a missing display on the terminal, in the
// session's language, without a window.
int AnswerOnTerminal(int argc, char* argv[], const CommandLine& command, bool displayMissing) {
  QCoreApplication application(argc, argv);
  InstallTranslations(application);
  if (displayMissing) {
    Print(stderr, NoDisplayText());
    return EXIT_FAILURE;
  }
  switch (command.action) {
    case CommandLine::Action::ShowHelp:
      Print(stdout, UsageText());
      return EXIT_SUCCESS;
    case CommandLine::Action::ShowVersion:
      Print(stdout, QString::fromUtf8(config::kTitle.data(), config::kTitle.size()) + u'\n');
      return EXIT_SUCCESS;
    case CommandLine::Action::Reject:
      Print(stderr, UnknownOptionText(command.badOption));
      return kUsageError;
    case CommandLine::Action::OpenWindow:
      break;
  }
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine command = ParseCommandLine(arguments);
  if (command.action != CommandLine::Action::OpenWindow)
    return AnswerOnTerminal(argc, argv, command, false);
  // Qt would abort without a display to open the window on; the user is told instead.
  const std::string platformNames = !command.platformNames.isEmpty()
                                        ? command.platformNames.toStdString()
                                        : qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  if (!platform::GraphicalSessionAvailable(platformNames))
    return AnswerOnTerminal(argc, argv, command, true);

  // One instance at a time. A second start hands the files it was given to the running window
  // and ends; without a file it ends silently, without a window. When no lock can be had at all
  // (no private folder to keep it in), the program runs unguarded.
  const std::string instanceName(config::kMutexName);
  const platform::InstanceLock instance{instanceName};
  if (instance.HeldByAnother()) {
    const QCoreApplication handing(argc, argv);
    if (!command.files.isEmpty()) {
      // When no window takes them (one that is closing), there is no one left to tell.
      platform::HandFilesToRunningInstance(instanceName, command.files, std::chrono::seconds(5));
    }
    return EXIT_SUCCESS;
  }

  QApplication application(argc, argv);
  // No display name: the platform would append it to every window's caption (" — name").
  QGuiApplication::setApplicationDisplayName(QString());
  InstallTranslations(application);
  ApplySkin(application);

  // The main window makes the update notice and the welcome screen after itself.
  TForm1 form1;
  if (!form1.Created()) return EXIT_FAILURE;
  form1.show();
  // The files named on the command line become the input(s) once the window is up, as if
  // chosen with Open.
  if (const QStringList files = command.files; !files.isEmpty())
    QMetaObject::invokeMethod(
        &form1, [&form1, files] { form1.OpenGivenFiles(files); }, Qt::QueuedConnection);
  // Files a later start hands over bring the window to the front; they are opened the same way,
  // or added to the end of a conversion that runs.
  std::optional<platform::InstanceServer> handedFiles;
  if (instance.Acquired()) {
    handedFiles.emplace(instanceName, [&form1](const QStringList& files) {
      if (form1.isMinimized()) form1.showNormal();
      form1.raise();
      form1.activateWindow();
      form1.TakeHandedFiles(files);
    });
  }
  return application.exec();
}
