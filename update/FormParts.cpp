#include "update/FormParts.h"

#include <QDialog>
#include <QLabel>

#include <algorithm>
#include <string>

#include "core/Config.h"

namespace {

constexpr int kFirmLabelMaxWidth = 257;

}  // namespace

void FixDialogFrame(QDialog& dialog, Qt::WindowFlags extraFlags) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | extraFlags);
  dialog.setFixedSize(dialog.size());
}

void SignFirmLabel(QLabel& label) {
  label.setText(
      QString::fromStdString("Sincerely yours, " + std::string(config::kCompanyName) + " team"));
  label.ensurePolished();  // the style sheet decides the font, and so the text's width
  const int rightEdge = label.x() + label.width();
  const int width = std::min(label.sizeHint().width(), kFirmLabelMaxWidth);
  label.setGeometry(rightEdge - width, label.y(), width, label.height());
}
