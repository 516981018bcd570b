/*
 * Runs the save dialog for a converted file and keeps the dialog's folder in step with the user's
 * choices. SaveConvertedAs loops: each pass shows the dialog and hands the chosen name to
 * ConversionSession::saveAs. A failure reason is shown in an error box and the dialog comes again;
 * cancelling calls keepConverted instead.
 */
#include "app/SaveConverted.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <filesystem>
#include <optional>

#include "app/MessageBox.h"
#include "app/UserDialogs.h"
#include "engine/ConversionSession.h"
#include "platform/Files.h"

namespace {

// The texts belong to the main window, whose dialog this is.
QString WindowText(const char* text) { return QCoreApplication::translate("TForm1", text); }

}  // namespace

QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text); }
std::string ToLocal(const QString& text) { return QFile::encodeName(text).toStdString(); }

void RememberFolderOf(const QString& chosen, QString& folder) {
  if (chosen.isEmpty()) return;
  const QFileInfo info(chosen);
  // A chosen folder is kept as it is, and a chosen file gives its parent; the result is stored
  // only if that folder exists.
  const QString chosenFolder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
  if (QFileInfo(chosenFolder).isDir()) folder = chosenFolder;
}

bool SaveConvertedAs(QWidget& parent, ConversionSession& session, const std::string& converted,
                     QString& saveFolder) {
  FileDialogRequest request;
  request.title = WindowText(QT_TRANSLATE_NOOP("TForm1", "Save file"));
  request.filter = WindowText(QT_TRANSLATE_NOOP("TForm1", "AVI files|*.avi"));
  request.proposedName = FromLocal(std::filesystem::path(converted).filename().string());
  request.defaultSuffix = QStringLiteral("avi");
  const std::string privateFolder = platform::ConvertedFilesFolder();
  const bool keptPrivately =
      !privateFolder.empty() && platform::FolderOf(converted) == privateFolder;
  bool firstAsk = true;
  for (;;) {
    // Only the first dialog for a privately kept file opens in the home folder; retries open in
    // saveFolder, which RememberFolderOf has since updated.
    request.folder = keptPrivately && firstAsk ? FromLocal(platform::HomeFolder()) : saveFolder;
    firstAsk = false;
    const std::optional<QString> chosen = CurrentUserDialogs().SaveFile(&parent, request);
    if (chosen) parent.repaint();
    if (!chosen || chosen->isEmpty()) {
      session.keepConverted();
      return false;
    }
    RememberFolderOf(*chosen, saveFolder);
    const QString reason = session.saveAs(ToLocal(*chosen));
    // saveAs returns an empty reason on success and the failure's text otherwise.
    if (reason.isEmpty()) return true;
    ShowMessageBox(WindowText(QT_TRANSLATE_NOOP("TForm1",
                                                "The file could not be saved as %1: %2.\rPlease "
                                                "choose another name or folder."))
                       .arg(*chosen, reason),
                   MessageKind::Error, MessageButtons::Ok);
    // The next dialog proposes the refused name, so the user starts from it.
    request.proposedName = QFileInfo(*chosen).fileName();
  }
}
