// The translation files: every language complete, its translations faithful to what the program
// puts into them, kept in its phrases, and embedded in the program as they are written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <vector>

#include "app/Translations.h"

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  bool finished = false;
};

QString TranslationsFolder() { return qEnvironmentVariable("QM_SOURCE_DIR") + "/translations"; }

// The text of the element the reader stands on; lupdate writes a control character such as the
// carriage return of a message box as <byte value="xd"/>.
QString ReadTsText(QXmlStreamReader& xml) {
  QString text;
  while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
    if (xml.hasError() || xml.atEnd()) break;
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == u"byte")
      text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
  }
  return text;
}

// The messages of a .ts file that lupdate keeps for the sources (not the vanished ones).
std::vector<Message> ReadTs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return {};
  }
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = ReadTsText(xml);
    } else if (xml.name() == u"message") {
      message = Message{context, {}, {}, false};
    } else if (xml.name() == u"source") {
      message.source = ReadTsText(xml);
    } else if (xml.name() == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      message.finished = type.isEmpty();
      message.translation = ReadTsText(xml);
      if (type != u"vanished" && type != u"obsolete") messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// A text of the phrases file: a quoted text with the escapes \\ \" \n \r \t.
QString Unquote(const QString& quoted) {
  QString text;
  for (qsizetype i = 1; i + 1 < quoted.size(); ++i) {
    QChar c = quoted[i];
    if (c == u'\\' && i + 2 < quoted.size()) {
      const QChar next = quoted[++i];
      c = next == u'n'   ? QChar(u'\n')
          : next == u'r' ? QChar(u'\r')
          : next == u't' ? QChar(u'\t')
                         : next;
    }
    text += c;
  }
  return text;
}

// The phrases file of a language: source text -> translation.
std::map<QString, QString> ReadPhrases(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return {};
  }
  std::map<QString, QString> phrases;
  QString source;
  QString* continued = nullptr;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).chopped(1);
    if (line.startsWith(u"msgid ")) {
      source = Unquote(line.mid(6));
      continued = &source;
    } else if (line.startsWith(u"msgstr ")) {
      continued = &(phrases[source] = Unquote(line.mid(7)));
    } else if (line.startsWith(u'"') && continued) {
      *continued += Unquote(line);
    }
  }
  return phrases;
}

// What the program fills in or relies on, which a translation has to keep: the placeholders,
// the line breaks of message boxes, the blank that begins a status line, and the file masks of
// a dialog filter ("description|masks|...").
struct Shape {
  QStringList placeholders;
  qsizetype lineBreaks;
  bool leadingBlank;
  QStringList masks;
};

Shape ShapeOf(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n|p|v|m)"));
  Shape shape{{}, text.count(u'\r') + text.count(u'\n'), text.startsWith(u' '), {}};
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
    shape.placeholders << match.captured();
  shape.placeholders.sort();
  if (text.contains(QStringLiteral("|*."))) {
    const QStringList parts = text.split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2) shape.masks << parts[i];
  }
  return shape;
}

void ExpectFaithful(const QString& language, const QString& source, const QString& translation) {
  SCOPED_TRACE(language.toStdString() + ": \"" + source.toStdString() + "\"");
  EXPECT_FALSE(translation.isEmpty());
  const Shape expected = ShapeOf(source), actual = ShapeOf(translation);
  EXPECT_EQ(actual.placeholders.join(u' ').toStdString(),
            expected.placeholders.join(u' ').toStdString());
  EXPECT_EQ(actual.lineBreaks, expected.lineBreaks);
  EXPECT_EQ(actual.leadingBlank, expected.leadingBlank);
  EXPECT_EQ(actual.masks.join(u'|').toStdString(), expected.masks.join(u'|').toStdString());
}

QStringList Languages() { return QString(QM_LANGUAGES).split(u',', Qt::SkipEmptyParts); }

TEST(Translations, EveryMessageIsTranslatedFaithfully) {
  ASSERT_GE(Languages().size(), 12);
  for (const QString& language : Languages()) {
    const std::vector<Message> messages =
        ReadTs(TranslationsFolder() + "/quillmotion_" + language + ".ts");
    EXPECT_GT(messages.size(), 40u) << language.toStdString();
    for (const Message& message : messages) {
      EXPECT_TRUE(message.finished)
          << language.toStdString() << ": unfinished \"" << message.source.toStdString() << "\"";
      ExpectFaithful(language, message.source, message.translation);
    }
  }
}

TEST(Translations, PhrasesKeepEveryTranslationAndAreFaithfulToo) {
  for (const QString& language : Languages()) {
    const std::map<QString, QString> phrases =
        ReadPhrases(TranslationsFolder() + "/phrases/" + language + ".po");
    // Texts marked for translation later are translated there already.
    for (const auto& [source, translation] : phrases) ExpectFaithful(language, source, translation);
    // What the .ts file holds is what the phrases keep: translations/update has been run.
    for (const Message& message :
         ReadTs(TranslationsFolder() + "/quillmotion_" + language + ".ts")) {
      const auto kept = phrases.find(message.source);
      ASSERT_NE(kept, phrases.end()) << language.toStdString() << ": \""
                                     << message.source.toStdString() << "\" not in the phrases";
      EXPECT_EQ(kept->second.toStdString(), message.translation.toStdString())
          << language.toStdString();
    }
  }
}

TEST(Translations, TheProgramCarriesEachLanguageAsWritten) {
  QStringList expected = Languages();
  expected.sort();
  QStringList embedded = TranslatedLanguages();
  embedded.sort();
  EXPECT_EQ(embedded.join(u' ').toStdString(), expected.join(u' ').toStdString());
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(":/i18n/quillmotion_" + language));
    for (const Message& message :
         ReadTs(TranslationsFolder() + "/quillmotion_" + language + ".ts")) {
      EXPECT_EQ(
          translator
              .translate(message.context.toUtf8().constData(), message.source.toUtf8().constData())
              .toStdString(),
          message.translation.toStdString());
    }
  }
}

TEST(Translations, InstallsOursAndQtsInTheSessionsLanguage) {
  struct Case {
    const char* session;
    const char* installed;  // the language of our translations; "" for none
    const char* open;       // the main window's Open button
    const char* yes;        // Qt's Yes button
  };
  const Case cases[] = {
      {"de_DE", "de", "Öffnen", "&Ja"},
      {"ja_JP", "ja", "開く", "はい(&Y)"},
      {"pt_BR", "pt_BR", "Abrir", "&Sim"},
      {"en_US", "", "Open", "&Yes"},
      // No translation of its own: English throughout rather than a neighbour's language.
      {"pt_PT", "", "Open", "&Yes"},
      {"zh_TW", "", "Open", "&Yes"},
  };
  auto& application = *QCoreApplication::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.session);
    QLocale::setDefault(QLocale(c.session));
    const QString installed = InstallTranslations(application);
    if (*c.installed == '\0')
      EXPECT_TRUE(installed.isEmpty()) << installed.toStdString();
    else
      EXPECT_TRUE(installed.startsWith(c.installed)) << installed.toStdString();
    EXPECT_EQ(QCoreApplication::translate("TForm1", "Open").toStdString(), c.open);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), c.yes);
    qDeleteAll(application.findChildren<QTranslator*>());  // a deleted translator is removed
  }
  QLocale::setDefault(QLocale::system());
}

}  // namespace
