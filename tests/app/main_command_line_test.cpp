// The real program started from a terminal: --help, --version, an unknown option and a start
// without a display answer there, in the session's language, and never show a window or abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The defaults CrashExit and -1 stay when Run gives up on a program that did not end, so the
// status and code checks fail too instead of passing by chance.
struct Answer {
  QProcess::ExitStatus status = QProcess::CrashExit;
  int code = -1;
  QString out;
  QString err;
};

// Each test gets its own temporary folder `runtime_`, and SetUp stops the test if it could not be
// made, so Run never points XDG_RUNTIME_DIR or XDG_CONFIG_HOME at a path that is not there.
class ProgramOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(runtime_.isValid()); }

  // Runs the program with `arguments`; `environment` adds to one without any display, without
  // the test's offscreen platform and in English.
  Answer Run(const QStringList& arguments,
             const std::vector<std::pair<QString, QString>>& environment = {}) {
    // Starts from the test's own environment so the rest of it is kept, then takes out what would
    // let the program reach a display or choose its language some other way.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed and LANG
    // alone picks the language unless a case sets one of them again.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      env.remove(name);
    env.insert("LANG", "C.UTF-8");
    // No Wayland socket can be found here, nor any settings or lock of the user's.
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("XDG_CONFIG_HOME", runtime_.filePath("config"));
    // Case entries are applied last and replace the defaults above: {"LANG", "de_DE.UTF-8"}
    // overrides C.UTF-8, and a DISPLAY entry brings back a variable that was just removed.
    for (const auto& [name, value] : environment) env.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("QM_BUILD_BIN") + "/quillmotion", arguments);
    Answer answer;
    // After a timeout the process is killed and given up to 5 s more, so it has ended before
    // `program` goes out of scope. The returned answer still holds its failing defaults.
    if (!program.waitForFinished(20000)) {
      program.kill();
      program.waitForFinished(5000);
      ADD_FAILURE() << "the program did not end within 20 s";
      return answer;
    }
    answer.status = program.exitStatus();
    answer.code = program.exitCode();
    // Both streams are decoded as UTF-8 so that the Japanese and Portuguese prefixes below compare
    // correctly.
    answer.out = QString::fromUtf8(program.readAllStandardOutput());
    answer.err = QString::fromUtf8(program.readAllStandardError());
    return answer;
  }

  QTemporaryDir runtime_;
};

TEST_F(ProgramOnATerminal, HelpAndVersionAnswerWithoutADisplay) {
  struct Case {
    const char* what;
    QStringList arguments;
    std::vector<std::pair<QString, QString>> environment;
    QString outStart;
  };
  // Only a prefix of standard output is pinned. The Japanese case sets LANGUAGE while LANG stays
  // C.UTF-8, so it passes only if LANGUAGE alone is honoured. The version line is expected to be
  // the same in every language.
  const Case cases[] = {
      {"help", {"--help"}, {}, "Usage: quillmotion [OPTION] [--] [FILE]...\nConverts a downloaded"},
      {"help in German (LANG)", {"--help"}, {{"LANG", "de_DE.UTF-8"}}, "Aufruf: quillmotion"},
      {"help in Japanese (LANGUAGE)", {"-h"}, {{"LANGUAGE", "ja"}}, "使い方: quillmotion"},
      {"help in Brazilian Portuguese",
       {"--help"},
       {{"LANG", "pt_BR.UTF-8"}},
       "Uso: quillmotion [OPÇÃO]"},
      {"version", {"--version"}, {}, "Quillmotion 2.2.0\n"},
      {"version in German", {"--version"}, {{"LANG", "de_DE.UTF-8"}}, "Quillmotion 2.2.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer answer = Run(c.arguments, c.environment);
    EXPECT_EQ(answer.status, QProcess::NormalExit);
    EXPECT_EQ(answer.code, 0);
    EXPECT_TRUE(answer.out.startsWith(c.outStart)) << answer.out.toStdString();
    // Nothing may reach standard error, although no display exists, so help and version must be
    // answered before any display is needed.
    EXPECT_EQ(answer.err, "");
  }
  // The usage names the options whatever the language.
  for (const char* language : {"C.UTF-8", "de_DE.UTF-8", "zh_CN.UTF-8"}) {
    // zh_CN has no case above; option names stay untranslated. The leading two spaces and the
    // trailing space match them only as entries of the option list, not inside other words.
    const QString usage = Run({"--help"}, {{"LANG", language}}).out;
    for (const char* option : {"  --help ", "  --version ", "  -- "})
      EXPECT_TRUE(usage.contains(option)) << language << ": " << option;
  }
  EXPECT_EQ(Run({"--version"}).out, "Quillmotion 2.2.0\n");
}

TEST_F(ProgramOnATerminal, UnknownOptionGivesTheUsageOnStandardError) {
  const Answer answer = Run({"--bogus", "clip.flv"});
  EXPECT_EQ(answer.status, QProcess::NormalExit);
  // Code 2 for misuse keeps this apart from code 1, which the no-display test below expects.
  EXPECT_EQ(answer.code, 2);
  EXPECT_EQ(answer.out, "");
  EXPECT_TRUE(answer.err.startsWith("Unknown option: --bogus\nUsage: quillmotion"))
      << answer.err.toStdString();
}

TEST_F(ProgramOnATerminal, WithoutADisplayItSaysSoAndEnds) {
  struct Case {
    const char* what;
    QStringList arguments;
    std::vector<std::pair<QString, QString>> environment;
    QString message;
  };
  const QString english = "Quillmotion needs a graphical session (no display found).\n";
  // "--" ends option parsing, so "--help" is taken as a file name and the program goes on to look
  // for a display. XDG_RUNTIME_DIR is the empty temporary folder, so the Wayland case finds no
  // socket.
  const Case cases[] = {
      {"no DISPLAY", {}, {}, english},
      {"a video but no DISPLAY", {"clip.flv"}, {}, english},
      {"-- before a name that looks like an option", {"--", "--help"}, {}, english},
      {"a DISPLAY nobody serves", {}, {{"DISPLAY", ":4093"}}, english},
      {"X11 asked for by name", {"-platform", "xcb"}, {}, english},
      {"Wayland asked for, no compositor", {}, {{"QT_QPA_PLATFORM", "wayland"}}, english},
      {"in German",
       {},
       {{"LANG", "de_DE.UTF-8"}},
       "Quillmotion braucht eine grafische Sitzung (kein Display gefunden).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer answer = Run(c.arguments, c.environment);
    EXPECT_EQ(answer.status, QProcess::NormalExit);  // never Qt's abort
    EXPECT_EQ(answer.code, 1);
    // Standard error must match exactly, so no extra Qt warning may be printed alongside the
    // message.
    EXPECT_EQ(answer.err, c.message);
    EXPECT_EQ(answer.out, "");
  }
}

}  // namespace
