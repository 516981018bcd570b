#include "app/StatusText.h"

QString FitProgressStatus(const QString& progressLine, const QString& timeLeft,
                          const QFontMetrics& metrics, int width) {
  if (!timeLeft.isEmpty()) {
    // A time cut short ("— 0:4") would tell something false, so the part goes whole or not at all.
    const QString full = progressLine + QStringLiteral(" \u2014 ") + timeLeft;
    if (metrics.horizontalAdvance(full) <= width) return full;
  }
  if (metrics.horizontalAdvance(progressLine) <= width) return progressLine;
  return metrics.elidedText(progressLine, Qt::ElideRight, width);
}
