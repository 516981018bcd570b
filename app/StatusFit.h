#pragma once

#include <QString>

class QFontMetrics;
class QLabel;

// The width `label` has for its text as it draws it under the style sheet: its contents
// rectangle less its margins and the indent a label keeps beside its frame. The label is polished
// first, so that its font is the style's.
int TextRoom(QLabel& label);

// `text` as it fits `width` pixels in `metrics`' font, on one line: each line break becomes a
// visible "↵". A text that fits is returned as it is. Otherwise, in this order:
// - the folders of the first path in it are shortened in the middle with "…" (the path's root
//   and its file name stay);
// - what follows the path (such as the converter's error) is cut at its end;
// - the file name is shortened in the middle, keeping its extension;
// - as a last resort, the whole text is cut at its end.
// All that comes before the path (the time stamp and the fixed words of the status) stays whole
// as long as anything of the path can be shown.
QString FitStatusText(const QString& text, const QFontMetrics& metrics, int width);

// Shows `text` in `panel`, fitted to what the panel draws; the tooltip holds the whole text.
void ShowStatusText(QLabel& panel, const QString& text);

// `text` as a tooltip shows it as it is: a text that would be taken for rich text (a file named
// "<b>.avi") is given as escaped HTML.
QString PlainToolTip(const QString& text);
