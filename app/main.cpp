#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Config.h"
#include "app/Skin.h"
#include "app/Unit1.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"

int main(int argc, char* argv[]) {
  // One instance at a time. A second start hands the file it was given to the running window
  // and ends; without a file it ends silently, without a window. When no lock can be had at all
  // (no private folder to keep it in), the program runs unguarded.
  const std::string instanceName(config::kMutexName);
  const platform::InstanceLock instance{instanceName};
  if (instance.HeldByAnother()) {
    const QCoreApplication handing(argc, argv);
    if (const QString file = InputFileArgument(QCoreApplication::arguments()); !file.isEmpty()) {
      // When no window takes it (one that is closing), there is no one left to tell.
      platform::HandFilesToRunningInstance(instanceName, {file}, std::chrono::seconds(5));
    }
    return EXIT_SUCCESS;
  }

  QApplication application(argc, argv);
  // No display name: the platform would append it to every window's caption (" — name").
  QGuiApplication::setApplicationDisplayName(QString());
  ApplySkin(application);

  // The main window makes the update notice and the welcome screen after itself.
  TForm1 form1;
  if (!form1.Created()) return EXIT_FAILURE;
  form1.show();
  // A file named on the command line becomes the input once the window is up, as if chosen
  // with Open.
  if (const QString file = InputFileArgument(QCoreApplication::arguments()); !file.isEmpty())
    QMetaObject::invokeMethod(
        &form1, [&form1, file] { form1.OpenGivenFile(file); }, Qt::QueuedConnection);
  // A file a later start hands over brings the window to the front and is opened the same way.
  std::optional<platform::InstanceServer> handedFiles;
  if (instance.Acquired()) {
    handedFiles.emplace(instanceName, [&form1](const QStringList& files) {
      if (form1.isMinimized()) form1.showNormal();
      form1.raise();
      form1.activateWindow();
      form1.OpenGivenFile(files.first());
    });
  }
  return application.exec();
}
