#include "update/LabelFit.h"

#include <QLabel>

#include <algorithm>

void FitRightAligned(QLabel& label, int maxWidth) {
  label.ensurePolished();  // the style sheet decides the font, and so the text's width
  const int rightEdge = label.x() + label.width();
  const int width = std::min(label.sizeHint().width(), maxWidth);
  label.setGeometry(rightEdge - width, label.y(), width, label.height());
}
