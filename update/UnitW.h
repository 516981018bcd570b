#pragma once

#include <QDialog>

#include <memory>

#include "update/WelcomeFlag.h"

namespace Ui {
class TFormW;
}
namespace platform {
class KernelModule;
}
class QShowEvent;

// The welcome screen: a greeting, a few lines about the product and the switch that keeps it
// from showing again. Topmost, fixed size, centred on its parent.
class TFormW : public QDialog {
  Q_OBJECT

 public:
  explicit TFormW(QWidget* parent = nullptr);
  // Chooses its layout by asking this system core rather than the running system's.
  explicit TFormW(platform::KernelModule& kernel, QWidget* parent = nullptr);
  ~TFormW() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void Button1Click();
  void CheckBoxDontShowClick();

 private:
  void FormShow();

  std::unique_ptr<Ui::TFormW> ui_;
  platform::KernelModule& kernel_;
};
