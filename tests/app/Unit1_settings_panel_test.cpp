// The settings panel's lists as the user sees them: every item's text, in order, and the
// converter option that choosing it brings. The texts and options are written out here, apart
// from the tables the window is filled from, so that a slip in those tables shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "core/Config.h"
#include "engine/ConverterContract.h"

namespace {

// One entry of a combo box as the user sees it, paired with the option it should add.
struct Item {
  const char* text;
  const char* option;  // what choosing it adds to the converter's arguments; empty for none
};

struct Box {
  const char* name;
  // A pointer to the member of ConversionParams that this box sets, read back in the second test
  // through `.*`.
  std::uint8_t ConversionParams::*field;
  std::vector<Item> items;  // by index
};

// Each list's position is the item's index and its code. Index 0 is always "keep Original" with no
// option, so a box left at 0 adds nothing to the arguments.
const Box kBoxes[] = {
    {"ComboResolution",
     &ConversionParams::resolution,
     {{"keep Original", ""},
      {"96x72", "-s 96x72"},
      {"128x96", "-s 128x96"},
      {"160x120", "-s 160x120"},
      {"176x120", "-s 176x120"},
      {"176x144", "-s 176x144"},
      {"192x144", "-s 192x144"},
      {"240x180", "-s 240x180"},
      {"320x200", "-s 320x200"},
      {"320x240", "-s 320x240"},
      {"352x240", "-s 352x240"},
      {"352x288", "-s 352x288"},
      {"480x272", "-s 480x272"},
      {"480x360", "-s 480x360"},
      {"480x480", "-s 480x480"},
      {"624x352", "-s 624x352"},
      {"640x480", "-s 640x480"},
      {"720x480", "-s 720x480"},
      {"720x576", "-s 720x576"}}},
    {"ComboFPS",
     &ConversionParams::frameRate,
     {{"keep Original", ""},
      {"14.985", "-r 14.985"},
      {"23.97", "-r 23.97"},
      {"25", "-r 25"},
      {"29.97", "-r 29.97"},
      {"30", "-r 30"}}},
    {"ComboVBr",
     &ConversionParams::videoBitRate,
     {{"keep Original", ""},
      {"384 kbps", "-b 384k"},
      {"512 kbps", "-b 512k"},
      {"640 kbps", "-b 640k"},
      {"800 kbps", "-b 800k"},
      {"1000 kbps", "-b 1000k"},
      {"1200 kbps", "-b 1200k"},
      {"1500 kbps", "-b 1500k"}}},
    {"ComboABr",
     &ConversionParams::audioBitRate,
     {{"keep Original", ""},
      {"32 kbps", "-ab 32k"},
      {"64 kbps", "-ab 64k"},
      {"96 kbps", "-ab 96k"},
      {"128 kbps", "-ab 128k"},
      {"160 kbps", "-ab 160k"},
      {"192 kbps", "-ab 192k"},
      {"224 kbps", "-ab 224k"},
      {"256 kbps", "-ab 256k"},
      {"320 kbps", "-ab 320k"}}},
    {"ComboAudMode",
     &ConversionParams::channels,
     {{"keep Original", ""}, {"Stereo", "-ac 2"}, {"Mono", "-ac 1"}}},
};

class SettingsPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    // The trailing slash matters because the window is given this folder as its program path, and
    // the converter's link is placed in it by plain concatenation.
    const QString appDir = work_.filePath(QStringLiteral("program/"));
    ASSERT_TRUE(QDir().mkpath(appDir));
    const QString converter =
        qEnvironmentVariable("QM_BUILD_BIN") + "/" +
        QString::fromUtf8(config::kConverterFileName.data(), config::kConverterFileName.size());
    // The converter is linked from the build's binary folder, named by QM_BUILD_BIN. If it is
    // absent, the window would not be created.
    ASSERT_TRUE(QFile::exists(converter)) << converter.toStdString();
    ASSERT_TRUE(QFile::link(converter, appDir + QFileInfo(converter).fileName()));
    form_ = std::make_unique<TForm1>(QFile::encodeName(appDir).toStdString());
    // Created() is false when the window gives up at start, so no test runs on a half-built
    // window.
    ASSERT_TRUE(form_->Created());
  }

  // Records a failure and returns null instead of aborting, so each caller checks the result with
  // ASSERT_NE before using it.
  QComboBox* Combo(const char* name) {
    auto* box = form_->findChild<QComboBox*>(QString::fromLatin1(name));
    if (!box) ADD_FAILURE() << "no combo box " << name;
    return box;
  }

  // The converter's arguments for what the panel shows now.
  std::string Arguments() {
    // SetConvParams runs first so ConvParams reflects the boxes as they are now, not as they were
    // at the last call.
    form_->SetConvParams();
    return BuildConverterArguments("clip.flv", form_->ConvParams(), "clip.avi");
  }

  QTemporaryDir work_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(SettingsPanel, ListsEveryItemInOrderStartingAtKeepOriginal) {
  for (const Box& expected : kBoxes) {
    QComboBox* box = Combo(expected.name);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < box->count(); ++i) shown.push_back(box->itemText(i).toStdString());
    std::vector<std::string> wanted;
    for (const Item& item : expected.items) wanted.emplace_back(item.text);
    EXPECT_EQ(shown, wanted) << expected.name;
    // The panel starts on "Original", so every box rests on index 0 and stays disabled until
    // "Custom" is chosen.
    EXPECT_EQ(box->currentIndex(), 0) << expected.name;
    EXPECT_FALSE(box->isEnabled()) << expected.name;
  }
}

TEST_F(SettingsPanel, EachItemGivesTheOptionItsTextNames) {
  // Choosing "Custom" enables the boxes but also loads presets other than index 0. That is why
  // every box is then reset.
  form_->findChild<QRadioButton*>(QStringLiteral("RadioCustom"))->click();
  // Every box on "keep Original" but the one under test, whose option then stands alone.
  for (const Box& box : kBoxes) Combo(box.name)->setCurrentIndex(0);
  // The baseline arguments, with no option from any box.
  const std::string none = Arguments();
  for (const Box& expected : kBoxes) {
    QComboBox* box = Combo(expected.name);
    ASSERT_NE(box, nullptr);
    for (std::size_t index = 0; index < expected.items.size(); ++index) {
      box->setCurrentIndex(static_cast<int>(index));
      const std::string arguments = Arguments();
      // The code stored is the index itself. For example, "Mono" at index 2 gives channels 2, and
      // "720x576" at index 18 gives resolution 18.
      EXPECT_EQ(form_->ConvParams().*expected.field, index) << expected.name;
      const std::string option = expected.items[index].option;
      if (option.empty()) {
        // An item with no option must leave the arguments exactly as the baseline.
        EXPECT_EQ(arguments, none) << expected.name << " item " << index;
      } else {
        // The spaces on both sides require a whole option, so "-b 32k" is not found inside "-ab
        // 32k".
        EXPECT_NE(arguments.find(" " + option + " "), std::string::npos)
            << expected.name << " item " << index << ": " << arguments;
      }
    }
    // Put back before the next box, so only one box differs from the baseline at a time.
    box->setCurrentIndex(0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The window's settings and runtime files go to a temporary home.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  // Set before QApplication is made, so the settings and runtime files it places under these
  // folders stay in the temporary home.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
  // QApplication takes argc by reference and removes the options it handles before Google Test
  // reads the rest.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
