#include "app/UserDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

namespace {

// Qt's own save dialog reads its name field as a list of quoted names, so a name holding a
// double quote comes back as another file. This one takes the text typed (or put there by
// a click on a file) as one name, literally, in the folder shown.
class LiteralSaveDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  // The path accepted; empty before.
  const QString& ChosenPath() const { return chosen_; }

  void accept() override {
    QLineEdit* nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameField == nullptr) {
      // A Qt without that field: its own reading is the best there is.
      QFileDialog::accept();
      const QStringList files = selectedFiles();
      chosen_ = files.isEmpty() ? QString() : files.first();
      return;
    }
    const QString typed = nameField->text();
    if (typed.isEmpty()) return;
    QString path = QDir(directory()).absoluteFilePath(typed);
    // "~/..." is the home folder, as in Qt's own reading, unless such a name is really here.
    if ((typed == QStringLiteral("~") || typed.startsWith(QStringLiteral("~/"))) &&
        !QFileInfo::exists(path))
      path = QDir::homePath() + typed.mid(1);
    const QFileInfo info(path);
    if (info.isDir()) {
      // A folder's name opens the folder, as in the platform's dialogs.
      setDirectory(path);
      nameField->clear();
      return;
    }
    if (!defaultSuffix().isEmpty() && !info.fileName().contains(QLatin1Char('.')))
      path += QLatin1Char('.') + defaultSuffix();
    chosen_ = path;
    QDialog::accept();
  }

 private:
  QString chosen_;
};

// The skinned Qt dialogs. The file dialogs are Qt's own rather than the desktop's so that
// they wear the application's style sheet.
class SkinnedDialogs final : public UserDialogs {
 public:
  MessageResult Message(QWidget* owner, const QString& text, MessageKind kind,
                        MessageButtons buttons) override {
    const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                   : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                  : QMessageBox::Information;
    const QString title =
        kind == MessageKind::Error     ? QCoreApplication::translate("UserDialogs", "Error")
        : kind == MessageKind::Warning ? QCoreApplication::translate("UserDialogs", "Warning")
                                       : QCoreApplication::translate("UserDialogs", "Information");
    QMessageBox box(
        icon, title, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        owner);
    switch (box.exec()) {
      case QMessageBox::Yes:
        return MessageResult::Yes;
      case QMessageBox::No:
        return MessageResult::No;
      default:
        // Closing a Yes/No box without a button counts as No; an OK box has only OK.
        return buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
    }
  }

  std::optional<QString> OpenFile(QWidget* owner, const FileDialogRequest& request) override {
    QFileDialog dialog(owner, request.title, request.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFiltersFrom(request.filter));
    return Run(dialog);
  }

  std::optional<QStringList> OpenFiles(QWidget* owner, const FileDialogRequest& request) override {
    QFileDialog dialog(owner, request.title, request.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(NameFiltersFrom(request.filter));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFiles();
  }

  std::optional<QString> ChooseFolder(QWidget* owner, const FileDialogRequest& request) override {
    QFileDialog dialog(owner, request.title, request.folder);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    return Run(dialog);
  }

  std::optional<QString> SaveFile(QWidget* owner, const FileDialogRequest& request) override {
    LiteralSaveDialog dialog(owner, request.title, request.folder);
    // The program never replaces an existing file, so asking whether to would mislead.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersFrom(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenPath();
  }

 private:
  static std::optional<QString> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
  }
};

SkinnedDialogs& OwnDialogs() {
  static SkinnedDialogs dialogs;
  return dialogs;
}

UserDialogs* installedDialogs = nullptr;
QPointer<QWidget> messageBoxOwner;

}  // namespace

std::optional<QStringList> UserDialogs::OpenFiles(QWidget* owner,
                                                  const FileDialogRequest& request) {
  const std::optional<QString> chosen = OpenFile(owner, request);
  if (!chosen) return std::nullopt;
  return QStringList{*chosen};
}

std::optional<QString> UserDialogs::ChooseFolder(QWidget*, const FileDialogRequest&) {
  return std::nullopt;
}

UserDialogs& CurrentUserDialogs() { return installedDialogs ? *installedDialogs : OwnDialogs(); }

void SetUserDialogs(UserDialogs* dialogs) { installedDialogs = dialogs; }

QStringList NameFiltersFrom(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList nameFilters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString masks = parts[i + 1];
    masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    nameFilters << parts[i].trimmed() + QStringLiteral(" (") + masks.trimmed() + QLatin1Char(')');
  }
  return nameFilters;
}

MessageResult ShowMessageBox(const QString& text, MessageKind kind, MessageButtons buttons) {
  return CurrentUserDialogs().Message(messageBoxOwner, text, kind, buttons);
}

void SetMessageBoxOwner(QWidget* owner) { messageBoxOwner = owner; }

QWidget* MessageBoxOwner() { return messageBoxOwner; }
