#include "update/UpdateCheck.h"

#include <QByteArray>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "core/Config.h"
#include "text/PatternMatcher.h"

namespace {

constexpr char kLineBreak[] = "\r\n";
constexpr char kUserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";
constexpr char kAccept[] = "text/html, */*";
// A version text, normalised, is this short; an HTML page or other answer is longer.
constexpr std::size_t kMaxVersionTextLength = 14;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string TrimBlanksAndControls(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::string NormalizeMarkup(const std::string& text) {
  // ".*" stops before each CR LF pair, so every piece after the first starts with its LF.
  std::vector<std::string> pieces = RegexAll(".*", text);
  for (std::string& piece : pieces) {
    piece = RegexReplaceAll("`", piece, "");
    piece = RegexReplaceAll("\"", piece, "");
    std::erase(piece, '\'');
    piece = RegexReplaceAll("(?<=>)\\s+(?=<)", piece, kLineBreak);
    piece = RegexReplaceAll("><", piece, ">\r\n<");
  }
  std::string result;
  for (const std::string& piece : pieces) {
    result += piece;
    result += kLineBreak;
  }
  return result;
}

UpdateCheck::UpdateCheck(QObject* parent) : QObject(parent) {
  timerTimeout_.setObjectName("TimerTimeout");
  timerTimeout_.setSingleShot(true);
  timerTimeout_.setInterval(kTimeoutMilliseconds);
}

UpdateCheck::~UpdateCheck() = default;

QTimer& UpdateCheck::TimerTimeout() { return timerTimeout_; }

std::string UpdateCheck::FetchUrlText(const std::string& address) {
  timerTimeout_.start();
  disconnected_ = false;

  QNetworkRequest request(QUrl(QString::fromStdString(address)));
  request.setRawHeader("User-Agent", kUserAgent);
  request.setRawHeader("Accept", kAccept);
  // A redirect answer is a failure, and the request stays plain HTTP/1.1.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

  // Deleted here, outside its own signal handlers; the manager would only free it at exit.
  std::unique_ptr<QNetworkReply> reply(http_.get(request));
  pendingReply_ = reply.get();

  QByteArray body;
  bool tooLarge = false;
  QEventLoop loop;
  connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    body += reply->readAll();
    if (body.size() > kMaxBodyBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A request can end before the loop starts (an abort does so at once).
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  pendingReply_ = nullptr;
  timerTimeout_.stop();

  std::string result;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() == QNetworkReply::NoError && !tooLarge && !disconnected_ && status >= 200 &&
      status < 300) {
    body += reply->readAll();
    if (body.size() <= kMaxBodyBytes) result = NormalizeMarkup(body.toStdString());
  }
  return result;
}

bool UpdateCheck::CheckForUpdate() {
  latestVersion_.clear();
  try {
    const std::string text = FetchUrlText(config::VersionFileAddress());
    // The length counts the line breaks NormalizeMarkup added, before any trimming. It is
    // tested first: the pattern costs time quadratic in the length of a long run of digits.
    if (text.empty() || text.size() > kMaxVersionTextLength || !RegexMatches("\\d+\\.\\d+", text))
      return false;
    latestVersion_ = TrimBlanksAndControls(text);
    return latestVersion_ != config::kVersion;
  } catch (const std::exception&) {
    // A failed check is silent: no notice, and the program goes on.
    return false;
  }
}

void UpdateCheck::Disconnect() {
  if (!pendingReply_) return;
  // Even an answer that arrived while the owner reported the timeout is dropped.
  disconnected_ = true;
  pendingReply_->abort();
}
