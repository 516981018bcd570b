#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnPrefix = QStringLiteral("quillmotion_");

}  // namespace

QStringList TranslatedLanguages() {
  QStringList languages;
  for (const QString& name :
       QDir(kOwnFolder).entryList({kOwnPrefix + QStringLiteral("*.qm")}, QDir::Files))
    languages << name.mid(kOwnPrefix.size()).chopped(3);
  return languages;
}

QString InstallTranslations(QCoreApplication& application) {
  const QLocale session;
  auto* own = new QTranslator(&application);
  // Tries the session's languages in the order the user prefers them, each with and without
  // its country ("pt_BR", then "pt").
  if (!own->load(session, QStringLiteral("quillmotion"), QStringLiteral("_"), kOwnFolder)) {
    delete own;
    return {};
  }
  QCoreApplication::installTranslator(own);

  // Qt's texts in the same language as ours, so that a dialog does not mix two languages.
  const QLocale language(own->language());
  auto* qt = new QTranslator(&application);
  if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;  // not installed (the qt6-translations-l10n package): Qt's texts stay English
  return own->language();
}
