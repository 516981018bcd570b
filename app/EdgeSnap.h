#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window that has just been moved should settle: within 50 pixels of the left or top
// edge it lands on that edge, near the right edge it lands flush, and near the bottom it lands
// 32 pixels above it. `frame` is the window's outer rectangle, `screen` the whole screen's
// size (not its work area). Returns the new top-left corner.
QPoint SnapToScreenEdges(const QRect& frame, const QSize& screen);
