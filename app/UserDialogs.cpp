#include "app/UserDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

// The skinned Qt dialogs. The file dialogs are Qt's own rather than the desktop's so that
// they wear the application's style sheet.
class SkinnedDialogs final : public UserDialogs {
 public:
  MessageResult Message(QWidget* owner, const QString& text, MessageKind kind,
                        MessageButtons buttons) override {
    const bool isError = kind == MessageKind::Error;
    QMessageBox box(
        isError ? QMessageBox::Critical : QMessageBox::Warning,
        isError ? QStringLiteral("Error") : QStringLiteral("Warning"),
        QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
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

  std::optional<QString> SaveFile(QWidget* owner, const FileDialogRequest& request) override {
    QFileDialog dialog(owner, request.title, request.folder);
    // The program never replaces an existing file, so asking whether to would mislead.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersFrom(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedName);
    return Run(dialog);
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
