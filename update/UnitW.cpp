#include "update/UnitW.h"

#include <QShowEvent>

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
}

void TFormW::Button1Click() { close(); }

void TFormW::CheckBoxDontShowClick() {
  try {
    SaveWelcomeFlag(ui_->CheckBoxDontShow->isChecked());
  } catch (const platform::RegistryError&) {
    // The value could not be written: the choice is not remembered for the next start.
  }
}
