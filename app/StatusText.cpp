#include "app/StatusText.h"

#include <QLabel>

#include "app/StatusFit.h"

namespace {

QString TimePart(const QString& timeLeft) { return QStringLiteral(" \u2014 ") + timeLeft; }

}  // namespace

QString FitProgressStatus(const QString& progressLine, const QString& timeLeft,
                          const QFontMetrics& metrics, int width) {
  const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
  if (!timeLeft.isEmpty()) {
    const QString timePart = TimePart(timeLeft);
    const QString full = progressLine + timePart;
    if (fits(full)) return full;
    // The panel is narrow for the frame count and size once they have four digits each, so the
    // progress line gives way first. A time cut short ("— 0:4") would tell something false: it
    // stays whole, and goes altogether only when not even the start of the line would be left.
    const QString cut = metrics.elidedText(progressLine, Qt::ElideRight,
                                           width - metrics.horizontalAdvance(timePart));
    if (cut.size() > 1 && fits(cut + timePart)) return cut + timePart;
  }
  if (fits(progressLine)) return progressLine;
  return metrics.elidedText(progressLine, Qt::ElideRight, width);
}

void ShowProgressStatus(QLabel& panel, const QString& progressLine, const QString& timeLeft) {
  panel.setText(FitProgressStatus(progressLine, timeLeft, panel.fontMetrics(), TextRoom(panel)));
  panel.setToolTip(
      PlainToolTip(timeLeft.isEmpty() ? progressLine : progressLine + TimePart(timeLeft)));
}
