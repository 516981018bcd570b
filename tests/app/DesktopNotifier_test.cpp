// The desktop notifier on a real private session bus (dbus-run-session), with a notification
// service and a launcher-entry listener of the test's own on a second connection, so that every
// message goes through the bus daemon; and the same calls with no session bus at all.
#include "app/DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kWaitMs = 5000;

// The freedesktop notification service as far as the notifier uses it.
class NotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Call {
    QString appName;
    uint replacesId;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
  };

  QStringList capabilities{QStringLiteral("body")};
  std::vector<Call> calls;

 public slots:
  QStringList GetCapabilities() { return capabilities; }
  uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints,
              int timeout) {
    calls.push_back({appName, replacesId, icon, summary, body, actions, hints, timeout});
    return static_cast<uint>(calls.size());
  }
};

// Records the launcher-entry signals as they arrive through the bus.
class LauncherEntryListener : public QObject {
  Q_OBJECT

 public:
  struct Update {
    QString path;
    QString signature;
    QString appUri;
    QVariantMap properties;
  };
  std::vector<Update> updates;

 public slots:
  void OnUpdate(const QDBusMessage& message) {
    Update update{message.path(), message.signature(), {}, {}};
    if (message.arguments().size() == 2) {
      update.appUri = message.arguments().at(0).toString();
      update.properties = qdbus_cast<QVariantMap>(message.arguments().at(1));
    }
    updates.push_back(update);
  }
};

// A second connection to the session bus, standing for the desktop's side.
class SessionBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
        << "no session bus: run under dbus-run-session";
    desktop_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop")));
    ASSERT_TRUE(desktop_->isConnected());
  }
  void TearDown() override {
    desktop_->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    desktop_->unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    desktop_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
  }

  void StartNotificationService() {
    ASSERT_TRUE(desktop_->registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                         &service_, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(desktop_->registerService(QStringLiteral("org.freedesktop.Notifications")));
  }

  void ListenToLauncherEntry(const QString& path) {
    ASSERT_TRUE(
        desktop_->connect(QString(), path, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                          QStringLiteral("Update"), &listener_, SLOT(OnUpdate(QDBusMessage))));
  }

  // Waits until every message the notifier's connection has sent so far has passed the bus
  // daemon and its answer has been handled: a call on the same connection comes back after them.
  static void FlushNotifierConnection() {
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(ping, QDBus::Block, kWaitMs);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::unique_ptr<QDBusConnection> desktop_;
  NotificationService service_;
  LauncherEntryListener listener_;
};

TEST_F(SessionBusTest, NotifiesEachOutcomeWithTheOutputName) {
  StartNotificationService();
  const struct {
    ConversionOutcome outcome;
    const char* summary;
  } cases[] = {
      {ConversionOutcome::Done, "Conversion done"},
      {ConversionOutcome::Failed, "Conversion failed"},
      {ConversionOutcome::Stopped, "Conversion stopped"},
  };
  DesktopNotifier notifier;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summary);
    service_.calls.clear();
    notifier.NotifyConversionEnded(c.outcome, QStringLiteral("/home/user/Videos/holiday clip.avi"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service_.calls.empty(); }, kWaitMs))
        << "no Notify call reached the notification service";
    FlushNotifierConnection();
    ASSERT_EQ(service_.calls.size(), 1u);
    const NotificationService::Call& call = service_.calls.front();
    EXPECT_EQ(call.appName, QStringLiteral("Quillmotion"));
    EXPECT_EQ(call.replacesId, 0u);
    EXPECT_EQ(call.summary.toStdString(), c.summary);
    EXPECT_EQ(call.body.toStdString(), "holiday clip.avi");
    EXPECT_TRUE(call.actions.isEmpty());
    EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("quillmotion"));
    EXPECT_EQ(call.timeout, -1);
  }
}

// A file name is text: a server that reads markup in the body gets it escaped, others get it as
// it is.
TEST_F(SessionBusTest, FileNameIsEscapedOnlyForAServerThatReadsMarkup) {
  StartNotificationService();
  const QString output = QStringLiteral("/tmp/<b>Tom & Jerry<b>.avi");
  const struct {
    QStringList capabilities;
    const char* body;
  } cases[] = {
      {{QStringLiteral("body")}, "<b>Tom & Jerry<b>.avi"},
      {{QStringLiteral("body"), QStringLiteral("body-markup")},
       "&lt;b&gt;Tom &amp; Jerry&lt;b&gt;.avi"},
  };
  DesktopNotifier notifier;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capabilities.join(' ').toStdString());
    service_.capabilities = c.capabilities;
    service_.calls.clear();
    notifier.NotifyConversionEnded(ConversionOutcome::Done, output);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service_.calls.empty(); }, kWaitMs));
    EXPECT_EQ(service_.calls.front().body.toStdString(), c.body);
  }
}

