#pragma once

#include <QtCore/qnamespace.h>

class QDialog;
class QLabel;

// What the welcome screen and the update notice share.

// A fixed-size dialog whose caption bar has a close button only; extraFlags adds to that.
void FixDialogFrame(QDialog& dialog, Qt::WindowFlags extraFlags = {});

// The right-aligned firm label: "Sincerely yours, <company> team", sized to its text (at most
// 257 wide) with its right edge where it was designed.
void SignFirmLabel(QLabel& label);
