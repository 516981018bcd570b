/*
 * Checks the update notice form TForm8 with the version an UpdateCheck fetched from a local
 * HttpTestServer: its texts, its centring on the parent, its buttons, its decoding of the version
 * bytes, and its fixed geometry, colours and fonts. BrowserRecorder takes the place of the http
 * URL handler, so "Download update now" lands in a list instead of a browser. Modal runs are
 * driven from a zero-delay timer queued before exec, and a 30-second timer rejects the dialog if
 * the clicks fail to close it.
 */
#include <QAbstractButton>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <string>
#include <vector>

#include "tests/update/HttpTestServer.h"
#include "tests/update/UpdateTestSupport.h"
#include "update/Unit8.h"
#include "update/UpdateCheck.h"

// Stands in for the desktop's browser: records each address the program asks it to open.
class BrowserRecorder : public QObject {
  Q_OBJECT

 public:
  // Filled in the order of the requests.
  std::vector<QUrl> opened;

 public slots:
  // Must be a slot, since QDesktopServices calls it by the name "Open" with the QUrl.
  void Open(const QUrl& url) { opened.push_back(url); }
};

namespace {

class NoticeTest : public UpdateEnvironment {
 protected:
  void SetUp() override {
    UpdateEnvironment::SetUp();
    // Only the http scheme is redirected, which is the scheme Root gives.
    QDesktopServices::setUrlHandler("http", &browser_, "Open");
  }
  void TearDown() override {
    // Unregistered before browser_ is destroyed with the fixture.
    QDesktopServices::unsetUrlHandler("http");
    UpdateEnvironment::TearDown();
  }

