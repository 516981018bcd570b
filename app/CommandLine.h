#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. `quillmotion [OPTION] [--] [FILE]`: the video named (as a
// file manager's "Open with" starts it), --help or --version, and Qt's own options
// (-platform NAME, -style NAME, ...), which are left to Qt. Options may stand anywhere before
// "--"; after it every argument is a name, so that a name may begin with '-'. Several files
// may be named: `quillmotion A B C`.
struct CommandLine {
  enum class Action {
    OpenWindow,   // the normal start, with `file` when one is named
    ShowHelp,     // --help (or -h)
    ShowVersion,  // --version
    Reject,       // an option nobody knows: `badOption`
  };
  Action action = Action::OpenWindow;
  QString file;           // the first video named; empty when none
  QStringList files;      // every video named, in the order given
  QString badOption;      // the option not understood, as given
  QString platformNames;  // the value of Qt's -platform option; empty when not given
};

// Reads `arguments`, the program name first, as the program was started (Qt's options still
// in). The first --help, --version or unknown option decides.
CommandLine ParseCommandLine(const QStringList& arguments);

// The video named by `arguments` (ParseCommandLine's file); empty when none is named.
QString InputFileArgument(const QStringList& arguments);

// The short usage, in the language of the installed translations, ending with a line break.
QString UsageText();
// "Unknown option: OPTION", followed by the usage.
QString UnknownOptionText(const QString& option);
// What the program says when there is no display to show its window on.
QString NoDisplayText();
