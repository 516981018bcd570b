#pragma once

#include <QtCore/qnamespace.h>

class QDialog;
class QLabel;
class QWidget;

// What the welcome screen and the update notice share.

// A fixed-size dialog whose caption bar has a close button only; extraFlags adds to that.
void FixDialogFrame(QDialog& dialog, Qt::WindowFlags extraFlags = {});

// Gives every label of `form` whose text needs more height than designed (as Chinese and
// Japanese fonts with their taller lines do) the height it needs, as far as the room below it
// reaches: up to the next control beneath it. Labels whose text fits keep their size.
void GiveLabelsTheirHeight(QWidget& form);

// The right-aligned firm label: "Sincerely yours, <company> team", sized to its text (at most
// 257 wide) with its right edge where it was designed.
void SignFirmLabel(QLabel& label);
