// The status panel's progress text with the time left, fitted to the panel's width.
#include "app/StatusText.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

const QString kProgress = QStringLiteral("Frame: 3280 Output file size: 6785kB");
const QString kTimeLeft = QStringLiteral("0:42 left");
const QString kFull = kProgress + QStringLiteral(" \u2014 ") + kTimeLeft;

QFontMetrics PanelMetrics() { return QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 9)); }

// The progress line is cut first, since the panel is narrower than a line with four-digit
// numbers and the time left; the time left is whole or absent.
TEST(FitProgressStatus, ProgressLineIsCutFirstThenTheTimeLeftGoes) {
  const QFontMetrics metrics = PanelMetrics();
  const QString timePart = QStringLiteral(" \u2014 ") + kTimeLeft;
  const int fullWidth = metrics.horizontalAdvance(kFull);
  const int progressWidth = metrics.horizontalAdvance(kProgress);
  const int timeWidth = metrics.horizontalAdvance(timePart);
  const int ellipsisWidth = metrics.horizontalAdvance(QChar(0x2026));

  struct Case {
    const char* what;
    QString timeLeft;
    int width;
    bool timeLeftShown;
    bool progressCut;
  };
  const Case cases[] = {
      {"room to spare", kTimeLeft, fullWidth + 40, true, false},
      {"exactly wide enough", kTimeLeft, fullWidth, true, false},
      {"one pixel short cuts the progress line", kTimeLeft, fullWidth - 1, true, true},
      {"the panel's own width", kTimeLeft, 253, true, true},
      {"room for the time left and a word", kTimeLeft,
       timeWidth + metrics.horizontalAdvance(QStringLiteral("Frame:\u2026")), true, true},
      {"no room beside the time left drops it", kTimeLeft, timeWidth + ellipsisWidth, false, true},
      {"no estimate", QString(), fullWidth + 40, false, false},
      {"no estimate, narrow", QString(), progressWidth - 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = FitProgressStatus(kProgress, c.timeLeft, metrics, c.width);
    EXPECT_LE(metrics.horizontalAdvance(text), c.width) << text.toStdString();
    QString progress = text;
    if (c.timeLeftShown) {
      ASSERT_TRUE(text.endsWith(timePart)) << text.toStdString();
      progress.chop(timePart.size());
    } else {
      EXPECT_FALSE(text.contains(QStringLiteral("left"))) << text.toStdString();
    }
    if (c.progressCut) {
      ASSERT_TRUE(progress.endsWith(QChar(0x2026))) << text.toStdString();
      progress.chop(1);
      EXPECT_FALSE(progress.isEmpty()) << text.toStdString();
      EXPECT_TRUE(kProgress.startsWith(progress)) << text.toStdString();
    } else {
      EXPECT_EQ(progress.toStdString(), kProgress.toStdString());
    }
  }
}

// Whatever the width, the text fits it, and a time left it holds is whole, at its end.
TEST(FitProgressStatus, AlwaysFitsTheWidth) {
  const QFontMetrics metrics = PanelMetrics();
  const int fullWidth = metrics.horizontalAdvance(kFull);
  for (int width = 0; width <= fullWidth + 5; ++width) {
    const QString text = FitProgressStatus(kProgress, kTimeLeft, metrics, width);
    ASSERT_LE(metrics.horizontalAdvance(text), width) << text.toStdString();
    if (text.contains(QStringLiteral("left"))) {
      ASSERT_TRUE(text.endsWith(QStringLiteral(" \u2014 ") + kTimeLeft)) << text.toStdString();
    }
  }
}

}  // namespace
