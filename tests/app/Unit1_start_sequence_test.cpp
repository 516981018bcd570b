#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "core/Config.h"
#include "platform/Registry.h"
#include "tests/update/HttpTestServer.h"
#include "tests/update/UpdateTestSupport.h"
#include "update/Unit8.h"
#include "update/UnitW.h"

namespace {

// The main window's post-start sequence, driven by its own timer: the welcome screen (unless
// switched off), then the request, then the notice.
class StartSequenceTest : public UpdateEnvironment {
 protected:
  void SetUp() override {
    UpdateEnvironment::SetUp();
    ASSERT_TRUE(appDir_.isValid());
    // The main window only checks that its converter is there.
    QFile converter(appDir_.filePath(
        QString::fromLatin1(config::kConverterFileName.data(), config::kConverterFileName.size())));
    ASSERT_TRUE(converter.open(QIODevice::WriteOnly));
    server_.Answer(HttpTestServer::Ok("2.3.0"));
    PointSiteAt(server_.Root());
  }

  // As an earlier run leaves it after the box was ticked.
  static void SwitchWelcomeOff() {
    platform::Registry registry(platform::RegistryAccess::AllAccess);
    registry.SetRootKey(platform::RootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(std::string(config::kSettingsKey), true));
    registry.WriteInteger(std::string(kWelcomeFlagValueName), 1);
  }

  static bool NoticeSeen(const std::vector<std::string>& seen) {
    return !seen.empty() && seen.back().starts_with("notice");
  }

  // Runs a start and answers the modal windows as they come, until `done` holds; each entry
  // names the window and how many requests the server had seen when it appeared, and when it
  // was closed.
  std::vector<std::string> RunStart(
      const std::function<bool(const std::vector<std::string>&)>& done = NoticeSeen) {
    std::vector<std::string> seen;
    QTimer watcher;
    watcher.setInterval(50);
    int welcomeTicks = 0;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      const std::string requests = std::to_string(server_.RequestHeads().size());
      if (qobject_cast<TFormW*>(modal)) {
        if (welcomeTicks == 0) seen.push_back("welcome shown, requests " + requests);
        // Left open a while: nothing may be asked meanwhile.
        if (++welcomeTicks < 6) return;
        seen.push_back("welcome closing, requests " + requests);
        welcomeTicks = 0;
        modal->findChild<QAbstractButton*>("Button1")->click();
      } else if (qobject_cast<TForm8*>(modal)) {
        seen.push_back("notice shown, requests " + requests);
        noticeText_ = modal->findChild<QLabel*>("Label2")->text().toStdString();
        modal->findChild<QAbstractButton*>("Button1")->click();
      } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
        seen.push_back("message \"" + message->text().toStdString() + "\", open connections " +
                       std::to_string(server_.OpenConnections()));
        message->button(QMessageBox::Ok)->click();
      }
    });
    watcher.start();

    // Destroyed without being closed: closing would also end every converter on the machine.
    TForm1 form1(appDir_.path().toStdString() + "/");
    EXPECT_TRUE(form1.Created());
    form1.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return done(seen); }, 60000));
    QTest::qWait(300);  // the sequence runs once: nothing more may come
    return seen;
  }

  QTemporaryDir appDir_;
  std::string noticeText_;  // the notice's version line, when it was shown
  HttpTestServer server_;
};

TEST_F(StartSequenceTest, RequestIsSentOnlyAfterTheWelcomeScreenHasClosed) {
  EXPECT_EQ(RunStart(),
            (std::vector<std::string>{"welcome shown, requests 0", "welcome closing, requests 0",
                                      "notice shown, requests 1"}));
  EXPECT_EQ(noticeText_, "Version 2.3.0 available to download.");
}

TEST_F(StartSequenceTest, SwitchedOffWelcomeLetsTheCheckFollowAtOnce) {
  SwitchWelcomeOff();
  EXPECT_EQ(RunStart(), (std::vector<std::string>{"notice shown, requests 1"}));
}

// Runs the full 15 seconds of the main window's own watchdog.
TEST_F(StartSequenceTest, SilentSiteGetsTheConnectionMessageThenTheAbortAndNoNotice) {
  SwitchWelcomeOff();
  server_.StaySilent();
  const auto aborted = [&](const std::vector<std::string>& seen) {
    return !seen.empty() && server_.OpenConnections() == 0;
  };
  EXPECT_EQ(RunStart(aborted),
            (std::vector<std::string>{"message \" Connection Error !!! Please check your internet "
                                      "connection or firewall settings.\", open connections 1"}));
  EXPECT_EQ(server_.RequestHeads().size(), 1u);
}

}  // namespace
