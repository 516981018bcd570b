#include "update/FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "core/Config.h"

namespace {

constexpr int kFirmLabelMaxWidth = 257;

}  // namespace

void FixDialogFrame(QDialog& dialog, Qt::WindowFlags extraFlags) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | extraFlags);
  dialog.setFixedSize(dialog.size());
}

namespace {

// The columns a widget's text takes: for a label the width of its text where its alignment puts
// it, for any other control its whole width.
std::pair<int, int> TextColumns(const QWidget& widget) {
  const QRect frame = widget.geometry();
  const auto* label = qobject_cast<const QLabel*>(&widget);
  if (!label || label->wordWrap()) return {frame.left(), frame.right()};
  const int width = std::min(frame.width(), label->sizeHint().width());
  if (label->alignment() & Qt::AlignRight) return {frame.right() - width + 1, frame.right()};
  if (label->alignment() & Qt::AlignHCenter) {
    const int left = frame.left() + (frame.width() - width) / 2;
    return {left, left + width - 1};
  }
  return {frame.left(), frame.left() + width - 1};
}

}  // namespace

void GiveLabelsTheirHeight(QWidget& form) {
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    label->ensurePolished();
    const int needed =
        label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    if (needed <= label->height()) continue;
    // The room ends at the first control beneath the label whose text shares some of its
    // columns.
    const auto [left, right] = TextColumns(*label);
    int roomBottom = label->parentWidget()->height();
    for (const QObject* child : label->parentWidget()->children()) {
      const auto* sibling = qobject_cast<const QWidget*>(child);
      if (!sibling || sibling == label || sibling->isHidden()) continue;
      const auto [otherLeft, otherRight] = TextColumns(*sibling);
      if (sibling->y() >= label->geometry().bottom() && otherLeft <= right && otherRight >= left)
        roomBottom = std::min(roomBottom, sibling->y());
    }
    label->resize(label->width(), std::min(needed, roomBottom - label->y()));
  }
}

void SignFirmLabel(QLabel& label) {
  label.setText(QCoreApplication::translate("FormParts", "Sincerely yours, %1 team")
                    .arg(QString::fromUtf8(config::kCompanyName.data(),
                                           static_cast<qsizetype>(config::kCompanyName.size()))));
  label.ensurePolished();  // the style sheet decides the font, and so the text's width
  const int rightEdge = label.x() + label.width();
  const int width = std::min(label.sizeHint().width(), kFirmLabelMaxWidth);
  label.setGeometry(rightEdge - width, label.y(), width, label.height());
}
