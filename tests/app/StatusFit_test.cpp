// The status panel's texts as the window draws them under its skin: fitted to the panel without
// a clipped character, the stamp and the fixed words whole, a path shortened in its folders, the
// whole text in the tooltip.
#include "app/StatusFit.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/StatusText.h"
#include "app/Unit1.h"
#include "core/Config.h"

namespace {

const QString kStamp = QStringLiteral("2026-05-31 14:03:09 ");
const QString kNotSaved = QStringLiteral(" Not saved: the converted file stays at ");
const QString kFailed = QStringLiteral(" Conversion failed: ");
const QString kStopped = QStringLiteral(" Conversion stopped; the converted file stays at ");
const QString kEllipsis(QChar(0x2026));
const QString kLineBreakMark(QChar(0x21B5));
const QString kLongFolders = QStringLiteral("/media/usb/Videos/Holidays by the sea 2025/beach");

// The first and last column holding the text's light-grey ink, if any: the panel's dark
// background and its blue border stay below the threshold.
std::optional<std::pair<int, int>> InkColumns(const QImage& image) {
  std::optional<std::pair<int, int>> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixelColor(x, y).red() <= 90) continue;
      if (!columns) columns = {x, x};
      columns->second = x;
      break;
    }
  return columns;
}

// The window made but never shown, with a stand-in converter and a home of its own; its status
// panel has the skin's font, border and the window's widths.
class StatusPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work_.filePath(QStringLiteral("config"))));
    const QString appDir = work_.filePath(QStringLiteral("program/"));
    ASSERT_TRUE(QDir().mkpath(appDir));
    QFile converter(appDir + QString::fromLatin1(config::kConverterFileName.data(),
                                                 config::kConverterFileName.size()));
    ASSERT_TRUE(converter.open(QIODevice::WriteOnly));
    form_ = std::make_unique<TForm1>(QFile::encodeName(appDir).toStdString());
    ASSERT_TRUE(form_->Created());
    panel_ = form_->findChild<QLabel*>(QStringLiteral("StatusPanel2"));
    ASSERT_NE(panel_, nullptr);
  }

  // The panel's text as it paints it: nothing cut at its right edge (the ink is that of the
  // same text drawn with room to spare) and nothing outside its contents rectangle.
  void ExpectDrawnWhole() {
    const QString shown = panel_->text();
    SCOPED_TRACE(shown.toStdString() + " at " + std::to_string(panel_->width()) + " px");
    QImage drawn(panel_->size(), QImage::Format_RGB32);
    panel_->render(&drawn);
    const auto ink = InkColumns(drawn);
    ASSERT_TRUE(ink) << "nothing drawn";
    EXPECT_GE(ink->first, panel_->contentsRect().left());
    EXPECT_LE(ink->second, panel_->contentsRect().right());

    const QFontMetrics metrics(panel_->font());
    QImage free(metrics.horizontalAdvance(shown) + 40, panel_->height(), QImage::Format_RGB32);
    free.fill(QColor(0x0a, 0x18, 0x34));
    {
      QPainter painter(&free);
      painter.setFont(panel_->font());
      painter.setPen(QColor(199, 205, 210));
      painter.drawText(QPoint(10, metrics.ascent()), shown);
    }
    const auto freeInk = InkColumns(free);
    ASSERT_TRUE(freeInk);
    EXPECT_NEAR(ink->second - ink->first, freeInk->second - freeInk->first, 1)
        << "the panel drew less (or other) ink than the text has";
  }

  // The tooltip's text as the user reads it, whether plain or escaped rich text.
  QString ToolTipShown() const {
    const QString tip = panel_->toolTip();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
  }

  QTemporaryDir work_;
  std::unique_ptr<TForm1> form_;
  QLabel* panel_ = nullptr;
};

// The time left was drawn cut ("— 0:14 lef"): the text must fit what the panel really draws, at
// each of the panel's widths (before the first conversion, beside the gauge, alone).
TEST_F(StatusPanel, ProgressTextIsDrawnWhole) {
  const struct {
    QString line;
    QString timeLeft;
  } texts[] = {
      {QStringLiteral("Frame: 3280 Output file size: 6785kB"), QStringLiteral("0:14 left")},
      {QStringLiteral("Frame: 123 Output file size: 512kB"), QStringLiteral("0:14 left")},
      {QStringLiteral("Frame: 1234567 Output file size: 9876543kB"),
       QStringLiteral("1:02:03 left")},
      {QStringLiteral("Frame: 3280 Output file size: 6785kB"), QString()},
  };
  for (const int width : {257, 255, 354}) {
    panel_->resize(width, panel_->height());
    for (const auto& t : texts) {
      ShowProgressStatus(*panel_, t.line, t.timeLeft);
      if (!t.timeLeft.isEmpty()) {
        EXPECT_TRUE(panel_->text().endsWith(t.timeLeft)) << panel_->text().toStdString();
      }
      ExpectDrawnWhole();
    }
  }
}

