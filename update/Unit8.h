#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TForm8;
}
class QShowEvent;

// The update notice: names the published version it is given and offers to open the product
// page. Fixed size, centred on its parent.
class TForm8 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm8(QWidget* parent = nullptr);
  ~TForm8() override;

  // The version the notice names when it is next shown (the web site's text, as read).
  void SetLatestVersion(std::string version) { latestVersion_ = std::move(version); }

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void Button1Click();
  void Button2Click();

 private:
  void FormShow();

  std::unique_ptr<Ui::TForm8> ui_;
  std::string latestVersion_;
};
