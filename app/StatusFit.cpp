#include "app/StatusFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QChar kEllipsis(0x2026);
const QChar kLineBreakMark(0x21B5);  // "↵"
// A file name shortened in its middle keeps at least this much of its start, and its extension.
constexpr qsizetype kNameStartKept = 12;

bool IsSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

bool IsLineBreak(QChar c) {
  return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

QString MarkLineBreaks(QString text) {
  for (QChar& c : text)
    if (IsLineBreak(c)) c = kLineBreakMark;
  return text;
}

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

// A status text taken apart around its first path: lead + root + folders + separator + name +
// tail. The path ends at the ": " the converter puts before its message, or with the text.
struct PathParts {
  QString lead, root, folders, separator, name, tail;
};

std::optional<PathParts> SplitAtPath(const QString& text) {
  const qsizetype start = PathStart(text);
  if (start < 0) return std::nullopt;
  const qsizetype rootEnd = (IsSeparator(text[start]) ? start : start + 2) + 1;
  qsizetype end = text.indexOf(QStringLiteral(": "), rootEnd);
  if (end < 0) end = text.size();
  qsizetype lastSeparator = end - 1;
  while (lastSeparator >= rootEnd && !IsSeparator(text[lastSeparator])) --lastSeparator;
  PathParts parts;
  parts.lead = text.left(start);
  parts.root = text.mid(start, rootEnd - start);
  if (lastSeparator >= rootEnd) {
    parts.folders = text.mid(rootEnd, lastSeparator - rootEnd);
    parts.separator = text[lastSeparator];
  } else {
    lastSeparator = rootEnd - 1;  // a file right under the root
  }
  parts.name = text.mid(lastSeparator + 1, end - lastSeparator - 1);
  parts.tail = text.mid(end);
  return parts;
}

// A position moved back off the second half of a surrogate pair: never half a character.
qsizetype Whole(const QString& text, qsizetype position) {
  return position > 0 && position < text.size() && text[position].isLowSurrogate() ? position - 1
                                                                                   : position;
}

// `text` with `head` characters of its start and `end` of its end around "…"; the text itself
// when that keeps all of it.
QString KeepEnds(const QString& text, qsizetype head, qsizetype end) {
  if (head + end >= text.size()) return text;
  const qsizetype headEnd = Whole(text, head);
  qsizetype endStart = text.size() - end;
  if (endStart < text.size() && text[endStart].isLowSurrogate()) ++endStart;
  return text.left(headEnd) + kEllipsis + text.mid(endStart);
}

// The largest `kept` in [0, most] for which `fits(kept)`, or -1 when none; `fits` holds for
// every value below one for which it holds.
qsizetype MostThatFits(qsizetype most, const std::function<bool(qsizetype)>& fits) {
  if (!fits(0)) return -1;
  qsizetype low = 0;
  qsizetype high = most;
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

// Where a file name's extension starts (its last dot, not a leading one), or its size.
qsizetype ExtensionStart(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > 0 ? dot : name.size();
}

}  // namespace

int TextRoom(QLabel& label) {
  label.ensurePolished();
  const int margin = label.margin();
  int room = label.contentsRect().width() - 2 * margin;
  // The indent a label with a frame and no indent of its own keeps from its side.
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0)
    indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= indent;
  return room;
}

QString FitStatusText(const QString& original, const QFontMetrics& metrics, int width) {
  const QString text = MarkLineBreaks(original);
  const auto fits = [&](const QString& candidate) {
    return metrics.horizontalAdvance(candidate) <= width;
  };
  if (fits(text)) return text;
  const std::optional<PathParts> split = SplitAtPath(text);
  if (!split) return metrics.elidedText(text, Qt::ElideRight, width);
  const PathParts& p = *split;
  const QString beforeFolders = p.lead + p.root;

  // The folders, kept in equal parts from their start and their end.
  const auto withFolders = [&](qsizetype kept) {
    return beforeFolders + KeepEnds(p.folders, (kept + 1) / 2, kept / 2) + p.separator + p.name +
           p.tail;
  };
  if (const qsizetype kept =
          MostThatFits(p.folders.size() - 1, [&](qsizetype k) { return fits(withFolders(k)); });
      kept >= 0)
    return withFolders(kept);
  const QString shortFolders = p.folders.isEmpty() ? QString() : QString(kEllipsis);
  const QString beforeName = beforeFolders + shortFolders + p.separator;

  // The words after the path, from their end.
  const auto withTail = [&](qsizetype kept) {
    return beforeName + p.name + p.tail.left(Whole(p.tail, kept)) + kEllipsis;
  };
  if (!p.tail.isEmpty()) {
    if (const qsizetype kept =
            MostThatFits(p.tail.size() - 1, [&](qsizetype k) { return fits(withTail(k)); });
        kept >= 0)
      return withTail(kept);
  }
  const QString shortTail = p.tail.isEmpty() ? QString() : QString(kEllipsis);

  // The file name, from its middle, down to its first few characters and its extension.
  const qsizetype extension = p.name.size() - ExtensionStart(p.name);
  const auto shortName = [&](qsizetype kept) {
    const qsizetype end = std::min(kept, std::max(extension, kept / 2));
    return KeepEnds(p.name, kept - end, end);
  };
  const qsizetype fewestKept = std::min(p.name.size(), extension + kNameStartKept);
  if (const qsizetype kept = MostThatFits(
          p.name.size() - 1 - fewestKept,
          [&](qsizetype k) { return fits(beforeName + shortName(fewestKept + k) + shortTail); });
      kept >= 0)
    return beforeName + shortName(fewestKept + kept) + shortTail;

  // A panel too narrow for the words and the file name: the words give way from their end, as
  // long as a word of them stays; the file name stays whole if it can.
  const QString separator = p.separator.isEmpty() ? p.root : p.separator;
  for (const QString& nameEnd :
       {separator + p.name + shortTail, separator + shortName(fewestKept) + shortTail}) {
    const auto withLead = [&](qsizetype kept) {
      return p.lead.left(Whole(p.lead, kept)) + kEllipsis + nameEnd;
    };
    const qsizetype kept =
        MostThatFits(p.lead.size(), [&](qsizetype k) { return fits(withLead(k)); });
    if (kept > 0 && !p.lead.left(kept).trimmed().isEmpty()) return withLead(kept);
  }
  return metrics.elidedText(text, Qt::ElideRight, width);
}

void ShowStatusText(QLabel& panel, const QString& text) {
  const QString whole = MarkLineBreaks(text);
  panel.setText(FitStatusText(whole, panel.fontMetrics(), TextRoom(panel)));
  panel.setToolTip(PlainToolTip(whole));
}

QString PlainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}
