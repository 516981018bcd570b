#pragma once

#include <QStringList>

class QCoreApplication;

// The languages the program speaks besides English, as named in its translation files
// (quillmotion_<language>.qm, embedded under :/i18n/).
QStringList TranslatedLanguages();

// Installs the program's translations for the session's language (the system locale, which
// reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG), and Qt's own (qtbase_<language>.qm from Qt's
// translations folder) for the standard dialogs' buttons and file dialogs. In English, or in a
// language without translations, nothing is installed and every text stays as written. The
// translators live as long as `application`. Returns the language installed; empty for none.
QString InstallTranslations(QCoreApplication& application);
