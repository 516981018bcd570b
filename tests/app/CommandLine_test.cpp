// How the command line is read before any window: the videos, --help and --version, Qt's own
// options left to Qt, and the options nobody knows.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

// Each case goes through both ParseCommandLine and InputFileArgument, and the two must agree on
// the file. That holds even when the action is ShowHelp, as in "a.flv --help", which still yields
// "a.flv".
TEST(CommandLine, ReadsTheVideoTheRequestsAndQtsOptions) {
  struct Case {
    const char* what;
    QStringList arguments;  // after the program name
    Action action;
    QString file;
    QString platformNames;
  };
  // Qt's options take their value with them: in "-style fusion", "fusion" is the style and not a
  // video, so the file stays empty. Only the platform's value is kept, whether given as "-platform
  // offscreen" or "--platform=xcb".
  const Case cases[] = {
      {"nothing", {}, Action::OpenWindow, "", ""},
      {"a video", {"/videos/clip.flv"}, Action::OpenWindow, "/videos/clip.flv", ""},
      {"the first of several names", {"a.flv", "b.flv"}, Action::OpenWindow, "a.flv", ""},
      {"\"-\" is a name", {"-"}, Action::OpenWindow, "-", ""},
      {"--help", {"--help"}, Action::ShowHelp, "", ""},
      {"-h", {"-h"}, Action::ShowHelp, "", ""},
      {"--help after the video", {"a.flv", "--help"}, Action::ShowHelp, "a.flv", ""},
      {"--version", {"--version"}, Action::ShowVersion, "", ""},
      {"the first request decides", {"--version", "--help"}, Action::ShowVersion, "", ""},
      {"-- ends the options", {"--", "--help"}, Action::OpenWindow, "--help", ""},
      {"a name beginning with '-' after --",
       {"--", "-clip.flv"},
       Action::OpenWindow,
       "-clip.flv",
       ""},
      {"-- alone", {"--"}, Action::OpenWindow, "", ""},
      {"Qt's -platform and its value",
       {"-platform", "offscreen", "a.flv"},
       Action::OpenWindow,
       "a.flv",
       "offscreen"},
      {"Qt's options with two dashes and '='",
       {"--platform=xcb", "--style=fusion", "a.flv"},
       Action::OpenWindow,
       "a.flv",
       "xcb"},
      {"Qt's value is not the video", {"-style", "fusion"}, Action::OpenWindow, "", ""},
      {"Qt's flags", {"-reverse", "-nograb", "a.flv"}, Action::OpenWindow, "a.flv", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The program name is put first, as in argv, so the empty case holds only that name and must
    // still give no file.
    const CommandLine command = ParseCommandLine(QStringList{"quillmotion"} + c.arguments);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.file, c.file);
    EXPECT_EQ(command.platformNames, c.platformNames);
    EXPECT_EQ(InputFileArgument(QStringList{"quillmotion"} + c.arguments), c.file);
  }
}

// command.files keeps every name in the order given, while command.file in the test above holds
// only the first.
TEST(CommandLine, TakesEveryVideoNamedInOrder) {
  struct Case {
    QStringList arguments;
    QStringList files;
  };
  // After "--", words that look like options, such as "-b.flv" and "--help", are names too.
  const Case cases[] = {
      {{}, {}},
      {{"a.flv", "b.mp4", "c.flv"}, {"a.flv", "b.mp4", "c.flv"}},
      // Qt's options and their values between the names are not names.
      {{"a.flv", "-platform", "offscreen", "b.mp4", "-reverse", "c.flv"},
       {"a.flv", "b.mp4", "c.flv"}},
      {{"a.flv", "--", "-b.flv", "--help"}, {"a.flv", "-b.flv", "--help"}},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(QStringList{"quillmotion"} + c.arguments);
    // The joined arguments label a failure, since these cases have no description of their own.
    EXPECT_EQ(command.action, Action::OpenWindow) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(command.files, c.files) << c.arguments.join(' ').toStdString();
  }
}

// An unknown option wins over a later --help. Options match whole words only, so "--helpme" and
// "--version=2" are rejected rather than read as --help or --version.
TEST(CommandLine, RejectsTheFirstUnknownOption) {
  struct Case {
    QStringList arguments;
    QString badOption;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"-x", "a.flv"}, "-x"},
      {{"a.flv", "--verbose", "--help"}, "--verbose"},
      {{"--helpme"}, "--helpme"},
      {{"--version=2"}, "--version=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badOption.toStdString());
    const CommandLine command = ParseCommandLine(QStringList{"quillmotion"} + c.arguments);
    EXPECT_EQ(command.action, Action::Reject);
    EXPECT_EQ(command.badOption, c.badOption);
  }
}

}  // namespace
