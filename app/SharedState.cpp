/*
 * Holds the process's single SharedState and derives the converter's path.
 */
#include "app/SharedState.h"

#include "core/Config.h"

SharedState& Shared() {
  static SharedState state;
  return state;
}

std::string ConverterPath() { return Shared().AppDir + std::string(config::kConverterFileName); }
