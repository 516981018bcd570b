// The main window's pure parts: edge snapping, the dialog filters and the command line.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/EdgeSnap.h"
#include "app/UserDialogs.h"
#include "core/Config.h"

namespace {

// One row of the snap table: the window's frame before snapping, the screen size, and the top-left
// corner the snap must return. The right trigger follows from the flush place, 1024 - 373 = 651,
// less 50 gives 601; the bottom from 768 - 288 - 32 = 448, less 50 gives 398.
struct SnapCase {
  const char* what;
  QRect frame;
  QSize screen;
  QPoint expected;
};

// 1024 x 768 screen, 373 x 288 window: right trigger at left >= 601, bottom at top >= 398.
const SnapCase kSnapCases[] = {
    {"far from every edge stays", {300, 200, 373, 288}, {1024, 768}, {300, 200}},
    {"51 px from left and top stays", {51, 51, 373, 288}, {1024, 768}, {51, 51}},
    {"within 50 px of left and top lands on them", {50, 50, 373, 288}, {1024, 768}, {0, 0}},
    {"dragged past the left and top edges", {-40, -15, 373, 288}, {1024, 768}, {0, 0}},
    {"one pixel short of the right trigger", {600, 200, 373, 288}, {1024, 768}, {600, 200}},
    {"near the right edge lands flush", {601, 200, 373, 288}, {1024, 768}, {651, 200}},
    {"past the right edge lands flush", {900, 200, 373, 288}, {1024, 768}, {651, 200}},
    {"one pixel short of the bottom trigger", {300, 397, 373, 288}, {1024, 768}, {300, 397}},
    {"near the bottom lands 32 px above it", {300, 398, 373, 288}, {1024, 768}, {300, 448}},
    {"bottom right corner", {640, 700, 373, 288}, {1024, 768}, {651, 448}},
    {"screen barely larger than the window: left and top win",
     {10, 10, 373, 288},
     {400, 300},
     {0, 0}},
};

// Every row runs through the same call; `what` names the row that fails.
TEST(EdgeSnap, AppliesTheFourRulesInOrder) {
  for (const SnapCase& c : kSnapCases) {
    EXPECT_EQ(SnapToScreenEdges(c.frame, c.screen), c.expected) << c.what;
  }
}

TEST(EdgeSnap, SnappedPlaceIsStable) {
  // The window moves again after snapping; the second pass must not move it further.
  for (const SnapCase& c : kSnapCases) {
    // Snapping a second time keeps the size and uses only the corner the first pass returned. For
    // example, (651, 448) is already past both triggers and comes back as (651, 448).
    const QPoint once = SnapToScreenEdges(c.frame, c.screen);
    EXPECT_EQ(SnapToScreenEdges(QRect(once, c.frame.size()), c.screen), once) << c.what;
  }
}

TEST(DialogFilters, EveryPairBecomesOneNameFilter) {
  // The configured open filter is a string of label|pattern pairs; each pair becomes one entry
  // with its patterns in parentheses, so eleven pairs give eleven entries.
  const QStringList open = NameFiltersFrom(QString::fromLatin1(config::kOpenDialogFilter.data()));
  ASSERT_EQ(open.size(), 11);
  EXPECT_EQ(open.first(),
            "All files - flv avi mpeg mpg mp4 wmv 3gp mov rm asf (*.avi *.mpeg *.mpg *.mp4 *.wmv "
            "*.3gp *.mov *.rm *.asf *.flv)");
  EXPECT_EQ(open[2], "MPG files (*.mpeg *.mpg)");
  EXPECT_EQ(open[9], "FLV files (*.flv)");
  EXPECT_EQ(open.last(), "Web video files - webm mkv m4v ts ogv (*.webm *.mkv *.m4v *.ts *.ogv)");
  // A single pair with no separator after it still gives one filter.
  EXPECT_EQ(NameFiltersFrom("AVI files|*.avi"), QStringList{"AVI files (*.avi)"});
}

// The list starts with the program's name, so the input is the next item. An empty result means no
// input, and a "--" alone is passed over, so a following name that begins with '-' is still taken.
TEST(CommandLine, TheFirstArgumentNamesTheInput) {
  struct Case {
    const char* what;
    QStringList arguments;
    QString expected;
  };
  const Case cases[] = {
      {"no argument", {"quillmotion"}, ""},
      {"a file", {"quillmotion", "/videos/clip.flv"}, "/videos/clip.flv"},
      {"a name with blanks", {"quillmotion", "my clip.flv"}, "my clip.flv"},
      {"further arguments are ignored", {"quillmotion", "a.flv", "b.flv"}, "a.flv"},
      {"\"--\" before a name beginning with '-'", {"quillmotion", "--", "-clip.flv"}, "-clip.flv"},
      {"\"--\" alone", {"quillmotion", "--"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(InputFileArgument(c.arguments), c.expected) << c.what;
}

}  // namespace
