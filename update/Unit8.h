#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm8;
}
class QShowEvent;

// The update notice: names the published version from Shared().latestVersion and offers to
// open the product page. Fixed size, centred on its parent.
class TForm8 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm8(QWidget* parent = nullptr);
  ~TForm8() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void Button1Click();
  void Button2Click();

 private:
  void FormShow();

  std::unique_ptr<Ui::TForm8> ui_;
};
