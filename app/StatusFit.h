#pragma once

#include <QString>

class QFontMetrics;

// `text` as it fits `width` pixels in `metrics`' font, so that its end stays readable: a text
// that fits is returned as it is; otherwise the folders of the first path in it are shortened
// in the middle with "…" (the path's root and its file name stay, and so does all that follows
// it, such as the converter's error). If that is not enough, the text gives way from its start.
QString FitStatusText(const QString& text, const QFontMetrics& metrics, int width);
