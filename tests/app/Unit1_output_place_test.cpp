// Where the converted file goes when the input's folder cannot take it: a folder the user may
// not write from the start, and one made read-only while the converter runs. The real window
// (offscreen) and the real converter; only the dialogs are answered by the test.
//
// Read-only is a read-only bind mount of the folder over itself in a mount namespace of the
// test's own when the test runs as root (permissions do not hold root back), else the folder's
// permissions; where neither is possible the cases are skipped.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>
#include <optional>

#include "app/Skin.h"
#include "app/Unit1.h"
#include "app/UserDialogs.h"
#include "tests/support/TestMedia.h"
#include "tests/support/WindowTestHome.h"

namespace {

const QString kConverterName = QStringLiteral("RIVe10141.exe");
constexpr int kConversionTimeoutMs = 180000;

// Set in main: this process has a mount namespace of its own, where it may mount.
bool ownMountNamespace = false;

// Answers the save dialog from a queue (Cancel when it is empty) and records its requests;
// message boxes are recorded and answered OK.
class SaveDialogs final : public UserDialogs {
 public:
  std::deque<std::optional<QString>> saveAnswers;
  std::vector<FileDialogRequest> saveRequests;
  QStringList messages;
  // Runs when the save dialog appears, before it is answered.
  std::function<void()> onSaveShown;

  MessageResult Message(QWidget*, const QString& text, MessageKind, MessageButtons) override {
    messages << text;
    return MessageResult::Ok;
  }
  std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QString> SaveFile(QWidget*, const FileDialogRequest& request) override {
    saveRequests.push_back(request);
    if (onSaveShown) onSaveShown();
    if (saveAnswers.empty()) return std::nullopt;
    const bool cancel = !saveAnswers.front().has_value();
    const QString name = saveAnswers.front().value_or(QString());
    saveAnswers.pop_front();
    if (cancel) return std::nullopt;
    return name;
  }
};

// Makes `folder` read-only for this process; false when that cannot be done here.
bool MakeReadOnly(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  if (geteuid() != 0) return chmod(path.constData(), 0555) == 0;
  return ownMountNamespace &&
         mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Undoes MakeReadOnly, so that the temporary folder can go.
void MakeWritableAgain(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  if (geteuid() != 0)
    chmod(path.constData(), 0700);
  else
    umount2(path.constData(), MNT_DETACH);  // not mounted: nothing to undo
}

bool CanMakeReadOnly() { return geteuid() != 0 || ownMountNamespace; }

// Files in `folder` that hold data.
QStringList FilesWithData(const QString& folder) {
  QStringList names;
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
    if (file.size() > 0) names << file.fileName();
  return names;
}

}  // namespace

class OutputPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void unwritableInputFolderConvertsIntoThePrivateFolder_data();
  void unwritableInputFolderConvertsIntoThePrivateFolder();
  void folderMadeReadOnlyWhileConvertingKeepsTheResult_data();
  void folderMadeReadOnlyWhileConvertingKeepsTheResult();

 private:
  // The program folder, the window on screen and a clip of `seconds` in the folder "videos",
  // not yet opened.
  bool ShowFormWithClip(int seconds, const QString& size);
  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }
  QString WholeStatus() { return Control<QLabel>("StatusPanel2")->toolTip(); }
  bool SaveDialogShown(std::size_t count) {
    return QTest::qWaitFor([&] { return dialogs_.saveRequests.size() >= count; },
                           kConversionTimeoutMs);
  }
  QString PrivateFolder() {
    return qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/quillmotion/converted");
  }

  SaveDialogs dialogs_;
  std::unique_ptr<QTemporaryDir> work_;
  QString videos_;
  QString clip_;
  std::unique_ptr<TForm1> form_;
};

void OutputPlaceTest::init() {
  dialogs_ = SaveDialogs();
  SetUserDialogs(&dialogs_);
  work_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid());
  QDir(PrivateFolder()).removeRecursively();
}

void OutputPlaceTest::cleanup() {
  if (form_) {
    form_->close();
    form_.reset();
  }
  if (!videos_.isEmpty()) MakeWritableAgain(videos_);
  SetUserDialogs(nullptr);
  work_.reset();
}

bool OutputPlaceTest::ShowFormWithClip(int seconds, const QString& size) {
  const QString appDir = work_->filePath(QStringLiteral("program/"));
  videos_ = work_->filePath(QStringLiteral("videos"));
  clip_ = videos_ + QStringLiteral("/clip.flv");
  if (!QDir().mkpath(appDir) || !QDir().mkpath(videos_) ||
      !QFile::link(qEnvironmentVariable("QM_BUILD_BIN") + "/" + kConverterName,
                   appDir + kConverterName) ||
      !MakeFlvClip(clip_, seconds, size))
    return false;
  form_ = std::make_unique<TForm1>(QFile::encodeName(appDir).toStdString());
  if (!form_->Created()) return false;
  form_->show();
  return QTest::qWaitFor([this] { return form_->FirstShowDone(); }, 10000);
}

