// Every text of the fixed-size windows fits its control in every language the program speaks:
// the main window, the welcome screen (both layouts) and the update notice, shown offscreen
// under the program's skin with the real fonts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/Translations.h"
#include "app/Unit1.h"
#include "platform/KernelModule.h"
#include "tests/support/WindowTestHome.h"
#include "text/PatternMatcher.h"
#include "update/Unit8.h"
#include "update/UnitW.h"

namespace {

// A system core with the export that only Windows Vista's has: the welcome screen's other
// layout, with the access notice.
class VistaKernel : public platform::KernelModule {
 public:
  platform::ModuleHandle ModuleHandleOf(const std::string& moduleName) override {
    return moduleName == "kernel32" ? this : nullptr;
  }
  bool ExportsFunction(platform::ModuleHandle, const std::string& functionName) override {
    return functionName == "GetLocaleInfoEx";
  }
  bool FillVersionInfo(platform::OsVersionInfo&) override { return false; }
};

// The program's translations and Qt's for one language while it lives; English has none.
class Language {
 public:
  explicit Language(const QString& language) {
    if (language == u"en") return;
    if (!own_.load(QStringLiteral(":/i18n/quillmotion_") + language)) return;
    QCoreApplication::installTranslator(&own_);
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt_);
    loaded_ = true;
  }
  ~Language() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
  }
  bool Loaded() const { return loaded_; }

 private:
  QTranslator own_;
  QTranslator qt_;
  bool loaded_ = false;
};

// Whether a label's text fits it: no line wider than the label, and no ink above or below it.
// The lines are laid out as the label lays them out, in the fonts the text really uses, and
// placed as its alignment places them; the room that a tall fallback font (Chinese, Japanese)
// keeps above and below its glyphs holds no ink and may lie outside.
bool LabelTextFits(const QLabel& label) {
  const QRect area = label.contentsRect();
  QTextLayout layout(label.text(), label.font());
  QTextOption option(label.alignment());
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  const qreal leading = QFontMetricsF(label.font()).leading();
  qreal height = 0;
  bool linesFit = true;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    height += leading;
    line.setPosition(QPointF(0, height));
    height += line.height();
    linesFit = linesFit && line.naturalTextWidth() <= area.width();
  }
  layout.endLayout();
  qreal offset = 0;
  if (label.alignment() & Qt::AlignVCenter) offset = (area.height() - height) / 2;
  if (label.alignment() & Qt::AlignBottom) offset = area.height() - height;
  // Where the glyphs leave ink, each in the font it is drawn with.
  QRectF ink;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
      ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
  }
  return linesFit && ink.top() + offset >= 0 && ink.bottom() + offset <= area.height();
}

// The texts of a shown window that do not fit their controls, each as "control: text".
std::vector<std::string> TextsCutOff(const QWidget& window) {
  std::vector<std::string> cut;
  const auto check = [&cut](const QWidget& control, const QString& text, bool fits) {
    if (!fits)
      cut.push_back(control.objectName().toStdString() + ": \"" + text.toStdString() + "\"");
  };
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      check(*label, label->text(), LabelTextFits(*label));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      check(*button, button->text(), button->sizeHint().width() <= button->width());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
      check(*group, group->title(), group->minimumSizeHint().width() <= group->width());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
      // The longest item decides the box's size hint.
      check(*combo, combo->itemText(0), combo->sizeHint().width() <= combo->width());
    } else if (const auto* gauge = qobject_cast<const QProgressBar*>(control)) {
      check(*gauge, gauge->text(),
            gauge->fontMetrics().horizontalAdvance(gauge->text()) <= gauge->contentsRect().width());
    }
  }
  return cut;
}

class TranslationsFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::UseTemporaryHome(home_));
    ASSERT_TRUE(testsupport::PointUpdateCheckAtClosedPort());
    // Without a font for them, Chinese and Japanese texts would be measured as empty boxes.
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "no Chinese font (fonts-noto-cjk)";
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        << "no Japanese font (fonts-noto-cjk)";
    languages_ = QStringList{QStringLiteral("en")} + TranslatedLanguages();
    ASSERT_GT(languages_.size(), 1) << "no translations embedded";
  }

  // Shows the window `make` builds in every language, after `prepare` when given, and expects
  // every text to fit.
  void ExpectFitInEveryLanguage(const std::function<std::unique_ptr<QWidget>()>& make,
                                const std::function<void(QWidget&)>& prepare = {}) {
    for (const QString& language : languages_) {
      SCOPED_TRACE(language.toStdString());
      const Language installed(language);
      ASSERT_TRUE(language == u"en" || installed.Loaded());
      const std::unique_ptr<QWidget> window = make();
      if (prepare) prepare(*window);
      window->show();
      for (const std::string& text : TextsCutOff(*window)) ADD_FAILURE() << "cut off: " << text;
    }
  }

  QTemporaryDir home_;
  QStringList languages_;
};

TEST_F(TranslationsFit, MainWindow) {
  const std::string appDir = qEnvironmentVariable("QM_BUILD_BIN").toStdString() + "/";
  ExpectFitInEveryLanguage(
      [&appDir] {
        auto window = std::make_unique<TForm1>(appDir);
        // No welcome screen or update check: only the window itself is looked at.
        if (auto* timer = window->findChild<QTimer*>(QStringLiteral("TimerUpdate"))) timer->stop();
        return window;
      },
      [](QWidget& window) {
        // The texts the window shows later: the gauge full, the Stop button while converting.
        window.findChild<QProgressBar*>(QStringLiteral("Gauge1"))->setValue(100);
        window.findChild<QProgressBar*>(QStringLiteral("Gauge1"))->show();
        auto* spare = new QPushButton(QCoreApplication::translate("TForm1", "Stop"), &window);
        spare->setObjectName(QStringLiteral("BtnConvert while converting"));
        spare->setGeometry(
            window.findChild<QPushButton*>(QStringLiteral("BtnConvert"))->geometry());
      });
}

TEST_F(TranslationsFit, WelcomeScreen) {
  ExpectFitInEveryLanguage([] { return std::make_unique<TFormW>(); });
}

TEST_F(TranslationsFit, WelcomeScreenWithTheAccessNotice) {
  VistaKernel vista;
  CreatePatternMatcher();  // the version is recognised by its name
  ExpectFitInEveryLanguage(
      [&vista] { return std::make_unique<TFormW>(vista); },
      [](QWidget& window) {
        window.show();
        // The red words must lie on their words in the notice.
        EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Label4"))->isVisible());
      });
  ReleasePatternMatcher();
}

TEST_F(TranslationsFit, UpdateNotice) {
  ExpectFitInEveryLanguage(
      [] {
        auto notice = std::make_unique<TForm8>();
        notice->SetLatestVersion("2.3.0");
        return notice;
      },
      [](QWidget& window) {
        window.show();
        // The version line keeps to its one designed line.
        const QLabel& version = *window.findChild<QLabel*>(QStringLiteral("Label2"));
        EXPECT_LE(version.fontMetrics().horizontalAdvance(version.text()), version.width());
      });
}

}  // namespace
