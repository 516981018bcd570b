#include "app/CommandLine.h"

QString InputFileArgument(const QStringList& arguments) {
  qsizetype index = 1;
  if (index < arguments.size() && arguments[index] == QStringLiteral("--")) ++index;
  return arguments.value(index);
}
