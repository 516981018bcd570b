// The main of the GoogleTest programs that need a Qt application. The build picks the
// application class with QM_TEST_QT_CORE, QM_TEST_QT_GUI or QM_TEST_QT_WIDGETS; widget
// programs check their forms under the program's own skin, as the program shows them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "tests/support/HangGuard.h"

#if defined(QM_TEST_QT_WIDGETS)
#include <QApplication>
#include <QFile>
using TestApplication = QApplication;
#elif defined(QM_TEST_QT_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#elif defined(QM_TEST_QT_CORE)
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#error "define QM_TEST_QT_CORE, QM_TEST_QT_GUI or QM_TEST_QT_WIDGETS"
#endif

int main(int argc, char** argv) {
  // Events, timers and workers' signals need a main thread with a Qt application.
  TestApplication app(argc, argv);
#if defined(QM_TEST_QT_WIDGETS)
  QFile skin(qEnvironmentVariable("QM_SOURCE_DIR") + "/resources/skin.qss");
  if (!skin.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read the skin %s (is QM_SOURCE_DIR set?)\n",
                 qPrintable(skin.fileName()));
    return 1;
  }
  app.setStyleSheet(QString::fromUtf8(skin.readAll()));
#endif
  ::testing::InitGoogleTest(&argc, argv);
  // Far above the longest test (a 15 s watchdog, a start sequence of a few seconds): a search,
  // runner or wait that never ends fails its own test, named, rather than the whole run at the
  // test runner's time-out.
  HangGuard::Install(std::chrono::seconds(120));
  return RUN_ALL_TESTS();
}
