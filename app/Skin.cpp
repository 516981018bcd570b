#include "app/Skin.h"

#include <QApplication>
#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterResources() { Q_INIT_RESOURCE(quillmotion); }

void InitResources() {
  static const bool registered = (RegisterResources(), true);
  (void)registered;
}

void ApplySkin(QApplication& application) {
  InitResources();
  QFile sheet(QStringLiteral(":/skin.qss"));
  // Without its style sheet the program still works, in the platform's own look.
  if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  application.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}
