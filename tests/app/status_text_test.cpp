// The status panel's progress text with the time left, fitted to the panel's width.
#include "app/StatusText.h"

#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

const QString kProgress = QStringLiteral("Frame: 3280 Output file size: 6785kB");
const QString kTimeLeft = QStringLiteral("0:42 left");
const QString kFull = kProgress + QStringLiteral(" \u2014 ") + kTimeLeft;

// A fixed font family and point size, so that every width the tests compare is measured with the
// same metrics.
QFontMetrics PanelMetrics() { return QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 9)); }

TEST(FitProgressStatus, TimeLeftGoesFirstThenTheProgressLineIsCut) {
  const QFontMetrics metrics = PanelMetrics();
  const int fullWidth = metrics.horizontalAdvance(kFull);
  const int progressWidth = metrics.horizontalAdvance(kProgress);
  // The cases below need the progress line to be strictly narrower than the full text; otherwise
  // the one-pixel-short case and the progress-only case would ask for the same width.
  ASSERT_LT(progressWidth, fullWidth);

  struct Case {
    const char* what;
    QString timeLeft;
    int width;
    QString expected;
  };
  // The time left is kept only when the whole joined text fits. At fullWidth - 1, none of it
  // survives, not even part of it.
  const Case cases[] = {
      {"room to spare", kTimeLeft, fullWidth + 40, kFull},
      {"exactly wide enough", kTimeLeft, fullWidth, kFull},
      {"one pixel short drops the whole time left", kTimeLeft, fullWidth - 1, kProgress},
      {"just the progress line", kTimeLeft, progressWidth, kProgress},
      {"no estimate", QString(), fullWidth + 40, kProgress},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitProgressStatus(kProgress, c.timeLeft, metrics, c.width).toStdString(),
              c.expected.toStdString())
        << c.what;

  // One pixel below the progress line's own width, the progress line itself is cut. It ends in an
  // ellipsis (U+2026), and the text before it is a prefix of kProgress.
  const QString cut = FitProgressStatus(kProgress, kTimeLeft, metrics, progressWidth - 1);
  EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
  EXPECT_TRUE(kProgress.startsWith(cut.chopped(1))) << cut.toStdString();
}

// Whatever the width, the text fits it, and the time left never stands after a cut progress line.
TEST(FitProgressStatus, AlwaysFitsTheWidth) {
  const QFontMetrics metrics = PanelMetrics();
  const int fullWidth = metrics.horizontalAdvance(kFull);
  // Every width from 0 up to 5 pixels past the full text.
  for (int width = 0; width <= fullWidth + 5; ++width) {
    const QString text = FitProgressStatus(kProgress, kTimeLeft, metrics, width);
    ASSERT_LE(metrics.horizontalAdvance(text), width) << text.toStdString();
    if (text != kFull) {
      ASSERT_FALSE(text.contains(kTimeLeft)) << text.toStdString();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and font metrics need a GUI application to exist before any test runs.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