// Status texts with paths, as the window sets them: drawn whole and plain (a file name that
// looks like markup is shown as it is), on one line, and whole in the tooltip.
TEST_F(StatusPanel, StatusTextsAreDrawnWholeWithTheWholeInTheTooltip) {
  const QString texts[] = {
      kNotSaved + kLongFolders + "/clip.avi",
      kStamp + kFailed + "Error: " + kLongFolders +
          "/clip.flv: Invalid data found when processing input",
      kStamp + kStopped + kLongFolders + "/<b>clip.avi",
      kNotSaved + "/tmp/two\nlines.avi",
      QStringLiteral(" Ready"),
  };
  for (const int width : {354, 255}) {
    panel_->resize(width, panel_->height());
    for (const QString& text : texts) {
      ShowStatusText(*panel_, text);
      ExpectDrawnWhole();
      QString whole = text;
      whole.replace(QLatin1Char('\n'), kLineBreakMark);
      EXPECT_EQ(ToolTipShown().toStdString(), whole.toStdString());
    }
  }
}

// What gives way, in order: the folders in their middle, the words after the path from their
// end, the file name in its middle (its extension stays), and only then the start of the text.
TEST(FitStatusText, KeepsTheWordsAndTheFileName) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(8);
  const QFontMetrics metrics(font);
  const QString error = QStringLiteral(": Invalid data found when processing input");
  const struct {
    const char* what;
    QString text;
    int width;
    QString start, middle, end;  // what the fitted text begins with, holds and ends with
  } cases[] = {
      {"a text that fits stays", kStamp + kFailed + "Error: /v/clip.flv" + error, 1000,
       kStamp + kFailed + "Error: /v/clip.flv" + error, "", ""},
      {"not saved: the folders go first", kNotSaved + kLongFolders + "/clip.avi", 340,
       kNotSaved + "/me", kEllipsis, "/clip.avi"},
      // The panel's room (349 px alone, 250 px beside the gauge) is too narrow for some words and
      // a file name: the words give way from their end, after their first ones.
      {"stopped, stamped, in the panel alone", kStamp + kStopped + kLongFolders + "/clip.avi", 349,
       kStamp + " Conversion stopped", "", kEllipsis + "/clip.avi"},
      {"not saved, in the panel beside the gauge", kNotSaved + kLongFolders + "/clip.avi", 250,
       " Not saved", "", kEllipsis + "/clip.avi"},
      {"a Windows path", kNotSaved + R"(C:\Documents and Settings\ann\My Videos\clip.avi)", 340,
       kNotSaved + R"(C:\D)", kEllipsis, R"(\clip.avi)"},
      {"a failure keeps its words and the file name, then the error's start",
       kStamp + kFailed + "Error: " + kLongFolders + "/clip.flv" + error, 354,
       kStamp + kFailed + "Error: /", kEllipsis + "/clip.flv: ", kEllipsis},
      {"a quoted path after other words",
       kStamp + kFailed + "Error: '/srv/media/archive/2024/summer holidays/clip.flv'" + error, 600,
       kStamp + kFailed + "Error: '/s", kEllipsis, "/clip.flv'" + error},
      {"a long file name keeps its extension",
       kNotSaved + "/home/ann/" + QString(80, QLatin1Char('n')) + ".avi", 340,
       kNotSaved.chopped(1) + kEllipsis + "/nnnn", "n" + kEllipsis + "n", "n.avi"},
      {"a file name with a line break stays on one line", kNotSaved + "/tmp/two\nlines.avi", 1000,
       kNotSaved, "", "/tmp/two" + kLineBreakMark + "lines.avi"},
      {"no path: the end gives way", kStamp + kFailed + QString(60, QLatin1Char('x')), 340,
       kStamp + kFailed + "xx", "", "x" + kEllipsis},
      {"narrower than the words: their end gives way", kNotSaved + kLongFolders + "/clip.avi", 60,
       " Not", "", kEllipsis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString fitted = FitStatusText(c.text, metrics, c.width);
    SCOPED_TRACE(fitted.toStdString());
    EXPECT_LE(metrics.horizontalAdvance(fitted), c.width);
    EXPECT_TRUE(fitted.startsWith(c.start)) << c.start.toStdString();
    EXPECT_TRUE(fitted.contains(c.middle)) << c.middle.toStdString();
    EXPECT_TRUE(fitted.endsWith(c.end)) << c.end.toStdString();
    EXPECT_FALSE(fitted.contains(QLatin1Char('\n')));
  }
}

// Whatever the width, the text fits it and begins as the text does; wherever the words before
// the path and the file name can stand together, they are whole.
TEST(FitStatusText, AlwaysFitsAndKeepsTheWordsWithTheFileNameWhereTheyFit) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(8);
  const QFontMetrics metrics(font);
  const QString lead = kStamp + kNotSaved;
  const QString text = lead + kLongFolders + "/clip.avi";
  const int roomForBoth = metrics.horizontalAdvance(lead + "/" + kEllipsis + "/clip.avi");
  for (int width = metrics.horizontalAdvance(QStringLiteral("2") + kEllipsis);
       width <= metrics.horizontalAdvance(text) + 2; ++width) {
    const QString fitted = FitStatusText(text, metrics, width);
    ASSERT_LE(metrics.horizontalAdvance(fitted), width) << fitted.toStdString();
    ASSERT_TRUE(fitted.startsWith(QLatin1Char('2'))) << fitted.toStdString();
    if (width >= roomForBoth) {
      ASSERT_TRUE(fitted.startsWith(lead) && fitted.endsWith(QStringLiteral("/clip.avi")))
          << width << " px: " << fitted.toStdString();
    }
  }
}

}  // namespace