void OutputPlaceTest::unwritableInputFolderConvertsIntoThePrivateFolder_data() {
  QTest::addColumn<bool>("saved");
  QTest::newRow("saved") << true;
  QTest::newRow("not saved") << false;
}

void OutputPlaceTest::unwritableInputFolderConvertsIntoThePrivateFolder() {
  QFETCH(bool, saved);
  if (!CanMakeReadOnly()) QSKIP("no read-only folder can be made here (root without mounts)");
  QVERIFY(ShowFormWithClip(1, QStringLiteral("160x120")));
  QVERIFY(MakeReadOnly(videos_));
  QVERIFY(form_->OpenGivenFile(clip_));

  const QString target = work_->filePath(QStringLiteral("saved.avi"));
  dialogs_.saveAnswers.push_back(saved ? std::optional<QString>(target) : std::nullopt);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  QVERIFY2(SaveDialogShown(1), qPrintable(WholeStatus()));

  // Converted on the same run, into the private folder; Save-as starts at home.
  const QString kept = PrivateFolder() + QStringLiteral("/clip.avi");
  QCOMPARE(dialogs_.saveRequests.front().proposedName, QStringLiteral("clip.avi"));
  QCOMPARE(dialogs_.saveRequests.front().folder, QDir::homePath());
  struct stat folder {};
  QCOMPARE(stat(QFile::encodeName(PrivateFolder()).constData(), &folder), 0);
  QCOMPARE(folder.st_mode & 07777, 0700u);
  QCOMPARE(QDir(videos_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("clip.flv")});
  if (saved) {
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(target).size() > 0; }, 10000));
    QVERIFY(!QFile::exists(kept));
    QCOMPARE(WholeStatus(), QStringLiteral(" File saved"));
  } else {
    QVERIFY(QFileInfo(kept).size() > 0);
    QCOMPARE(WholeStatus(), QStringLiteral(" Not saved: the converted file stays at ") + kept);
  }
  QCOMPARE(dialogs_.messages, QStringList());
}

void OutputPlaceTest::folderMadeReadOnlyWhileConvertingKeepsTheResult_data() {
  QTest::addColumn<bool>("underWay");
  // As the converter starts (before or after it has opened its output), and once it reports
  // frames.
  QTest::newRow("at the start") << false;
  QTest::newRow("under way") << true;
}

void OutputPlaceTest::folderMadeReadOnlyWhileConvertingKeepsTheResult() {
  QFETCH(bool, underWay);
  if (!CanMakeReadOnly()) QSKIP("no read-only folder can be made here (root without mounts)");
  QVERIFY(ShowFormWithClip(40, QStringLiteral("320x240")));
  QVERIFY(form_->OpenGivenFile(clip_));
  // Slow enough to be caught under way: Custom at 720x576.
  QTest::mouseClick(Control<QRadioButton>("RadioCustom"), Qt::LeftButton);
  Control<QComboBox>("ComboResolution")->setCurrentIndex(18);
  QTest::mouseClick(Control<QPushButton>("BtnConvert"), Qt::LeftButton);
  // A frame count: the converter has opened its output and is writing it.
  const QRegularExpression frames(QStringLiteral("^Frame: \\d"));
  if (underWay)
    QVERIFY2(QTest::qWaitFor(
                 [&] { return frames.match(Control<QLabel>("StatusPanel2")->text()).hasMatch(); },
                 kConversionTimeoutMs),
             qPrintable(WholeStatus()));
  QVERIFY(MakeReadOnly(videos_));

  QVERIFY2(SaveDialogShown(1), qPrintable(WholeStatus()));
  // Kept whole in the private folder, and offered from there.
  const QString kept = PrivateFolder() + QStringLiteral("/clip.avi");
  QVERIFY2(QFileInfo(kept).size() > 0, qPrintable(WholeStatus()));
  QCOMPARE(dialogs_.saveRequests.front().folder, QDir::homePath());
  QCOMPARE(WholeStatus(), QStringLiteral(" Not saved: the converted file stays at ") + kept);
  // No data was written beside the input.
  QCOMPARE(FilesWithData(videos_), QStringList{QStringLiteral("clip.flv")});
}

int main(int argc, char* argv[]) {
  // A mount namespace of the test's own, before any thread exists, with nothing it mounts
  // reaching the rest of the system.
  if (geteuid() == 0)
    ownMountNamespace = unshare(CLONE_NEWNS) == 0 &&
                        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  // Whatever the program does at start-up stays inside the test; home is a folder of its own.
  QTemporaryDir home;
  if (!testsupport::UseTemporaryHome(home)) return 1;
  qputenv("HOME", QFile::encodeName(home.path()));
  QApplication application(argc, argv);
  ApplySkin(application);
  if (!testsupport::PointUpdateCheckAtClosedPort()) return 1;
  OutputPlaceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Unit1_output_place_test.moc"
