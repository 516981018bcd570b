#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "app/MessageBox.h"

class QWidget;

// What a file dialog is asked to show.
struct FileDialogRequest {
  QString title;
  QString folder;         // initial folder
  QString filter;         // "description|masks|description|masks...", masks separated by ';'
  QString proposedName;   // save dialog: the name offered
  QString defaultSuffix;  // save dialog: given to a name typed without extension
};

// The modal dialogs through which the program asks the user something. The program uses the
// skinned Qt dialogs; tests install their own answers with SetUserDialogs.
class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  virtual MessageResult Message(QWidget* owner, const QString& text, MessageKind kind,
                                MessageButtons buttons) = 0;
  // The chosen file name, or nothing when the user cancelled.
  virtual std::optional<QString> OpenFile(QWidget* owner, const FileDialogRequest& request) = 0;
  virtual std::optional<QString> SaveFile(QWidget* owner, const FileDialogRequest& request) = 0;
  // Open allowing several files: the chosen names, or nothing when the user cancelled. Unless
  // overridden, it is OpenFile with one.
  virtual std::optional<QStringList> OpenFiles(QWidget* owner, const FileDialogRequest& request);
  // A folder dialog starting in `request.folder`: the chosen folder, or nothing when the user
  // cancelled (as it is unless overridden).
  virtual std::optional<QString> ChooseFolder(QWidget* owner, const FileDialogRequest& request);
};

// The dialogs in use.
UserDialogs& CurrentUserDialogs();
// Installs `dialogs` (not owned); nullptr brings back the program's own.
void SetUserDialogs(UserDialogs* dialogs);

// Turns a "description|masks|..." filter into Qt's name filters, one per pair:
// "AVI files|*.avi" gives "AVI files (*.avi)".
QStringList NameFiltersFrom(const QString& filter);
