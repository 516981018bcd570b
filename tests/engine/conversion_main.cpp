#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/HangGuard.h"

// The worker's events need a main thread with a Qt application.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // A runner or worker that never returns fails its own test, named, well before the test
  // runner's time-out ends the whole program.
  HangGuard::Install(std::chrono::seconds(120));
  return RUN_ALL_TESTS();
}
