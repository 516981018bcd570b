#include <gtest/gtest.h>

#include <QCoreApplication>

// The worker's events need a main thread with a Qt application.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
