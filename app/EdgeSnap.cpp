#include "app/EdgeSnap.h"

QPoint SnapToScreenEdges(const QRect& frame, const QSize& screen) {
  const int w = frame.width();
  const int h = frame.height();
  int left = frame.left();
  int top = frame.top();
  // The order matters on a screen too small for the window: the left and top rules win.
  if (left >= screen.width() - w - 50) left = screen.width() - w;
  if (top >= screen.height() - h - 82) top = screen.height() - h - 32;
  if (left <= 50) left = 0;
  if (top <= 50) top = 0;
  return {left, top};
}
