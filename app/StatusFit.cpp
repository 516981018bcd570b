#include "app/StatusFit.h"

#include <QFontMetrics>

namespace {

const QChar kEllipsis(0x2026);

bool IsSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// Where the first path starts: a separator at the start of a word ("/home", "\\server"), or the
// drive letter of "C:\".
qsizetype PathStart(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsSeparator(text[i])) continue;
    if (i == 0 || text[i - 1].isSpace() || text[i - 1] == QLatin1Char('"') ||
        text[i - 1] == QLatin1Char('\''))
      return i;
    if (i >= 2 && text[i - 1] == QLatin1Char(':') && text[i - 2].isLetter() &&
        (i == 2 || !text[i - 3].isLetterOrNumber()))
      return i - 2;
  }
  return -1;
}

// "…" and the longest end of `text` that fits.
QString KeepEnd(const QString& text, const QFontMetrics& metrics, int width) {
  for (qsizetype cut = 1; cut < text.size(); ++cut) {
    if (text[cut].isLowSurrogate()) continue;  // never half a character
    const QString candidate = kEllipsis + text.mid(cut);
    if (metrics.horizontalAdvance(candidate) <= width) return candidate;
  }
  return kEllipsis;
}

}  // namespace

QString FitStatusText(const QString& text, const QFontMetrics& metrics, int width) {
  const auto fits = [&](const QString& candidate) {
    return metrics.horizontalAdvance(candidate) <= width;
  };
  if (fits(text)) return text;

  // The folders lie between the path's first separator and the last one before its end, which
  // is the ": " the converter puts before its message, or the end of the text.
  const qsizetype start = PathStart(text);
  if (start < 0) return KeepEnd(text, metrics, width);
  const qsizetype firstSeparator = IsSeparator(text[start]) ? start : start + 2;
  qsizetype end = text.indexOf(QStringLiteral(": "), firstSeparator);
  if (end < 0) end = text.size();
  qsizetype lastSeparator = end - 1;
  while (lastSeparator > firstSeparator && !IsSeparator(text[lastSeparator])) --lastSeparator;
  const qsizetype folderStart = firstSeparator + 1;
  const qsizetype folderLength = lastSeparator - folderStart;
  if (folderLength <= 1) return KeepEnd(text, metrics, width);

  // Remove ever more characters from the middle of the folders, keeping both ends.
  for (qsizetype removed = 1; removed < folderLength; ++removed) {
    const qsizetype kept = folderLength - removed;
    const qsizetype head = (kept + 1) / 2;
    if (text[folderStart + head].isLowSurrogate() ||
        text[lastSeparator - (kept - head)].isLowSurrogate())
      continue;  // never half a character
    const QString candidate =
        text.left(folderStart + head) + kEllipsis + text.mid(lastSeparator - (kept - head));
    if (fits(candidate)) return candidate;
  }
  return KeepEnd(text.left(folderStart) + kEllipsis + text.mid(lastSeparator), metrics, width);
}
