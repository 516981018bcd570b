/*
 * Tests the update check against a local HTTP server: how NormalizeMarkup rewrites a fetched body,
 * which version-file answers lead to an update notice and a LatestVersion, what the request looks
 * like, and how refused, endless and silent answers end as failures. Each test points the site at
 * its own server through PointSiteAt before it builds an UpdateCheck. The server records every
 * request head and its open connections, and the tests compare these before and after a call. The
 * watchdog tests attach their own handlers to TimerTimeout and call Disconnect from inside them.
 */
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "tests/update/HttpTestServer.h"
#include "tests/update/UpdateTestSupport.h"
#include "update/UpdateCheck.h"

namespace {

// UpdateEnvironment gives each test its own config folder, a fresh process-wide pattern matcher
// and no site override, and its teardown removes them.
class UpdateCheckTest : public UpdateEnvironment {};

TEST_F(UpdateCheckTest, NormalizeMarkupCutsAtCrLfAndBreaksBetweenTags) {
  struct Case {
    std::string body, normalised;
  };
  // Each CR LF gains an LF after it and a CR LF is added at the end, so "2.3.0\r\n" becomes
  // "2.3.0\r\n\n\r\n". Quotes, apostrophes and backticks are dropped.
  const std::vector<Case> cases = {
      {"2.3.0", "2.3.0\r\n"},
      {"2.3.0\r\n", "2.3.0\r\n\n\r\n"},
      {"2.3.0\n", "2.3.0\n\r\n"},
      {"", "\r\n"},
      {"a\r\nb\r\n", "a\r\n\nb\r\n\n\r\n"},
      {"a\rb\nc", "a\rb\nc\r\n"},  // a lone CR or LF is no line break
      {"\"2.3.0\"", "2.3.0\r\n"},
      {"'2.3.0'", "2.3.0\r\n"},
      {"`2.3`.0", "2.3.0\r\n"},
      {"<a> \t <b>", "<a>\r\n<b>\r\n"},
      {"<a><b>", "<a>\r\n<b>\r\n"},
      {"<a> x <b>", "<a> x <b>\r\n"},  // only white space between tags is replaced
      // Each piece is edited on its own: the LF that starts the second piece stays.
      {"<p>\r\n<q class=\"x\"><r>", "<p>\r\n\n<q class=x>\r\n<r>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.body));
    EXPECT_EQ(NormalizeMarkup(c.body), c.normalised);
  }
}

// Only a short text with digits, a dot and digits is a published version; the length limit
// applies to the normalised text, line breaks included.
TEST_F(UpdateCheckTest, VersionFileDecidesTheNotice) {
  struct Case {
    const char* name;
    QByteArray answer;
    bool notice;
    std::string latestVersion;
  };
  const std::vector<Case> cases = {
      {"same version", HttpTestServer::Ok("2.2.0"), false, "2.2.0"},
      {"same version, CR LF", HttpTestServer::Ok("2.2.0\r\n"), false, "2.2.0"},
      {"same version, LF", HttpTestServer::Ok("2.2.0\n"), false, "2.2.0"},
      {"newer", HttpTestServer::Ok("2.3.0"), true, "2.3.0"},
      {"newer, CR LF (10 characters)", HttpTestServer::Ok("2.3.0\r\n"), true, "2.3.0"},
      {"older", HttpTestServer::Ok("2.1.0"), true, "2.1.0"},
      {"double quotes", HttpTestServer::Ok("\"2.3.0\""), true, "2.3.0"},
      {"apostrophes", HttpTestServer::Ok("'2.2.0'"), false, "2.2.0"},
      {"blanks and tabs around", HttpTestServer::Ok(" 2.3.0\t"), true, "2.3.0"},
      {"12 characters", HttpTestServer::Ok("2.3.0.123456"), true, "2.3.0.123456"},
      {"13 characters", HttpTestServer::Ok("2.3.0.1234567"), false, ""},
      {"9 characters, CR LF", HttpTestServer::Ok("2.3.0.123\r\n"), true, "2.3.0.123"},
      {"10 characters, CR LF", HttpTestServer::Ok("2.3.0.1234\r\n"), false, ""},
      {"no dot between digits", HttpTestServer::Ok("3"), false, ""},
      {"with a word", HttpTestServer::Ok("2.3 beta"), true, "2.3 beta"},
      {"one byte more", HttpTestServer::Ok("2.2.0a"), true, "2.2.0a"},
      {"HTML page",
       HttpTestServer::Ok("<html><head><title>ver</title></head><body>2.3.0</body></html>"), false,
       ""},
      {"empty body", HttpTestServer::Ok(""), false, ""},
      {"64 KiB of digits around a dot",
       HttpTestServer::Ok(QByteArray(UpdateCheck::kMaxBodyBytes / 2 - 1, '1') + "." +
                          QByteArray(UpdateCheck::kMaxBodyBytes / 2, '2')),
       false, ""},
      {"not found",
       HttpTestServer::WithStatus("HTTP/1.1 404 Not Found", "Content-Type: text/plain\r\n",
                                  "2.3.0"),
       false, ""},
      {"server error",
       HttpTestServer::WithStatus("HTTP/1.1 500 Internal Server Error", "", "2.3.0"), false, ""},
      {"redirect",
       HttpTestServer::WithStatus("HTTP/1.1 301 Moved Permanently",
                                  "Location: /products/quillmo/ver2.txt\r\n", "2.3.0"),
       false, ""},
  };

  HttpTestServer server;
  PointSiteAt(server.Root());
  UpdateCheck check;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Answer(c.answer);
    // Counting from the previous total checks that each case sends exactly one request, so a 301
    // is not followed to its Location.
    const std::size_t requestsBefore = server.RequestHeads().size();
    EXPECT_EQ(check.CheckForUpdate(), c.notice);
    EXPECT_EQ(check.LatestVersion(), c.latestVersion);
    EXPECT_EQ(server.RequestHeads().size(), requestsBefore + 1) << "a redirect is not followed";
    // Whatever the outcome, the watchdog must be stopped once CheckForUpdate returns.
    EXPECT_FALSE(check.TimerTimeout().isActive());
  }
}

TEST_F(UpdateCheckTest, RequestIsAPlainGetWithTheTwoHeaders) {
  HttpTestServer server;
  server.Answer(HttpTestServer::Ok("2.2.0"));
  PointSiteAt(server.Root());
  UpdateCheck check;
  // FetchUrlText returns the normalised body: the two-byte CR LF is added after "2.2.0".
  EXPECT_EQ(check.FetchUrlText(server.Root() + "/products/quillmo/ver.txt"), "2.2.0\r\n");

  ASSERT_EQ(server.RequestHeads().size(), 1u);
  // Splitting on LF leaves the CR at the end of each header line, so the expected headers end in
  // "\r".
  const QList<QByteArray> lines = server.RequestHeads()[0].split('\n');
  EXPECT_EQ(lines[0].trimmed(), "GET /products/quillmo/ver.txt HTTP/1.1");
  EXPECT_TRUE(lines.contains("User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)\r"))
      << server.RequestHeads()[0].toStdString();
  EXPECT_TRUE(lines.contains("Accept: text/html, */*\r")) << server.RequestHeads()[0].toStdString();
}

TEST_F(UpdateCheckTest, RefusedConnectionIsASilentFailure) {
  quint16 closedPort = 0;
  {
    // Listening on port 0 takes a free port. The listener closes at the end of the block, so a
    // later connection to that port is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    closedPort = probe.serverPort();
  }
  PointSiteAt("http://127.0.0.1:" + std::to_string(closedPort));
  UpdateCheck check;
  EXPECT_FALSE(check.CheckForUpdate());
  EXPECT_EQ(check.LatestVersion(), "");
  EXPECT_FALSE(check.TimerTimeout().isActive());
}

TEST_F(UpdateCheckTest, EndlessAnswerIsCutOffAsAFailure) {
  HttpTestServer server;
  server.StreamEndlessly();
  PointSiteAt(server.Root());
  UpdateCheck check;
  // Only a hang guard: the size limit, not the watchdog, must end the request.
  bool watchdogFired = false;
  // At 60 s the watchdog cannot fire before the size limit ends the endless answer.
  check.TimerTimeout().setInterval(60000);
  QObject::connect(&check.TimerTimeout(), &QTimer::timeout, [&] {
    watchdogFired = true;
    check.Disconnect();
  });
  EXPECT_EQ(check.FetchUrlText(server.Root() + "/products/quillmo/ver.txt"), "");
  EXPECT_FALSE(watchdogFired);
  // The server sees no open connection only after the client has dropped the stream.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 10000));
}

TEST_F(UpdateCheckTest, WatchdogReportsThenAbortsAPendingRequest) {
  HttpTestServer server;
  server.StaySilent();
  PointSiteAt(server.Root());
  UpdateCheck check;
  EXPECT_EQ(check.TimerTimeout().interval(), 15000);
  // One second instead of the default 15 keeps the test short.
  check.TimerTimeout().setInterval(1000);

  std::vector<std::string> events;
  // The handler records the order in which things happen. The report must come while the
  // connection is still open, and the abort after it.
  QObject::connect(&check.TimerTimeout(), &QTimer::timeout, [&] {
    // The request is still pending while the owner reports the timeout.
    EXPECT_EQ(server.RequestHeads().size(), 1u);
    EXPECT_EQ(server.OpenConnections(), 1);
    events.push_back("message");
    check.Disconnect();
    events.push_back("disconnected");
  });
  EXPECT_FALSE(check.CheckForUpdate());
  EXPECT_EQ(events, (std::vector<std::string>{"message", "disconnected"}));
  EXPECT_EQ(check.LatestVersion(), "");
  EXPECT_FALSE(check.TimerTimeout().isActive());
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 10000))
      << "the request was not aborted";
}

TEST_F(UpdateCheckTest, AnswerArrivingWhileTheTimeoutIsReportedIsDropped) {
  HttpTestServer server;
  server.StaySilent();
  PointSiteAt(server.Root());
  UpdateCheck check;
  check.TimerTimeout().setInterval(1000);
  QObject::connect(&check.TimerTimeout(), &QTimer::timeout, [&] {
    // Like a modal message: a nested loop in which the late answer comes in.
    EXPECT_EQ(server.RequestHeads().size(), 1u);
    // The answer is sent from inside the timeout handler. The wait for the connection to close and
    // the extra 100 ms let its events run before Disconnect, yet the check must still fail with no
    // version.
    server.AnswerWaitingClients(HttpTestServer::Ok("2.3.0"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 10000));
    QTest::qWait(100);
    check.Disconnect();
  });
  EXPECT_FALSE(check.CheckForUpdate());
  EXPECT_EQ(check.LatestVersion(), "");
}

}  // namespace
