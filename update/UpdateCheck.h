#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <string>

class QNetworkReply;

// Cuts an HTTP answer into its CR LF separated pieces, strips quotes and backticks from each,
// breaks markup between adjacent tags, and joins the pieces again, each followed by CR LF.
std::string NormalizeMarkup(const std::string& text);

// The once-per-run version check: one GET request on the UI thread, guarded by a watchdog.
class UpdateCheck : public QObject {
  Q_OBJECT

 public:
  // Largest answer taken; anything longer is no version file and counts as a failure.
  static constexpr qint64 kMaxBodyBytes = 64 * 1024;
  static constexpr int kTimeoutMilliseconds = 15000;

  explicit UpdateCheck(QObject* parent = nullptr);
  ~UpdateCheck() override;

  // Single-shot watchdog, armed while a request is pending. The owner connects its handler to
  // timeout(); that handler reports the problem and then calls Disconnect().
  QTimer& TimerTimeout();

  // The normalised body of a GET request, or "" on any failure (error or non-2xx status,
  // redirect, oversized body, abort). Waits in a local event loop so that timers keep firing.
  std::string FetchUrlText(const std::string& address);

  // Fetches the version file; true when a published version was read and differs from ours.
  bool CheckForUpdate();
  // The version the last check accepted (ours or another); empty when none was read.
  const std::string& LatestVersion() const { return latestVersion_; }

  // Aborts the pending request; FetchUrlText then yields "".
  void Disconnect();

 private:
  QNetworkAccessManager http_;
  QTimer timerTimeout_;
  QPointer<QNetworkReply> pendingReply_;
  bool disconnected_ = false;
  std::string latestVersion_;
};
