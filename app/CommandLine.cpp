/*
 * Turns the argument list into a CommandLine and builds the translated help and error texts.
 * ParseCommandLine walks the arguments once, left to right, and returns at the first --help, -h,
 * --version or unknown option, so later arguments never change that decision. Qt's own options are
 * skipped along with their values, and only the -platform value is kept. InputFileArgument reuses
 * the parse, and UnknownOptionText appends UsageText; all texts share the Texts translation
 * context.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace {

// Qt's own options, which QGuiApplication and the window-system plugin take out of the
// arguments. Those in the first list take a value, as the next argument or after '='.
constexpr std::array<std::string_view, 14> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "title",         "name"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "qmljsdebugger"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, const QString& name) {
  for (std::string_view known : names)
    if (name == QLatin1StringView(known.data(), static_cast<qsizetype>(known.size()))) return true;
  return false;
}

// The context of the texts below in the translation files.
class Texts {
  // Gives Texts a static tr whose translation context is "CommandLine", so these texts are kept
  // apart from any window's.
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine command;
  bool optionsEnded = false;
  // Index 0 is the program name and is skipped.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A lone "-" is too short to be an option and counts as a file name; after "--", every
    // argument does.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument.startsWith(u'-');
    if (!isOption) {
      // Only the first name goes into file; files gets every name, duplicates included.
      if (command.file.isEmpty()) command.file = argument;
      command.files << argument;
      continue;
    }
    if (argument == u"--") {
      optionsEnded = true;
    } else if (argument == u"--help" || argument == u"-h") {
      command.action = CommandLine::Action::ShowHelp;
      return command;
    } else if (argument == u"--version") {
      command.action = CommandLine::Action::ShowVersion;
      return command;
    } else {
      // Qt takes its options with one dash or two, and a value after '=' as well.
      const QString body = argument.mid(argument.startsWith(u"--") ? 2 : 1);
      const qsizetype equals = body.indexOf(u'=');
      // With no '=', equals is -1 and left(-1) yields the whole body. So "--style=fusion" gives
      // name "style" and value "fusion", while "-style" takes the next argument.
      const QString name = body.left(equals);
      if (Holds(kQtOptionsWithValue, name)) {
        QString value;
        if (equals >= 0)
          value = body.mid(equals + 1);
        else if (i + 1 < arguments.size())
          value = arguments[++i];
        if (name == u"platform") command.platformNames = value;
      } else if (!Holds(kQtFlags, name)) {
        command.action = CommandLine::Action::Reject;
        command.badOption = argument;
        return command;
      }
    }
  }
  return command;
}

QString InputFileArgument(const QStringList& arguments) { return ParseCommandLine(arguments).file; }

QString UsageText() {
  struct OptionLine {
    const char* option;
    QString meaning;
  };
  const OptionLine options[] = {
      {"--help", Texts::tr("show this help and exit")},
      {"--version", Texts::tr("show the version and exit")},
      {"--", Texts::tr("end the options, so that FILE may begin with '-'")},
  };
  QString text =
      Texts::tr("Usage: %1 [OPTION] [--] [FILE]...").arg(QStringLiteral("quillmotion")) + u'\n';
  text += Texts::tr(
              "Converts a downloaded web video (FLV, MP4, WebM, AVI and more) into an AVI file, "
              "in a window.") +
          u'\n';
  text += Texts::tr(
              "Each FILE is a video to convert, as if chosen with Open; several are converted one "
              "after another.") +
          QStringLiteral("\n\n");
  text += Texts::tr("Options:") + u'\n';
  for (const OptionLine& line : options)
    text += QStringLiteral("  %1  %2\n").arg(QLatin1StringView(line.option), -9).arg(line.meaning);
  return text;
}

QString UnknownOptionText(const QString& option) {
  return Texts::tr("Unknown option: %1").arg(option) + u'\n' + UsageText();
}

QString NoDisplayText() {
  return Texts::tr("Quillmotion needs a graphical session (no display found).") + u'\n';
}
