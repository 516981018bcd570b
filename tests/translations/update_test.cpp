// translations/update on a small source tree of its own: it fills new texts from the phrases,
// writes them so that lrelease reads them back exactly, and a translation made in the .ts file
// follows its text into another class.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

class UpdateScript : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree_.isValid());
    ASSERT_TRUE(QDir(tree_.path()).mkpath("app"));
    ASSERT_TRUE(QDir(tree_.path()).mkpath("translations/phrases"));
  }

  void Write(const QString& name, const QByteArray& content) {
    QFile file(tree_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
  QByteArray Read(const QString& name) {
    QFile file(tree_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Runs a program to its end; its output on failure.
  static void Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
  }

  void Update() {
    Run("python3", {qEnvironmentVariable("QM_SOURCE_DIR") + "/translations/update",
                    qEnvironmentVariable("QM_LUPDATE"), tree_.path(), "de"});
  }

  // The German translation of `source` in `context`, as the program would get it.
  QString Compiled(const char* context, const char* source) {
    const QString qm = tree_.filePath("de.qm");
    Run(qEnvironmentVariable("QM_LRELEASE"),
        {"-silent", tree_.filePath("translations/quillmotion_de.ts"), "-qm", qm});
    QTranslator translator;
    if (!translator.load(qm)) return "(no .qm)";
    // Without a translation the program shows the source text.
    const QString translation = translator.translate(context, source);
    return translation.isEmpty() ? QString::fromUtf8(source) : translation;
  }

  QTemporaryDir tree_;
};

TEST_F(UpdateScript, FillsFromThePhrasesAndKeepsWhatTheTsFileGained) {
  Write("app/Texts.cpp",
        "const char* a = QT_TRANSLATE_NOOP(\"Window\", \"Line one.\\rLine \\\"two\\\" & "
        "<three>'s\");\n"
        "const char* b = QT_TRANSLATE_NOOP(\"Window\", \"Moving text\");\n");
  Write("translations/phrases/de.po",
        "# German\n\n"
        "msgid \"Line one.\\rLine \\\"two\\\" & <three>'s\"\n"
        "msgstr \"Zeile eins.\\rZeile \\\"zwei\\\" & <drei>s\"\n");
  ASSERT_NO_FATAL_FAILURE(Update());
  EXPECT_EQ(Compiled("Window", "Line one.\rLine \"two\" & <three>'s"),
            "Zeile eins.\rZeile \"zwei\" & <drei>s");
  EXPECT_EQ(Compiled("Window", "Moving text"), "Moving text");  // not translated yet

  // A second run changes nothing.
  const QByteArray once = Read("translations/quillmotion_de.ts");
  ASSERT_NO_FATAL_FAILURE(Update());
  EXPECT_EQ(Read("translations/quillmotion_de.ts"), once);

  // The translator translates the other text in the .ts file; then the text moves to another
  // class. Its translation follows it there, and the phrases keep it.
  QByteArray ts = once;
  const QByteArray unfinished =
      "<source>Moving text</source>\n        <translation type=\"unfinished\"></translation>";
  ASSERT_TRUE(ts.contains(unfinished));
  ts.replace(unfinished,
             "<source>Moving text</source>\n        <translation>Wandernder Text</translation>");
  Write("translations/quillmotion_de.ts", ts);
  Write("app/Texts.cpp",
        "const char* a = QT_TRANSLATE_NOOP(\"Window\", \"Line one.\\rLine \\\"two\\\" & "
        "<three>'s\");\n"
        "const char* b = QT_TRANSLATE_NOOP(\"Session\", \"Moving text\");\n");
  ASSERT_NO_FATAL_FAILURE(Update());
  EXPECT_EQ(Compiled("Session", "Moving text"), "Wandernder Text");
  EXPECT_EQ(Compiled("Window", "Moving text"), "Moving text");  // gone from there
  EXPECT_TRUE(Read("translations/phrases/de.po")
                  .contains("msgid \"Moving text\"\nmsgstr \"Wandernder Text\"\n"));
  EXPECT_TRUE(Read("translations/phrases/de.po").startsWith("# German\n"));
}

}  // namespace
