#include "app/EdgeSnap.h"

namespace {

// How near an edge a window has to be let go to land on it.
constexpr int kSnapDistance = 50;
// The strip kept free at the bottom of the screen; the window settles on its top edge.
constexpr int kBottomMargin = 32;

}  // namespace

QPoint SnapToScreenEdges(const QRect& frame, const QSize& screen) {
  const int w = frame.width();
  const int h = frame.height();
  int left = frame.left();
  int top = frame.top();
  // The order matters on a screen too small for the window: the left and top rules win.
  if (left >= screen.width() - w - kSnapDistance) left = screen.width() - w;
  if (top >= screen.height() - h - kBottomMargin - kSnapDistance)
    top = screen.height() - h - kBottomMargin;
  if (left <= kSnapDistance) left = 0;
  if (top <= kSnapDistance) top = 0;
  return {left, top};
}
