#include <QApplication>

#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/Skin.h"
#include "app/Unit1.h"
#include "core/Config.h"
#include "platform/InstanceLock.h"

int main(int argc, char* argv[]) {
  // One instance at a time: a second start ends here, silently and without a window. When no
  // lock can be had at all (no private folder to keep it in), the program runs unguarded.
  const platform::InstanceLock instance{std::string(config::kMutexName)};
  if (instance.HeldByAnother()) return EXIT_SUCCESS;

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
  return application.exec();
}
