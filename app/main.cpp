#include <QApplication>

#include <cstdlib>
#include <string>

#include "app/Config.h"
#include "app/Skin.h"
#include "app/Unit1.h"
#include "platform/InstanceLock.h"

int main(int argc, char* argv[]) {
  // One instance at a time: a second start ends here, silently and without a window.
  const platform::InstanceLock instance{std::string(config::kMutexName)};
  if (!instance.Acquired()) return EXIT_SUCCESS;

  QApplication application(argc, argv);
  // No display name: the platform would append it to every window's caption (" — name").
  QGuiApplication::setApplicationDisplayName(QString());
  ApplySkin(application);

  // The main window makes the update notice and the welcome screen after itself.
  TForm1 form1;
  if (!form1.Created()) return EXIT_FAILURE;
  form1.show();
  return application.exec();
}
