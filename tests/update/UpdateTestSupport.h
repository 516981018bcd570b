#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>

#include <gtest/gtest.h>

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

// Every visible label and button of a shown form has room for its whole text under the skin:
// a wrapping label for all its lines, any other control for its one line.
inline void ExpectTextsFit(const QWidget& form) {
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label != nullptr && label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else if (label != nullptr || qobject_cast<const QAbstractButton*>(control) != nullptr) {
      EXPECT_LE(control->sizeHint().width(), control->width());
    }
  }
}
