#include "update/UnitW.h"

#include <QFontMetrics>
#include <QLabel>
#include <QShowEvent>
#include <QTextLayout>

#include <algorithm>

#include "platform/KernelModule.h"
#include "platform/Registry.h"
#include "system/WindowsVersion.h"
#include "ui_UnitW.h"
#include "update/FormParts.h"

namespace {

struct WelcomeLayout {
  int label2Top, label8Top, label9Top, firmTop;
  bool showVistaNotice;
};
constexpr WelcomeLayout kVistaLayout{44, 27, 163, 170, true};
constexpr WelcomeLayout kOtherLayout{68, 43, 147, 162, false};

void MoveTop(QWidget& widget, int top) { widget.move(widget.x(), top); }

// The ascent of the first line `label`'s text makes at `width`, in the fonts the text really
// uses there: a Chinese or Japanese font raises it above the label font's own.
qreal FirstLineAscent(const QLabel& label, int width) {
  QTextLayout layout(label.text(), label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(width);
  layout.endLayout();
  return line.isValid() ? line.ascent() : 0;
}

// Lays the red words over the same words in the notice's first line, wherever the language puts
// them there; where it does not (or words and notice differ), only the notice shows.
void LayWordsOverNotice(const QLabel& notice, QLabel& words) {
  notice.ensurePolished();
  words.ensurePolished();
  const int width = notice.contentsRect().width();
  const QFontMetrics metrics(notice.font());
  const qsizetype at = notice.text().indexOf(words.text());
  const int before = at >= 0 ? metrics.horizontalAdvance(notice.text().left(at)) : 0;
  const int wordsWidth = metrics.horizontalAdvance(words.text());
  // Lines break where the next word would not fit, so words that fit the width after what
  // precedes them are on the first line.
  if (at < 0 || before + wordsWidth > width) {
    words.hide();
    return;
  }
  // Both on one baseline, also when the notice's line is raised by a taller font.
  const int lower = qRound(FirstLineAscent(notice, width) - FirstLineAscent(words, wordsWidth));
  words.setGeometry(notice.x() + notice.contentsRect().left() + before, notice.y() + lower,
                    std::max(words.width(), wordsWidth), words.height());
}

}  // namespace

TFormW::TFormW(QWidget* parent) : TFormW(platform::SystemKernel(), parent) {}

TFormW::TFormW(platform::KernelModule& kernel, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFormW>()), kernel_(kernel) {
  ui_->setupUi(this);
  FixDialogFrame(*this, Qt::WindowStaysOnTopHint);
  connect(ui_->Button1, &QPushButton::clicked, this, &TFormW::Button1Click);
  connect(ui_->CheckBoxDontShow, &QCheckBox::clicked, this, &TFormW::CheckBoxDontShowClick);
}

TFormW::~TFormW() = default;

void TFormW::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFormW::FormShow() {
  SignFirmLabel(*ui_->LaFirm);

  const WelcomeLayout& layout = IsWindowsVista(kernel_) ? kVistaLayout : kOtherLayout;
  MoveTop(*ui_->Label2, layout.label2Top);
  MoveTop(*ui_->Label8, layout.label8Top);
  MoveTop(*ui_->Label9, layout.label9Top);
  MoveTop(*ui_->LaFirm, layout.firmTop);
  ui_->Label3->setVisible(layout.showVistaNotice);
  ui_->Label4->setVisible(layout.showVistaNotice);
  if (layout.showVistaNotice) LayWordsOverNotice(*ui_->Label3, *ui_->Label4);
  GiveLabelsTheirHeight(*this);
}

void TFormW::Button1Click() { close(); }

void TFormW::CheckBoxDontShowClick() {
  try {
    SaveWelcomeFlag(ui_->CheckBoxDontShow->isChecked());
  } catch (const platform::RegistryError&) {
    // The value could not be written: the choice is not remembered for the next start.
  }
}
