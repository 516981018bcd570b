/*
 * Checks the welcome screen TFormW and its "don't show again" switch in the emulated registry.
 * LoadWelcomeFlag decides at start whether the screen appears, leaving the stored value as a
 * number; every click on the check box writes the switch at once. Each case gets its own
 * configuration home through XDG_CONFIG_HOME, where the registry keeps its folder. A fake
 * KernelModule that reports an export of kernel32 makes TFormW choose its Vista layout, with an
 * access notice and red words laid over it.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Config.h"
#include "platform/KernelModule.h"
#include "platform/Registry.h"
#include "tests/update/UpdateTestSupport.h"
#include "update/UnitW.h"

namespace {

// The settings key and the value name under which the switch is stored.
const std::string kKey(config::kSettingsKey);
const std::string kValue(kWelcomeFlagValueName);

// A system core with the export that only Windows Vista's has.
class VistaKernel : public platform::KernelModule {
 public:
  // Any non-null handle marks the module as loaded; returning this for "kernel32" alone leaves
  // every other module missing.
  platform::ModuleHandle ModuleHandleOf(const std::string& moduleName) override {
    return moduleName == "kernel32" ? this : nullptr;
  }
  // The handle is ignored; only this function name counts as exported.
  bool ExportsFunction(platform::ModuleHandle, const std::string& functionName) override {
    return functionName == "GetLocaleInfoEx";
  }
  // Gives no version data, so this fake offers the export as its only Vista sign.
  bool FillVersionInfo(platform::OsVersionInfo&) override { return false; }
};

class WelcomeTest : public UpdateEnvironment {
 protected:
  // The switch as stored, when it is a number.
  static std::optional<std::uint32_t> StoredSwitch() {
    platform::Registry registry(platform::RegistryAccess::Read);
    registry.SetRootKey(platform::RootKey::LocalMachine);
    // Opened without creating, so asking never makes a key the code under test did not make.
    if (!registry.OpenKey(kKey, false)) return std::nullopt;
    try {
      // A missing value or one that is not an integer throws RegistryError, which both read as
      // nullopt.
      return registry.ReadInteger(kValue);
    } catch (const platform::RegistryError&) {
      return std::nullopt;
    }
  }

  // Creates the key and lets store write into it.
  static void Store(const std::function<void(platform::Registry&)>& store) {
    platform::Registry registry(platform::RegistryAccess::AllAccess);
    registry.SetRootKey(platform::RootKey::LocalMachine);
    // true creates the key when missing, so store always writes into an open key.
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    store(registry);
  }

  // A program start as far as the switch is concerned.
  static bool StartShowsWelcome() { return !LoadWelcomeFlag(); }

  static void Click(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    // Clicks 6 pixels from the left edge at half height instead of at the default centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
};

TEST_F(WelcomeTest, LoadReadsTheSwitchAndRepairsWhatIsNotANumber) {
  struct Case {
    const char* name;
    std::function<void()> store;
    bool shown;
    std::uint32_t storedAfter;
  };
  // Only an integer counts: 7 holds like 1, while the text "1" gives the welcome and is
  // overwritten with 0; with no key or no value, 0 is written as well.
  const std::vector<Case> cases = {
      {"no key", [] {}, true, 0},
      {"key without the value", [] { Store([](platform::Registry&) {}); }, true, 0},
      {"0", [] { Store([](platform::Registry& r) { r.WriteInteger(kValue, 0); }); }, true, 0},
      {"1", [] { Store([](platform::Registry& r) { r.WriteInteger(kValue, 1); }); }, false, 1},
      {"another number", [] { Store([](platform::Registry& r) { r.WriteInteger(kValue, 7); }); },
       false, 7},
      {"text", [] { Store([](platform::Registry& r) { r.WriteString(kValue, "1"); }); }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory per case gives each one an empty registry.
    QTemporaryDir configHome;
    ASSERT_TRUE(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    c.store();
    EXPECT_EQ(StartShowsWelcome(), c.shown);
    EXPECT_EQ(StoredSwitch(), c.storedAfter);
  }
}

TEST_F(WelcomeTest, EveryClickOnTheBoxIsWrittenAtOnce) {
  ASSERT_TRUE(StartShowsWelcome());
  QWidget mainWindow;
  mainWindow.setGeometry(50, 50, 700, 500);
  mainWindow.show();
  TFormW welcome(&mainWindow);
  // Runs inside exec's event loop, as exec blocks until the dialog closes.
  QTimer::singleShot(0, &welcome, [&] {
    EXPECT_LE(std::abs(welcome.geometry().center().x() - mainWindow.geometry().center().x()), 2);
    EXPECT_LE(std::abs(welcome.geometry().center().y() - mainWindow.geometry().center().y()), 2);
    EXPECT_FALSE(welcome.findChild<QCheckBox*>("CheckBoxDontShow")->isChecked());

    Click(welcome, "CheckBoxDontShow");
    // Each click is read back before the next, so a write on close alone would fail here: 1, then
    // 0.
    EXPECT_EQ(StoredSwitch(), 1u);
    Click(welcome, "CheckBoxDontShow");
    EXPECT_EQ(StoredSwitch(), 0u);
    // The third click leaves the box checked, which closing must keep as 1.
    Click(welcome, "CheckBoxDontShow");
    EXPECT_TRUE(welcome.isVisible());
    Click(welcome, "Button1");
  });
  QTimer hangGuard;
  hangGuard.callOnTimeout(&welcome, &QDialog::reject);
  hangGuard.start(30000);
  welcome.exec();

  // A still-running guard means Close, not the 30-second reject, ended the dialog.
  EXPECT_TRUE(hangGuard.isActive()) << "Close did not close the welcome screen";
  EXPECT_EQ(StoredSwitch(), 1u) << "closing touched the switch";
  EXPECT_FALSE(StartShowsWelcome());
}

TEST_F(WelcomeTest, UnwritableRegistryShowsTheWelcomeEveryStart) {
  // A regular file where the registry's folder would be: no one, root included, can create it.
  const QString blocker = configHome_.filePath("blocker");
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The configuration home lies under a regular file, so no registry folder can ever be created
  // below it.
  qputenv("XDG_CONFIG_HOME", (blocker + "/config").toUtf8());

  EXPECT_TRUE(StartShowsWelcome());
  TFormW welcome;
  welcome.show();
  Click(welcome, "CheckBoxDontShow");
  // The box still toggles on screen although nothing can be written.
  EXPECT_TRUE(welcome.findChild<QCheckBox*>("CheckBoxDontShow")->isChecked());
  EXPECT_TRUE(welcome.isVisible());
  EXPECT_TRUE(StartShowsWelcome()) << "the choice cannot have been remembered";
}

TEST_F(WelcomeTest, WelcomeLayoutAndLookOutsideVista) {
  TFormW welcome;
  EXPECT_EQ(welcome.windowTitle(), "Welcome screen");
  EXPECT_EQ(welcome.minimumSize(), QSize(460, 235));
  EXPECT_EQ(welcome.maximumSize(), QSize(460, 235));
  // Unlike the update notice, the welcome screen stays on top.
  EXPECT_TRUE(welcome.windowFlags() & Qt::WindowStaysOnTopHint);
  auto& frame = *welcome.findChild<QGroupBox*>("GroupBoxCodecs");
  EXPECT_EQ(frame.geometry(), QRect(9, 8, 440, 193));
  EXPECT_EQ(frame.title(), "");
  welcome.show();

  struct Item {
    const char* name;
    QRect geometry;
    QString text;
  };
  const std::vector<Item> items = {
      {"Label8", {11, 43, 267, 12}, "Dear customer, thank you very much for choosing our product."},
      {"Label2",
       {11, 68, 422, 60},
       "All software products has been developed by our experts for errorless operation, using "
       "latest technologies, industrial standards and specially optimized code for extremely "
       "fast operation speeds. Easy and user friendly program interface brings you higher "
       "productivity. Only few function buttons and controls are used. Screen shows detailed "
       "results. Our team work on best products today and in future. We shall always give to "
       "you only quality software, that make you live better. "},
      {"Label9", {27, 147, 181, 12}, "Have a lot of success with this application."},
      {"Button1", {360, 204, 89, 25}, "Close"},
      {"CheckBoxDontShow", {8, 202, 225, 25}, "Don't show this welcome screen again"},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    auto& control = *welcome.findChild<QWidget*>(item.name);
    EXPECT_EQ(control.geometry(), item.geometry);
    if (auto* label = qobject_cast<QLabel*>(&control)) {
      EXPECT_EQ(label->text(), item.text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
      EXPECT_EQ(button->text(), item.text);
    }
  }
  const auto& firm = *welcome.findChild<QLabel*>("LaFirm");
  EXPECT_EQ(firm.text(), "Sincerely yours, Brindlewick team");
  EXPECT_EQ(firm.y(), 162);
  // QRect::right is left plus width minus one, so 421 is the designed right edge.
  EXPECT_EQ(firm.geometry().right(), 373 + 49 - 1);
  // The access notice and its red words belong to the Vista layout only.
  EXPECT_FALSE(welcome.findChild<QLabel*>("Label3")->isVisible());
  EXPECT_FALSE(welcome.findChild<QLabel*>("Label4")->isVisible());

  const QColor amber(254, 205, 50), lightGrey(199, 205, 210), red(255, 0, 0);
  // Label3 and Label4 are checked though hidden, so their colours hold before the Vista layout
  // shows them.
  const std::vector<std::pair<const char*, QColor>> colours = {
      {"Label8", amber}, {"Label2", lightGrey}, {"Label3", lightGrey},
      {"Label4", red},   {"Label9", amber},     {"LaFirm", amber}};
  for (const auto& [name, colour] : colours) {
    SCOPED_TRACE(name);
    const auto& label = *welcome.findChild<QLabel*>(name);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), colour);
    EXPECT_EQ(label.font().pixelSize(), 9);
    EXPECT_EQ(label.font().family(), "Arial");
  }
  ExpectTextsFit(welcome);
}

TEST_F(WelcomeTest, VistaLayoutShowsTheAccessNoticeWithItsRedWords) {
  VistaKernel vista;
  // The fake kernel is handed to the form, which then takes the Vista layout.
  TFormW welcome(vista);
  welcome.show();
  const std::vector<std::pair<const char*, int>> tops = {
      {"Label2", 44}, {"Label8", 27}, {"Label9", 163}, {"LaFirm", 170}};
  for (const auto& [name, top] : tops) {
    SCOPED_TRACE(name);
    EXPECT_EQ(welcome.findChild<QLabel*>(name)->y(), top);
  }
  const auto& notice = *welcome.findChild<QLabel*>("Label3");
  const auto& redWords = *welcome.findChild<QLabel*>("Label4");
  EXPECT_TRUE(notice.isVisible());
  EXPECT_TRUE(redWords.isVisible());
  EXPECT_EQ(notice.geometry(), QRect(11, 108, 403, 48));
  EXPECT_EQ(notice.text(),
            "You are running under Windows Vista OS. If the conversion process not works properly "
            "and the program writes \"File Access Denied\" or missing some file change the "
            "security restrictions and turn your user agent control off in Windows Vista OS or "
            "run the program with right click and choose \"Run as administrator\" and then "
            "Allow \"I trust this program\".");
  // Over the same words of the notice's first line, as the font in use measures them (about
  // 106 with the designed font).
  const int wordsLeft =
      notice.x() + notice.fontMetrics().horizontalAdvance("You are running under ");
  EXPECT_NEAR(wordsLeft, 106, 6);
  // Same top as the notice, so the red words cover the same words of its first line.
  EXPECT_EQ(redWords.geometry(), QRect(wordsLeft, 108, 80, 12));
  EXPECT_EQ(redWords.text(), "Windows Vista OS.");
  // Drawn over the notice, not under it.
  const QObjectList& siblings = notice.parent()->children();
  // Qt paints later siblings over earlier ones, so the red words must come after the notice among
  // the parent's children.
  EXPECT_GT(siblings.indexOf(const_cast<QLabel*>(&redWords)),
            siblings.indexOf(const_cast<QLabel*>(&notice)));
  // Checked with the notice shown, as in a Vista start.
  ExpectTextsFit(welcome);
}

}  // namespace
