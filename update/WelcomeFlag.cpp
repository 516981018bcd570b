#include "update/WelcomeFlag.h"

#include <string>

#include "core/Config.h"
#include "platform/Registry.h"

namespace {

const std::string kValueName(kWelcomeFlagValueName);
const std::string kSettingsKey(config::kSettingsKey);

}  // namespace

bool LoadWelcomeFlag() {
  bool disabled = false;
  bool storeDefault = false;
  {
    platform::Registry registry(platform::RegistryAccess::Read);
    registry.SetRootKey(platform::RootKey::LocalMachine);
    if (registry.OpenKey(kSettingsKey, false)) {
      try {
        disabled = registry.ReadInteger(kValueName) != 0;
      } catch (const platform::RegistryError&) {
        // Missing, or stored as another type: replaced by the number 0 below.
        storeDefault = true;
      }
    } else {
      storeDefault = true;
    }
  }  // the read key is closed before the key is opened for writing
  if (!storeDefault) return disabled;
  try {
    SaveWelcomeFlag(false);
  } catch (const platform::RegistryError&) {
    // The switch cannot be stored; the welcome screen then shows on every start.
  }
  return false;
}

void SaveWelcomeFlag(bool disabled) {
  platform::Registry registry(platform::RegistryAccess::AllAccess);
  registry.SetRootKey(platform::RootKey::LocalMachine);
  // Without the rights to open or create the key the choice is simply not remembered.
  if (!registry.OpenKey(kSettingsKey, true)) return;
  registry.WriteInteger(kValueName, disabled ? 1 : 0);
}
