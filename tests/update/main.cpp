#include <QApplication>
#include <QFile>

#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/HangGuard.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The forms are checked under the program's own skin, as the program shows them.
  QFile skin(qEnvironmentVariable("QM_SOURCE_DIR") + "/resources/skin.qss");
  if (!skin.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read the skin %s (is QM_SOURCE_DIR set?)\n",
                 qPrintable(skin.fileName()));
    return 1;
  }
  app.setStyleSheet(QString::fromUtf8(skin.readAll()));
  ::testing::InitGoogleTest(&argc, argv);
  // Far above the longest test (a 15 s watchdog, a start sequence of a few seconds): a search
  // or wait that never ends fails its test rather than the whole run at the runner's time-out.
  HangGuard::Install(std::chrono::seconds(120));
  return RUN_ALL_TESTS();
}