TEST_F(SessionBusTest, NoteFollowsTheFileName) {
  StartNotificationService();
  DesktopNotifier notifier;
  notifier.NotifyConversionEnded(ConversionOutcome::Done, QStringLiteral("/tmp/clip.avi"),
                                 QStringLiteral("only 0:53 of 4:00: the input ends early"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !service_.calls.empty(); }, kWaitMs));
  EXPECT_EQ(service_.calls.front().body.toStdString(),
            "clip.avi (only 0:53 of 4:00: the input ends early)");
}

// No notification service on the bus: the bus answers at once, the notifier gives up, and a
// service that comes later does not receive the old notification.
TEST_F(SessionBusTest, NoNotificationServiceMeansNoNotification) {
  DesktopNotifier notifier;
  notifier.NotifyConversionEnded(ConversionOutcome::Done, QStringLiteral("/tmp/clip.avi"));
  FlushNotifierConnection();
  EXPECT_TRUE(notifier.findChildren<QObject*>().isEmpty()) << "a call is still waiting";
  StartNotificationService();
  FlushNotifierConnection();
  EXPECT_TRUE(service_.calls.empty());
}

TEST_F(SessionBusTest, PublishesProgressAndClearsIt) {
  auto notifier = std::make_unique<DesktopNotifier>();
  const QString path = notifier->LauncherEntryPath();
  EXPECT_TRUE(path.startsWith(QStringLiteral("/com/canonical/unity/launcherentry/")))
      << path.toStdString();
  ListenToLauncherEntry(path);
  FlushNotifierConnection();  // the listener's match rule is in place

  notifier->ClearProgress();  // nothing shown yet: nothing to clear
  notifier->PublishProgress(0.25);
  notifier->PublishProgress(0.25);  // unchanged: not sent again
  notifier->PublishProgress(0.5);
  notifier->PublishProgress(1.7);  // held to 1
  notifier->ClearProgress();
  notifier->ClearProgress();
  notifier->PublishProgress(-0.5);  // held to 0
  notifier.reset();                 // a progress still shown is cleared on the way out

  const struct {
    bool visible;
    double progress;  // < 0: no progress value in the signal
  } expected[] = {{true, 0.25}, {true, 0.5}, {true, 1.0}, {false, -1}, {true, 0.0}, {false, -1}};
  const std::size_t count = std::size(expected);
  ASSERT_TRUE(QTest::qWaitFor([&] { return listener_.updates.size() >= count; }, kWaitMs))
      << "expected " << count << " launcher-entry signals, got " << listener_.updates.size();
  FlushNotifierConnection();
  ASSERT_EQ(listener_.updates.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE("signal " + std::to_string(i));
    const LauncherEntryListener::Update& update = listener_.updates[i];
    EXPECT_EQ(update.path, path);
    EXPECT_EQ(update.signature, QStringLiteral("sa{sv}"));
    EXPECT_EQ(update.appUri, QStringLiteral("application://quillmotion.desktop"));
    const QVariant visible = update.properties.value(QStringLiteral("progress-visible"));
    ASSERT_EQ(visible.typeId(), QMetaType::Bool);
    EXPECT_EQ(visible.toBool(), expected[i].visible);
    const QVariant progress = update.properties.value(QStringLiteral("progress"));
    if (expected[i].progress < 0) {
      EXPECT_FALSE(progress.isValid());
    } else {
      ASSERT_EQ(progress.typeId(), QMetaType::Double);
      EXPECT_EQ(progress.toDouble(), expected[i].progress);
    }
  }
}

// DBUS_SESSION_BUS_ADDRESS names a socket that does not exist: every call returns at once and
// does nothing.
TEST(NoSessionBus, CallsDoNothing) {
  ASSERT_FALSE(QDBusConnection::sessionBus().isConnected())
      << "a session bus is reachable; this test runs with DBUS_SESSION_BUS_ADDRESS pointing "
         "nowhere";
  DesktopNotifier notifier;
  notifier.NotifyConversionEnded(ConversionOutcome::Failed, QStringLiteral("/tmp/clip.avi"));
  notifier.PublishProgress(0.5);
  notifier.ClearProgress();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(notifier.findChildren<QObject*>().isEmpty()) << "a call is left waiting";
}

}  // namespace

#include "DesktopNotifier_test.moc"
