#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "app/SharedState.h"
#include "text/PatternMatcher.h"

// Every test gets its own registry folder, the shared matcher, a clean shared state and no
// site override.
class UpdateEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configHome_.isValid());
    qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
    qunsetenv("QUILLMOTION_SITE");
    CreatePatternMatcher();
    Shared().welcomeDisabled = false;
    Shared().latestVersion.clear();
  }
  void TearDown() override {
    ReleasePatternMatcher();
    qunsetenv("QUILLMOTION_SITE");
    qunsetenv("XDG_CONFIG_HOME");
  }

  static void PointSiteAt(const std::string& root) {
    qputenv("QUILLMOTION_SITE", QByteArray::fromStdString(root));
  }

  QTemporaryDir configHome_;
};