  BrowserRecorder browser_;
};

// Throws instead of asserting, as gtest ASSERT macros only work in functions returning void.
template <typename T>
T& Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(name);
  if (!control) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

TEST_F(NoticeTest, NoticeNamesTheVersionAndOffersTheProductPage) {
  HttpTestServer server;
  server.Answer(HttpTestServer::Ok("2.3.0\r\n"));
  PointSiteAt(server.Root());
  UpdateCheck check;
  ASSERT_TRUE(check.CheckForUpdate());

  QWidget mainWindow;
  mainWindow.setGeometry(100, 100, 600, 400);
  mainWindow.show();
  TForm8 notice(&mainWindow);
  notice.SetLatestVersion(check.LatestVersion());
  bool stayedOpenAfterDownload = false;
  // exec blocks, so the checks run from the dialog's own event loop once it has started.
  QTimer::singleShot(0, &notice, [&] {
    EXPECT_EQ(Control<QLabel>(notice, "Label2").text(), "Version 2.3.0 available to download.");
    EXPECT_EQ(Control<QLabel>(notice, "LaFirm").text(), "Sincerely yours, Brindlewick team");
    // A tolerance of 2 pixels allows for rounding when the notice is centred on its parent.
    EXPECT_LE(std::abs(notice.geometry().center().x() - mainWindow.geometry().center().x()), 2);
    EXPECT_LE(std::abs(notice.geometry().center().y() - mainWindow.geometry().center().y()), 2);

    // Download first: it must leave the notice open, and only then does OK close it.
    QTest::mouseClick(&Control<QAbstractButton>(notice, "Button2"), Qt::LeftButton);
    stayedOpenAfterDownload = notice.isVisible();
    QTest::mouseClick(&Control<QAbstractButton>(notice, "Button1"), Qt::LeftButton);
  });
  QTimer hangGuard;
  hangGuard.callOnTimeout(&notice, &QDialog::reject);
  hangGuard.start(30000);
  notice.exec();

  // A still-running guard means the dialog ended before the 30 seconds, so OK closed it.
  EXPECT_TRUE(hangGuard.isActive()) << "OK did not close the notice";
  EXPECT_TRUE(stayedOpenAfterDownload);
  EXPECT_FALSE(notice.isVisible());
  ASSERT_EQ(browser_.opened.size(), 1u);
  // The product page path is appended to whatever site root PointSiteAt set.
  EXPECT_EQ(browser_.opened[0].toString().toStdString(),
            server.Root() + "/products/quillmo/quillmo2050.htm");
}

TEST_F(NoticeTest, VersionTextIsReadAsWindows1252) {
  // 0x80 and 0x9F are the code page's own characters; 0x81 is unassigned and stays U+0081;
  // 0xE9 is the same as in Latin-1.
  HttpTestServer server;
  server.Answer(HttpTestServer::Ok("2.3\x80\x9F\x81\xE9"));
  PointSiteAt(server.Root());
  UpdateCheck check;
  ASSERT_TRUE(check.CheckForUpdate());

  // Without a parent; only the label text matters here.
  TForm8 notice;
  notice.SetLatestVersion(check.LatestVersion());
  notice.show();
  EXPECT_EQ(Control<QLabel>(notice, "Label2").text(),
            QString::fromUtf16(u"Version 2.3\u20AC\u0178\u0081\u00E9 available to download."));
}

TEST_F(NoticeTest, WholeVersionTextIsShownAndTheFirmLabelKeepsItsRightEdge) {
  TForm8 notice;
  notice.SetLatestVersion("2.3 beta");
  notice.show();
  EXPECT_EQ(Control<QLabel>(notice, "Label2").text(), "Version 2.3 beta available to download.");
  const QLabel& firm = Control<QLabel>(notice, "LaFirm");
  // QRect::right is left plus width minus one, so 277 is the designed right edge; a wider label
  // has to grow to the left.
  EXPECT_EQ(firm.geometry().right(), 229 + 49 - 1);
  EXPECT_GT(firm.width(), 49);
  EXPECT_LE(firm.width(), 257);
  // A width below the size hint would clip the text.
  EXPECT_GE(firm.width(), firm.sizeHint().width()) << "the text is cut";
}

TEST_F(NoticeTest, NoticeLayoutAndLook) {
  TForm8 notice;
  EXPECT_EQ(notice.windowTitle(), "Update");
  // Minimum and maximum equal fix the size, so the notice cannot be resized.
  EXPECT_EQ(notice.minimumSize(), QSize(293, 144));
  EXPECT_EQ(notice.maximumSize(), QSize(293, 144));
  EXPECT_FALSE(notice.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Control<QGroupBox>(notice, "GroupBoxCodecs").geometry(), QRect(2, 0, 288, 113));
  EXPECT_EQ(Control<QGroupBox>(notice, "GroupBoxCodecs").title(), "New version available");

  struct Item {
    const char* name;
    QRect geometry;
    QString text;
  };
  const std::vector<Item> items = {
      {"Label8",
       {16, 23, 250, 24},
       "For best performance, correct working and perfect output quality we suggest you use "
       "latest version of this software. "},
      {"Label2", {11, 58, 268, 14}, "Version 2.0 available to download."},
      {"Label9", {16, 82, 181, 12}, "Have a lot of success with this application."},
      {"LaFirm", {229, 94, 49, 12}, "Devel team"},
      {"Button1", {47, 116, 75, 25}, "OK"},
      {"Button2", {123, 116, 137, 25}, "Download update now"},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    QWidget& control = Control<QWidget>(notice, item.name);
    EXPECT_EQ(control.geometry(), item.geometry);
    // qobject_cast gives null for other types, so each item's text is compared against a label's
    // or a button's text only.
    if (auto* label = qobject_cast<QLabel*>(&control)) {
      EXPECT_EQ(label->text(), item.text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
      EXPECT_EQ(button->text(), item.text);
    }
  }

  // Polishing applies style and palette before colours and fonts are read.
  notice.ensurePolished();
  const QColor amber(254, 205, 50), lightGrey(199, 205, 210);
  for (const char* name : {"Label8", "Label9", "LaFirm"}) {
    SCOPED_TRACE(name);
    const QLabel& label = Control<QLabel>(notice, name);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), lightGrey);
    EXPECT_EQ(label.font().pixelSize(), 9);
    EXPECT_EQ(label.font().family(), "Arial");
    EXPECT_FALSE(label.font().bold());
  }
  const QLabel& version = Control<QLabel>(notice, "Label2");
  EXPECT_EQ(version.palette().color(QPalette::WindowText), amber);
  EXPECT_EQ(version.font().pixelSize(), 11);
  EXPECT_TRUE(version.font().bold());
  EXPECT_TRUE(version.alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(version.wordWrap());

  notice.SetLatestVersion("2.3.0");
  notice.show();
  // The fit check runs after show, with a real version in Label2, so the layout and fonts in
  // effect are the ones measured.
  ExpectTextsFit(notice);
}

}  // namespace

#include "Unit8_test.moc"
