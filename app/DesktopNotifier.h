#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "engine/ConversionOutcome.h"

// Tells the desktop about conversions over the session bus: a notification when one ends, through
// the freedesktop notification service, and the progress that docks and task bars show on the
// program's launcher entry ("quillmotion.desktop"). Without a session bus, or without a
// notification service on it, nothing happens and nothing is reported; no call waits for an
// answer. Whether the user needs telling (the window is not the active one) is the caller's
// decision. Main thread only.
class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  explicit DesktopNotifier(QObject* parent = nullptr);
  // Hides a progress still shown: the entry must not keep a bar for a conversion nobody follows.
  ~DesktopNotifier() override;

  // A notification with the outcome as its summary ("Conversion done", "Conversion failed",
  // "Conversion stopped") and the file name of `outputPath` as its body, followed by " (note)"
  // when a note is given.
  void NotifyConversionEnded(ConversionOutcome outcome, const QString& outputPath,
                             const QString& note = QString());

  // A notification for a batch's end: "Conversion done" when every video was converted, else
  // "Conversion failed", with `text` (lines separated by '\r' or '\n') as its body.
  void NotifyBatchEnded(bool allConverted, const QString& text);

  // Shows `fraction` (held to 0..1) as the launcher entry's progress. A value equal to the one
  // shown is not sent again.
  void PublishProgress(double fraction);
  // Hides the launcher entry's progress; nothing is sent when none is shown.
  void ClearProgress();

  // The object path the launcher-entry signals are sent from.
  QString LauncherEntryPath() const { return launcherEntryPath_; }

 private:
  void SendLauncherEntryUpdate(const QVariantMap& properties);
  // Asks the service whether it reads markup, then sends.
  void Notify(const QString& summary, const QString& body);
  void SendNotification(const QString& summary, const QString& body);

  QString launcherEntryPath_;
  bool progressVisible_ = false;
  double progressShown_ = 0;
};
