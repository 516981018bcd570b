#pragma once

#include <QDialog>

#include <memory>

#include "update/WelcomeFlag.h"

namespace Ui {
class TFormW;
}
class QShowEvent;

// The welcome screen: a greeting, a few lines about the product and the switch that keeps it
// from showing again. Topmost, fixed size, centred on its parent.
class TFormW : public QDialog {
  Q_OBJECT

 public:
  explicit TFormW(QWidget* parent = nullptr);
  ~TFormW() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void Button1Click();
  void CheckBoxDontShowClick();

 private:
  void FormShow();

  std::unique_ptr<Ui::TFormW> ui_;
};
