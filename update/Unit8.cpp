#include "update/Unit8.h"

#include <QDesktopServices>
#include <QShowEvent>
#include <QUrl>

#include <algorithm>
#include <string>

#include "core/Config.h"
#include "text/Windows1252Tables.h"
#include "ui_Unit8.h"
#include "update/FormParts.h"

namespace {

constexpr int kVersionLabelHeight = 14;

}  // namespace

TForm8::TForm8(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TForm8>()) {
  ui_->setupUi(this);
  FixDialogFrame(*this);
  connect(ui_->Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
  connect(ui_->Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
}

TForm8::~TForm8() = default;

void TForm8::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TForm8::FormShow() {
  SignFirmLabel(*ui_->LaFirm);

  // The version is the web site's Windows-1252 text; the width stays, a long version wraps.
  QLabel& version = *ui_->Label2;
  version.setText(tr("Version %1 available to download.")
                      .arg(QString::fromStdU16String(text::DecodeWindows1252(latestVersion_))));
  version.resize(version.width(),
                 std::max(kVersionLabelHeight, version.heightForWidth(version.width())));
  GiveLabelsTheirHeight(*this);
}

void TForm8::Button1Click() { close(); }

void TForm8::Button2Click() {
  // The notice stays open whatever the browser does, so the outcome is not checked.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(config::ProductPageAddress())));
}
