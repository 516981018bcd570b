#pragma once

#include <QString>
#include <QStringList>

// The video named on the command line (`quillmotion FILE`, as a file manager's "Open with"
// starts it), from the program's arguments with the program name first and Qt's own options
// already taken out; empty when none is named. A leading "--" lets a name begin with '-';
// arguments after the file are ignored.
QString InputFileArgument(const QStringList& arguments);
