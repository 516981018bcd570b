#pragma once

// The set-up every program that shows the real windows shares: whatever the program does at
// start-up stays inside the test. Settings, lock and runtime files go to a temporary home, the
// welcome screen is switched off, and the update check is pointed at a port nobody listens on.

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include <string>

#include "core/Config.h"
#include "platform/Registry.h"
#include "update/WelcomeFlag.h"

namespace testsupport {

// Before the application object is made. False when the home or the setting could not be made.
inline bool UseTemporaryHome(const QTemporaryDir& home) {
  if (!home.isValid()) return false;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
  platform::Registry registry;
  registry.SetRootKey(platform::RootKey::LocalMachine);
  if (!registry.OpenKey(std::string(config::kSettingsKey), true)) return false;
  registry.WriteInteger(std::string(kWelcomeFlagValueName), 1);
  return true;
}

// Once the application object exists. A port just closed again answers every connection with
// a refusal, at once.
inline bool PointUpdateCheckAtClosedPort() {
  QTcpServer closed;
  if (!closed.listen(QHostAddress::LocalHost)) return false;
  qputenv("QUILLMOTION_SITE", "http://127.0.0.1:" + QByteArray::number(closed.serverPort()));
  return true;
}

}  // namespace testsupport
