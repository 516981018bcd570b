#pragma once

#include <QFontMetrics>
#include <QString>

class QLabel;

// The status panel's text while a conversion runs: the progress line ("Frame: 3280 Output file
// size: 6785kB"), then " — " and the time left ("0:42 left") when there is one, fitted to `width`
// pixels as `metrics` measures them. What does not fit goes in this order: first the end of the
// progress line, cut with an ellipsis, then (when not even the line's first character would be
// left) the whole time-left part.
QString FitProgressStatus(const QString& progressLine, const QString& timeLeft,
                          const QFontMetrics& metrics, int width);

// Shows the progress text in `panel`, fitted to what the panel draws; the tooltip holds it whole.
void ShowProgressStatus(QLabel& panel, const QString& progressLine, const QString& timeLeft);
