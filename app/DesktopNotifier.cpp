/*
 * Sends desktop notifications and launcher progress over the session bus. Notify first asks the
 * notification service for its capabilities without blocking. Only in the answer's handler does it
 * call SendNotification, escaping the body when the server reads markup. PublishProgress and
 * ClearProgress emit launcher-entry Update signals through SendLauncherEntryUpdate and remember
 * what was last shown, so repeats are not sent; the destructor clears a bar still visible.
 */
#include "app/DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "core/Config.h"

namespace {

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kNotificationsInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kLauncherEntryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kLauncherEntryPathPrefix = QStringLiteral("/com/canonical/unity/launcherentry/");
const QString kAppUri = QStringLiteral("application://quillmotion.desktop");
const QString kDesktopEntry = QStringLiteral("quillmotion");
const QString kAppName =
    QString::fromUtf8(config::kProductName.data(), config::kProductName.size());
// A notification service that takes longer than this to answer is treated as absent.
constexpr int kServiceTimeoutMs = 5000;

QString SummaryOf(ConversionOutcome outcome) {
  switch (outcome) {
    case ConversionOutcome::Done:
      return DesktopNotifier::tr("Conversion done");
    case ConversionOutcome::Failed:
      return DesktopNotifier::tr("Conversion failed");
    case ConversionOutcome::Stopped:
      return DesktopNotifier::tr("Conversion stopped");
  }
  // Reached only for a value outside the three enumerators; the summary is then empty.
  return {};
}

}  // namespace

// The process id makes the signal path different for each running instance, e.g.
// ".../launcherentry/4321".
DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent),
      launcherEntryPath_(kLauncherEntryPathPrefix +
                         QString::number(QCoreApplication::applicationPid())) {}

DesktopNotifier::~DesktopNotifier() { ClearProgress(); }

void DesktopNotifier::NotifyConversionEnded(ConversionOutcome outcome, const QString& outputPath,
                                            const QString& note) {
  QString body = QFileInfo(outputPath).fileName();
  if (!note.isEmpty()) body += QStringLiteral(" (") + note + QStringLiteral(")");
  Notify(SummaryOf(outcome), body);
}

void DesktopNotifier::NotifyBatchEnded(bool allConverted, const QString& text) {
  QString body = text;
  // Carriage returns become newlines, so a '\r'-separated text shows as separate lines.
  body.replace(u'\r', u'\n');
  Notify(SummaryOf(allConverted ? ConversionOutcome::Done : ConversionOutcome::Failed), body);
}

void DesktopNotifier::Notify(const QString& summary, const QString& body) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;  // no session bus: there is no desktop to tell

  // Servers that understand markup in the body would read a file name such as "a<b>.avi" as
  // markup, and the others show escapes literally; so the server is asked first.
  const QDBusMessage ask =
      QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                     kNotificationsInterface, QStringLiteral("GetCapabilities"));
  // The watcher is a child of this object, which is also the connection's context, so the handler
  // cannot run after the notifier is destroyed; the timeout bounds the wait for a silent service.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, kServiceTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, summary, body](QDBusPendingCallWatcher* call) {
            // deleteLater frees each watcher once its reply has been handled.
            call->deleteLater();
            const QDBusPendingReply<QStringList> capabilities = *call;
            // No notification service (or a broken one): the user is simply not told.
            if (capabilities.isError()) return;
            const bool markup = capabilities.value().contains(QStringLiteral("body-markup"));
            // toHtmlEscaped turns "a<b>.avi" into "a&lt;b&gt;.avi", so a server that reads markup
            // shows the name as typed.
            SendNotification(summary, markup ? body.toHtmlEscaped() : body);
          });
}

void DesktopNotifier::SendNotification(const QString& summary, const QString& body) {
  QDBusMessage notify = QDBusMessage::createMethodCall(
      kNotificationsService, kNotificationsPath, kNotificationsInterface, QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), kDesktopEntry);
  // The arguments follow the freedesktop Notify signature: application name, replaces-id 0 for a
  // new notification, no icon, summary, body, no actions, hints, and -1 for the server's default
  // expiry.
  notify << kAppName << 0u << QString() << summary << body << QStringList() << hints << -1;
  // The notification's id is of no use here: the answer is not awaited.
  QDBusConnection::sessionBus().send(notify);
}

void DesktopNotifier::PublishProgress(double fraction) {
  // NaN shows as 0, and any other value is held to 0..1: 1.3 becomes 1.0, -0.2 becomes 0.
  const double shown = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
  // Only a repeat while the bar is visible is skipped, so the first call after ClearProgress
  // always sends, even for an equal value.
  if (progressVisible_ && shown == progressShown_) return;
  QVariantMap properties;
  properties.insert(QStringLiteral("progress"), shown);
  properties.insert(QStringLiteral("progress-visible"), true);
  SendLauncherEntryUpdate(properties);
  progressVisible_ = true;
  progressShown_ = shown;
}

void DesktopNotifier::ClearProgress() {
  if (!progressVisible_) return;
  QVariantMap properties;
  properties.insert(QStringLiteral("progress-visible"), false);
  SendLauncherEntryUpdate(properties);
  progressVisible_ = false;
}

void DesktopNotifier::SendLauncherEntryUpdate(const QVariantMap& properties) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;  // no session bus: no dock to show the progress
  QDBusMessage update = QDBusMessage::createSignal(launcherEntryPath_, kLauncherEntryInterface,
                                                   QStringLiteral("Update"));
  update << kAppUri << properties;
  bus.send(update);
}
