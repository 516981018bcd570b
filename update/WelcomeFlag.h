#pragma once

#include <string_view>

// The persisted switch of the welcome screen: a REG_DWORD under the settings key,
// 0 = show the welcome screen, any other number = do not.
inline constexpr std::string_view kWelcomeFlagValueName = "APPWelcomeScreenDis";

// Reads the switch: whether the welcome screen is switched off (false unless a non-zero number
// is stored). A missing key or value, or a value of another type, is (re)written as 0. Never
// throws: when the switch cannot be stored, the welcome screen is simply shown on every start.
bool LoadWelcomeFlag();

// Writes the switch as 1 (`disabled`) or 0, creating the key when needed. Does nothing when
// the key can be neither opened nor created; throws platform::RegistryError when the key is
// open but the value cannot be written.
void SaveWelcomeFlag(bool disabled);
