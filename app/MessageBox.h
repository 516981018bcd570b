#pragma once

#include <QString>

class QWidget;

enum class MessageKind { Information, Warning, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

// Shows a modal message in the program's skin, owned by the main window, with the icon and
// title of `kind` ("Warning" or "Error") and the given buttons; returns the button pressed.
// A carriage return in `text` starts a new line.
MessageResult ShowMessageBox(const QString& text, MessageKind kind, MessageButtons buttons);

// The window that owns the message boxes; the main window registers itself while it lives.
void SetMessageBoxOwner(QWidget* owner);
QWidget* MessageBoxOwner();
