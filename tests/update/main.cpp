#include <QApplication>
#include <QFile>

#include <cstdio>

#include <gtest/gtest.h>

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
  return RUN_ALL_TESTS();
}
