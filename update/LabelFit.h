#pragma once

class QLabel;

// Sizes a one-line, right-aligned label to its text, at most maxWidth wide, keeping its right
// edge where it was designed.
void FitRightAligned(QLabel& label, int maxWidth);
